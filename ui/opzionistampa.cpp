// SPDX-License-Identifier: GPL-3.0-or-later
#include "opzionistampa.h"

#include "alunnidialogo.h"
#include "codice.h"
#include "errore.h"
#include "messaggio.h"
#include "paginaqt.h"
#include "traduzione.h"
#include "verificadialogo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

namespace restolino {

namespace {

// A box of a table's choices by their Italian names, each holding its value.
template <typename Voci> QComboBox* sceltaDi(const Voci& voci, const char* nome, QWidget* genitore)
{
    auto* c = new QComboBox(genitore);
    c->setObjectName(QString::fromLatin1(nome));
    // The value travels as an int in the item's data, and the dialog selects with findData() and
    // reads with currentData(). Row numbers carry no meaning, so a table can be reordered without
    // changing what a choice stands for.
    for (const auto& v : voci)
        c->addItem(QString::fromUtf8(v.nome), static_cast<int>(v.valore));
    return c;
}
// A label that moves the focus to its field on Alt+its letter, and gives the field the name a screen
// reader reads.
QLabel* etichettaDi(QWidget* campo, const QString& testoConTasto, QWidget* genitore)
{
    auto* etichetta = new QLabel(testoConTasto, genitore);
    etichetta->setBuddy(campo);
    // "Cifre dec&imali" is read out as "Cifre decimali". All ampersands go, so a doubled one meant
    // as a literal character would be lost from the name as well.
    campo->setAccessibleName(QString(testoConTasto).remove(u'&'));
    return etichetta;
}

QCheckBox* casella(const QString& testoConTasto, const char* nome, QWidget* genitore)
{
    auto* c = new QCheckBox(testoConTasto, genitore);
    c->setObjectName(QString::fromLatin1(nome));
    c->setAccessibleName(QString(testoConTasto).remove(u'&'));
    return c;
}

// The accessible name is fixed here. When mostraAlunni() or mostraVerifica() later puts a count
// into the button's text, the name stays as it was and the count reaches a screen reader through
// the description.
QPushButton* pulsante(const QString& testoConTasto, const char* nome, QWidget* genitore)
{
    auto* p = new QPushButton(testoConTasto, genitore);
    p->setObjectName(QString::fromLatin1(nome));
    p->setAccessibleName(QString(testoConTasto).remove(u'&'));
    return p;
}

// The picture of the first page, at this resolution.
constexpr double PuntiPerPolliceFigura = 40;

// How many pages each worksheet takes on A4, of each kind asked for.
QString pagineDiOgniScheda(int pagine, bool alunno, bool soluzioni)
{
    // With both kinds, the one arg() call fills both %1 marks: 2 pages give "Ogni scheda: 2 pagine
    // per l'alunno e 2 pagine di soluzioni."
    const QString quante = pagine == 1 ? QStringLiteral("1 pagina") : QStringLiteral("%1 pagine").arg(pagine);
    if (alunno && soluzioni)
        return QStringLiteral("Ogni scheda: %1 per l'alunno e %1 di soluzioni.").arg(quante);
    // At least one of the two flags must be set; without alunno the text speaks of solutions.
    return QStringLiteral("Ogni scheda: %1 %2.")
        .arg(quante, alunno ? QStringLiteral("per l'alunno") : QStringLiteral("di soluzioni"));
}

} // namespace

void anteprimaDelLavoro(QWidget* genitore, const LavoroDiStampa& lavoro, const Avvisa& avvisa)
{
    // Declared before the preview dialog, which holds a pointer to it, so that it is destroyed
    // after the dialog.
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setDocName(QStringLiteral("Scheda Restolino"));
    QPrintPreviewDialog anteprima(&stampante, genitore);
    anteprima.setWindowTitle(QStringLiteral("Anteprima della scheda"));
    // The preview emits this when it opens and again when, for instance, the paper or orientation
    // changes, so the same sheets may be laid out several times. Capturing by reference works
    // because exec() does not return before the dialog is closed. A notice may likewise be given
    // again at a later repaint.
    QObject::connect(&anteprima, &QPrintPreviewDialog::paintRequested, &anteprima, [&](QPrinter* verso) {
        StampaFogli(
            lavoro.fogli,
            [verso]() -> std::unique_ptr<Pagina> { return std::make_unique<PaginaAnteprima>(*verso); },
            avvisa);
    });
    anteprima.exec();
}

// The printer test is a function and not a stored answer, so the printers are listed when
// "Stampa…" is pressed and one added while the dialog is open counts. impostaVerificaStampanti()
// can replace it.
DialogoStampa::DialogoStampa(const Scheda& tabelle, Avvisa avvisa, QWidget* genitore)
    : QDialog(genitore), m_tabelle(tabelle), m_avvisa(std::move(avvisa)),
      m_ciSonoStampanti([] { return !QPrinterInfo::availablePrinterNames().isEmpty(); }),
      m_alunno(casella(QStringLiteral("Copia per l'&alunno"), "copiaAlunno", this)),
      m_soluzioni(casella(QStringLiteral("&Soluzioni"), "soluzioni", this)), m_schede(new QSpinBox(this)),
      m_pulsanteAlunni(pulsante(QStringLiteral("A&lunni…"), "alunni", this)), m_codice(new QLineEdit(this)),
      m_tipo(new QComboBox(this)),
      m_pulsanteVerifica(pulsante(QStringLiteral("Veri&fica…"), "verifica", this)),
      m_decimali(new QComboBox(this)), m_prova(casella(QStringLiteral("P&rova"), "prova", this)),
      m_quadretti(sceltaDi(TuttiIQuadretti, "quadretti", this)),
      m_disposizione(sceltaDi(TutteLeDisposizioni, "disposizione", this)),
      m_ordine(sceltaDi(TuttiGliOrdini, "ordine", this)),
      m_esempio(casella(QStringLiteral("&Esempio svolto"), "esempio", this)),
      m_tabellina(casella(QStringLiteral("Ta&bellina del divisore"), "tabellina", this)),
      m_autocorrezione(casella(QStringLiteral("A&utocorrezione"), "autocorrezione", this)),
      m_posizioni(casella(QStringLiteral("Etic&hette h da u"), "posizioni", this)),
      m_sottrazioni(casella(QStringLiteral("Con le sottra&zioni"), "sottrazioni", this)),
      m_completa(new QComboBox(this)), m_figura(new QLabel(this)), m_pagineFigura(new QLabel(this)),
      m_anteprima(pulsante(QStringLiteral("A&nteprima"), "anteprima", this)),
      m_stampa(pulsante(QStringLiteral("Sta&mpa…"), "stampa", this)),
      m_salvaPdf(pulsante(QStringLiteral("Salva &PDF…"), "salvaPdf", this)),
      m_annulla(pulsante(QStringLiteral("Annulla"), "annulla", this))
{
    // The order matters: the boxes must be filled before mostraScelte() can find the remembered
    // values in them, and the signals are connected last so that restoring the choices does not
    // redraw the picture field by field.
    descriviCampi();
    disponiCampi();
    mostraScelte(scelteRicordate());
    collegaCampi();
}

// Each field's name, range and the texts a screen reader reads of it.
void DialogoStampa::descriviCampi()
{
    setObjectName(QStringLiteral("DialogoStampa"));
    setWindowTitle(QStringLiteral("Stampa la scheda"));
    setAccessibleName(windowTitle());

    m_schede->setObjectName(QStringLiteral("schedeDiverse"));
    m_schede->setRange(1, MassimoSchedeDialogo);
    m_schede->setAccessibleDescription(
        QStringLiteral("Quante schede diverse, da 1 a %1: le altre sono nuove, come la prima.")
            .arg(MassimoSchedeDialogo));
    m_codice->setObjectName(QStringLiteral("codiceScheda"));
    // A line edit cuts pasted text at its limit. With room for twice a code's length, a few
    // characters too many stay visible and reach leggiCodice(), where a limit of exactly one code
    // would drop them silently.
    m_codice->setMaxLength(2 * LunghezzaCodice);
    m_codice->setPlaceholderText(QStringLiteral("quella a video"));
    m_codice->setAccessibleDescription(
        QStringLiteral("Vuoto: la scheda a video. Un codice: la sua scheda, con il suo tipo di divisioni."));
    m_tipo->setObjectName(QStringLiteral("tipoDivisioni"));
    for (const DescrizioneTipo& tipo : TabellaTipi)
        m_tipo->addItem(testo(tipo.nome), static_cast<int>(tipo.numero));
    m_tipo->setToolTip(QStringLiteral("Con un codice scheda vale il tipo del codice, mostrato qui."));
    // Read back from the tooltip, so it must follow setToolTip(). The same pair of calls is
    // repeated for the fields below, which keeps the two texts equal.
    m_tipo->setAccessibleDescription(m_tipo->toolTip());
    m_decimali->setObjectName(QStringLiteral("decimali"));
    for (const auto& [n, nome] :
         {std::pair{1, "1 (decimi)"}, std::pair{2, "2 (centesimi)"}, std::pair{3, "3 (millesimi)"}})
        m_decimali->addItem(QString::fromUtf8(nome), n);
    m_decimali->setToolTip(
        QStringLiteral("Con le divisioni con la virgola: fino a quante cifre decimali va il "
                       "quoziente, se c'è il resto."));
    m_decimali->setAccessibleDescription(m_decimali->toolTip());
    m_prova->setToolTip(QStringLiteral("Accanto a ogni divisione la prova: scritta sulle soluzioni, "
                                       "uno spazio per farla sulla copia per l'alunno."));
    m_prova->setAccessibleDescription(m_prova->toolTip());
    m_quadretti->setToolTip(QStringLiteral("I quadretti dietro le divisioni, una cifra per quadretto."));
    m_quadretti->setAccessibleDescription(m_quadretti->toolTip());
    m_disposizione->setToolTip(QStringLiteral("In colonna: come sul quaderno, il divisore a destra di una "
                                              "riga e il quoziente sotto di lui."));
    m_disposizione->setAccessibleDescription(m_disposizione->toolTip());
    m_ordine->setToolTip(QStringLiteral("Con più schede: la copia per l'alunno e le soluzioni di ogni scheda "
                                        "insieme, o prima tutte le copie e poi tutte le soluzioni."));
    m_ordine->setAccessibleDescription(m_ordine->toolTip());
    m_esempio->setToolTip(QStringLiteral("La prima divisione della copia per l'alunno già svolta."));
    m_esempio->setAccessibleDescription(m_esempio->toolTip());
    m_tabellina->setToolTip(QStringLiteral("Accanto a ogni divisione della copia per l'alunno i multipli "
                                           "del divisore, da 1 × a 9 ×."));
    m_tabellina->setAccessibleDescription(m_tabellina->toolTip());
    m_autocorrezione->setToolTip(QStringLiteral("In fondo a ogni copia per l'alunno i risultati delle sue "
                                                "divisioni in ordine sparso, per controllare da sé."));
    m_autocorrezione->setAccessibleDescription(m_autocorrezione->toolTip());
    m_posizioni->setToolTip(
        QStringLiteral("Sopra le cifre del dividendo il nome del loro posto: u, da, h, k, "
                       "e d, c, m dopo la virgola."));
    m_posizioni->setAccessibleDescription(m_posizioni->toolTip());
    m_sottrazioni->setToolTip(QStringLiteral("Sotto ogni dividendo parziale il prodotto della cifra del "
                                             "quoziente per il divisore, col segno − e una riga sotto, poi "
                                             "la differenza con la cifra abbassata accanto."));
    m_sottrazioni->setAccessibleDescription(m_sottrazioni->toolTip());
    m_completa->setObjectName(QStringLiteral("completa"));
    // The entry's number goes unchanged into pagina.completa, with 0 for no digits left open.
    m_completa->addItem(QStringLiteral("Nessuna"), 0);
    for (int n = 1; n <= MassimoCifreDaCompletare; ++n)
        m_completa->addItem(QString::number(n), n);
    m_completa->setToolTip(
        QStringLiteral("Ogni divisione della copia per l'alunno già svolta, con tante cifre "
                       "lasciate in quadretti vuoti da completare; sulle soluzioni "
                       "cerchiate. Vuole i quadretti."));
    m_completa->setAccessibleDescription(m_completa->toolTip());
    m_anteprima->setToolTip(QStringLiteral("Mostra le pagine senza stamparle."));
    m_stampa->setToolTip(QStringLiteral("Sceglie la stampante, le copie e la carta, poi stampa."));
    m_salvaPdf->setToolTip(QStringLiteral("Salva le pagine in un file PDF."));
    // Enter presses "Stampa…", or the button that has the focus, as in the program's windows.
    m_stampa->setDefault(true);
}

// The fields from top to bottom, the first page's picture beside them, the buttons under them; the
// order in which they are read.
void DialogoStampa::disponiCampi()
{
    auto* campi = new QFormLayout;
    auto* schede = new QHBoxLayout;
    schede->addWidget(m_schede, 1);
    schede->addWidget(m_pulsanteAlunni);
    // The field of this row is a layout holding the box and the button, so the buddy set in
    // etichettaDi() is what ties the label's Alt key to the spin box.
    campi->addRow(etichettaDi(m_schede, QStringLiteral("Schede di&verse"), this), schede);
    campi->addRow(etichettaDi(m_ordine, QStringLiteral("&Ordine delle pagine"), this), m_ordine);
    campi->addRow(etichettaDi(m_codice, QStringLiteral("&Codice scheda"), this), m_codice);
    auto* tipo = new QHBoxLayout;
    tipo->addWidget(m_tipo, 1);
    tipo->addWidget(m_pulsanteVerifica);
    campi->addRow(etichettaDi(m_tipo, QStringLiteral("&Tipo di divisioni"), this), tipo);
    campi->addRow(etichettaDi(m_decimali, QStringLiteral("Cifre dec&imali"), this), m_decimali);
    auto* pagina = new QFormLayout;
    pagina->addRow(etichettaDi(m_quadretti, QStringLiteral("&Quadretti"), this), m_quadretti);
    pagina->addRow(etichettaDi(m_disposizione, QStringLiteral("&Disposizione"), this), m_disposizione);
    auto* pulsanti = new QHBoxLayout;
    for (QPushButton* p : {m_anteprima, m_stampa, m_salvaPdf, m_annulla})
        pulsanti->addWidget(p);
    m_figura->setObjectName(QStringLiteral("figura"));
    m_figura->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_figura->setFrameShape(QFrame::Box);
    m_figura->setAccessibleName(QStringLiteral("La prima pagina"));
    // As wide as the picture of an A4 page, whose place a reason takes, wrapped, so that the dialog
    // keeps its size whatever it shows and fits a 1024 × 600 screen.
    m_figura->setWordWrap(true);
    // An A4 page is about 8.27 inches wide: at 40 dots per inch that is 330.8, rounded up to 331
    // so that no column of the picture is clipped. The frame is added on both sides; its width
    // depends on the shape, which is therefore set before this.
    m_figura->setFixedWidth(
        static_cast<int>(std::ceil(PaginaPdf::impaginazione().fullRect(QPageLayout::Inch).width() *
                                   PuntiPerPolliceFigura)) +
        2 * m_figura->frameWidth());
    m_pagineFigura->setObjectName(QStringLiteral("pagineFigura"));
    m_pagineFigura->setAlignment(Qt::AlignHCenter);
    m_pagineFigura->setWordWrap(true);
    auto* dialogo = new QHBoxLayout(this);
    auto* colonna = new QVBoxLayout;
    dialogo->addLayout(colonna);
    auto* figura = new QVBoxLayout;
    figura->addWidget(m_figura, 1);
    figura->addWidget(m_pagineFigura);
    dialogo->addLayout(figura);
    colonna->addWidget(m_alunno);
    colonna->addWidget(m_soluzioni);
    colonna->addLayout(campi);
    colonna->addWidget(m_prova);
    colonna->addLayout(pagina);
    colonna->addWidget(m_esempio);
    colonna->addWidget(m_tabellina);
    colonna->addWidget(m_autocorrezione);
    colonna->addWidget(m_posizioni);
    colonna->addWidget(m_sottrazioni);
    auto* completa = new QFormLayout;
    // This label has no ampersand, so the buddy gives it no Alt key; the accessible name is still
    // set.
    completa->addRow(etichettaDi(m_completa, QStringLiteral("Cifre da completare"), this), m_completa);
    colonna->addLayout(completa);
    colonna->addStretch();
    colonna->addLayout(pulsanti);

    // The order in which they are read, top to bottom, then the buttons left to right.
    QWidget* ordine[] = {m_alunno,    m_soluzioni,    m_schede,           m_pulsanteAlunni, m_ordine,
                         m_codice,    m_tipo,         m_pulsanteVerifica, m_decimali,       m_prova,
                         m_quadretti, m_disposizione, m_esempio,          m_tabellina,      m_autocorrezione,
                         m_posizioni, m_sottrazioni,  m_completa,         m_anteprima,      m_stampa,
                         m_salvaPdf,  m_annulla};
    // Each call links one pair of neighbours, 21 calls for the 22 widgets, and they must run in
    // sequence for the chain to hold. A new field has to be put into the array at its place on the
    // screen.
    for (std::size_t k = 1; k < std::size(ordine); ++k)
        setTabOrder(ordine[k - 1], ordine[k]);
}

// The inverse of scelte(): a choice added to one must be added to the other, or it is lost between
// two openings of the dialog. findData() returns -1 for a value without an entry, which leaves the
// box with no selection, and currentData().toInt() then reads 0.
void DialogoStampa::mostraScelte(const ScelteStampa& scelte)
{
    m_alunno->setChecked(scelte.alunno);
    m_soluzioni->setChecked(scelte.soluzioni);
    // The spin box brings a remembered number outside its range to the nearest end, which works
    // because descriviCampi() has already set the range.
    m_schede->setValue(scelte.schede);
    m_ordine->setCurrentIndex(m_ordine->findData(static_cast<int>(scelte.ordine)));
    m_elencoAlunni = scelte.alunni;
    m_ricordaAlunni = scelte.ricordaAlunni;
    mostraAlunni();
    m_tipoScelto = scelte.tipo;
    m_tipo->setCurrentIndex(m_tipo->findData(static_cast<int>(scelte.tipo)));
    m_verifica = scelte.verifica;
    // Must follow the selection in m_tipo: it ends in abilitaTipo(), which reads the kind shown
    // there.
    mostraVerifica();
    m_decimaliScelti = scelte.cifreDecimali;
    m_decimali->setCurrentIndex(m_decimali->findData(scelte.cifreDecimali));
    m_prova->setChecked(scelte.pagina.prova);
    m_quadretti->setCurrentIndex(m_quadretti->findData(static_cast<int>(scelte.pagina.quadretti)));
    m_disposizione->setCurrentIndex(m_disposizione->findData(static_cast<int>(scelte.pagina.disposizione)));
    m_esempio->setChecked(scelte.pagina.esempio);
    m_tabellina->setChecked(scelte.pagina.tabellina);
    m_autocorrezione->setChecked(scelte.pagina.autocorrezione);
    m_posizioni->setChecked(scelte.pagina.posizioni);
    m_sottrazioni->setChecked(scelte.pagina.sottrazioni);
    m_completa->setCurrentIndex(m_completa->findData(scelte.pagina.completa));
}

// A choice redraws the picture; the code and the kind say whether the decimals can be chosen.
void DialogoStampa::collegaCampi()
{
    // Slots run in the order they were connected. This one comes before the aggiornaFigura()
    // connected to the same signal below, so the picture is drawn with the kind and decimals of
    // the new code and not of the previous one.
    connect(m_codice, &QLineEdit::textChanged, this, [this] { codiceCambiato(); });
    for (QCheckBox* c : {m_alunno, m_soluzioni, m_prova, m_esempio, m_tabellina, m_autocorrezione,
                         m_posizioni, m_sottrazioni})
        connect(c, &QCheckBox::toggled, this, [this] { aggiornaFigura(); });
    connect(m_tipo, &QComboBox::currentIndexChanged, this, [this] { abilitaTipo(); });
    abilitaTipo();
    // m_schede and m_ordine are left out, since the picture shows a single worksheet whatever
    // their values.
    for (QComboBox* c : {m_tipo, m_decimali, m_quadretti, m_disposizione, m_completa})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { aggiornaFigura(); });
    connect(m_codice, &QLineEdit::textChanged, this, [this] { aggiornaFigura(); });
    // The restored choices were set before the connections existed, so no signal has drawn the
    // first picture yet.
    aggiornaFigura();
    connect(m_pulsanteAlunni, &QPushButton::clicked, this, [this] { scegliAlunni(); });
    connect(m_pulsanteVerifica, &QPushButton::clicked, this, [this] { scegliVerifica(); });
    connect(m_anteprima, &QPushButton::clicked, this, [this] { anteprima(); });
    connect(m_stampa, &QPushButton::clicked, this, [this] { stampa(); });
    connect(m_salvaPdf, &QPushButton::clicked, this, [this] { scegliFilePdf(); });
    // Leaving this way does not call ricordaScelte(), so changes are forgotten unless a preview or
    // a delivery in this dialog has already stored them.
    connect(m_annulla, &QPushButton::clicked, this, &QDialog::reject);
}

