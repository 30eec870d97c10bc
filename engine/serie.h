#pragma once

// A set of worksheets for one print job: the one on screen, those named by codes, or a new one, and
// further ones newly drawn with the same digits and count, each with its code.

#include "casuale.h"
#include "codice.h"
#include "richiesta.h"
#include "scheda.h"

#include <string>
#include <vector>

namespace restolino {

struct SchedaDaStampare {
    Scheda scheda;
    // "" when the worksheet was not drawn from a seed (only a test's scripted source does that).
    std::string codice;
};

// The worksheet the tables hold, as last drawn, with its code.
SchedaDaStampare schedaAttuale(const Scheda& tabelle);

// The worksheet a code names, drawn again.
SchedaDaStampare schedaDelCodice(const SchedaDelCodice& codice);

// `quante` worksheets: those given, then newly drawn ones with the first one's digits and count,
// each from a seed of its own (a reseed of `casuale` from the clock), never one already in the set.
// A source that gives no seeds draws none.
std::vector<SchedaDaStampare> serieDiSchede(std::vector<SchedaDaStampare> prime, int quante,
                                            SorgenteCasuale& casuale);
std::vector<SchedaDaStampare> serieDiSchede(SchedaDaStampare prima, int quante, SorgenteCasuale& casuale);

// The set a request asks for, in print order. A new first worksheet is drawn from the seed
// `casuale` holds now (a SorgentePredefinita has one from its construction), so pass a source
// that has drawn nothing yet. `aVideo` is the worksheet on screen, for a request that starts from it;
// a request that starts from it with none given is a programming error (ChiamataNonValida).
std::vector<SchedaDaStampare> schedeDellaRichiesta(const RichiestaStampa& richiesta, SorgenteCasuale& casuale,
                                                   const Scheda* aVideo = nullptr);

} // namespace restolino
