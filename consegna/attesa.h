// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Work that may wait on the print server runs off the caller's thread, so that the windows keep
// painting; how the caller waits is the program's choice: the windows show a progress box with
// "Annulla" once the work has taken half a second, the command line just waits.

#include <atomic>
#include <functional>
#include <utility>

namespace restolino {

// What the work has done so far, and whether the person asked to stop it. The work reads annullato
// and updates fatto and totale (bytes, pages: any unit) as it goes.
struct Avanzamento {
    std::atomic<long long> fatto{0};
    std::atomic<long long> totale{0};
    std::atomic<bool> annullato{false};
};

// Waits until finito() is true, while the work updates `avanzamento`; may set annullato.
using ModoDiAttesa = std::function<void(Avanzamento& avanzamento, const std::function<bool()>& finito)>;

// The windows put their progress box here; an empty function puts back the plain wait.
void impostaModoDiAttesa(ModoDiAttesa modo);
const ModoDiAttesa& modoDiAttesa();

// `modo` for as long as it lives, the way of waiting before it afterwards: a test that waits its own
// way leaves the next test the program's.
class ModoDiAttesaProvvisorio {
public:
    explicit ModoDiAttesaProvvisorio(ModoDiAttesa modo) : m_prima(modoDiAttesa())
    {
        impostaModoDiAttesa(std::move(modo));
    }
    ~ModoDiAttesaProvvisorio() { impostaModoDiAttesa(std::move(m_prima)); }
    ModoDiAttesaProvvisorio(const ModoDiAttesaProvvisorio&) = delete;
    ModoDiAttesaProvvisorio& operator=(const ModoDiAttesaProvvisorio&) = delete;

private:
    ModoDiAttesa m_prima;
};

// Runs `lavoro` on a thread of its own and waits for it as the program has chosen; whatever the work
// throws is thrown again here, on the caller's thread. `lavoro` must not touch Qt's windows or
// painters: only plain data and the print server.
void eseguiInAttesa(const std::function<void(Avanzamento&)>& lavoro);

} // namespace restolino