// The unique_ptr to the printer needs QPrinter to be a complete type where it is destroyed, as it
// is in this file.
DialogoStampa::~DialogoStampa() = default;

void DialogoStampa::scegliAlunni()
{
    DialogoAlunni alunni(testoAlunni(m_elencoAlunni), m_ricordaAlunni, this);
    if (alunni.exec() != QDialog::Accepted)
        return;
    // The pupils' dialog starts from a text made of the list, and the two members are written only
    // after it is accepted, so cancelling leaves both as they were.
    m_elencoAlunni = alunni.alunni();
    m_ricordaAlunni = alunni.ricorda()->isChecked();
    mostraAlunni();
    aggiornaFigura();
}

// With a list, a worksheet for each pupil: the count is the list's.
void DialogoStampa::mostraAlunni()
{
    const std::size_t quanti = m_elencoAlunni.size();
    m_pulsanteAlunni->setText(quanti == 0 ? QStringLiteral("A&lunni…")
                                          : QStringLiteral("A&lunni… (%1)").arg(quanti));
    m_pulsanteAlunni->setAccessibleDescription(quantiAlunni(quanti));
    m_pulsanteAlunni->setToolTip(quantiAlunni(quanti));
    // The disabled box keeps its number, and scelte() goes on reading it. With the list emptied,
    // the earlier count is there again.
    m_schede->setEnabled(quanti == 0);
}

