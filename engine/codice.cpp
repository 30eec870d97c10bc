// SPDX-License-Identifier: GPL-3.0-or-later
#include "codice.h"

#include "casuale.h"
#include "errore.h"

#include <array>
#include <string_view>

namespace restolino {

namespace {

constexpr std::string_view Alfabeto = "0123456789ABCDEFGHJKMNPQRSTVWXY";
constexpr int Base = 31;
constexpr int CaratteriValore = LunghezzaCodice - 1;
constexpr int BitSeme = 48;
constexpr std::uint64_t UnoSeme = std::uint64_t{1} << BitSeme;
// tipo = kind × TipiPerGenere + (digits − 2) × 2 + (1 for 20 exercises).
constexpr int TipiPerGenere = 6;
// Every tipo below this holds every seed; no code has a higher one.
constexpr int Tipi = 90;
// The first way's codes: tipo below this, by the rule above; the varied way's: each kind's own, from it.
constexpr int PrimoTipoVario = 36;
// The codes of the kinds with decimal numbers: this tipo, and in the seed's place a form of 8 bits and a
// seed of 40.
constexpr int TipoDecimali = 74;
constexpr int BitSemeDecimali = 40;
constexpr std::uint64_t UnoSemeDecimali = std::uint64_t{1} << BitSemeDecimali;
// The codes of a test of several kinds: this tipo, and in the seed's place a form of 21 bits and a seed
// of 27.
constexpr int TipoVerifica = 81;
constexpr int BitTipiVerifica = 16;
constexpr int BitSemeVerifica = 27;
constexpr std::uint64_t UnoSemeVerifica = std::uint64_t{1} << BitSemeVerifica;
static_assert(NumeroTipi <= BitTipiVerifica, "a test's form has a bit for every kind");
static_assert((((std::uint64_t{1} << BitTipiVerifica) * 3) * 4) * 2 <= (UnoSeme >> BitSemeVerifica),
              "a test's form fits in the bits over its seed");

static_assert(Alfabeto.size() == Base);
static_assert(SorgentePredefinita::BitSeme == BitSeme, "every seed the program draws has a code");
static_assert(static_cast<int>(TipoDivisione::Da4a8) == 0, "the first codes, which have no kind, are kind 0");
static_assert(6 * TipiPerGenere == PrimoTipoVario, "the six kinds of the first way have their codes");
// Three decimals times two exercise counts make six forms for each number of digits: the factor 3
// in codiceScheda and the divisor 6 in leggiCodice both depend on this.
static_assert(DecimaliMassimi - DecimaliMinimi + 1 == 3, "a form for each of the decimals a worksheet takes");

constexpr std::uint64_t potenzaBase()
{
    // 31^11 is below 2^55, so neither this product nor a value read from eleven characters can
    // wrap in 64 bits.
    std::uint64_t potenza = 1;
    for (int k = 0; k < CaratteriValore; ++k)
        potenza *= Base;
    return potenza;
}
// 90 × 2^48 <= 31^11 < 91 × 2^48: eleven characters hold tipo 0 .. 89 with every seed, and no more.
static_assert(potenzaBase() >= Tipi * UnoSeme);
static_assert(potenzaBase() < (Tipi + 1) * UnoSeme);

// Characters that show nothing of their own but change how the text around them reads: the marks
// and overrides of the writing direction (U+202E turns the rest of the message round), the line and
// paragraph separators, the joiners and invisible operators, the byte order mark, the tags.
bool cambiaLaLettura(std::uint32_t punto)
{
    return punto == 0xADu || punto == 0x61Cu || punto == 0x180Eu || (punto >= 0x200Bu && punto <= 0x200Fu) ||
           (punto >= 0x2028u && punto <= 0x202Eu) || (punto >= 0x2060u && punto <= 0x206Fu) ||
           punto == 0xFEFFu || (punto >= 0xFFF9u && punto <= 0xFFFBu) ||
           (punto >= 0xE0000u && punto <= 0xE007Fu);
}

// The length of the UTF-8 sequence that starts at testo[k], when it is a whole printable character
// other than ASCII; 0 otherwise (also for one that changes how the text around it reads).
std::size_t lunghezzaUtf8(const std::string& testo, std::size_t k)
{
    const auto byte = [&](std::size_t j) { return static_cast<unsigned char>(testo[j]); };
    const unsigned char primo = byte(k);
    std::size_t lunghezza = 0;
    std::uint32_t punto = 0;
    // C0 and C1 could only start overlong two-byte forms, and bytes from F5 up would go beyond
    // U+10FFFF, so neither counts as a lead byte.
    if (primo >= 0xC2 && primo <= 0xDF) {
        lunghezza = 2;
        punto = primo & 0x1Fu;
    } else if (primo >= 0xE0 && primo <= 0xEF) {
        lunghezza = 3;
        punto = primo & 0x0Fu;
    } else if (primo >= 0xF0 && primo <= 0xF4) {
        lunghezza = 4;
        punto = primo & 0x07u;
    } else {
        return 0;
    }
    // Checked before the continuation bytes are read, so that a sequence cut off by the end of the
    // text is never read past it.
    if (k + lunghezza > testo.size())
        return 0;
    for (std::size_t j = 1; j < lunghezza; ++j) {
        if ((byte(k + j) & 0xC0u) != 0x80u)
            return 0;
        // Each continuation byte adds six bits: C3 A8 gives 3 × 64 + 40 = 0xE8, "è".
        punto = (punto << 6) | (byte(k + j) & 0x3Fu);
    }
    // The smallest code point that needs this length; a lower one is an overlong encoding and is
    // refused, as are surrogates and the control characters U+0080 to U+009F.
    const std::uint32_t minimo = lunghezza == 2 ? 0x80u : lunghezza == 3 ? 0x800u : 0x10000u;
    if (punto < minimo || punto > 0x10FFFFu || (punto >= 0xD800u && punto <= 0xDFFFu) ||
        (punto >= 0x80u && punto < 0xA0u) || cambiaLaLettura(punto))
        return 0;
    return lunghezza;
}

// The first character of a code that cannot be in one, as the message shows it.
std::string carattereDaMostrare(const std::string& codice, std::size_t k)
{
    const auto c = static_cast<unsigned char>(codice[k]);
    if (c >= 0x20 && c < 0x7F)
        return std::string(1, codice[k]);
    // A length of 0 gives an empty string, which testo() reports as an invisible or unreadable
    // character.
    return codice.substr(k, lunghezzaUtf8(codice, k));
}

int valoreDi(char c)
{
    const std::size_t posizione = Alfabeto.find(c);
    return posizione == std::string_view::npos ? -1 : static_cast<int>(posizione);
}

// The check character that makes the weighted sum of the whole code 1 modulo 31.
int controllo(const std::array<int, CaratteriValore>& valori)
{
    // Multiplying by 3 after each addition gives the first value weight 3^11 and the last weight
    // 3. As 31 is prime, no weight vanishes, so one changed character always changes the sum;
    // neighbouring weights differ by twice the smaller one, so a swap of unequal neighbours does
    // too. Eleven zeros sum to 0 and get the check character 1.
    int somma = 0;
    for (int v : valori)
        somma = (somma + v) * 3 % Base;
    // 1 - somma can be as low as -29 and % keeps the sign, so Base is added before the final
    // reduction.
    return ((1 - somma) % Base + Base) % Base;
}

} // namespace

std::string CodiceNonValido::testo() const
{
    switch (motivo) {
    case Motivo::Vuoto:
        return "Il codice scheda è vuoto.";
    case Motivo::Lunghezza:
        return "Il codice scheda deve avere " + std::to_string(LunghezzaCodice) +
               " caratteri, questo ne ha " + std::to_string(lunghezza) + ".";
    case Motivo::Carattere:
        return (carattere.empty()
                    ? std::string("Il codice scheda contiene un carattere invisibile o illeggibile, "
                                  "che non può starci")
                    : "Il carattere \"" + carattere + "\" non può stare in un codice scheda") +
               " (si usano le cifre e le lettere maiuscole tranne I, L, O, U e Z).";
    case Motivo::VersioneSuccessiva:
        return "Questo codice scheda viene da una versione di Restolino più recente di questa, che sa "
               "disegnare schede che questa non conosce: per stamparla serve quella versione.";
    case Motivo::CifreNonAmmesse:
        // For this reason lunghezza holds the digits of the dividend, not the length of the text.
        return "Questo codice scheda chiede divisioni \"" + std::string(descrizione(tipo).nome) + "\" con " +
               std::to_string(lunghezza) + " cifre nel dividendo, che Restolino non disegna. " +
               motivoNonDisegnabile(tipo, lunghezza).value_or("") + " Controlla di averlo ricopiato bene.";
    case Motivo::Controllo:
    case Motivo::FuoriIntervallo:
        break;
    }
    return "Il codice scheda non è valido: controlla di averlo ricopiato bene.";
}

std::uint64_t semeDelCodice(const FormaScheda& forma, std::uint64_t seme)
{
    if (forma.verifica != 0)
        return seme % UnoSemeVerifica;
    return seme % (descrizione(forma.tipo).conVirgola ? UnoSemeDecimali : UnoSeme);
}

namespace {

// Whether a test's shape is one its code holds: two kinds or more of this version, each drawn with
// its digits, as many as its exercises take, and decimals for its kinds with decimal numbers only.
bool verificaAmmessa(const FormaScheda& forma)
{
    const std::vector<TipoDivisione> tipi = tipiInOrdine(forma.verifica);
    if (static_cast<int>(tipi.size()) < MinimoTipiVerifica || forma.verifica >> BitTipiVerifica != 0 ||
        forma.tipo != tipi.front() || motivoVerificaNonAmmessa(forma.verifica, forma.esercizi))
        return false;
    for (const TipoDivisione t : tipi) {
        if (!disegnabile(t, forma.cifre))
            return false;
    }
    return conVirgola(tipi) ? forma.cifreDecimali >= DecimaliMinimi && forma.cifreDecimali <= DecimaliMassimi
                            : forma.cifreDecimali == 0;
}

} // namespace

std::string codiceScheda(const SchedaDelCodice& scheda)
{
    const int genere = static_cast<int>(scheda.tipo);
    if (genere < 0 || genere >= NumeroTipi || (scheda.esercizi != 10 && scheda.esercizi != 20) ||
        semeDelCodice(scheda, scheda.seme) != scheda.seme ||
        (scheda.verifica != 0 ? !verificaAmmessa(scheda) || scheda.estrazione != Estrazione::Varia
                              : !disegnabile(scheda.tipo, scheda.cifre) ||
                                    motivoDecimaliNonAmmessi(scheda.tipo, scheda.cifreDecimali) ||
                                    !disegnataCosi(scheda.tipo, scheda.estrazione)))
        throw ErroreRuntime(CodiceErrore::ChiamataNonValida);
    const DescrizioneTipo& descritto = descrizione(scheda.tipo);
    const int venti = scheda.esercizi == 20 ? 1 : 0;
    std::uint64_t valore = 0;
    if (scheda.verifica != 0) {
        const std::uint64_t forma =
            ((std::uint64_t{scheda.verifica} * 3 + static_cast<std::uint64_t>(scheda.cifre - 2)) * 4 +
             static_cast<std::uint64_t>(scheda.cifreDecimali)) *
                2 +
            static_cast<std::uint64_t>(venti);
        valore = TipoVerifica * UnoSeme + forma * UnoSemeVerifica + scheda.seme;
    } else if (descritto.conVirgola) {
        const auto forma = static_cast<std::uint64_t>(
            descritto.primaFormaDecimale +
            ((scheda.cifre - descritto.cifreMinime) * 3 + scheda.cifreDecimali - DecimaliMinimi) * 2 + venti);
        valore = TipoDecimali * UnoSeme + forma * UnoSemeDecimali + scheda.seme;
    } else {
        const auto tipo = static_cast<std::uint64_t>(
            scheda.estrazione == Estrazione::Prima
                ? genere * TipiPerGenere + (scheda.cifre - 2) * 2 + venti
                : descritto.primoTipoVario + (scheda.cifre - descritto.cifreMinime) * 2 + venti);
        valore = tipo * UnoSeme + scheda.seme;
    }

    std::array<int, CaratteriValore> valori{};
    for (int k = CaratteriValore - 1; k >= 0; --k) {
        valori[static_cast<std::size_t>(k)] = static_cast<int>(valore % Base);
        valore /= Base;
    }
    std::string codice;
    for (int v : valori)
        codice += Alfabeto[static_cast<std::size_t>(v)];
    codice += Alfabeto[static_cast<std::size_t>(controllo(valori))];
    return codice;
}

std::variant<SchedaDelCodice, CodiceNonValido> leggiCodice(const std::string& testo)
{
    using Motivo = CodiceNonValido::Motivo;
    std::string codice;
    for (char c : testo) {
        if (c == ' ' || c == '\t' || c == '-')
            continue;
        codice += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    if (codice.empty())
        return CodiceNonValido{Motivo::Vuoto};
    for (std::size_t k = 0; k < codice.size(); ++k) {
        if (valoreDi(codice[k]) < 0)
            return CodiceNonValido{Motivo::Carattere, 0, carattereDaMostrare(codice, k)};
    }
    if (codice.size() != LunghezzaCodice)
        return CodiceNonValido{Motivo::Lunghezza, static_cast<int>(codice.size())};

    std::array<int, CaratteriValore> valori{};
    std::uint64_t valore = 0;
    for (int k = 0; k < CaratteriValore; ++k) {
        valori[static_cast<std::size_t>(k)] = valoreDi(codice[static_cast<std::size_t>(k)]);
        valore = valore * Base + static_cast<std::uint64_t>(valori[static_cast<std::size_t>(k)]);
    }
    if (valoreDi(codice.back()) != controllo(valori))
        return CodiceNonValido{Motivo::Controllo};
    const auto tipo = static_cast<int>(valore / UnoSeme);
    if (tipo >= Tipi)
        return CodiceNonValido{Motivo::FuoriIntervallo};
    if (tipo == TipoDecimali) {
        const auto forma = static_cast<int>(valore % UnoSeme / UnoSemeDecimali);
        for (const DescrizioneTipo& t : TabellaTipi) {
            const int n = forma - t.primaFormaDecimale;
            const int cifre = t.cifreMinime + n / 6;
            if (t.conVirgola && n >= 0 && cifre <= t.cifreMassime)
                return SchedaDelCodice{cifre,    n % 2 == 1 ? 20 : 10, valore % UnoSemeDecimali,
                                       t.numero, Estrazione::Varia,    DecimaliMinimi + n % 6 / 2};
        }
        return CodiceNonValido{Motivo::VersioneSuccessiva};
    }
    if (tipo == TipoVerifica) {
        const std::uint64_t forma = valore % UnoSeme / UnoSemeVerifica;
        FormaScheda letta{.cifre = static_cast<int>(forma / 8 % 3) + 2,
                          .esercizi = forma % 2 == 1 ? 20 : 10,
                          .seme = valore % UnoSemeVerifica,
                          .estrazione = Estrazione::Varia,
                          .cifreDecimali = static_cast<int>(forma / 2 % 4),
                          .verifica = static_cast<TipiVerifica>(forma / 24)};
        const std::vector<TipoDivisione> tipi = tipiInOrdine(letta.verifica);
        if (forma / 24 >> BitTipiVerifica != 0)
            return CodiceNonValido{Motivo::FuoriIntervallo};
        // A kind this version does not know: a later version's test.
        if (forma / 24 >> NumeroTipi != 0)
            return CodiceNonValido{Motivo::VersioneSuccessiva};
        if (tipi.empty())
            return CodiceNonValido{Motivo::FuoriIntervallo};
        letta.tipo = tipi.front();
        for (const TipoDivisione t : tipi) {
            if (!disegnabile(t, letta.cifre))
                return CodiceNonValido{Motivo::CifreNonAmmesse, letta.cifre, {}, t};
        }
        if (!verificaAmmessa(letta))
            return CodiceNonValido{Motivo::FuoriIntervallo};
        return letta;
    }
    if (tipo >= PrimoTipoVario) {
        // Counted from the kind's first tipo, which for the windows' own kind (75) is odd.
        for (const DescrizioneTipo& t : TabellaTipi) {
            const int n = tipo - t.primoTipoVario;
            const int cifre = t.cifreMinime + n / 2;
            if (t.viaVaria && !t.conVirgola && n >= 0 && cifre <= t.cifreMassime)
                return SchedaDelCodice{cifre, n % 2 == 1 ? 20 : 10, valore % UnoSeme, t.numero,
                                       Estrazione::Varia};
        }
        return CodiceNonValido{Motivo::VersioneSuccessiva};
    }
    const int esercizi = tipo % 2 == 1 ? 20 : 10;
    const int genere = tipo / TipiPerGenere;
    const int cifre = tipo % TipiPerGenere / 2 + 2;
    if (genere >= NumeroTipi || !disegnataCosi(static_cast<TipoDivisione>(genere), Estrazione::Prima))
        return CodiceNonValido{Motivo::VersioneSuccessiva};
    if (!disegnabile(static_cast<TipoDivisione>(genere), cifre))
        return CodiceNonValido{Motivo::CifreNonAmmesse, cifre, {}, static_cast<TipoDivisione>(genere)};
    return SchedaDelCodice{cifre, esercizi, valore % UnoSeme, static_cast<TipoDivisione>(genere)};
}

} // namespace restolino
