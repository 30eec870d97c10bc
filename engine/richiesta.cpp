// SPDX-License-Identifier: GPL-3.0-or-later
#include "richiesta.h"

#include <algorithm>

namespace restolino {

// Decides whether a print request can be carried out and, if not, returns the first reason found,
// with the worksheet, kind and choice it concerns. The main function puts each named worksheet
// through small checks that answer with a text or with nothing. Nothing is drawn or changed, so
// when several reasons hold, the order of the checks alone decides which one is reported.
std::optional<MotivoNonStampabile> motivoNonStampabile(const RichiestaStampa& richiesta)
{
    using Scelta = MotivoNonStampabile::Scelta;
    const bool delCodice = !richiesta.nuova;
    const std::vector<FormaScheda> schede =
        richiesta.nuova ? std::vector<FormaScheda>{*richiesta.nuova}
                        : std::vector<FormaScheda>(richiesta.codici.begin(), richiesta.codici.end());
    // Only the request-wide flag is passed: when a class list marks just some pupils, the other
    // sheets still stand on the chosen squares.
    if (auto motivo = motivoCompletaNonAmmessa(richiesta.pagina, richiesta.facilitata)) {
        // For the worksheet on screen the list is empty, so a default shape fills the answer.
        const FormaScheda forma = schede.empty() ? FormaScheda{} : schede.front();
        return MotivoNonStampabile{Scelta::Completa, forma, delCodice, std::move(*motivo), forma.tipo};
    }
    for (const FormaScheda& forma : schede) {
        const std::vector<TipoDivisione> tipi = tipiDellaScheda(forma);
        if (forma.verifica != 0)
            if (auto motivo = motivoVerificaNonAmmessa(forma.verifica, forma.esercizi))
                return MotivoNonStampabile{Scelta::Verifica, forma, delCodice, std::move(*motivo),
                                           forma.tipo};
        // Each check has its own loop over the kinds, so a reason of this sort in a test's last
        // kind comes before a digits reason in its first.
        for (const TipoDivisione tipo : tipi) {
            if (auto motivo = motivoCompletaNonAmmessa(richiesta.pagina, tipo))
                return MotivoNonStampabile{Scelta::Completa, forma, delCodice, std::move(*motivo), tipo};
        }
        for (const TipoDivisione tipo : tipi) {
            if (auto motivo = motivoNonDisegnabile(tipo, forma.cifre))
                return MotivoNonStampabile{Scelta::Cifre, forma, delCodice, std::move(*motivo), tipo};
        }
        // A test's decimals are those of its kinds with decimal numbers; with none it takes none.
        const auto conVirgola =
            std::find_if(tipi.begin(), tipi.end(), [](TipoDivisione t) { return descrizione(t).conVirgola; });
        // In a test of "2-9" and "dividendo-decimale" with 2 decimals, asking "2-9" would refuse
        // the 2, so the decimal kind answers for the whole sheet.
        const TipoDivisione perIDecimali = conVirgola != tipi.end() ? *conVirgola : tipi.front();
        if (auto motivo = motivoDecimaliNonAmmessi(perIDecimali, forma.cifreDecimali))
            return MotivoNonStampabile{Scelta::Decimali, forma, delCodice, std::move(*motivo), perIDecimali};
        for (const TipoDivisione tipo : tipi) {
            // The chosen squares come first, then those of the facilitated version: with 5 mm
            // chosen, one marked pupil is enough to refuse a decimal kind.
            if (auto motivo = motivoQuadrettiNonAmmessi(tipo, richiesta.pagina.quadretti))
                return MotivoNonStampabile{Scelta::Quadretti, forma, delCodice, std::move(*motivo), tipo};
            // The facilitated version stands on 1 cm squares.
            if (conFacilitate(richiesta))
                if (auto motivo = motivoQuadrettiNonAmmessi(tipo, Quadretti::Cm1))
                    return MotivoNonStampabile{
                        Scelta::Facilitata, forma, delCodice,
                        "la versione facilitata sta sui quadretti da 1 cm: " + std::move(*motivo), tipo};
        }
    }
    // The worksheet on screen gets here after the page check alone.
    return std::nullopt;
}

std::optional<std::string> motivoCompletaNonAmmessa(const OpzioniPagina& pagina, bool tutteFacilitate)
{
    if (pagina.completa > 0 && pagina.quadretti == Quadretti::Nessuno && !tutteFacilitate)
        return "le cifre da completare sono quadretti vuoti: scegli i quadretti da 5 mm, da 4 mm o da 1 cm.";
    return std::nullopt;
}

std::optional<std::string> motivoCompletaNonAmmessa(const OpzioniPagina& pagina, TipoDivisione tipo)
{
    // Squares make no difference here, so this overload refuses such a kind even where the other
    // one accepts the page.
    if (pagina.completa > 0 && descrizione(tipo).virgolaSpostata)
        return "le divisioni per 10, 100 e 1000 non hanno cifre da completare: hanno solo il quoziente, "
               "con la virgola già scritta, e spostarla è tutto l'esercizio.";
    return std::nullopt;
}

bool conFacilitate(const RichiestaStampa& richiesta)
{
    return richiesta.facilitata || std::any_of(richiesta.alunni.begin(), richiesta.alunni.end(),
                                               [](const Alunno& a) { return a.facilitata; });
}

} // namespace restolino