void DialogoStampa::scegliVerifica()
{
    DialogoVerifica verifica(m_verifica, this);
    if (verifica.exec() != QDialog::Accepted)
        return;
    const std::vector<TipoDivisione> tipi = tipiInOrdine(verifica.tipi());
    // One kind is a worksheet of that kind; none leaves the kind as it was.
    m_verifica = static_cast<int>(tipi.size()) >= MinimoTipiVerifica ? verifica.tipi() : TipiVerifica{0};
    // m_verifica is settled before this line because changing the index fires currentIndexChanged
    // at once, and its handlers read m_verifica through abilitaTipo() and scelte().
    if (tipi.size() == 1)
        m_tipo->setCurrentIndex(m_tipo->findData(static_cast<int>(tipi.front())));
    mostraVerifica();
    // Needed even after the index was set above: with several kinds, or with the kind already
    // shown, no signal is sent and the picture would stay out of date.
    aggiornaFigura();
}

void DialogoStampa::mostraVerifica()
{
    const std::size_t quanti = tipiInOrdine(m_verifica).size();
    m_pulsanteVerifica->setText(m_verifica == 0 ? QStringLiteral("Veri&fica…")
                                                : QStringLiteral("Veri&fica… (%1 tipi)").arg(quanti));
    m_pulsanteVerifica->setAccessibleDescription(descrizioneVerifica(m_verifica));
    m_pulsanteVerifica->setToolTip(descrizioneVerifica(m_verifica));
    // Whether m_tipo can be chosen, and which kinds decide about the decimals, depends on
    // m_verifica, so the fields are brought up to date with the button.
    abilitaTipo();
}

