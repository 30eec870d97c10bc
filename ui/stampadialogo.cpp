#include "stampadialogo.h"

#include "lavoro.h"
#include "messaggio.h"
#include "paginaqt.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSpinBox>
#include <QVBoxLayout>

#include <variant>

namespace restolino {

OpzioniStampa::OpzioniStampa(QWidget* genitore)
    : QWidget(genitore), m_alunno(new QCheckBox(QStringLiteral("Copia per l'alunno"), this)),
      m_soluzioni(new QCheckBox(QStringLiteral("Soluzioni"), this)), m_schede(new QSpinBox(this)),
      m_codice(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Restolino"));
    setObjectName(QStringLiteral("OpzioniStampa"));
    m_alunno->setChecked(true);
    m_soluzioni->setChecked(true);
    m_schede->setRange(1, MassimoSchedeDialogo);
    m_schede->setValue(1);
    m_codice->setMaxLength(2 * LunghezzaCodice);
    m_codice->setPlaceholderText(QStringLiteral("quella a video"));
    m_alunno->setObjectName(QStringLiteral("copiaAlunno"));
    m_soluzioni->setObjectName(QStringLiteral("soluzioni"));
    m_schede->setObjectName(QStringLiteral("schedeDiverse"));
    m_codice->setObjectName(QStringLiteral("codiceScheda"));

    auto* campi = new QFormLayout;
    campi->addRow(QStringLiteral("Schede diverse"), m_schede);
    campi->addRow(QStringLiteral("Codice scheda"), m_codice);
    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(m_alunno);
    colonna->addWidget(m_soluzioni);
    colonna->addLayout(campi);
    colonna->addStretch();
}

std::optional<RichiestaStampa> OpzioniStampa::scelta(QString& problema) const
{
    RichiestaStampa s;
    s.alunno = m_alunno->isChecked();
    s.soluzioni = m_soluzioni->isChecked();
    s.schede = m_schede->value();
    if (!s.alunno && !s.soluzioni) {
        problema = QString::fromUtf8(MessaggioNienteDaStampare);
        return std::nullopt;
    }
    if (!m_codice->text().trimmed().isEmpty()) {
        const auto letto = leggiCodice(m_codice->text().toStdString());
        if (const auto* errore = std::get_if<CodiceNonValido>(&letto)) {
            problema = QString::fromStdString(errore->testo());
            return std::nullopt;
        }
        s.codici = {std::get<SchedaDelCodice>(letto)};
    }
    return s;
}

DialogoStampa::DialogoStampa(QPrinter* stampante, QWidget* genitore)
    : QPrintDialog(stampante, genitore), m_opzioni(new OpzioniStampa)
{
    setWindowTitle(QStringLiteral("Stampa la scheda"));
    setOptionTabs({m_opzioni});
}

void DialogoStampa::accept()
{
    QString problema;
    const std::optional<RichiestaStampa> s = m_opzioni->scelta(problema);
    if (!s) {
        mostraMessaggio(problema);
        return;
    }
    m_scelta = *s;
    QPrintDialog::accept();
}

namespace {

void avvisaNessunaScheda(const Avvisa& avvisa)
{
    avvisa(Avviso{MessaggioNessunaScheda});
}

} // namespace

void stampaConDialogo(QWidget* genitore, const Scheda& tabelle, const Avvisa& avvisa)
{
    if (!tabelle.Disegnata) {
        avvisaNessunaScheda(avvisa);
        return;
    }
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setDocName(QStringLiteral("Scheda Restolino"));
    DialogoStampa dialogo(&stampante, genitore);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    SorgentePredefinita casuale;
    const LavoroDiStampa lavoro = lavoroDellaRichiesta(dialogo.scelta(), casuale, &tabelle);
    StampaFogli(
        lavoro.fogli, [&]() -> std::unique_ptr<Pagina> { return std::make_unique<PaginaDialogo>(stampante); },
        avvisa);
}

void mostraAnteprima(QWidget* genitore, const Scheda& tabelle, const Avvisa& avvisa)
{
    if (!tabelle.Disegnata) {
        avvisaNessunaScheda(avvisa);
        return;
    }
    // The worksheet on screen, both its pages.
    SorgentePredefinita casuale;
    const LavoroDiStampa lavoro = lavoroDellaRichiesta(RichiestaStampa{}, casuale, &tabelle);
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setDocName(QStringLiteral("Scheda Restolino"));
    QPrintPreviewDialog anteprima(&stampante, genitore);
    anteprima.setWindowTitle(QStringLiteral("Anteprima della scheda"));
    QObject::connect(&anteprima, &QPrintPreviewDialog::paintRequested, &anteprima, [&](QPrinter* verso) {
        StampaFogli(
            lavoro.fogli,
            [verso]() -> std::unique_ptr<Pagina> { return std::make_unique<PaginaAnteprima>(*verso); },
            avvisa);
    });
    anteprima.exec();
}

} // namespace restolino
