// SPDX-License-Identifier: GPL-3.0-or-later
#include "finestre.h"

#include "form1.h"
#include "frminizio.h"

namespace restolino {

Finestre::~Finestre()
{
    // A QPointer turns null once its window is destroyed, and deleting null does nothing.
    delete m_scheda.data();
    delete m_inizio.data();
}

frmInizio& Finestre::inizio()
{
    if (!m_inizio) {
        m_inizio = new frmInizio;
        // The unloading window outlives this signal until the event loop deletes it; without the
        // reset, inizio() would hand it out again.
        connect(m_inizio, &Finestra::scaricata, this, [this] { m_inizio = nullptr; });
        connect(m_inizio, &frmInizio::allaScheda, this, [this] { scheda().mostra(); });
        m_inizio->carica();
    }
    return *m_inizio;
}

Form1& Finestre::scheda()
{
    if (!m_scheda) {
        m_scheda = new Form1;
        connect(m_scheda, &Finestra::scaricata, this, [this] { m_scheda = nullptr; });
        // inizio() runs when the signal fires, so an intro window unloaded meanwhile is made anew.
        connect(m_scheda, &Form1::allInizio, this, [this] { inizio().mostra(); });
        // Loads last: a load handler naming this window finds m_scheda set, not a second window.
        m_scheda->carica();
    }
    return *m_scheda;
}

frmInizio* Finestre::inizioCaricata() const
{
    return m_inizio.data();
}

Form1* Finestre::schedaCaricata() const
{
    return m_scheda.data();
}

} // namespace restolino