// While the text reads as a code, the kind and decimals show the code's; otherwise they return to
// the user's own. Say the user had 2 decimals and completes a code with 3: the 2 is put aside and
// 3 shown. Deleting one character so that the code no longer reads brings the 2 back.
void DialogoStampa::codiceCambiato()
{
    const auto letto = leggiCodice(m_codice->text().toStdString());
    // Null for any other outcome of leggiCodice(), so an empty field and a half-typed code are
    // treated alike.
    const auto* codice = std::get_if<SchedaDelCodice>(&letto);
    if (codice) {
        // Saved on the passage from no code to a code only. Going straight from one code to
        // another, the boxes hold the first code's values, and saving them would overwrite the
        // user's.
        if (!m_conCodice) {
            m_tipoScelto = static_cast<TipoDivisione>(m_tipo->currentData().toInt());
            m_decimaliScelti = m_decimali->currentData().toInt();
        }
        // Set before the boxes change, since each change redraws the picture at once and scelte()
        // must already take the kind from m_tipoScelto. The branch below clears it first for the
        // same reason.
        m_conCodice = true;
        m_tipo->setCurrentIndex(m_tipo->findData(static_cast<int>(codice->tipo)));
        // The box has no entry for 0, so looking it up would clear the selection; the decimals
        // shown stay as they are.
        if (codice->cifreDecimali != 0)
            m_decimali->setCurrentIndex(m_decimali->findData(codice->cifreDecimali));
    } else if (m_conCodice) {
        m_conCodice = false;
        m_tipo->setCurrentIndex(m_tipo->findData(static_cast<int>(m_tipoScelto)));
        m_decimali->setCurrentIndex(m_decimali->findData(m_decimaliScelti));
    }
    abilitaTipo();
}

