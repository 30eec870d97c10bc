// SPDX-License-Identifier: GPL-3.0-or-later
#include "sceltestampa.h"

#include "traduzione.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <memory>

namespace restolino {

namespace {

// Why the choices could not be read or kept, the first time they were not; told once a run. A file
// found not to be settings stays so for the run: Qt reads a file once a process and, from then on,
// gives what it made of it with no error.
struct ProblemaImpostazioni {
    QString causa;
    bool detto = false;
    QString fileNonLeggibile;
};

ProblemaImpostazioni& problemaImpostazioni()
{
    static ProblemaImpostazioni problema;
    return problema;
}

void annota(const QString& causa)
{
    if (problemaImpostazioni().causa.isEmpty())
        problemaImpostazioni().causa = causa;
}

// The user's settings file of the program: on Linux ~/.config/Restolino/Restolino.conf, on Windows
// the registry key HKCU\Software\Restolino\Restolino, which the uninstaller removes
// (windows/installatore.nsh.in). Nothing when one of the files it would read is there but is no
// regular file: reading a FIFO would wait for a writer that never comes, and writing would replace it
// by a file. Nothing either when the file cannot be read whole as settings (a line cut short, a
// hand-edited section): what could be read of it is not trusted, and the file is left as it is
// rather than rewritten with whatever Qt made of it.
std::unique_ptr<QSettings> impostazioni()
{
    for (const QString& cartella : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
        for (const QString& nome :
             {QStringLiteral("Restolino/Restolino.conf"), QStringLiteral("Restolino.conf")}) {
            const QFileInfo file(cartella + u'/' + nome);
            if (file.exists() && !file.isFile()) {
                annota(file.filePath() + QStringLiteral(" non è un file"));
                return nullptr;
            }
        }
    }
    auto s = std::make_unique<QSettings>(QStringLiteral("Restolino"), QStringLiteral("Restolino"));
    if (s->fileName() == problemaImpostazioni().fileNonLeggibile)
        return nullptr;
    switch (s->status()) {
    case QSettings::NoError:
        return s;
    case QSettings::FormatError:
        problemaImpostazioni().fileNonLeggibile = s->fileName();
        annota(s->fileName() + QStringLiteral(" non è un file di impostazioni che Restolino sappia leggere; "
                                              "resta com'è"));
        return nullptr;
    case QSettings::AccessError:
        break;
    }
    annota(QStringLiteral("impossibile leggere ") + s->fileName());
    return nullptr;
}

// A yes or no as the settings write it; anything else (a hand-edited "maybe") is no value at all.
std::optional<bool> siONo(const QVariant& valore)
{
    if (valore.typeId() == QMetaType::Bool)
        return valore.toBool();
    const QString detto = valore.toString();
    if (detto == QLatin1String("true"))
        return true;
    if (detto == QLatin1String("false"))
        return false;
    return std::nullopt;
}

const QString ChiaveAlunno = QStringLiteral("stampa/copiaAlunno");
const QString ChiaveSoluzioni = QStringLiteral("stampa/soluzioni");
const QString ChiaveSchede = QStringLiteral("stampa/schedeDiverse");
const QString ChiaveTipo = QStringLiteral("stampa/tipo");
const QString ChiaveVerifica = QStringLiteral("stampa/verifica");
const QString ChiaveDecimali = QStringLiteral("stampa/decimali");
const QString ChiaveProva = QStringLiteral("stampa/prova");
const QString ChiaveQuadretti = QStringLiteral("stampa/quadretti");
const QString ChiaveDisposizione = QStringLiteral("stampa/disposizione");
const QString ChiaveOrdine = QStringLiteral("stampa/ordine");
const QString ChiaveEsempio = QStringLiteral("stampa/esempio");
const QString ChiaveTabellina = QStringLiteral("stampa/tabellina");
const QString ChiaveAutocorrezione = QStringLiteral("stampa/autocorrezione");
const QString ChiavePosizioni = QStringLiteral("stampa/posizioni");
const QString ChiaveSottrazioni = QStringLiteral("stampa/sottrazioni");
const QString ChiaveCompleta = QStringLiteral("stampa/completa");
// The class list, as its text, one pupil a line; kept only when asked, since names are personal data.
const QString ChiaveAlunni = QStringLiteral("stampa/alunni");
const QString ChiaveRicordaAlunni = QStringLiteral("stampa/ricordaAlunni");

// The choice of a table that a remembered short name names; none for another text.
template <typename Voci>
auto voceRicordata(const Voci& voci, const QString& breve) -> std::optional<decltype(voci[0].valore)>
{
    for (const auto& v : voci) {
        if (breve == QString::fromUtf8(v.breve))
            return v.valore;
    }
    return std::nullopt;
}

// The folder of the last PDF saved, where "Salva PDF…" starts next time.
const QString ChiaveCartellaPdf = QStringLiteral("stampa/cartellaPdf");

} // namespace

QString testoAlunni(const std::vector<Alunno>& alunni)
{
    QStringList righe;
    for (const Alunno& a : alunni)
        righe << QString::fromStdString(a.nome) + (a.facilitata ? QStringLiteral(" *") : QString());
    return righe.join(u'\n');
}

ScelteStampa scelteRicordate()
{
    ScelteStampa scelte;
    const std::unique_ptr<QSettings> s = impostazioni();
    if (!s)
        return scelte;
    scelte.alunno = siONo(s->value(ChiaveAlunno)).value_or(scelte.alunno);
    scelte.soluzioni = siONo(s->value(ChiaveSoluzioni)).value_or(scelte.soluzioni);
    bool ok = false;
    const int schede = s->value(ChiaveSchede, scelte.schede).toInt(&ok);
    if (ok && schede >= 1 && schede <= MassimoSchedeDialogo)
        scelte.schede = schede;
    if (const auto ordine = voceRicordata(TuttiGliOrdini, s->value(ChiaveOrdine).toString()))
        scelte.ordine = *ordine;
    if (const auto tipo = tipoDaNomeBreve(s->value(ChiaveTipo).toString().toStdString()))
        scelte.tipo = *tipo;
    // A test's kinds by their short names, separated by commas; one that is not of this version leaves
    // the others, and fewer than two make no test.
    TipiVerifica verifica = 0;
    for (const QString& nome :
         s->value(ChiaveVerifica).toString().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (const auto tipo = tipoDaNomeBreve(nome.trimmed().toStdString()))
            verifica |= bitDelTipo(*tipo);
    }
    if (tipiInOrdine(verifica).size() >= MinimoTipiVerifica)
        scelte.verifica = verifica;
    const int decimali = s->value(ChiaveDecimali, scelte.cifreDecimali).toInt(&ok);
    if (ok && decimali >= DecimaliMinimi && decimali <= DecimaliMassimi)
        scelte.cifreDecimali = decimali;
    scelte.pagina.prova = siONo(s->value(ChiaveProva)).value_or(scelte.pagina.prova);
    if (const auto q = voceRicordata(TuttiIQuadretti, s->value(ChiaveQuadretti).toString()))
        scelte.pagina.quadretti = *q;
    if (const auto d = voceRicordata(TutteLeDisposizioni, s->value(ChiaveDisposizione).toString()))
        scelte.pagina.disposizione = *d;
    scelte.pagina.esempio = siONo(s->value(ChiaveEsempio)).value_or(scelte.pagina.esempio);
    scelte.pagina.tabellina = siONo(s->value(ChiaveTabellina)).value_or(scelte.pagina.tabellina);
    scelte.pagina.autocorrezione =
        siONo(s->value(ChiaveAutocorrezione)).value_or(scelte.pagina.autocorrezione);
    scelte.pagina.posizioni = siONo(s->value(ChiavePosizioni)).value_or(scelte.pagina.posizioni);
    scelte.pagina.sottrazioni = siONo(s->value(ChiaveSottrazioni)).value_or(scelte.pagina.sottrazioni);
    const int completa = s->value(ChiaveCompleta, 0).toInt(&ok);
    if (ok && completa >= 0 && completa <= MassimoCifreDaCompletare)
        scelte.pagina.completa = completa;
    scelte.ricordaAlunni = siONo(s->value(ChiaveRicordaAlunni)).value_or(false);
    if (scelte.ricordaAlunni) {
        const auto letto = leggiAlunni(s->value(ChiaveAlunni).toString().toStdString());
        if (const auto* alunni = std::get_if<std::vector<Alunno>>(&letto))
            scelte.alunni = *alunni;
    }
    return scelte;
}

void ricordaScelte(const ScelteStampa& scelte)
{
    const std::unique_ptr<QSettings> s = impostazioni();
    if (!s)
        return;
    s->setValue(ChiaveAlunno, scelte.alunno);
    s->setValue(ChiaveSoluzioni, scelte.soluzioni);
    s->setValue(ChiaveSchede, scelte.schede);
    s->setValue(ChiaveOrdine, QString::fromUtf8(voceDi(scelte.ordine).breve));
    // The kind by its short name, which stays the same for good, like its number.
    s->setValue(ChiaveTipo, testo(descrizione(scelte.tipo).breve));
    QStringList verifica;
    for (const TipoDivisione t : tipiInOrdine(scelte.verifica))
        verifica << testo(descrizione(t).breve);
    s->setValue(ChiaveVerifica, verifica.join(QLatin1Char(',')));
    s->setValue(ChiaveDecimali, scelte.cifreDecimali);
    s->setValue(ChiaveProva, scelte.pagina.prova);
    s->setValue(ChiaveQuadretti, QString::fromUtf8(voceDi(scelte.pagina.quadretti).breve));
    s->setValue(ChiaveDisposizione, QString::fromUtf8(voceDi(scelte.pagina.disposizione).breve));
    s->setValue(ChiaveEsempio, scelte.pagina.esempio);
    s->setValue(ChiaveTabellina, scelte.pagina.tabellina);
    s->setValue(ChiaveAutocorrezione, scelte.pagina.autocorrezione);
    s->setValue(ChiavePosizioni, scelte.pagina.posizioni);
    s->setValue(ChiaveSottrazioni, scelte.pagina.sottrazioni);
    s->setValue(ChiaveCompleta, scelte.pagina.completa);
    s->setValue(ChiaveRicordaAlunni, scelte.ricordaAlunni);
    if (scelte.ricordaAlunni)
        s->setValue(ChiaveAlunni, testoAlunni(scelte.alunni));
    else
        s->remove(ChiaveAlunni);
    s->sync();
    if (s->status() != QSettings::NoError)
        annota(QStringLiteral("impossibile scrivere ") + s->fileName());
}

void diLeImpostazioniPerse(const Avvisa& avvisa)
{
    ProblemaImpostazioni& problema = problemaImpostazioni();
    if (problema.causa.isEmpty() || problema.detto || !avvisa)
        return;
    problema.detto = true;
    avvisa(Avviso{MessaggioSceltePerse, problema.causa.toStdString()});
}

void dimenticaImpostazioniPerse()
{
    problemaImpostazioni() = {};
}

QString cartellaPdfIniziale()
{
    const std::unique_ptr<QSettings> s = impostazioni();
    const QString ultima = s ? s->value(ChiaveCartellaPdf).toString() : QString();
    if (!ultima.isEmpty() && QDir(ultima).exists())
        return ultima;
    const QString documenti = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documenti.isEmpty() && QDir(documenti).exists() ? documenti : QDir::homePath();
}

void ricordaCartellaPdf(const QString& cartella)
{
    if (const std::unique_ptr<QSettings> s = impostazioni())
        s->setValue(ChiaveCartellaPdf, cartella);
}

} // namespace restolino
