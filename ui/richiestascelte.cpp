// SPDX-License-Identifier: GPL-3.0-or-later
#include "richiestascelte.h"

#include "codice.h"
#include "errore.h"
#include "traduzione.h"

#include <variant>

namespace restolino {

// Turns the dialog's choices into one print request, and a request into a proposed file name. The
// checks run in order: the first that fails writes its reason into problema and gives no request
// back, while success leaves problema as it was. A code wins over the test and the kind, and a
// test wins over the single kind; with none of them codici and nuova both stay empty, which stands
// for the worksheet on screen.
std::optional<RichiestaStampa> richiestaDelleScelte(const ScelteStampa& scelte, const QString& codice,
                                                    const Scheda& tabelle, QString& problema)
{
    if (!scelte.alunno && !scelte.soluzioni) {
        problema = QString::fromUtf8(MessaggioNienteDaStampare);
        return std::nullopt;
    }
    RichiestaStampa r;
    r.alunno = scelte.alunno;
    r.soluzioni = scelte.soluzioni;
    // Pages of one kind alone have one order.
    if (scelte.alunno && scelte.soluzioni)
        r.ordine = scelte.ordine;
    r.schede = scelte.schede;
    r.pagina = scelte.pagina;
    if (!scelte.alunni.empty()) {
        if (!codice.trimmed().isEmpty()) {
            problema =
                QStringLiteral("Con l'elenco degli alunni ogni alunno ha una scheda nuova: togli il codice "
                               "scheda, o l'elenco.");
            return std::nullopt;
        }
        r.alunni = scelte.alunni;
        // The list replaces the number copied above: 23 pupils give 23 sheets, whatever
        // scelte.schede held.
        r.schede = static_cast<int>(scelte.alunni.size());
    }
    if (!codice.trimmed().isEmpty()) {
        const auto letto = leggiCodice(codice.toStdString());
        if (const auto* errore = std::get_if<CodiceNonValido>(&letto)) {
            problema = QString::fromStdString(errore->testo());
            return std::nullopt;
        }
        r.codici = {std::get<SchedaDelCodice>(letto)};
    } else if (scelte.verifica != 0 || scelte.tipo != TipoDivisione::Da4a8) {
        // A new worksheet of the kind chosen, of the digits and count of the one on screen; with the
        // windows' own kind, the worksheet on screen itself.
        if (!tabelle.Disegnata)
            throw ErroreRuntime(CodiceErrore::ChiamataNonValida,
                                ErroreRuntime::testoPredefinito(CodiceErrore::ChiamataNonValida) +
                                    ": le opzioni di stampa senza una scheda a video");
        const std::vector<TipoDivisione> tipi =
            scelte.verifica != 0 ? tipiInOrdine(scelte.verifica) : std::vector<TipoDivisione>{scelte.tipo};
        // The decimals chosen are passed on only when conVirgola holds for these kinds; otherwise
        // 0 goes in, so a leftover choice has no effect.
        r.nuova = formaDeiTipi(tipi, tabelle.Disegnata->cifre, tabelle.Disegnata->esercizi,
                               conVirgola(tipi) ? scelte.cifreDecimali : 0);
    }
    // Comes last because it judges the request as a whole, once the list has set schede and the
    // code or the kind is in place.
    if (const auto motivo = motivoNonStampabile(r)) {
        problema = QString::fromStdString(motivo->testo);
        return std::nullopt;
    }
    return r;
}

QString nomePdfProposto(const RichiestaStampa& richiesta, const Scheda& tabelle, QDate oggi)
{
    if (!richiesta.codici.empty())
        return QStringLiteral("scheda-%1.pdf")
            .arg(QString::fromStdString(codiceScheda(richiesta.codici.front())));
    const TipoDivisione tipo = richiesta.nuova ? richiesta.nuova->tipo : TipoDivisione::Da4a8;
    const bool verifica = richiesta.nuova && richiesta.nuova->verifica != 0;
    // A new worksheet's own digits come first, then those on screen; 0 means neither is known, and
    // the name then omits the "-3-cifre" part.
    const int cifre = richiesta.nuova     ? richiesta.nuova->cifre
                      : tabelle.Disegnata ? tabelle.Disegnata->cifre
                                          : 0;
    QString nome =
        richiesta.schede > 1 ? QStringLiteral("schede-divisioni-") : QStringLiteral("scheda-divisioni-");
    // A test mixes kinds, so its name says "verifica" and ignores tipo.
    nome += verifica ? QStringLiteral("verifica") : testo(descrizione(tipo).breve);
    if (cifre > 0)
        nome += QStringLiteral("-%1-cifre").arg(cifre);
    return nome + oggi.toString(QStringLiteral("-yyyy-MM-dd")) + QStringLiteral(".pdf");
}

} // namespace restolino