// A code fixes the kind and the decimals, and a mixed choice in m_verifica fixes the kind alone.
// The decimals are open when there is no code and conVirgola() accepts the kinds in force.
void DialogoStampa::abilitaTipo()
{
    m_tipo->setEnabled(!m_conCodice && m_verifica == 0);
    m_pulsanteVerifica->setEnabled(!m_conCodice);
    const std::vector<TipoDivisione> tipi =
        m_verifica != 0
            ? tipiInOrdine(m_verifica)
            : std::vector<TipoDivisione>{static_cast<TipoDivisione>(m_tipo->currentData().toInt())};
    m_decimali->setEnabled(!m_conCodice && conVirgola(tipi));
}

// The first page of the request's first worksheet, drawn by the pages' own routine: a new worksheet
// of another kind from a fixed seed, so that the picture changes only with the choices. A request that
// cannot be printed shows why instead.
void DialogoStampa::aggiornaFigura()
{
    QString problema;
    std::optional<RichiestaStampa> r;
    try {
        r = richiesta(problema);
    } catch (const ErroreRuntime&) {
        r.reset();
    }
    Documento pagine;
    if (r) {
        // The first sheet only: with a class list, the first pupil's.
        r->schede = 1;
        // Only a longer list is cut: resize(1) on an empty one would add a blank pupil and turn a
        // request without names into one with a list.
        if (r->alunni.size() > 1)
            r->alunni.resize(1);
        try {
            SorgentePredefinita casuale(1);
            const LavoroDiStampa lavoro = lavoroDellaRichiesta(*r, casuale, &m_tabelle);
            // One sheet may run over several pages. All of them are collected in pagine: the first
            // is drawn, and their number gives the text under the picture.
            if (!lavoro.fogli.empty())
                StampaFogli(
                    {lavoro.fogli.front()},
                    [&pagine]() -> std::unique_ptr<Pagina> { return std::make_unique<PaginaFigura>(pagine); },
                    [&problema](const Avviso& a) { problema = QString::fromStdString(a.testo); });
        } catch (const ErroreRuntime& e) {
            problema = QString::fromStdString(e.testo());
        }
    }
    // Three cases meet here: the choices make no valid request, an error was caught, or no page
    // was produced. The text takes the picture's place in the label.
    if (pagine.empty()) {
        m_figura->setPixmap({});
        m_figura->setText(problema);
        m_pagineFigura->clear();
        return;
    }
    // The same page layout and resolution from which disponiCampi() worked out the label's width,
    // so the picture fits; the two must change together.
    m_figura->setPixmap(QPixmap::fromImage(
        immagineDellaPagina(pagine.front(), PaginaPdf::impaginazione(), PuntiPerPolliceFigura)));
    // r certainly holds a request here, because pages are added only inside the branch that tests
    // it.
    m_pagineFigura->setText(pagineDiOgniScheda(static_cast<int>(pagine.size()), r->alunno, r->soluzioni));
}

