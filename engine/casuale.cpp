#include "casuale.h"

#include <chrono>
#include <stdexcept>

namespace restolino {

SorgentePredefinita::SorgentePredefinita()
{
    riseminaDallOrologio();
}

SorgentePredefinita::SorgentePredefinita(std::uint64_t seme) : m_generatore(seme) {}

void SorgentePredefinita::riseminaDallOrologio()
{
    const auto tick = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::seed_seq seme{static_cast<std::uint32_t>(tick), static_cast<std::uint32_t>(tick >> 32),
                       m_dispositivo(), m_dispositivo()};
    m_generatore.seed(seme);
}

float SorgentePredefinita::prossimo()
{
    // The top 24 bits make a float exactly, always strictly below 1.
    return static_cast<float>(m_generatore() >> 40) * 0x1p-24f;
}

float SorgenteScritta::prossimo()
{
    if (m_prossimo >= m_valori.size())
        throw std::out_of_range("scripted random source exhausted");
    return m_valori[m_prossimo++];
}

namespace {
SorgenteCasuale* sostituta = nullptr;
}

SorgenteCasuale& sorgenteCasuale()
{
    static SorgentePredefinita programma;
    return sostituta ? *sostituta : programma;
}

void impostaSorgenteCasuale(SorgenteCasuale* sorgente)
{
    sostituta = sorgente;
}

} // namespace restolino
