#include "form1.h"

#include "accessibilita.h"
#include "form1_disegno.h"
#include "frminizio.h"
#include "generatore.h"
#include "messaggio.h"
#include "paginaqt.h"
#include "stampadialogo.h"
#include "tastiera.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>

#include <utility>

namespace restolino {

namespace {

ApriPagina& apriPagina()
{
    static ApriPagina apri = apriStampantePredefinita;
    return apri;
}

QString testo(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// A label is changed only when what it must show differs from what it shows: every change costs a
// repaint, and under X a show or hide costs a round trip to the server. Both say whether they changed
// the label.
bool mostraTesto(QLabel* etichetta, const QString& testo)
{
    if (etichetta->text() == testo)
        return false;
    etichetta->setText(testo);
    return true;
}

bool mostraVisibile(QWidget* widget, bool visibile)
{
    if (widget->isHidden() != visibile)
        return false;
    widget->setVisible(visibile);
    return true;
}

} // namespace

Form1::ApriPaginaSostituita::ApriPaginaSostituita(ApriPagina apri)
    : m_precedente(std::exchange(apriPagina(), std::move(apri)))
{
}

Form1::ApriPaginaSostituita::~ApriPaginaSostituita()
{
    apriPagina() = std::move(m_precedente);
}

Form1::Form1() : FinestraUnica(disegnoFinestraForm1)
{
    setObjectName(QStringLiteral("Form1"));
    // Qt makes a control's accessible interface as the control is built.
    installaAccessibilita();
    costruisci(disegnoForm1());

    for (int i = 0; i < 3; ++i)
        collega(Opt1(i), &QRadioButton::clicked, [this, i] { clickOpt1(i); });
    collega(Opt5(), &QRadioButton::clicked, [this] { clickOpt5(); });
    collega(Opt10(), &QRadioButton::clicked, [this] { clickOpt10(); });
    collega(Command1(), &QPushButton::clicked, [this] { clickCommand1(); });
    collega(cmdStampa(), &QPushButton::clicked, [this] { clickCmdStampa(); });
    collega(Command2(), &QPushButton::clicked, [this] { clickCommand2(); });

    // The other ways to print, by keyboard: Qt's print dialog and the preview.
    cmdStampa()->setToolTip(QStringLiteral("Stampa la scheda sulla stampante predefinita.\n"
                                           "Ctrl+P: scegli la stampante o il PDF, la copia per l'alunno, "
                                           "più schede diverse.\n"
                                           "Ctrl+Shift+P: anteprima di stampa."));
    collega(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this), &QShortcut::activated,
            [this] { dialogoStampa(); });
    collega(new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), this), &QShortcut::activated,
            [this] { anteprimaStampa(); });

    QWidget* ordine[] = {Opt5(), Opt10(), Opt1(1), Opt1(0), Opt1(2), cmdStampa(), Command2(), Command1()};
    for (std::size_t k = 1; k < std::size(ordine); ++k)
        setTabOrder(ordine[k - 1], ordine[k]);
    preparaTastiera(*this);
    preparaAccessibilita(*this);

    if (const QScreen* schermo = QGuiApplication::primaryScreen())
        move(posizioneCentrata(schermo->availableGeometry(), size() + dimensioneCornice()));
}

QLabel* Form1::etichetta(const char* nome, int i) const
{
    return widget<QLabel>(nome, i);
}
QRadioButton* Form1::Opt1(int i) const
{
    return widget<QRadioButton>("Opt1", i);
}
QRadioButton* Form1::Opt5() const
{
    return widget<QRadioButton>("Opt5");
}
QRadioButton* Form1::Opt10() const
{
    return widget<QRadioButton>("Opt10");
}
QPushButton* Form1::Command1() const
{
    return widget<QPushButton>("Command1");
}
QPushButton* Form1::cmdStampa() const
{
    return widget<QPushButton>("cmdStampa");
}
QPushButton* Form1::Command2() const
{
    return widget<QPushButton>("Command2");
}

void Form1::Load()
{
    RegistraPosizioni();
    passo([this] { SvuotaCaselle(); });
    passo([] { scheda().UltimaOperazione = 19; });
    passo([] { scheda().NumeroCifre = Int16(2); });
}

void Form1::SvuotaCaselle()
{
    for (int i = 0; i < NumeroCaselle; ++i)
        svuotaCasella(i);
}

void Form1::svuotaCasella(int casella)
{
    mostraCasella(casella, {});
}

