// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "casuale.h"
#include "errore.h"

#include <vector>

namespace restolino {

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

// A random source that fails at its first draw, standing for any fault inside a handler that draws.
class SorgenteGuasta final : public SorgenteCasuale {
public:
    void riseminaDallOrologio() override {}
    float prossimo() override { throw ErroreRuntime(CodiceErrore::Overflow); }
};

} // namespace restolino
