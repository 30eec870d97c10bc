// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A set of worksheets for one print job: the one on screen, those named by codes, or a new one, and
// further ones newly drawn with the same kind, digits and count, each with its code.
//
// A worksheet to print holds its divisions in the general model of divisione.h, whatever its kind, so
// that the pages draw every kind the same way. "Divisore da 4 a 8" is drawn as it always was, through
// DisegnaScheda and its tables, and only converted (divisioneDellaScheda); the worksheet on screen is
// of that kind.

#include "casuale.h"
#include "codice.h"
#include "divisione.h"
#include "richiesta.h"
#include "scheda.h"
#include "tipodivisione.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace restolino {

struct SchedaDaStampare {
    TipoDivisione tipo = TipoDivisione::Da4a8;
    Estrazione estrazione = Estrazione::Prima;
    int cifre = 0;         // of every dividend; 0 for a worksheet never drawn
    int cifreDecimali = 0; // how far its quotients are carried on after the comma; 0 for whole numbers
    // A test's kinds (FormaScheda::verifica), `tipo` the easiest; 0 for a worksheet of one kind.
    TipiVerifica verifica = 0;
    // Every exercise, in print order; none for a worksheet never drawn.
    std::vector<Divisione> divisioni;
    // The seed it was drawn from; none when it was not drawn from a seed (only a test's scripted
    // source does that).
    std::optional<std::uint64_t> seme;
    // "" without a seed.
    std::string codice;
    // The pupil it is for, from a class list; "" for none.
    std::string alunno{};
    // Its facilitated version: fewer divisions, and pages made to be read more easily.
    bool facilitata = false;
};

// The kinds of a worksheet to print, from the easiest: its kind, or a test's.
inline std::vector<TipoDivisione> tipiDellaScheda(const SchedaDaStampare& scheda)
{
    return tipiDellaScheda(FormaScheda{.tipo = scheda.tipo, .verifica = scheda.verifica});
}

// The facilitated version of a worksheet, for a pupil whose learning plan asks for one: its first
// half of the divisions, never fewer than 4, the same kind, digits and difficulty; its code the same.
// Of a test, the first half of each kind's group, at least one of each, and more of the easier kinds'
// where that makes fewer than 4.
SchedaDaStampare versioneFacilitata(SchedaDaStampare scheda);
inline constexpr int MinimoDivisioniFacilitate = 4;

// The worksheet the tables hold, as last drawn, with its code: "Divisore da 4 a 8". Throws
// ErroreRuntime(RisultatoNonValido) should the tables not hold the long divisions they were drawn as.
SchedaDaStampare schedaAttuale(const Scheda& tabelle);

// The worksheet a code names, drawn again in its kind. Throws as DisegnaDivisioni (generatoretipi.h):
// SchedaNonDisegnabile for a kind its digits cannot be drawn in (a code read by leggiCodice never is
// one), ErroreRuntime(ChiamataNonValida) for a count other than 10 or 20.
SchedaDaStampare schedaDelCodice(const SchedaDelCodice& codice);

// `quante` worksheets: those given, then newly drawn ones with the first one's kind, digits, decimals and
// count, each from a seed of its own (a reseed of `casuale` from the clock), never one already in the set, in
// the way its kind draws new worksheets (estrazioneNuova). A source that gives no seeds draws none; neither
// does a first worksheet never drawn.
std::vector<SchedaDaStampare> serieDiSchede(std::vector<SchedaDaStampare> prime, int quante,
                                            SorgenteCasuale& casuale);
std::vector<SchedaDaStampare> serieDiSchede(SchedaDaStampare prima, int quante, SorgenteCasuale& casuale);

// The set a request asks for, in print order. A new first worksheet is drawn in its kind, the way new
// ones are, from the seed `casuale` holds now (a SorgentePredefinita has one from its construction), so pass
// a source that has drawn nothing yet. `aVideo` is the worksheet on screen, for a request that starts from
// it; a request that starts from it with none given is a programming error (ChiamataNonValida). A code or a
// new worksheet of a kind its digits cannot be drawn in is refused with SchedaNonDisegnabile.
std::vector<SchedaDaStampare> schedeDellaRichiesta(const RichiestaStampa& richiesta, SorgenteCasuale& casuale,
                                                   const Scheda* aVideo = nullptr);

} // namespace restolino
