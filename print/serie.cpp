/*
 * Pairs worksheets with their codes and lays them out as pages. A further sheet of a set takes the
 * same path as one asked for by code: digits, count and seed go in, the sheet is drawn, and its
 * code is read back from the result. Finish the set before making its pages, as they point into
 * the vector and its growth would move the sheets.
 */
#include "serie.h"

#include "generatore.h"

#include <algorithm>

namespace restolino {

namespace {

std::string codiceDi(const Scheda& s)
{
    if (!s.Disegnata || !s.Disegnata->seme)
        return {};
    return codiceScheda(
        {s.Disegnata->numeroCifre.valore(), s.Disegnata->ultimaOperazione.valore() + 1, *s.Disegnata->seme});
}

} // namespace

SchedaDaStampare schedaAttuale(const Scheda& tabelle)
{
    return {tabelle, codiceDi(tabelle)};
}

SchedaDaStampare schedaDelCodice(const SchedaDelCodice& codice)
{
    SchedaDaStampare s;
    s.scheda.NumeroCifre = Int16(codice.cifre);
    // The table keeps the last index, the code the count: 20 exercises are stored as 19, and
    // codiceDi adds the 1 back.
    s.scheda.UltimaOperazione = codice.esercizi - 1;
    DisegnaScheda(s.scheda, codice.seme);
    s.codice = codiceDi(s.scheda);
    return s;
}

std::vector<SchedaDaStampare> serieDiSchede(SchedaDaStampare prima, int quante, SorgenteCasuale& casuale)
{
    std::vector<SchedaDaStampare> serie;
    serie.push_back(std::move(prima));
    // With no drawing to copy digits and count from, the first sheet is returned alone, whatever
    // `quante` says.
    if (!serie.front().scheda.Disegnata)
        return serie;
    // A copy: the set grows under it.
    const SchedaDisegnata modello = *serie.front().scheda.Disegnata;
    std::vector<std::uint64_t> semi;
    if (modello.seme)
        semi.push_back(*modello.seme);
    // A `quante` of 1 or less still gives the first sheet.
    while (static_cast<int>(serie.size()) < quante) {
        casuale.riseminaDallOrologio();
        const std::optional<std::uint64_t> seme = casuale.seme();
        // A source without a seed ends the set early, so it can hold fewer than `quante`.
        if (!seme)
            break;
        // A repeated seed adds no sheet; the loop reseeds and tries again.
        if (std::find(semi.begin(), semi.end(), *seme) != semi.end())
            continue;
        semi.push_back(*seme);
        serie.push_back(
            schedaDelCodice({modello.numeroCifre.valore(), modello.ultimaOperazione.valore() + 1, *seme}));
    }
    return serie;
}

std::vector<Foglio> fogliDellaSerie(const std::vector<SchedaDaStampare>& schede, bool alunno, bool soluzioni)
{
    std::vector<Foglio> fogli;
    for (const SchedaDaStampare& s : schede) {
        if (alunno)
            fogli.push_back({&s.scheda, TipoFoglio::Alunno, s.codice});
        if (soluzioni)
            fogli.push_back({&s.scheda, TipoFoglio::Soluzioni, s.codice});
    }
    return fogli;
}

} // namespace restolino
