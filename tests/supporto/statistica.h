// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether counts drawn from the random source are spread evenly, for the generators' tests.

#include <cstddef>
#include <map>
#include <span>

namespace restolino {

// Pearson's chi-square statistic of observed counts against equal expected counts.
inline double chiQuadro(std::span<const long> conteggi)
{
    long totale = 0;
    for (long c : conteggi)
        totale += c;
    const double atteso = static_cast<double>(totale) / static_cast<double>(conteggi.size());
    double chi = 0;
    for (long c : conteggi)
        chi += (static_cast<double>(c) - atteso) * (static_cast<double>(c) - atteso) / atteso;
    return chi;
}

// The chi-square statistic's critical value at p = 0.001 for these degrees of freedom; those the
// tests use.
inline double chiCritico(std::size_t liberta)
{
    static const std::map<std::size_t, double> valori{{1, 10.828}, {2, 13.816},  {3, 16.266}, {4, 18.467},
                                                      {5, 20.515}, {6, 22.458},  {7, 24.322}, {8, 26.124},
                                                      {9, 27.877}, {80, 124.839}};
    return valori.at(liberta);
}

} // namespace restolino
