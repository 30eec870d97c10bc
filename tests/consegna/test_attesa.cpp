// SPDX-License-Identifier: GPL-3.0-or-later
// Work that waits on the print server, off the caller's thread: its failure reaches the caller, the
// way of waiting the program chose is the one used, "Annulla" reaches the work, and a way of waiting
// set for a while gives back the one before.

#include "attesa.h"
#include "pagina.h"

#include <gtest/gtest.h>

#include <thread>

using namespace restolino;

TEST(Attesa, WhatTheWorkThrowsIsThrownOnTheCallersThread)
{
    const auto chiamante = std::this_thread::get_id();
    std::thread::id filo;
    try {
        eseguiInAttesa([&](Avanzamento&) {
            filo = std::this_thread::get_id();
            throw ErroreStampa(ErroreStampa::Tipo::Guasto, "il server tace");
        });
        FAIL() << "no error";
    } catch (const ErroreStampa& e) {
        EXPECT_EQ(e.causa(), "il server tace");
    }
    EXPECT_NE(filo, chiamante);
}

TEST(Attesa, TheChosenWayOfWaitingCanStopTheWorkAndIsGivenBackAfterwards)
{
    int attese = 0;
    {
        const ModoDiAttesaProvvisorio modo(
            [&](Avanzamento& avanzamento, const std::function<bool()>& finito) {
                ++attese;
                avanzamento.annullato = true;
                while (!finito())
                    std::this_thread::yield();
            });
        bool vistoAnnullato = false;
        eseguiInAttesa([&](Avanzamento& avanzamento) {
            while (!avanzamento.annullato)
                std::this_thread::yield();
            vistoAnnullato = true;
        });
        EXPECT_TRUE(vistoAnnullato);
        EXPECT_EQ(attese, 1);
    }
    EXPECT_FALSE(modoDiAttesa());
    eseguiInAttesa([](Avanzamento&) {});
    EXPECT_EQ(attese, 1);
}
