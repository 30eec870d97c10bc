// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace restolino {

// Where the generator takes its random values from.
class SorgenteCasuale {
public:
    virtual ~SorgenteCasuale() = default;
    virtual void riseminaDallOrologio() = 0;
    // A uniform value r with 0 <= r < 1.
    virtual float prossimo() = 0;
    // The seed the values since the last reseed come from, when they can be drawn again from it.
    virtual std::optional<std::uint64_t> seme() const { return std::nullopt; }
};

// A 64-bit Mersenne Twister seeded from a high-resolution clock mixed with std::random_device, so
// that two reseeds in the same clock tick still give different worksheets. A seed has BitSeme bits,
// so that it fits in a sheet code; the same seed gives the same values on every machine, since both
// the generator and the conversion to float are fixed by the standard and by this class.
class SorgentePredefinita final : public SorgenteCasuale {
public:
    SorgentePredefinita();
    // A fixed seed, for repeatable runs in tests and benchmarks.
    explicit SorgentePredefinita(std::uint64_t seme);
    void riseminaDallOrologio() override;
    float prossimo() override;
    std::optional<std::uint64_t> seme() const override { return m_seme; }

    static constexpr int BitSeme = 48;
    static constexpr std::uint64_t SemeMassimo = (std::uint64_t{1} << BitSeme) - 1;

private:
    std::random_device m_dispositivo;
    std::mt19937_64 m_generatore;
    std::uint64_t m_seme = 0;
};

// The program's random source: the default one, unless a SorgenteCasualeSostituita is in force.
SorgenteCasuale& sorgenteCasuale();

// Puts `sorgente` in place of the program's random source for as long as it lives, then puts back
// the one that was in force before it: tests and benchmarks draw from a source of their own, and
// whatever way a test ends, the next one finds the source as it was. Guards nest; each must end
// before the one made before it.
class SorgenteCasualeSostituita {
public:
    explicit SorgenteCasualeSostituita(SorgenteCasuale& sorgente);
    ~SorgenteCasualeSostituita();
    SorgenteCasualeSostituita(const SorgenteCasualeSostituita&) = delete;
    SorgenteCasualeSostituita& operator=(const SorgenteCasualeSostituita&) = delete;

private:
    SorgenteCasuale* m_precedente;
};

} // namespace restolino
