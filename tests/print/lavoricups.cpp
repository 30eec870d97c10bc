// SPDX-License-Identifier: GPL-3.0-or-later
#include "lavoricups.h"

#include <cups/cups.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace restolino::prova {

namespace {

int lavori(int quali)
{
    cups_job_t* elenco = nullptr;
    const int numero = cupsGetJobs2(CUPS_HTTP_DEFAULT, &elenco, nullptr, 0, quali);
    cupsFreeJobs(numero, elenco);
    return numero;
}

} // namespace

int lavoriCups()
{
    return lavori(CUPS_WHICHJOBS_ALL);
}

int lavoriCupsAttivi()
{
    return lavori(CUPS_WHICHJOBS_ACTIVE);
}

int attendiFineLavori()
{
    // A server that cannot be asked for a moment (-1) is asked again, never taken for an empty queue.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int attivi = lavoriCupsAttivi();
    while (attivi != 0 && std::chrono::steady_clock::now() < limite) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        attivi = lavoriCupsAttivi();
    }
    if (attivi < 0)
        std::fprintf(stderr, "the private cupsd could not be asked for its jobs for 60 s: %s\n",
                     cupsLastErrorString());
    return attivi;
}

} // namespace restolino::prova
