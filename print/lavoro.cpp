// SPDX-License-Identifier: GPL-3.0-or-later
#include "lavoro.h"

namespace restolino {

std::vector<Foglio> fogliDellaSerie(const std::vector<SchedaDaStampare>& schede, bool alunno, bool soluzioni,
                                    bool prova)
{
    std::vector<Foglio> fogli;
    for (const SchedaDaStampare& s : schede) {
        if (alunno)
            fogli.push_back({&s, TipoFoglio::Alunno, prova});
        if (soluzioni)
            fogli.push_back({&s, TipoFoglio::Soluzioni, prova});
    }
    return fogli;
}

LavoroDiStampa lavoroDellaRichiesta(const RichiestaStampa& richiesta, SorgenteCasuale& casuale,
                                    const Scheda* aVideo)
{
    LavoroDiStampa lavoro;
    lavoro.schede = schedeDellaRichiesta(richiesta, casuale, aVideo);
    // A vector's move keeps its elements where they are, so the pages stay valid as the job moves.
    lavoro.fogli = fogliDellaSerie(lavoro.schede, richiesta.alunno, richiesta.soluzioni, richiesta.prova);
    return lavoro;
}

} // namespace restolino
