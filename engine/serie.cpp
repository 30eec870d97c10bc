// SPDX-License-Identifier: GPL-3.0-or-later
#include "serie.h"

#include "generatoretipi.h"

#include <algorithm>

namespace restolino {

// Turns a print request into the list of worksheets to lay out. The first ones come from codes,
// from a new shape or from the tables of the worksheet on screen; the set is then filled up with
// newly drawn ones, and at the end pupils' names and facilitated versions are applied by position.
// That order matters, because new worksheets take their number of divisions from the first one,
// which must still be whole. The random source is shared along the way: its current seed serves a
// new first worksheet, and it is reseeded for each further one.
SchedaDaStampare schedaAttuale(const Scheda& tabelle)
{
    SchedaDaStampare s;
    // With nothing drawn yet the result has 0 digits and no divisions, and serieDiSchede hands
    // such a sheet back without adding to it.
    if (!tabelle.Disegnata)
        return s;
    const FormaScheda& d = *tabelle.Disegnata;
    s.cifre = d.cifre;
    // The bound is the count of the last drawing: 10 exercises read entries 0 to 9, since later
    // entries may be left from a longer one.
    for (Int16 i = 0; i <= Int16(d.esercizi - 1); ++i)
        s.divisioni.push_back(divisioneDellaScheda(tabelle, i));
    if (tabelle.SemeNoto) {
        s.seme = d.seme;
        s.codice = codiceScheda(d);
    }
    return s;
}

// The number of exercises has no field of its own in the result: from here on it is the size of
// `divisioni`.
SchedaDaStampare schedaDelCodice(const SchedaDelCodice& codice)
{
    SchedaDaStampare s;
    s.tipo = codice.tipo;
    s.estrazione = codice.estrazione;
    s.cifre = codice.cifre;
    s.cifreDecimali = codice.cifreDecimali;
    s.verifica = codice.verifica;
    // "Divisore da 4 a 8" through GeneraOperazione and its tables, the other kinds from their generators.
    s.divisioni = DisegnaDivisioni(codice);
    s.seme = codice.seme;
    s.codice = codiceScheda(codice);
    return s;
}

std::vector<SchedaDaStampare> serieDiSchede(std::vector<SchedaDaStampare> serie, int quante,
                                            SorgenteCasuale& casuale)
{
    if (serie.empty() || serie.front().divisioni.empty())
        return serie;
    // The first one's shape, copied: the set grows under it.
    const SchedaDaStampare& prima = serie.front();
    // The 0 is a placeholder for the seed, filled in on each round below. The way of drawing is
    // the one for new worksheets, even when the first came from a code drawn the other way.
    FormaScheda forma{prima.cifre,
                      static_cast<int>(prima.divisioni.size()),
                      0,
                      prima.tipo,
                      estrazioneNuova(prima.tipo),
                      prima.cifreDecimali,
                      prima.verifica};
    std::vector<std::uint64_t> semi;
    for (const SchedaDaStampare& s : serie) {
        if (s.seme)
            semi.push_back(*s.seme);
    }
    // The set only grows: three codes with `quante` 1 still give three worksheets.
    while (static_cast<int>(serie.size()) < quante) {
        casuale.riseminaDallOrologio();
        const std::optional<std::uint64_t> estratto = casuale.seme();
        if (!estratto)
            break;
        // The comparison below needs the seed as semeDelCodice returns it, because that is the
        // form the finished worksheets carry.
        forma.seme = semeDelCodice(forma, *estratto);
        // A repeated seed adds nothing; the next round reseeds and tries again.
        if (std::find(semi.begin(), semi.end(), forma.seme) != semi.end())
            continue;
        semi.push_back(forma.seme);
        serie.push_back(schedaDelCodice(forma));
    }
    return serie;
}

std::vector<SchedaDaStampare> serieDiSchede(SchedaDaStampare prima, int quante, SorgenteCasuale& casuale)
{
    std::vector<SchedaDaStampare> serie;
    serie.push_back(std::move(prima));
    return serieDiSchede(std::move(serie), quante, casuale);
}

std::vector<SchedaDaStampare> schedeDellaRichiesta(const RichiestaStampa& richiesta, SorgenteCasuale& casuale,
                                                   const Scheda* aVideo)
{
    std::vector<SchedaDaStampare> prime;
    for (const SchedaDelCodice& c : richiesta.codici)
        prime.push_back(schedaDelCodice(c));
    // Codes take precedence: the new shape is used only when there are none.
    if (prime.empty() && richiesta.nuova) {
        const std::optional<std::uint64_t> seme = casuale.seme();
        if (!seme)
            throw ErroreRuntime(CodiceErrore::ChiamataNonValida,
                                ErroreRuntime::testoPredefinito(CodiceErrore::ChiamataNonValida) +
                                    ": una scheda nuova vuole una sorgente con un seme");
        FormaScheda forma = *richiesta.nuova;
        forma.seme = semeDelCodice(forma, *seme);
        // Replaces whatever way of drawing the requested shape carried.
        forma.estrazione = estrazioneNuova(forma.tipo);
        prime.push_back(schedaDelCodice(forma));
    }
    if (prime.empty()) {
        if (!aVideo)
            throw ErroreRuntime(CodiceErrore::ChiamataNonValida,
                                ErroreRuntime::testoPredefinito(CodiceErrore::ChiamataNonValida) +
                                    ": manca la scheda a video");
        prime.push_back(schedaAttuale(*aVideo));
    }
    // With a class list its length replaces `schede`: 2 codes and 25 pupils give 23 newly drawn
    // worksheets.
    std::vector<SchedaDaStampare> serie = serieDiSchede(
        std::move(prime),
        richiesta.alunni.empty() ? richiesta.schede : static_cast<int>(richiesta.alunni.size()), casuale);
    for (std::size_t k = 0; k < serie.size(); ++k) {
        // Codes can outnumber the pupils, and the worksheets past the end of the list stay without
        // a name.
        const Alunno* alunno = k < richiesta.alunni.size() ? &richiesta.alunni[k] : nullptr;
        if (alunno)
            serie[k].alunno = alunno->nome;
        if (richiesta.facilitata || (alunno && alunno->facilitata))
            serie[k] = versioneFacilitata(std::move(serie[k]));
    }
    return serie;
}

} // namespace restolino

