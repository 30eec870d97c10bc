// SPDX-License-Identifier: GPL-3.0-or-later
#include "casuale.h"

#include <chrono>

namespace restolino {

SorgentePredefinita::SorgentePredefinita()
{
    riseminaDallOrologio();
}

SorgentePredefinita::SorgentePredefinita(std::uint64_t seme) : m_generatore(seme), m_seme(seme) {}

void SorgentePredefinita::riseminaDallOrologio()
{
    // One seed: the clock tick, spread over all bits, mixed with 64 bits from the device, and cut to
    // BitSeme bits.
    // (Seeding through std::seed_seq would cost some 60 microseconds a press for nothing more.)
    auto mescola = [](std::uint64_t z) {
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    };
    const auto tick =
        static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    const std::uint64_t dispositivo = (static_cast<std::uint64_t>(m_dispositivo()) << 32) | m_dispositivo();
    m_seme = (mescola(tick) ^ dispositivo) & SemeMassimo;
    m_generatore.seed(m_seme);
}

float SorgentePredefinita::prossimo()
{
    // The top 24 bits make a float exactly, always strictly below 1.
    return static_cast<float>(m_generatore() >> 40) * 0x1p-24f;
}

namespace {
SorgenteCasuale* sostituta = nullptr;
}

SorgenteCasuale& sorgenteCasuale()
{
    static SorgentePredefinita programma;
    return sostituta ? *sostituta : programma;
}

SorgenteCasualeSostituita::SorgenteCasualeSostituita(SorgenteCasuale& sorgente) : m_precedente(sostituta)
{
    sostituta = &sorgente;
}

SorgenteCasualeSostituita::~SorgenteCasualeSostituita()
{
    sostituta = m_precedente;
}

} // namespace restolino