// Shows `contenuto` in a slot; each label changes only where its text or visibility differs. A slot
// that changed is then repainted whole through its frame: the frame's rectangle takes in its labels'
// rectangles, and Qt repaints each changed slot once from a region of a few rectangles instead of
// tracking and merging every changed label's own (asked before the labels change, the frame would be
// painted on its own, and its labels once more). A slot left as it was is not repainted.
void Form1::mostraCasella(int casella, const ContenutoCasella& contenuto)
{
    QLabel* const etichette[] = {Label10(casella), Label9(casella),  Label11(casella), Label12(casella),
                                 Label13(casella), Label14(casella), Label18(casella)};
    bool cambiata = false;
    for (std::size_t k = 0; k < std::size(etichette); ++k)
        cambiata |= mostraTesto(etichette[k], contenuto.testi[k]);
    for (QLabel* segno : {Label16(casella), Label17(casella)})
        cambiata |= mostraVisibile(segno, contenuto.segni);
    if (cambiata)
        etichette[0]->parentWidget()->update();
}

void Form1::svuotaCifreTesto()
{
    for (int k = 1; k <= 4; ++k)
        scheda().CifraTesto(k).clear();
}

void Form1::clickOpt1(Int16 indice)
{
    Scheda& s = scheda();
    switch (indice.valore()) {
    case 0:
        s.NumeroCifre = Int16(2);
        break;
    case 1:
        s.NumeroCifre = Int16(3);
        break;
    case 2:
        s.NumeroCifre = Int16(4);
        break;
    default:
        break;
    }
    cmdStampa()->show();
    SvuotaCaselle();
    svuotaCifreTesto();
}

void Form1::clickOpt5()
{
    scheda().UltimaOperazione = 9;
}

void Form1::clickOpt10()
{
    scheda().UltimaOperazione = 19;
}

void Form1::clickCommand1()
{
    Scheda& s = scheda();
    cmdStampa()->show();
    // The slots are not emptied before the drawing: nothing is painted in between, and mostraScheda
    // leaves every slot as emptying and filling would. A drawing that fails leaves them empty.
    try {
        DisegnaScheda(s, sorgenteCasuale());
    } catch (...) {
        SvuotaCaselle();
        throw;
    }
    mostraScheda(s);
}

// Writes the worksheet just drawn into its slots, and empties the slots beyond it.
void Form1::mostraScheda(const Scheda& s)
{
    const Int16 ultima = s.Disegnata->ultimaOperazione;
    const Int16 n = s.Disegnata->numeroCifre;
    for (Int16 i = 0; i <= ultima; ++i) {
        mostraCasella(
            i.valore(),
            {.testi = {testo(s.Dividendo(i)), testo(testoNumero(s.Divisore(i))), testo(s.Riga(i, 1)),
                       testo(s.Riga(i, 2)), n == 3 || n == 4 ? testo(s.Riga(i, 3)) : QString(),
                       // One blank more than the step line, to line up under the digit
                       // brought down last.
                       n == 4 ? QStringLiteral(" ") + testo(testoNumero(s.Resto(i, 4))) : QString(),
                       QString::number(s.Quoziente(i).valore())},
             .segni = true});
    }
    for (int casella = ultima.valore() + 1; casella < NumeroCaselle; ++casella)
        svuotaCasella(casella);
}

void Form1::clickCmdStampa()
{
    StampaScheda(scheda(), apriPagina(), [](const Avviso& avviso) {
        QString causa = testo(avviso.causa);
        if (avviso.testo == MessaggioProblemaStampa)
            causa += QStringLiteral("\nCon Ctrl+P si può scegliere un'altra stampante o salvare in PDF.");
        mostraMessaggio(testo(avviso.testo), causa.trimmed());
    });
}

void Form1::dialogoStampa()
{
    stampaConDialogo(this, scheda(), mostraAvviso);
}

void Form1::anteprimaStampa()
{
    mostraAnteprima(this, scheda(), mostraAvviso);
}

void Form1::mostraAvviso(const Avviso& avviso)
{
    mostraMessaggio(testo(avviso.testo), testo(avviso.causa));
}

void Form1::clickCommand2()
{
    tornaAllInizio();
}

void Form1::QueryUnload()
{
    tornaAllInizio();
}

void Form1::Unload()
{
    tornaAllInizio();
}

void Form1::tornaAllInizio()
{
    frmInizio::istanza().mostra();
    scarica();
}

} // namespace restolino
