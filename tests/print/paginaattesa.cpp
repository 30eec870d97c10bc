// SPDX-License-Identifier: GPL-3.0-or-later
#include "paginaattesa.h"

#include "generatore.h"

#include <QTest>

#include <array>
#include <sstream>

using namespace restolino;

namespace {

// The y of each exercise line, as the layout table of the printed page gives it: five rows of two
// 1200 twips apart, then the second block of ten 2200 below the fifth row.
constexpr std::array<int, 20> YEsercizio = {1700, 1700, 2900, 2900, 4100,  4100,  5300,  5300,  6500,  6500,
                                            8700, 8700, 9900, 9900, 11100, 11100, 12300, 12300, 13500, 13500};

// A number as the worksheet writes it: a blank before each digit.
std::string cifreSpaziate(int numero)
{
    std::string testo;
    for (char c : std::to_string(numero)) {
        testo += ' ';
        testo += c;
    }
    return testo;
}

// The size reaches DisegnaScheda only through the sheet's own fields, so both are set before the
// call.
void disegna(Scheda& s, int cifre, int ultima, std::uint64_t seme)
{
    s.NumeroCifre = Int16(cifre);
    s.UltimaOperazione = ultima;
    DisegnaScheda(s, seme);
}

} // namespace

// Exercises fill each row from left to right: even n goes in the left column, odd n in the right.
double xEsercizio(int n)
{
    return n % 2 == 0 ? 1000 : 5000;
}

// Throws std::out_of_range for an n outside 0 to 19, where the table ends.
double yEsercizio(int n)
{
    return YEsercizio.at(static_cast<std::size_t>(n));
}

// The list is in printing order: 2 heading lines, then cifre + 1 lines for each exercise, then 3
// footer lines. Ten exercises of 2 digits give 2 + 10 * 3 + 3 = 35. The functions below find their
// lines by this arithmetic, so a line added here shifts their indexes.
std::vector<RigaAttesa> paginaAttesa(const Scheda& s, int esercizi, int cifre, const std::string& secondaRiga)
{
    std::vector<RigaAttesa> pagina{{16, 1000, 1000, "SCHEDA RESTOLINO"}, {12, 1000, 1500, secondaRiga}};
    for (int i = 0; i < esercizi; ++i) {
        const int divisore = s.Divisore(i).valore();
        const int quoziente = s.Quoziente(i).valore();
        // The dividend is rebuilt from the result, with the remainder of the last step as the
        // remainder of the whole division.
        const int dividendo = quoziente * divisore + s.Resto(i, cifre).valore();
        const std::string cifreDividendo = std::to_string(dividendo);

        const double x = i % 2 == 0 ? 1000 : 5000;
        const double y = YEsercizio[static_cast<std::size_t>(i)];
        pagina.push_back(
            {12, x, y,
             cifreSpaziate(dividendo) + ":" + cifreSpaziate(divisore) + " = " + std::to_string(quoziente)});
        for (int k = 1; k <= cifre; ++k) {
            // The remainder of step k, then the digit brought down, if any.
            std::string riga = cifreSpaziate(s.Resto(i, k).valore());
            // Step k has used the first k digits, so the next one has index k. For 84 : 7, step 1
            // leaves 1 and brings down the 4, giving " 1 4"; step 2 is the last and writes only "
            // 0".
            if (k < cifre)
                riga += std::string(" ") + cifreDividendo[static_cast<std::size_t>(k)];
            // Each step moves 280 right and 200 down: step 2 of exercise 2 is at x 1280, y 3300.
            pagina.push_back({12, x + 280 * (k - 1), y + 200 * k, riga});
        }
    }
    pagina.push_back({8, 1000, 15100, ""});
    pagina.push_back({8, 1000, 15300, "Livello di difficoltà: "});
    pagina.push_back({8, 1000, 15500, ""});
    return pagina;
}

std::vector<RigaAttesa> paginaAttesaAlunno(const Scheda& s, int esercizi, int cifre,
                                           const std::string& secondaRiga)
{
    const std::vector<RigaAttesa> soluzioni = paginaAttesa(s, esercizi, cifre, secondaRiga);
    std::vector<RigaAttesa> pagina(soluzioni.begin(), soluzioni.begin() + 2);
    for (int i = 0; i < esercizi; ++i) {
        // Skips the heading and the step lines: with 3 digits, exercise 1 is at index 2 + 1 * 4 =
        // 6.
        RigaAttesa riga = soluzioni[static_cast<std::size_t>(2 + i * (cifre + 1))];
        // The cut falls after the equals sign and its blank, so " 8 4: 7 = 12" becomes " 8 4: 7 =
        // ".
        riga.testo = riga.testo.substr(0, riga.testo.find(" = ") + 3);
        pagina.push_back(riga);
    }
    pagina.insert(pagina.end(), soluzioni.end() - 3, soluzioni.end());
    return pagina;
}

