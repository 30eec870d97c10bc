#include "serie.h"

#include "errore.h"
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
    s.scheda.UltimaOperazione = codice.esercizi - 1;
    DisegnaScheda(s.scheda, codice.seme);
    s.codice = codiceDi(s.scheda);
    return s;
}

std::vector<SchedaDaStampare> serieDiSchede(std::vector<SchedaDaStampare> serie, int quante,
                                            SorgenteCasuale& casuale)
{
    if (serie.empty() || !serie.front().scheda.Disegnata)
        return serie;
    // A copy: the set grows under it.
    const SchedaDisegnata modello = *serie.front().scheda.Disegnata;
    std::vector<std::uint64_t> semi;
    for (const SchedaDaStampare& s : serie) {
        if (s.scheda.Disegnata && s.scheda.Disegnata->seme)
            semi.push_back(*s.scheda.Disegnata->seme);
    }
    while (static_cast<int>(serie.size()) < quante) {
        casuale.riseminaDallOrologio();
        const std::optional<std::uint64_t> seme = casuale.seme();
        if (!seme)
            break;
        if (std::find(semi.begin(), semi.end(), *seme) != semi.end())
            continue;
        semi.push_back(*seme);
        serie.push_back(
            schedaDelCodice({modello.numeroCifre.valore(), modello.ultimaOperazione.valore() + 1, *seme}));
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
    if (prime.empty() && richiesta.nuova) {
        const std::optional<std::uint64_t> seme = casuale.seme();
        if (!seme)
            throw ErroreRuntime(CodiceErrore::ChiamataNonValida,
                                ErroreRuntime::testoPredefinito(CodiceErrore::ChiamataNonValida) +
                                    ": una scheda nuova vuole una sorgente con un seme");
        prime.push_back(schedaDelCodice({richiesta.nuova->cifre, richiesta.nuova->esercizi, *seme}));
    }
    if (prime.empty()) {
        if (!aVideo)
            throw ErroreRuntime(CodiceErrore::ChiamataNonValida,
                                ErroreRuntime::testoPredefinito(CodiceErrore::ChiamataNonValida) +
                                    ": manca la scheda a video");
        prime.push_back(schedaAttuale(*aVideo));
    }
    return serieDiSchede(std::move(prime), richiesta.schede, casuale);
}

} // namespace restolino
