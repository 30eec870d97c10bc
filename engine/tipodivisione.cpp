#include "tipodivisione.h"

#include "generatoretipi.h"

namespace restolino {

namespace {

int primaCifra(const Divisione& d)
{
    return cifreDi(d.dividendo)[0] - '0';
}

bool daDueANove(const Divisione& d)
{
    return d.divisore >= 2 && d.divisore <= 9 && primaCifra(d) >= d.divisore;
}

} // namespace

// In the order of the kinds' numbers.
constexpr std::array<DescrizioneTipo, NumeroTipi> TabellaTipi{{
    {
        .numero = TipoDivisione::Da4a8,
        .nome = "Divisore da 4 a 8",
        .breve = "4-8",
        // Divisor 4 to 8, first digit greater than the divisor.
        .regola = [](const Divisione& d) { return d.divisore >= 4 && d.divisore <= 8 && primaCifra(d) > d.divisore; },
        .disegna = divisioniDa4a8,
    },
    {
        .numero = TipoDivisione::Da2a9,
        .nome = "Divisore da 2 a 9",
        .breve = "2-9",
        // Divisor 2 to 9, first digit not smaller than the divisor.
        .regola = daDueANove,
        .disegna = [](int cifre, int esercizi, SorgenteCasuale& casuale) {
            return divisioniAUnaCifra({}, cifre, esercizi, casuale);
        },
    },
    {
        .numero = TipoDivisione::PrimaCifraPiccola,
        .nome = "Prima cifra più piccola del divisore",
        .breve = "prima-cifra",
        // Divisor 2 to 9, first digit smaller: the first partial dividend takes two digits.
        .regola = [](const Divisione& d) { return d.divisore >= 2 && d.divisore <= 9 && primaCifra(d) < d.divisore; },
        .disegna = [](int cifre, int esercizi, SorgenteCasuale& casuale) {
            return divisioniAUnaCifra({.primaCifraPiccola = true}, cifre, esercizi, casuale);
        },
    },
    {
        .numero = TipoDivisione::ZeroNelQuoziente,
        .nome = "Con lo zero nel quoziente",
        .breve = "zero",
        // As "Divisore da 2 a 9", with a later partial dividend smaller than the divisor.
        .regola = [](const Divisione& d) {
            return daDueANove(d) && cifreDi(d.quoziente).find('0') != std::string::npos;
        },
        .disegna = [](int cifre, int esercizi, SorgenteCasuale& casuale) {
            return divisioniAUnaCifra({.zeroNelQuoziente = true}, cifre, esercizi, casuale);
        },
    },
    {
        .numero = TipoDivisione::Esatte,
        .nome = "Divisioni esatte",
        .breve = "esatte",
        // As "Divisore da 2 a 9", remainder 0.
        .regola = [](const Divisione& d) { return daDueANove(d) && d.resto == 0; },
        .disegna = [](int cifre, int esercizi, SorgenteCasuale& casuale) {
            return divisioniAUnaCifra({.esatta = true}, cifre, esercizi, casuale);
        },
    },
    {
        .numero = TipoDivisione::DueCifre,
        .nome = "Divisore a due cifre",
        .breve = "due-cifre",
        .cifreMinime = 3,
        .motivoCifre = "Con il divisore a due cifre il dividendo deve avere 3 o 4 cifre: un dividendo di 2 cifre "
                       "si divide in un passo solo, senza nessuna cifra da abbassare.",
        // Divisor 11 to 99, not a multiple of 10.
        .regola = [](const Divisione& d) { return d.divisore >= 11 && d.divisore <= 99 && d.divisore % 10 != 0; },
        .disegna = divisioniADueCifre,
    },
}};

namespace {

constexpr bool righeComplete()
{
    for (std::size_t n = 0; n < TabellaTipi.size(); ++n) {
        const DescrizioneTipo& t = TabellaTipi[n];
        if (static_cast<std::size_t>(t.numero) != n || t.nome.empty() || t.breve.empty() || !t.regola ||
            !t.disegna || t.cifreMinime < 2 || t.cifreMassime > 4 || t.cifreMinime > t.cifreMassime ||
            (t.cifreMinime > 2 || t.cifreMassime < 4) == t.motivoCifre.empty())
            return false;
    }
    return true;
}
static_assert(righeComplete(), "every kind's row is whole, and the rows follow the kinds' numbers");

} // namespace

const DescrizioneTipo& descrizione(TipoDivisione tipo)
{
    const int n = static_cast<int>(tipo);
    if (n < 0 || n >= NumeroTipi)
        throw ErroreRuntime(CodiceErrore::ChiamataNonValida);
    return TabellaTipi[static_cast<std::size_t>(n)];
}

std::optional<TipoDivisione> tipoDaNomeBreve(std::string_view nome)
{
    for (const DescrizioneTipo& t : TabellaTipi) {
        if (t.breve == nome)
            return t.numero;
    }
    return std::nullopt;
}

std::optional<std::string> motivoNonDisegnabile(TipoDivisione tipo, int cifre)
{
    if (cifre < 2 || cifre > 4)
        return "Il dividendo può avere 2, 3 o 4 cifre.";
    const DescrizioneTipo& t = descrizione(tipo);
    if (cifre < t.cifreMinime || cifre > t.cifreMassime)
        return std::string(t.motivoCifre);
    return std::nullopt;
}

bool rispettaTipo(const Divisione& d, TipoDivisione tipo, int cifre)
{
    return disegnabile(tipo, cifre) && d.dividendo >= 1 &&
           static_cast<int>(cifreDi(d.dividendo).size()) == cifre && descrizione(tipo).regola(d);
}

} // namespace restolino
