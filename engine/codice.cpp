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
constexpr int Tipi = 6;

static_assert(Alfabeto.size() == Base);
static_assert(SorgentePredefinita::BitSeme == BitSeme, "every seed the program draws has a code");

// 31^11 > 6 × 2^48: eleven characters hold every value.
constexpr bool valoreCiSta()
{
    std::uint64_t potenza = 1;
    for (int k = 0; k < CaratteriValore; ++k)
        potenza *= Base;
    return potenza >= Tipi * UnoSeme;
}
static_assert(valoreCiSta());

int valoreDi(char c)
{
    const std::size_t posizione = Alfabeto.find(c);
    return posizione == std::string_view::npos ? -1 : static_cast<int>(posizione);
}

// The check character that makes the weighted sum of the whole code 1 modulo 31.
int controllo(const std::array<int, CaratteriValore>& valori)
{
    int somma = 0;
    for (int v : valori)
        somma = (somma + v) * 3 % Base;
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
        return std::string("Il carattere \"") + carattere +
               "\" non può stare in un codice scheda (si usano le cifre e le lettere maiuscole tranne I, L, "
               "O, U e Z).";
    case Motivo::Controllo:
    case Motivo::FuoriIntervallo:
        break;
    }
    return "Il codice scheda non è valido: controlla di averlo ricopiato bene.";
}

std::string codiceScheda(const SchedaDelCodice& scheda)
{
    if (scheda.cifre < 2 || scheda.cifre > 4 || (scheda.esercizi != 10 && scheda.esercizi != 20) ||
        scheda.seme >= UnoSeme)
        throw ErroreRuntime(CodiceErrore::ChiamataNonValida);
    const auto tipo = static_cast<std::uint64_t>((scheda.cifre - 2) * 2 + (scheda.esercizi == 20 ? 1 : 0));
    std::uint64_t valore = tipo * UnoSeme + scheda.seme;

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
    for (char c : codice) {
        if (valoreDi(c) < 0)
            return CodiceNonValido{Motivo::Carattere, 0, c};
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
    const std::uint64_t tipo = valore / UnoSeme;
    if (tipo >= Tipi)
        return CodiceNonValido{Motivo::FuoriIntervallo};
    return SchedaDelCodice{static_cast<int>(tipo / 2) + 2, tipo % 2 == 1 ? 20 : 10, valore % UnoSeme};
}

} // namespace restolino
