// SPDX-License-Identifier: GPL-3.0-or-later
// The class list as teachers have it: a plain list, or a table from an electronic register or a
// spreadsheet, in UTF-8 or Windows-1252, with LF or CR LF; and the lists that must be refused, with
// the line that is wrong.

#include "alunni.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace restolino;

namespace {

// Feeds whole lists as raw bytes to leggiAlunni, whose result is either the pupils or an
// ElencoNonValido, and compares it with what is written in tables. Accepted forms go through
// letti, which unwraps the pupils and clears their line numbers; refused ones are checked for line
// and reason. Since letti drops the line numbers, the last test checks them on its own.
struct Elenco {
    const char* nome;
    std::string byte;
    std::vector<Alunno> attesi;
};

std::vector<Alunno> letti(const std::string& byte)
{
    // A refusal is reported with its own message, then an empty list is returned, so the caller's
    // comparison fails too and names the form while the loop goes on to the others.
    const auto letto = leggiAlunni(byte);
    if (const auto* e = std::get_if<ElencoNonValido>(&letto)) {
        ADD_FAILURE() << e->testo();
        return {};
    }
    std::vector<Alunno> alunni = std::get<std::vector<Alunno>>(letto);
    // The expected pupils leave riga out, and the same pupil stands on different lines in
    // different forms, so it is cleared before comparing.
    for (Alunno& a : alunni)
        a.riga = 0;
    return alunni;
}

} // namespace

TEST(Alunni, EveryFormAListComesInReadsAsItsPupils)
{
    // The true marks a pupil flagged by a star after the name or by an "s" in the Facilitata
    // column.
    const std::vector<Alunno> classe{
        {"Rossi Mario"}, {"D'Angelo Luca", true}, {"Bianchi Nicolò"}, {"Zoë Verdi"}};
    // In the Windows-1252 row, \xF2 and \xEB are ò and ë as single bytes, which are not valid
    // UTF-8 where they stand. Zoë Verdi sits whole in one column with the other empty, and must
    // come out with no stray blank.
    const std::vector<Elenco> elenchi{
        {"plain, LF, a star", "Rossi Mario\nD'Angelo Luca *\n\nBianchi Nicolò\nZoë Verdi\n", classe},
        {"plain, CR LF, no last line end", "Rossi Mario\r\nD'Angelo Luca*\r\n\r\nBianchi Nicolò\r\nZoë Verdi",
         classe},
        {"UTF-8 with BOM", "\xEF\xBB\xBFRossi Mario\nD'Angelo Luca *\nBianchi Nicolò\nZoë Verdi\n", classe},
        {"Windows-1252, CR LF", "Rossi Mario\r\nD'Angelo Luca *\r\nBianchi Nicol\xF2\r\nZo\xEB Verdi\r\n",
         classe},
        {"semicolons and a header",
         "Cognome;Nome;Facilitata\nRossi;Mario;\nD'Angelo;Luca;s\nBianchi;Nicolò;\n;Zoë Verdi;\n", classe},
        {"a register's export: commas, quotes, other columns",
         "\"N.\",\"Cognome\",\"Nome\",\"Data di nascita\"\n1,\"Rossi\",\"Mario\",2018\n2,\"D'Angelo\",\"Luca "
         "*\",2018\n3,\"Bianchi\",\"Nicolò\",2018\n4,\"Zoë Verdi\",\"\",2018\n",
         classe},
        {"tabs, the header in capitals",
         "COGNOME\tNOME\nRossi\tMario\nD'Angelo\tLuca*\nBianchi\tNicolò\nZoë\tVerdi\n",
         {{"Rossi Mario"}, {"D'Angelo Luca", true}, {"Bianchi Nicolò"}, {"Zoë Verdi"}}},
        {"no header, a semicolon between the parts",
         "Rossi;Mario\nBianchi;  Anna\n",
         {{"Rossi Mario"}, {"Bianchi Anna"}}},
        {"Greek and Cyrillic, blanks made one",
         "Παπαδόπουλος   Νίκος\n  Иванов Иван  \n",
         {{"Παπαδόπουλος Νίκος"}, {"Иванов Иван"}}},
        {"the same name twice", "Rossi Mario\nRossi Mario\n", {{"Rossi Mario"}, {"Rossi Mario"}}},
    };
    for (const Elenco& e : elenchi)
        EXPECT_EQ(letti(e.byte), e.attesi) << e.nome;
}

TEST(Alunni, AListThatCannotBeNamesIsRefusedWithItsLine)
{
    struct Rifiuto {
        const char* nome;
        std::string byte;
        // 0 when the fault belongs to the whole list and not to one line.
        int riga;
        const char* motivo;
    };
    std::string tanti;
    // The <= makes one pupil more than the limit: k runs from 0 to 200, from "Alunno A0" on.
    for (int k = 0; k <= MassimoAlunni; ++k)
        tanti += "Alunno " + std::string(1, static_cast<char>('A' + k % 26)) + std::to_string(k) + "\n";
    const std::vector<Rifiuto> rifiuti{
        {"a line of 200 characters", "Rossi Mario\n" + std::string(200, 'a') + "\n", 2,
         "il nome è lungo più di 60 caratteri"},
        {"a NUL byte", std::string("Rossi Mario\nBian\0chi\n", 21), 2,
         "c'è un carattere di controllo o invisibile, che un nome non ha"},
        {"a number", "Cognome;Nome\nRossi;Mario\n12;345\n", 3, "non è un nome: non ha nessuna lettera"},
        {"a mark that reorders text", "Rossi \xE2\x80\xAEMario\n", 1,
         "c'è un carattere di controllo o invisibile, che un nome non ha"},
        {"a byte that means nothing in Windows-1252", "Rossi \x81Mario\n", 1,
         "c'è un carattere di controllo o invisibile, che un nome non ha"},
        {"201 pupils", tanti, 0, "l'elenco ha più di 200 alunni: una scheda per alunno, al più 200"},
        {"only blank lines", "\n  \r\n\t\n", 0, "l'elenco non ha nessun alunno"},
        {"a header and nothing under it", "Cognome;Nome\n", 0, "l'elenco non ha nessun alunno"},
    };
    for (const Rifiuto& r : rifiuti) {
        const auto letto = leggiAlunni(r.byte);
        // Stops the test here, since std::get below would throw on a list that was accepted.
        ASSERT_TRUE(std::holds_alternative<ElencoNonValido>(letto)) << r.nome;
        EXPECT_EQ(std::get<ElencoNonValido>(letto).riga, r.riga) << r.nome;
        EXPECT_EQ(std::get<ElencoNonValido>(letto).motivo, r.motivo) << r.nome;
    }
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ((ElencoNonValido{2, "il nome è lungo più di 60 caratteri"}).testo(),
              "riga 2: il nome è lungo più di 60 caratteri");
}

TEST(Alunni, EachPupilKnowsItsLine)
{
    // Header and blank lines count though they give no pupil: the header is 1, the blanks 2 and 4,
    // so the pupils are on 3 and 5.
    const auto letto = leggiAlunni("Cognome;Nome\n\nRossi;Mario\n\nBianchi;Anna\n");
    ASSERT_TRUE(std::holds_alternative<std::vector<Alunno>>(letto));
    const auto& alunni = std::get<std::vector<Alunno>>(letto);
    // Must hold before the two elements are indexed.
    ASSERT_EQ(alunni.size(), 2u);
    EXPECT_EQ(alunni[0].riga, 3);
    EXPECT_EQ(alunni[1].riga, 5);
}