// Works on its own copy of a page from either function above; the exercise lines keep their
// places.
std::vector<RigaAttesa> foglioAtteso(std::vector<RigaAttesa> pagina, bool alunno, const std::string& nomeTipo,
                                     const std::string& codice)
{
    pagina[0] = {16, 1000, 500, "SCHEDA RESTOLINO"};
    pagina[1] = {12, 1000, 1000, alunno ? RigaNomeA4 : "Soluzioni"};
    pagina.insert(pagina.begin() + 2, RigaAttesa{12, 1000, 1350, "Esegui le divisioni."});
    // Counted from the end after the insertion, so it holds for any number of exercises; the first
    // footer line stays as it was.
    const std::size_t piede = pagina.size() - 3;
    pagina[piede + 1].testo = "Livello di difficoltà: " + nomeTipo;
    pagina[piede + 2].testo = codice.empty() ? "" : "Codice scheda: " + codice;
    return pagina;
}

Scheda schedaDisegnata(int cifre, int ultima)
{
    Scheda s;
    disegna(s, 4, 19, 1);
    // The second drawing goes over the first on the same object, so whatever it does not overwrite
    // still holds values of the larger sheet.
    disegna(s, cifre, ultima, 2);
    return s;
}

// Flattens the sheet into one string, so that two sheets can be compared whole.
std::string impronta(const Scheda& s)
{
    std::ostringstream os;
    // The empty flag goes before the number, so an empty value differs from a filled one that
    // reads as the same number.
    os << s.NumeroCifre.vuota() << s.NumeroCifre.comeInt16().valore() << '|' << s.UltimaOperazione.valore()
       << '|' << s.SecondaRigaIntestazione << '|' << s.LivelloDifficolta.vuota() << '|';
    if (s.Disegnata)
        os << s.Disegnata->cifre << ',' << s.Disegnata->esercizi - 1;
    // Runs to the last slot, not to the last exercise drawn, so leftovers beyond the drawn part
    // count too.
    for (int i = 0; i <= UltimoEsercizio; ++i) {
        os << '\n'
           << s.Dividendo(i) << ':' << s.Divisore(i).valore() << ':' << s.DivisoreTesto(i) << ':'
           << s.Quoziente(i).valore();
        for (int k = 0; k <= UltimoPasso; ++k)
            os << '/' << s.Parziale(i, k).vuota() << s.Parziale(i, k).comeInt16().valore() << ','
               << s.Resto(i, k).valore() << ',' << s.Riga(i, k);
    }
    for (int c = 0; c <= UltimaCifra; ++c)
        os << '|' << s.Cifra(c).valore() << s.CifraTesto(c);
    return os.str();
}

namespace {

// Returns an empty string when all agrees, otherwise the first difference, with texts counted from
// 1.
QString differenza(const std::vector<RigaAttesa>& attese, const std::string& font,
                   const std::vector<TestoStampato>& stampati, bool posti)
{
    const std::size_t comuni = std::min(attese.size(), stampati.size());
    for (std::size_t n = 0; n < comuni; ++n) {
        const RigaAttesa& a = attese[n];
        TestoStampato atteso{font, a.punti, a.x, a.y, a.testo};
        // Without places, the printed position and page are copied into the expected text, so only
        // font, size and wording can differ.
        if (!posti) {
            atteso.x = stampati[n].x;
            atteso.y = stampati[n].y;
            atteso.pagina = stampati[n].pagina;
        }
        if (!(stampati[n] == atteso)) {
            std::ostringstream os;
            os << "text " << n + 1 << ": expected " << atteso << ", printed " << stampati[n];
            return QString::fromStdString(os.str());
        }
    }
    // Lengths are compared last, so a text missing in the middle is reported where the lists first
    // part, not as a bare count.
    if (attese.size() != stampati.size())
        return QStringLiteral("expected %1 texts, printed %2").arg(attese.size()).arg(stampati.size());
    return {};
}

} // namespace

QString primaDifferenza(const std::vector<RigaAttesa>& attese, const std::string& font,
                        const std::vector<TestoStampato>& stampati)
{
    return differenza(attese, font, stampati, true);
}

QString primaDifferenzaNeiTesti(const std::vector<RigaAttesa>& attese, const std::string& font,
                                const std::vector<TestoStampato>& stampati)
{
    return differenza(attese, font, stampati, false);
}

namespace restolino {

namespace {
// QTest::toString copies the characters into a new array that the caller must delete[], so the
// temporary string may end here.
template <typename T> char* comeTesto(const T& valore)
{
    std::ostringstream os;
    os << valore;
    return QTest::toString(os.str().c_str());
}
} // namespace

char* toString(const TestoStampato& testo)
{
    return comeTesto(testo);
}

// Each text goes on a line of its own, to keep a failed comparison of whole pages readable.
char* toString(const std::vector<TestoStampato>& testi)
{
    std::ostringstream os;
    for (const TestoStampato& t : testi)
        os << "\n    " << t;
    return QTest::toString(os.str().c_str());
}

char* toString(const OperazionePagina& operazione)
{
    return comeTesto(operazione);
}

char* toString(ChiamataPagina chiamata)
{
    return QTest::toString(nomeChiamata(chiamata));
}

} // namespace restolino
