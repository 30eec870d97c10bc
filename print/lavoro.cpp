// SPDX-License-Identifier: GPL-3.0-or-later
#include "lavoro.h"

namespace restolino {

std::vector<Foglio> fogliDellaSerie(const std::vector<SchedaDaStampare>& schede, bool alunno, bool soluzioni,
                                    bool prova)
{
    Foglio modello{nullptr, TipoFoglio::Alunno};
    modello.pagina.prova = prova;
    return fogliDellaSerie(schede, alunno, soluzioni, modello);
}

std::vector<Foglio> fogliDellaSerie(const std::vector<SchedaDaStampare>& schede, bool alunno, bool soluzioni,
                                    const Foglio& modello)
{
    std::vector<Foglio> fogli;
    for (const SchedaDaStampare& s : schede) {
        Foglio f = modello;
        f.scheda = &s;
        if (alunno) {
            f.tipo = TipoFoglio::Alunno;
            fogli.push_back(f);
        }
        if (soluzioni) {
            f.tipo = TipoFoglio::Soluzioni;
            fogli.push_back(f);
        }
    }
    return fogli;
}

LavoroDiStampa lavoroDellaRichiesta(const RichiestaStampa& richiesta, SorgenteCasuale& casuale,
                                    const Scheda* aVideo)
{
    LavoroDiStampa lavoro;
    if (const auto motivo = motivoNonStampabile(richiesta))
        throw SchedaNonDisegnabile(motivo->forma.tipo, motivo->forma.cifre, motivo->testo);
    lavoro.schede = schedeDellaRichiesta(richiesta, casuale, aVideo);
    // A vector's move keeps its elements where they are, so the pages stay valid as the job moves.
    const Foglio modello{nullptr, TipoFoglio::Alunno, richiesta.pagina};
    lavoro.fogli = fogliDellaSerie(lavoro.schede, richiesta.alunno, richiesta.soluzioni, modello);
    return lavoro;
}

} // namespace restolino
