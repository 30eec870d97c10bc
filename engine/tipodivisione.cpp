// SPDX-License-Identifier: GPL-3.0-or-later
#include "tipodivisione.h"

#include "errore.h"

namespace restolino {

namespace {

struct Nomi {
    std::string_view nome;
    std::string_view breve;
};

// In the order of the kinds' numbers.
constexpr std::array<Nomi, NumeroTipi> TabellaNomi{{
    {"Divisore da 4 a 8", "4-8"},
    {"Divisore da 2 a 9", "2-9"},
    {"Prima cifra più piccola del divisore", "prima-cifra"},
    {"Con lo zero nel quoziente", "zero"},
    {"Divisioni esatte", "esatte"},
    {"Divisore a due cifre", "due-cifre"},
}};

constexpr bool numeriInOrdine()
{
    for (int n = 0; n < NumeroTipi; ++n) {
        if (static_cast<int>(TuttiITipi[static_cast<std::size_t>(n)]) != n)
            return false;
    }
    return true;
}
static_assert(numeriInOrdine(), "TuttiITipi and TabellaNomi follow the kinds' numbers");

const Nomi& nomi(TipoDivisione tipo)
{
    const int n = static_cast<int>(tipo);
    if (n < 0 || n >= NumeroTipi)
        throw ErroreRuntime(CodiceErrore::ChiamataNonValida);
    return TabellaNomi[static_cast<std::size_t>(n)];
}

} // namespace

std::string_view nomeTipo(TipoDivisione tipo)
{
    return nomi(tipo).nome;
}

std::string_view nomeBreveTipo(TipoDivisione tipo)
{
    return nomi(tipo).breve;
}

std::optional<TipoDivisione> tipoDaNomeBreve(std::string_view nome)
{
    for (TipoDivisione tipo : TuttiITipi) {
        if (nomeBreveTipo(tipo) == nome)
            return tipo;
    }
    return std::nullopt;
}

std::optional<std::string> motivoNonDisegnabile(TipoDivisione tipo, int cifre)
{
    if (cifre < 2 || cifre > 4)
        return "Il dividendo può avere 2, 3 o 4 cifre.";
    if (tipo == TipoDivisione::DueCifre && cifre < 3)
        return "Con il divisore a due cifre il dividendo deve avere 3 o 4 cifre: un dividendo di 2 cifre "
               "si divide in un passo solo, senza nessuna cifra da abbassare.";
    return std::nullopt;
}

} // namespace restolino
