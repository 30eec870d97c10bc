// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Checked values: a 16-bit integer whose every step is checked, tables with declared index ranges,
// the variant that is either empty or a 16-bit integer, and checked float arithmetic. Every failed
// check throws ErroreRuntime; nothing is ever clamped or wrapped.

#include "errore.h"

#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <optional>
#include <utility>

namespace restolino {

class Int16 {
public:
    constexpr Int16() = default;
    // Narrowing from any wider integer is checked. A floating-point value must go through daDouble,
    // which says how it is rounded: it never converts on its own.
    template <std::integral T> constexpr Int16(T valore) : m_valore(restringi(valore)) {}
    template <std::floating_point T> Int16(T) = delete;

    constexpr std::int16_t valore() const { return m_valore; }
    constexpr explicit operator int() const { return m_valore; }

    // Floor of a finite double, checked for range; NaN and infinities are invalid results.
    static Int16 daDouble(double valore)
    {
        if (std::isnan(valore))
            throw ErroreRuntime(CodiceErrore::RisultatoNonValido);
        const double intero = std::floor(valore);
        if (intero < INT16_MIN || intero > INT16_MAX)
            throw ErroreRuntime(CodiceErrore::Overflow);
        return Int16(static_cast<long long>(intero));
    }

    friend constexpr Int16 operator+(Int16 a, Int16 b) { return Int16(a.esteso() + b.esteso()); }
    friend constexpr Int16 operator-(Int16 a, Int16 b) { return Int16(a.esteso() - b.esteso()); }
    friend constexpr Int16 operator*(Int16 a, Int16 b) { return Int16(a.esteso() * b.esteso()); }
    // Integer division truncating towards zero; -32768 / -1 overflows.
    friend constexpr Int16 operator/(Int16 a, Int16 b) { return Int16(a.esteso() / divisore(b)); }
    friend constexpr Int16 operator%(Int16 a, Int16 b) { return Int16(a.esteso() % divisore(b)); }
    friend constexpr bool operator==(Int16 a, Int16 b) = default;
    friend constexpr auto operator<=>(Int16 a, Int16 b) = default;

    Int16& operator+=(Int16 b) { return *this = *this + b; }
    Int16& operator-=(Int16 b) { return *this = *this - b; }
    Int16& operator++() { return *this += 1; }

private:
    template <std::integral T> static constexpr std::int16_t restringi(T valore)
    {
        if (!std::in_range<std::int16_t>(valore))
            throw ErroreRuntime(CodiceErrore::Overflow);
        return static_cast<std::int16_t>(valore);
    }
    static constexpr long long divisore(Int16 b)
    {
        if (b.m_valore == 0)
            throw ErroreRuntime(CodiceErrore::DivisionePerZero);
        return b.m_valore;
    }
    constexpr long long esteso() const { return m_valore; }

    std::int16_t m_valore = 0;
};

// Either empty or a 16-bit integer; read as a number, empty gives 0.
class Variante {
public:
    Variante() = default;
    Variante(Int16 valore) : m_valore(valore) {}

    bool vuota() const { return !m_valore.has_value(); }
    Int16 comeInt16() const { return m_valore.value_or(Int16(0)); }

private:
    std::optional<Int16> m_valore;
};

// A 32-bit float result, checked: an overflow to infinity or an invalid operation is an error.
inline float float32(double valore)
{
    if (std::isnan(valore))
        throw ErroreRuntime(CodiceErrore::RisultatoNonValido);
    const float ridotto = static_cast<float>(valore);
    if (std::isinf(ridotto))
        throw ErroreRuntime(CodiceErrore::Overflow);
    return ridotto;
}

inline float dividiFloat32(float dividendo, float divisore)
{
    if (divisore == 0.0f)
        throw ErroreRuntime(CodiceErrore::DivisionePerZero);
    return float32(static_cast<double>(dividendo) / divisore);
}

inline float moltiplicaFloat32(float a, float b)
{
    return float32(static_cast<float>(a * b));
}

// A table whose index runs from Primo to Ultimo inclusive; every access is checked.
template <typename T, int Primo, int Ultimo> class Tabella {
    static_assert(Primo <= Ultimo);

public:
    static constexpr int primo = Primo;
    static constexpr int ultimo = Ultimo;

    T& operator()(Int16 indice) { return m_voci[posizione(indice)]; }
    const T& operator()(Int16 indice) const { return m_voci[posizione(indice)]; }

private:
    static std::size_t posizione(Int16 indice)
    {
        const int i = indice.valore();
        if (i < Primo || i > Ultimo)
            throw ErroreRuntime(CodiceErrore::IndiceFuoriIntervallo);
        return static_cast<std::size_t>(i - Primo);
    }

    std::array<T, Ultimo - Primo + 1> m_voci{};
};

// A two-index table (exercise, step), both indices checked.
template <typename T, int UltimaRiga, int UltimaColonna> class Tabella2 {
public:
    T& operator()(Int16 riga, Int16 colonna) { return m_righe(riga)(colonna); }
    const T& operator()(Int16 riga, Int16 colonna) const { return m_righe(riga)(colonna); }

private:
    Tabella<Tabella<T, 0, UltimaColonna>, 0, UltimaRiga> m_righe;
};

} // namespace restolino
