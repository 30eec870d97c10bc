#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace restolino {

// Where the generator takes its random values from.
class SorgenteCasuale {
public:
    virtual ~SorgenteCasuale() = default;
    virtual void riseminaDallOrologio() = 0;
    // A uniform value r with 0 <= r < 1.
    virtual float prossimo() = 0;
};

// A 64-bit Mersenne Twister seeded from a high-resolution clock mixed with std::random_device, so
// that two reseeds in the same clock tick still give different worksheets.
class SorgentePredefinita final : public SorgenteCasuale {
public:
    SorgentePredefinita();
    // A fixed seed, for repeatable runs in tests and benchmarks.
    explicit SorgentePredefinita(std::uint64_t seme);
    void riseminaDallOrologio() override;
    float prossimo() override;

private:
    std::random_device m_dispositivo;
    std::mt19937_64 m_generatore;
};

// Returns a given sequence of values, for tests; reseeding changes nothing. Running past the end of
// the script is a test fault and throws std::out_of_range.
class SorgenteScritta final : public SorgenteCasuale {
public:
    explicit SorgenteScritta(std::vector<float> valori) : m_valori(std::move(valori)) {}
    void riseminaDallOrologio() override { ++m_risemine; }
    float prossimo() override;

    std::size_t consumati() const { return m_prossimo; }
    int risemine() const { return m_risemine; }

private:
    std::vector<float> m_valori;
    std::size_t m_prossimo = 0;
    int m_risemine = 0;
};

// The program's random source: the default one, unless a test has put another in its place
// (nullptr puts the default back).
SorgenteCasuale& sorgenteCasuale();
void impostaSorgenteCasuale(SorgenteCasuale* sorgente);

} // namespace restolino
