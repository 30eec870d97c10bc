// SPDX-License-Identifier: GPL-3.0-or-later
#include "errore.h"

namespace restolino {

// Builds the run-time error from a code and a text; the constructor given only a code looks up its
// default text and delegates to the other, which sets both.
ErroreRuntime::ErroreRuntime(CodiceErrore codice) : ErroreRuntime(codice, testoPredefinito(codice)) {}

ErroreRuntime::ErroreRuntime(CodiceErrore codice, const std::string& testo)
    : std::runtime_error(testo), m_codice(codice)
{
}

std::string ErroreRuntime::testoPredefinito(CodiceErrore codice)
{
    switch (codice) {
    case CodiceErrore::ChiamataNonValida:
        return "Chiamata di routine o argomento non valido";
    case CodiceErrore::Overflow:
        return "Overflow";
    case CodiceErrore::IndiceFuoriIntervallo:
        return "Indice non compreso nell'intervallo";
    case CodiceErrore::DivisionePerZero:
        return "Divisione per zero";
    case CodiceErrore::RisultatoNonValido:
        return "Risultato di un calcolo non valido";
    case CodiceErrore::ErroreStampante:
        return "Errore della stampante";
    }
    // Reached only by a value outside the enumerators, such as an integer cast to CodiceErrore.
    return "Errore sconosciuto";
}

} // namespace restolino
