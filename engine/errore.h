// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace restolino {

// The kinds of run-time error the program raises. The numbers are the ones shown to the user.
enum class CodiceErrore : int {
    ChiamataNonValida = 5,
    Overflow = 6,
    IndiceFuoriIntervallo = 9,
    DivisionePerZero = 11,
    RisultatoNonValido = 16,
    ErroreStampante = 482,
};

// The program's one run-time error type: every failed check throws it, with the number and the
// Italian text that the message box shows.
class ErroreRuntime : public std::runtime_error {
public:
    explicit ErroreRuntime(CodiceErrore codice);
    ErroreRuntime(CodiceErrore codice, const std::string& testo);

    CodiceErrore codice() const { return m_codice; }
    int numero() const { return static_cast<int>(m_codice); }
    std::string testo() const { return what(); }

    static std::string testoPredefinito(CodiceErrore codice);

private:
    CodiceErrore m_codice;
};

} // namespace restolino