namespace restolino {

SchedaDaStampare versioneFacilitata(SchedaDaStampare scheda)
{
    const std::size_t tutte = scheda.divisioni.size();
    if (scheda.verifica == 0) {
        // 10 divisions become 5 and 20 become 10. The outer minimum keeps resize from adding blank
        // divisions to a sheet with fewer than 4.
        scheda.divisioni.resize(std::min(tutte, std::max<std::size_t>(MinimoDivisioniFacilitate, tutte / 2)));
    } else {
        // The shape must carry the full count, so that the group sizes match how the divisions lie
        // in the list.
        const FormaScheda forma{.cifre = scheda.cifre,
                                .esercizi = static_cast<int>(tutte),
                                .tipo = scheda.tipo,
                                .verifica = scheda.verifica};
        const std::vector<int> gruppi = divisioniPerTipo(forma);
        std::vector<int> tenute(gruppi.size());
        int quante = 0;
        for (std::size_t k = 0; k < gruppi.size(); ++k) {
            // 10 divisions of 3 kinds lie in groups of 4, 3 and 3, which keep 2, 1 and 1.
            tenute[k] = std::max(1, gruppi[k] / 2);
            quante += tenute[k];
        }
        // Tops up from the easiest kind, never past what its group holds: groups of 3 and 2 first
        // keep 1 and 1, then the first gains 2, making 3 and 1.
        for (std::size_t k = 0; k < gruppi.size() && quante < MinimoDivisioniFacilitate; ++k) {
            const int inPiu = std::min(gruppi[k] - tenute[k], MinimoDivisioniFacilitate - quante);
            tenute[k] += inPiu;
            quante += inPiu;
        }
        std::vector<Divisione> divisioni;
        auto inizio = scheda.divisioni.begin();
        for (std::size_t k = 0; k < gruppi.size(); ++k) {
            divisioni.insert(divisioni.end(), inizio, inizio + tenute[k]);
            // Steps over the whole group, not just the part kept; otherwise the next kind would
            // start among this one's leftovers.
            inizio += gruppi[k];
        }
        scheda.divisioni = std::move(divisioni);
    }
    // Seed and code are left alone, so the code still names the full worksheet.
    scheda.facilitata = true;
    return scheda;
}

} // namespace restolino