ScelteStampa DialogoStampa::scelte() const
{
    ScelteStampa s;
    s.alunno = m_alunno->isChecked();
    s.soluzioni = m_soluzioni->isChecked();
    s.schede = m_schede->value();
    s.ordine = static_cast<OrdineFogli>(m_ordine->currentData().toInt());
    s.alunni = m_elencoAlunni;
    s.ricordaAlunni = m_ricordaAlunni;
    // With a code in force the box shows the code's kind, so the one put aside is returned, as for
    // the decimals below. Otherwise ricordaScelte() would store the code's kind as the user's own
    // choice. The code itself reaches the request separately, from m_codice.
    s.tipo = m_conCodice ? m_tipoScelto : static_cast<TipoDivisione>(m_tipo->currentData().toInt());
    s.verifica = m_verifica;
    s.cifreDecimali = m_conCodice ? m_decimaliScelti : m_decimali->currentData().toInt();
    s.pagina.prova = m_prova->isChecked();
    s.pagina.quadretti = static_cast<Quadretti>(m_quadretti->currentData().toInt());
    s.pagina.disposizione = static_cast<Disposizione>(m_disposizione->currentData().toInt());
    s.pagina.esempio = m_esempio->isChecked();
    s.pagina.tabellina = m_tabellina->isChecked();
    s.pagina.autocorrezione = m_autocorrezione->isChecked();
    s.pagina.posizioni = m_posizioni->isChecked();
    s.pagina.sottrazioni = m_sottrazioni->isChecked();
    s.pagina.completa = m_completa->currentData().toInt();
    return s;
}

