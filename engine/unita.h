// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Lengths in this program are twips, 1440 to the inch, on screen and on paper. This one mapping turns
// them into device units (logical pixels for the windows, printer dots for the page) and back; the
// windows and the printed page both use it.

namespace restolino {

inline constexpr double TwipsPerPollice = 1440.0;

class MappaTwips {
public:
    explicit constexpr MappaTwips(double puntiPerPollice) : m_puntiPerPollice(puntiPerPollice) {}

    constexpr double aDispositivo(double twips) const { return twips * m_puntiPerPollice / TwipsPerPollice; }
    constexpr double aTwips(double dispositivo) const
    {
        return dispositivo * TwipsPerPollice / m_puntiPerPollice;
    }

private:
    double m_puntiPerPollice;
};

} // namespace restolino
