// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One run of the page routine on a recording page: the fonts the page lists and the call that fails
// are set first; what the page received and the messages shown are kept.

#include "paginaregistrata.h"
#include "stampascheda.h"

#include <QStringList>

#include <string>
#include <vector>

// An Avvisa that keeps the messages' texts, and their causes when asked, in lists.
inline restolino::Avvisa raccogliAvvisi(QStringList& testi, QStringList* cause = nullptr)
{
    return [&testi, cause](const restolino::Avviso& a) {
        testi << QString::fromStdString(a.testo);
        if (cause)
            *cause << QString::fromStdString(a.causa);
    };
}

struct Stampa {
    restolino::RegistroPagina registro;
    QStringList avvisi;
    QStringList cause;

    explicit Stampa(const restolino::Scheda& scheda, std::vector<std::string> font = {"Courier"},
                    int chiamataCheFallisce = 0)
    {
        registro.font = std::move(font);
        registro.chiamataCheFallisce = chiamataCheFallisce;
        restolino::StampaScheda(scheda, registro.apritore(), raccogliAvvisi(avvisi, &cause));
    }
};