// The picture, the preview, the printing and the PDF all pass through here, so they accept and
// refuse the same choices. An empty result comes with its reason in problema.
std::optional<RichiestaStampa> DialogoStampa::richiesta(QString& problema) const
{
    return richiestaDelleScelte(scelte(), m_codice->text(), m_tabelle, problema);
}

// Gives the work to deliver, or shows the reason and returns null. The pointer leads into
// m_lavoro, so its content changes when a later call finds a different request.
const LavoroDiStampa* DialogoStampa::lavoro()
{
    QString problema;
    const std::optional<RichiestaStampa> r = richiesta(problema);
    if (!r) {
        mostraMessaggio(problema);
        return nullptr;
    }
    // The worksheets are drawn at random, so they are kept as long as the request is equal: a
    // preview followed by "Stampa…" with nothing touched prints the very sheets that were seen.
    // Drawing again each time would print others.
    if (!m_lavoro || m_richiestaDelLavoro != r) {
        SorgentePredefinita casuale;
        m_lavoro = lavoroDellaRichiesta(*r, casuale, &m_tabelle);
        // Stored after the work has been made. If making it throws, the old request stays beside
        // the old work and the pair still matches.
        m_richiestaDelLavoro = r;
    }
    return &*m_lavoro;
}

void DialogoStampa::anteprima()
{
    const LavoroDiStampa* l = lavoro();
    if (!l)
        return;
    // Stored once the request has proved valid, before the preview opens, so the choices are kept
    // whatever the user does next. This dialog stays open behind the preview.
    ricordaScelte(scelte());
    diLeImpostazioniPerse(m_avvisa);
    anteprimaDelLavoro(this, *l, m_avvisa);
}

