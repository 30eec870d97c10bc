#pragma once

// A set of worksheets for one print job: the one on screen or one named by its code, and further ones
// newly drawn with the same digits and count, each with its code; and the pages they make, each
// worksheet's pupil page before its solutions page.

#include "casuale.h"
#include "codice.h"
#include "scheda.h"
#include "stampascheda.h"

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

// `quante` worksheets: the first one given, then newly drawn ones with its digits and count, each
// from a seed of its own, never one already in the set.
std::vector<SchedaDaStampare> serieDiSchede(SchedaDaStampare prima, int quante, SorgenteCasuale& casuale);

// The pages of the set in print order: for each worksheet its pupil page, then its solutions page,
// each kind only when asked for. The pages point into `schede`, which must outlive them.
std::vector<Foglio> fogliDellaSerie(const std::vector<SchedaDaStampare>& schede, bool alunno, bool soluzioni);

} // namespace restolino
