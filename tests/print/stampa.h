#pragma once

// One run of the page routine on a recording page: the fonts the page lists and the call that fails
// are set first; what the page received and the messages shown are kept.

#include "paginaregistrata.h"
#include "stampascheda.h"

#include <QStringList>

#include <string>
#include <vector>

struct Stampa {
    restolino::RegistroPagina registro;
    QStringList avvisi;

    explicit Stampa(const restolino::Scheda& scheda, std::vector<std::string> font = {"Courier"},
                    int chiamataCheFallisce = 0)
    {
        registro.font = std::move(font);
        registro.chiamataCheFallisce = chiamataCheFallisce;
        restolino::StampaScheda(scheda, registro.apritore(),
                                [this](const std::string& m) { avvisi << QString::fromStdString(m); });
    }
};