// The common end of printing and saving, which differ only in the page that apri creates.
void DialogoStampa::consegna(const ApriPagina& apri)
{
    const LavoroDiStampa* l = lavoro();
    if (!l)
        return;
    ricordaScelte(scelte());
    diLeImpostazioniPerse(m_avvisa);
    // Any notice from StampaFogli() counts as a failure: it is passed on, and the dialog stays
    // open with its choices for another attempt. It closes as accepted only when there was none.
    bool riuscito = true;
    StampaFogli(l->fogli, apri, [&](const Avviso& avviso) {
        riuscito = false;
        m_avvisa(avviso);
    });
    if (riuscito)
        accept();
}

void DialogoStampa::stampa()
{
    // The choices first: a code that cannot be read is told before the system's dialog opens.
    QString problema;
    if (!richiesta(problema)) {
        mostraMessaggio(problema);
        return;
    }
    // Without a printer the system's dialog would have nothing to offer, so saving as a PDF is
    // proposed in its place.
    if (!m_ciSonoStampanti()) {
        offriPdf();
        return;
    }
    // Created at the first use and then kept, so that after a failed or cancelled print the next
    // attempt starts from the same printer object and the settings made on it.
    if (!m_stampante) {
        m_stampante = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_stampante->setDocName(QStringLiteral("Scheda Restolino"));
    }
    QPrintDialog sistema(m_stampante.get(), this);
    sistema.setWindowTitle(QStringLiteral("Stampa la scheda"));
    if (sistema.exec() != QDialog::Accepted)
        return;
    // The pages go to the printer the system's dialog has just configured, so this must follow its
    // acceptance.
    consegna([this]() -> std::unique_ptr<Pagina> { return std::make_unique<PaginaDialogo>(*m_stampante); });
}

void DialogoStampa::offriPdf()
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Restolino"),
                    QString::fromUtf8(MessaggioNessunaStampante), QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("nessunaStampante"));
    QPushButton* salva = box.addButton(QStringLiteral("Salva &PDF…"), QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("Annulla"), QMessageBox::RejectRole);
    box.setDefaultButton(salva);
    box.exec();
    // Closing the box or pressing Escape counts as "Annulla" and leads back to the print dialog
    // with nothing saved. Enter takes the PDF button, the default.
    if (box.clickedButton() == salva)
        scegliFilePdf();
}

// The function must not be empty: stampa() calls it without a test, and calling an empty
// std::function throws std::bad_function_call.
void DialogoStampa::impostaVerificaStampanti(std::function<bool()> ciSonoStampanti)
{
    m_ciSonoStampanti = std::move(ciSonoStampanti);
}

void DialogoStampa::scegliFilePdf()
{
    QString problema;
    const std::optional<RichiestaStampa> r = richiesta(problema);
    // Checked before the file dialog opens, as in stampa(), so that nobody picks a name for pages
    // that cannot be made. The request also serves to propose the file's name.
    if (!r) {
        mostraMessaggio(problema);
        return;
    }
    QFileDialog file(this, QStringLiteral("Salva la scheda in PDF"));
    file.setObjectName(QStringLiteral("filePdf"));
    file.setAcceptMode(QFileDialog::AcceptSave);
    file.setFileMode(QFileDialog::AnyFile);
    file.setNameFilter(QStringLiteral("PDF (*.pdf)"));
    // A name typed without an extension gets this one: "scheda" becomes "scheda.pdf".
    file.setDefaultSuffix(QStringLiteral("pdf"));
    file.setDirectory(cartellaPdfIniziale());
    file.selectFile(nomePdfProposto(*r, m_tabelle, QDate::currentDate()));
    if (file.exec() != QDialog::Accepted || file.selectedFiles().isEmpty())
        return;
    const QString scelto = file.selectedFiles().constFirst();
    // Remembered before the file is written, so the next save starts in this folder even if this
    // one fails.
    ricordaCartellaPdf(QFileInfo(scelto).absolutePath());
    salvaPdf(scelto);
}

void DialogoStampa::salvaPdf(const QString& percorso)
{
    // The path is captured by value, so the function holds its own copy. Failures are reported by
    // consegna(), which then leaves the dialog open.
    consegna([percorso]() -> std::unique_ptr<Pagina> { return std::make_unique<PaginaPdf>(percorso); });
}

} // namespace restolino
