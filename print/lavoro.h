// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A print request turned into the pages to print: the set of worksheets it asks for and, for each,
// its pupil page before its solutions page, each kind only when asked for. The print dialog, the
// preview and the command line all get their pages here.

#include "richiesta.h"
#include "serie.h"
#include "stampascheda.h"

#include <vector>

namespace restolino {

// The pages of the set in print order, each division with its proof when `prova`. The pages point into
// `schede`, which must outlive them.
std::vector<Foglio> fogliDellaSerie(const std::vector<SchedaDaStampare>& schede, bool alunno, bool soluzioni,
                                    bool prova = false);
// The same, each page carrying what `modello` does (its worksheet and kind of page aside), in this
// order.
std::vector<Foglio> fogliDellaSerie(const std::vector<SchedaDaStampare>& schede, bool alunno, bool soluzioni,
                                    const Foglio& modello, OrdineFogli ordine = OrdineFogli::PerScheda);

// A job's worksheets and the pages that point into them; it moves as a whole and is never copied,
// so that the pages keep pointing at its own worksheets.
struct LavoroDiStampa {
    std::vector<SchedaDaStampare> schede;
    std::vector<Foglio> fogli;

    LavoroDiStampa() = default;
    LavoroDiStampa(LavoroDiStampa&&) = default;
    LavoroDiStampa& operator=(LavoroDiStampa&&) = default;
    LavoroDiStampa(const LavoroDiStampa&) = delete;
    LavoroDiStampa& operator=(const LavoroDiStampa&) = delete;
};

// The worksheets the request asks for (schedeDellaRichiesta) and their pages. Throws
// SchedaNonDisegnabile, with the reason for the person, for a request that cannot be printed
// (motivoNonStampabile in richiesta.h).
LavoroDiStampa lavoroDellaRichiesta(const RichiestaStampa& richiesta, SorgenteCasuale& casuale,
                                    const Scheda* aVideo = nullptr);

} // namespace restolino
