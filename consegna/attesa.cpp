// SPDX-License-Identifier: GPL-3.0-or-later
#include "attesa.h"

#include <chrono>
#include <exception>
#include <future>
#include <thread>

namespace restolino {

namespace {

// Empty until a way of waiting is set, and empty means the plain wait in eseguiInAttesa.
ModoDiAttesa& modoScelto()
{
    static ModoDiAttesa modo;
    return modo;
}

} // namespace

void impostaModoDiAttesa(ModoDiAttesa modo)
{
    modoScelto() = std::move(modo);
}

const ModoDiAttesa& modoDiAttesa()
{
    return modoScelto();
}

void eseguiInAttesa(const std::function<void(Avanzamento&)>& lavoro)
{
    Avanzamento avanzamento;
    std::packaged_task<void()> compito([&] { lavoro(avanzamento); });
    std::future<void> esito = compito.get_future();
    std::thread filo(std::move(compito));
    // A zero timeout only polls, so the way of waiting can call this repeatedly without blocking.
    const auto finito = [&] { return esito.wait_for(std::chrono::seconds(0)) == std::future_status::ready; };
    try {
        if (const ModoDiAttesa& modo = modoScelto())
            modo(avanzamento, finito);
    } catch (...) {
        // The thread still uses avanzamento and lavoro by reference, so it must end before this
        // frame unwinds; destroying a joinable std::thread would also terminate the program.
        avanzamento.annullato = true;
        esito.wait();
        filo.join();
        throw;
    }
    esito.wait();
    filo.join();
    // Rethrows what the work threw, which packaged_task kept in the future.
    esito.get();
}

} // namespace restolino
