// SPDX-License-Identifier: GPL-3.0-or-later
#include "lavoro.h"

namespace restolino {

// The null worksheet and the pupil kind in the template are only placeholders: the overload below
// overwrites both for each page. With no order given, the pages come out worksheet by worksheet.
std::vector<Foglio> fogliDellaSerie(const std::vector<SchedaDaStampare>& schede, bool alunno, bool soluzioni,
                                    bool prova)
{
    Foglio modello{nullptr, TipoFoglio::Alunno};
    modello.pagina.prova = prova;
    return fogliDellaSerie(schede, alunno, soluzioni, modello);
}

std::vector<Foglio> fogliDellaSerie(const std::vector<SchedaDaStampare>& schede, bool alunno, bool soluzioni,
                                    const Foglio& modello, OrdineFogli ordine)
{
    std::vector<Foglio> fogli;
    // Each page starts from a fresh copy of the template, so the changes made for a facilitated
    // worksheet don't carry over to the next one.
    const auto aggiungi = [&](const SchedaDaStampare& s, TipoFoglio tipo) {
        Foglio f = modello;
        f.scheda = &s;
        f.tipo = tipo;
        // The facilitated version: 1 cm squares, the multiples beside each division, the first one
        // the labelled example, whatever the others carry.
        if (s.facilitata) {
            f.pagina.quadretti = Quadretti::Cm1;
            f.pagina.tabellina = true;
            f.pagina.esempio = true;
        }
        fogli.push_back(f);
    };
    // With worksheets A and B and both kinds asked for, this branch gives A pupil, B pupil, A
    // solutions, B solutions; the loop further down gives A pupil, A solutions, B pupil, B
    // solutions.
    if (ordine == OrdineFogli::PerCopie) {
        for (const TipoFoglio tipo : {TipoFoglio::Alunno, TipoFoglio::Soluzioni}) {
            if (tipo == TipoFoglio::Alunno ? alunno : soluzioni)
                for (const SchedaDaStampare& s : schede)
                    aggiungi(s, tipo);
        }
        return fogli;
    }
    for (const SchedaDaStampare& s : schede) {
        if (alunno)
            aggiungi(s, TipoFoglio::Alunno);
        if (soluzioni)
            aggiungi(s, TipoFoglio::Soluzioni);
    }
    return fogli;
}

LavoroDiStampa lavoroDellaRichiesta(const RichiestaStampa& richiesta, SorgenteCasuale& casuale,
                                    const Scheda* aVideo)
{
    LavoroDiStampa lavoro;
    // Refused before any worksheet is made, so a rejected request takes nothing from the random
    // source.
    if (const auto motivo = motivoNonStampabile(richiesta))
        throw SchedaNonDisegnabile(motivo->tipo, motivo->forma.cifre, motivo->testo);
    lavoro.schede = schedeDellaRichiesta(richiesta, casuale, aVideo);
    // A vector's move keeps its elements where they are, so the pages stay valid as the job moves.
    const Foglio modello{nullptr, TipoFoglio::Alunno, richiesta.pagina};
    // The pages hold addresses of elements of lavoro.schede, so that vector must be filled first
    // and must not grow afterwards: a reallocation would leave them dangling.
    lavoro.fogli =
        fogliDellaSerie(lavoro.schede, richiesta.alunno, richiesta.soluzioni, modello, richiesta.ordine);
    return lavoro;
}

} // namespace restolino
