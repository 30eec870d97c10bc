// SPDX-License-Identifier: GPL-3.0-or-later
#include "alunni.h"

#include <algorithm>
#include <array>
#include <optional>

namespace restolino {

namespace {

// The code points of UTF-8 text; none when the bytes are not UTF-8.
std::optional<std::u32string> daUtf8(const std::string& byte)
{
    std::u32string testo;
    for (std::size_t k = 0; k < byte.size();) {
        const auto primo = static_cast<unsigned char>(byte[k]);
        // The first byte tells the length: 0xC3 matches the second test, so two bytes. A
        // continuation byte such as 0xA8 matches none and gives 0, which rejects the text.
        const int lunghezza = primo < 0x80             ? 1
                              : (primo & 0xE0) == 0xC0 ? 2
                              : (primo & 0xF0) == 0xE0 ? 3
                              : (primo & 0xF8) == 0xF0 ? 4
                                                       : 0;
        // A sequence cut off at the end, such as a final 0xC3, must stop here or the inner loop
        // would read past the string.
        if (lunghezza == 0 || k + static_cast<std::size_t>(lunghezza) > byte.size())
            return std::nullopt;
        // The shift leaves only the payload bits of the first byte, 0x1F for two bytes. C3 A8
        // gives 0x03, then (0x03 << 6) | 0x28 = 0xE8, which is è.
        char32_t c = lunghezza == 1 ? primo : primo & (0x7F >> lunghezza);
        for (int j = 1; j < lunghezza; ++j) {
            const auto seguito = static_cast<unsigned char>(byte[k + static_cast<std::size_t>(j)]);
            if ((seguito & 0xC0) != 0x80)
                return std::nullopt;
            c = (c << 6) | (seguito & 0x3F);
        }
        // Overlong forms, surrogates and values past Unicode's are no UTF-8.
        static constexpr std::array<char32_t, 5> minimi{0, 0, 0x80, 0x800, 0x10000};
        // The table is indexed by length: C0 80 decodes to 0, below the 0x80 a two-byte form must
        // reach.
        if (c < minimi[static_cast<std::size_t>(lunghezza)] || (c >= 0xD800 && c < 0xE000) || c > 0x10FFFF)
            return std::nullopt;
        testo += c;
        k += static_cast<std::size_t>(lunghezza);
    }
    return testo;
}

// Windows-1252 as spreadsheets save it: Latin-1 but for 0x80 to 0x9F, five of which mean nothing
// (they become U+FFFD, which no name takes).
std::u32string daWindows1252(const std::string& byte)
{
    static constexpr std::array<char32_t, 32> da80{
        0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
    std::u32string testo;
    for (const char b : byte) {
        // Where char is signed, a byte such as 0xE8 is negative; the range test and the table
        // index need its unsigned value.
        const auto c = static_cast<unsigned char>(b);
        testo += c >= 0x80 && c < 0xA0 ? da80[c - 0x80] : static_cast<char32_t>(c);
    }
    return testo;
}

// The reverse of daUtf8: 0xE8 becomes 0xC0 | 0x03 and 0x80 | 0x28, that is C3 A8. It checks
// nothing, since neither decoder yields a surrogate or a value past 0x10FFFF.
std::string inUtf8(const std::u32string& testo)
{
    std::string byte;
    for (const char32_t c : testo) {
        if (c < 0x80) {
            byte += static_cast<char>(c);
        } else if (c < 0x800) {
            byte += static_cast<char>(0xC0 | (c >> 6));
            byte += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            byte += static_cast<char>(0xE0 | (c >> 12));
            byte += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            byte += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            byte += static_cast<char>(0xF0 | (c >> 18));
            byte += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            byte += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            byte += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return byte;
}

// A tab is left out: it separates cells, and inside a quoted cell it must reach nonDaNome as a
// control character.
bool spazio(char32_t c)
{
    return c == U' ' || c == U'\u00A0';
}

// A character no name holds: the controls, the marks that reorder or hide text, and U+FFFD.
bool nonDaNome(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF || c == 0xFFFD;
}

// A letter of the Latin, Greek or Cyrillic alphabets, or of any other script past them.
bool lettera(char32_t c)
{
    // 0xD7 and 0xF7 are the multiplication and division signs, which sit among the Latin-1
    // letters.
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

// The outer blanks go first, so that the quotes are at the ends when they are tested. Blanks
// inside the quotes are kept.
std::u32string pulito(std::u32string testo)
{
    while (!testo.empty() && spazio(testo.back()))
        testo.pop_back();
    std::size_t inizio = 0;
    while (inizio < testo.size() && spazio(testo[inizio]))
        ++inizio;
    testo.erase(0, inizio);
    // A cell in double quotes, its doubled quotes single.
    if (testo.size() >= 2 && testo.front() == U'"' && testo.back() == U'"') {
        testo = testo.substr(1, testo.size() - 2);
        // The search resumes after the quote that was kept, so each pair is reduced once: four
        // quotes in a row become two.
        for (std::size_t k = testo.find(U"\"\""); k != std::u32string::npos; k = testo.find(U"\"\"", k + 1))
            testo.erase(k, 1);
    }
    return testo;
}

// Empty cells are kept, so that positions agree with the header's columns: "a;;b" gives three
// cells, and an empty line gives one.
std::vector<std::u32string> celle(const std::u32string& riga, const std::u32string& separatori)
{
    std::vector<std::u32string> risultato{std::u32string()};
    bool virgolette = false;
    for (const char32_t c : riga) {
        // A doubled quote flips the state twice and so leaves it unchanged. The quotes stay in the
        // cell because pulito needs them.
        if (c == U'"')
            virgolette = !virgolette;
        if (!virgolette && separatori.find(c) != std::u32string::npos)
            risultato.emplace_back();
        else
            risultato.back() += c;
    }
    for (std::u32string& cella : risultato)
        cella = pulito(cella);
    return risultato;
}

// Only A to Z change, which is enough for comparing with the plain column titles.
std::u32string minuscolo(std::u32string testo)
{
    for (char32_t& c : testo) {
        if (c >= U'A' && c <= U'Z')
            c = c - U'A' + U'a';
    }
    return testo;
}

// The columns of a table's first row.
struct Intestazione {
    // Kept so that the rows below are split on this character alone, and the other separators may
    // appear in their cells.
    char32_t separatore;
    std::size_t cognome;
    std::size_t nome;
    std::optional<std::size_t> facilitata;
};

// Tries each separator in turn: "Cognome,Nome" split at the semicolon is one cell and matches
// nothing, but split at the comma it gives columns 0 and 1. If a title is repeated, the last one
// counts.
std::optional<Intestazione> intestazione(const std::u32string& riga)
{
    for (const char32_t separatore : {U';', U'\t', U','}) {
        const std::vector<std::u32string> nomi = celle(riga, std::u32string(1, separatore));
        std::optional<std::size_t> cognome;
        std::optional<std::size_t> nome;
        std::optional<std::size_t> facilitata;
        for (std::size_t k = 0; k < nomi.size(); ++k) {
            const std::u32string n = minuscolo(nomi[k]);
            if (n == U"cognome")
                cognome = k;
            else if (n == U"nome")
                nome = k;
            else if (n == U"facilitata")
                facilitata = k;
        }
        if (cognome && nome)
            return Intestazione{separatore, *cognome, *nome, facilitata};
    }
    return std::nullopt;
}

// The pupil of one line; none for a line with nothing on it.
std::variant<std::optional<Alunno>, std::string> alunnoDellaRiga(const std::u32string& riga,
                                                                 const std::optional<Intestazione>& tabella)
{
    std::vector<std::u32string> parti;
    bool facilitata = false;
    if (tabella) {
        const std::vector<std::u32string> c = celle(riga, std::u32string(1, tabella->separatore));
        // A row may be shorter than the header; its missing cells read as empty instead of going
        // out of range.
        const auto cella = [&](std::size_t k) { return k < c.size() ? c[k] : std::u32string(); };
        parti = {cella(tabella->cognome), cella(tabella->nome)};
        // Any text in this column marks the pupil, whatever it says.
        facilitata = tabella->facilitata && !cella(*tabella->facilitata).empty();
    } else {
        // With no header any of the three separators splits, and all the cells form the name in
        // their order: "Rossi;Maria" becomes "Rossi Maria".
        parti = celle(riga, U";\t,");
    }
    std::u32string nome;
    for (const std::u32string& p : parti) {
        if (!p.empty())
            nome += (nome.empty() ? U"" : U" ") + p;
    }
    // Looked for after joining, so the star works with or without a header. "Rossi Maria *" loses
    // the star and then the blank before it; a star alone leaves no name and so no pupil.
    if (!nome.empty() && nome.back() == U'*') {
        facilitata = true;
        nome = pulito(nome.substr(0, nome.size() - 1));
    }
    if (nome.empty())
        return std::optional<Alunno>{};
    std::u32string unito;
    for (const char32_t c : nome) {
        if (nonDaNome(c))
            return std::string("c'è un carattere di controllo o invisibile, che un nome non ha");
        // A run of blanks becomes one, and a no-break space becomes an ordinary one.
        if (!(spazio(c) && !unito.empty() && spazio(unito.back())))
            unito += spazio(c) ? U' ' : c;
    }
    // Counted in code points, before the conversion to UTF-8, so è counts as one character and not
    // as two bytes.
    if (unito.size() > static_cast<std::size_t>(MassimiCaratteriNome))
        return "il nome è lungo più di " + std::to_string(MassimiCaratteriNome) + " caratteri";
    if (std::none_of(unito.begin(), unito.end(), lettera))
        return std::string("non è un nome: non ha nessuna lettera");
    return std::optional<Alunno>{Alunno{inUtf8(unito), facilitata}};
}

} // namespace

std::string ElencoNonValido::testo() const
{
    // Rows count from 1; 0 means that the reason concerns the whole list.
    return riga > 0 ? "riga " + std::to_string(riga) + ": " + motivo : motivo;
}

std::variant<std::vector<Alunno>, ElencoNonValido> leggiAlunni(const std::string& byte)
{
    // Left in, the mark would decode to U+FEFF, spoil the first column title, or make nonDaNome
    // refuse the first name.
    const std::string senzaBom = byte.rfind("\xEF\xBB\xBF", 0) == 0 ? byte.substr(3) : byte;
    // One encoding holds for the whole text: a single sequence that is not UTF-8 sends all of it
    // to Windows-1252, which accepts any byte.
    const std::u32string testo = daUtf8(senzaBom).value_or(daWindows1252(senzaBom));
    std::vector<std::u32string> righe{std::u32string()};
    for (const char32_t c : testo) {
        if (c == U'\n')
            righe.emplace_back();
        else
            righe.back() += c;
    }
    std::optional<Intestazione> tabella;
    std::vector<Alunno> alunni;
    for (std::size_t k = 0; k < righe.size(); ++k) {
        std::u32string riga = righe[k];
        // With CRLF line ends the carriage return would stick to the last cell, so that "nome"
        // would not match and a name would be refused.
        if (!riga.empty() && riga.back() == U'\r')
            riga.pop_back();
        if (std::all_of(riga.begin(), riga.end(), [](char32_t c) { return spazio(c) || c == U'\t'; }))
            continue;
        // A header is sought only until one is found or a pupil has been read; after that a row of
        // titles is read like any other.
        if (alunni.empty() && !tabella && (tabella = intestazione(riga)))
            continue;
        const auto letto = alunnoDellaRiga(riga, tabella);
        // The first bad row ends the reading, and no partial list is returned. The number counts
        // blank and header rows too, so it is the line in the file.
        if (const auto* motivo = std::get_if<std::string>(&letto))
            return ElencoNonValido{static_cast<int>(k) + 1, *motivo};
        // A row of separators alone, such as ";;", passes the blank test but yields no pupil.
        if (const auto& alunno = std::get<std::optional<Alunno>>(letto)) {
            alunni.push_back(*alunno);
            alunni.back().riga = static_cast<int>(k) + 1;
        }
        // Tested after adding, so a list of exactly MassimoAlunni passes and one more stops the
        // reading.
        if (alunni.size() > static_cast<std::size_t>(MassimoAlunni))
            return ElencoNonValido{0, "l'elenco ha più di " + std::to_string(MassimoAlunni) +
                                          " alunni: una scheda per alunno, al più " +
                                          std::to_string(MassimoAlunni)};
    }
    // Reached by an empty file, by blank rows, and by a header with nothing under it.
    if (alunni.empty())
        return ElencoNonValido{0, "l'elenco non ha nessun alunno"};
    return alunni;
}

} // namespace restolino
