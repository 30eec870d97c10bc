// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1.h"

#include "accessibilita.h"
#include "costruzione.h"
#include "etichetta.h"
#include "form1_disegno.h"
#include "generatore.h"
#include "messaggio.h"
#include "paginaqt.h"
#include "stampadialogo.h"
#include "traduzione.h"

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

// The windows' own way round a missing Courier, which the command line does not have.
QString consiglioFont(const Avviso& avviso)
{
    if (avviso.tipo != TipoAvviso::FontMancante)
        return {};
    return QStringLiteral(" Oppure, con Ctrl+P e \"Salva PDF…\", si può salvare la scheda in PDF, che ha "
                          "sempre il suo Courier.");
}

// A label is changed only when what it must show differs from what it shows: every change costs a
// repaint, and under X a show or hide costs a round trip to the server.
void mostraTesto(QLabel* etichetta, const QString& testo)
{
    if (etichetta->text() != testo)
        etichetta->setText(testo);
}

void mostraVisibile(QWidget* widget, bool visibile)
{
    if (widget->isHidden() == visibile)
        widget->setVisible(visibile);
}

QString senzaSpazi(const QString& testo)
{
    QString compatto = testo;
    compatto.remove(u' ');
    return compatto;
}

// What assistive technology reads of a slot: one sentence, from the texts of its labels.
QString fraseDellaCasella(const Casella& casella)
{
    const QString esercizio = QStringLiteral("Esercizio %1: ").arg(casella.indice() + 1);
    const QString dividendo = senzaSpazi(casella.dividendo()->text());
    if (dividendo.isEmpty())
        return esercizio + QStringLiteral("vuoto");
    QString frase = esercizio + QStringLiteral("%1 diviso %2 uguale %3")
                                    .arg(dividendo, senzaSpazi(casella.divisore()->text()),
                                         senzaSpazi(casella.quoziente()->text()));
    // The remainder is the number on the last step line that holds one.
    for (int riga = Casella::RighePasso; riga >= 1; --riga) {
        const QString resto = senzaSpazi(casella.riga(riga)->text());
        if (!resto.isEmpty())
            return frase + QStringLiteral(", resto ") + resto;
    }
    return frase;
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

Form1::Form1() : Finestra(disegnoFinestraForm1)
{
    setObjectName(QStringLiteral("Form1"));
    costruisciFinestra(*this, disegnoForm1());
    risolviCaselle();

    for (int i = 0; i < 3; ++i)
        collega(Opt1(i), &QRadioButton::clicked, [this, i] { clickOpt1(i); });
    collega(Opt5(), &QRadioButton::clicked, [this] { clickOpt5(); });
    collega(Opt10(), &QRadioButton::clicked, [this] { clickOpt10(); });
    collega(Command1(), &QPushButton::clicked, [this] { clickCommand1(); });
    collega(cmdStampa(), &QPushButton::clicked, [this] { clickCmdStampa(); });
    collega(Command2(), &QPushButton::clicked, [this] { clickCommand2(); });

    // The other ways to print, by keyboard: the program's own print options, "Stampa la scheda", and
    // the preview ("STAMPA"'s tooltip in the design table names them).
    collega(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this), &QShortcut::activated,
            [this] { dialogoStampa(); });
    collega(new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), this), &QShortcut::activated,
            [this] { anteprimaStampa(); });

    QWidget* ordine[] = {Opt5(), Opt10(), Opt1(1), Opt1(0), Opt1(2), cmdStampa(), Command2(), Command1()};
    for (std::size_t k = 1; k < std::size(ordine); ++k)
        setTabOrder(ordine[k - 1], ordine[k]);

    if (const QScreen* schermo = QGuiApplication::primaryScreen())
        move(posizioneCentrata(schermo->availableGeometry(), size() + dimensioneCornice()));
}

// One pass over the controls: each element of a slot's label array goes to its slot, in the place of
// its part. A slot left without one of its labels is a design table that does not match the window.
void Form1::risolviCaselle()
{
    for (int k = 0; k < Count(); ++k) {
        const Controllo& c = controllo(k);
        if (!c.eDiTipo(TipoControllo::Etichetta) || c.indice() < 0 || c.indice() >= NumeroCaselle)
            continue;
        for (const ArrayCasella& array : ArrayDellaCasella) {
            if (c.nome() == QLatin1String(array.nome)) {
                Casella& casella = m_caselle[static_cast<std::size_t>(c.indice())];
                casella.m_etichette[static_cast<std::size_t>(array.parte)] =
                    qobject_cast<QLabel*>(c.widget());
                break;
            }
        }
    }
    for (int i = 0; i < NumeroCaselle; ++i) {
        Casella& casella = m_caselle[static_cast<std::size_t>(i)];
        casella.m_indice = i;
        for (QLabel* etichetta : casella.m_etichette) {
            if (!etichetta)
                throw ErroreRuntime(CodiceErrore::ChiamataNonValida);
        }
        casella.m_cornice = casella.dividendo()->parentWidget();
        // The slot's frame paints its labels (Cornice).
        auto* cornice = dynamic_cast<Cornice*>(casella.m_cornice);
        if (!cornice)
            throw ErroreRuntime(CodiceErrore::ChiamataNonValida);
        cornice->dipingiEtichette();
        // The window and its slots outlive the frame.
        leggiComeFrase(casella.m_cornice, [&casella] { return fraseDellaCasella(casella); });
    }
}

QLabel* Casella::riga(int k) const
{
    if (k < 1 || k > RighePasso)
        throw ErroreRuntime(CodiceErrore::IndiceFuoriIntervallo);
    return etichetta(static_cast<ParteCasella>(static_cast<int>(ParteCasella::Riga1) + k - 1));
}

const Casella& Form1::casella(int i) const
{
    if (i < 0 || i >= NumeroCaselle)
        throw ErroreRuntime(CodiceErrore::IndiceFuoriIntervallo);
    return m_caselle[static_cast<std::size_t>(i)];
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

// Shows `contenuto` in a slot; each label changes only where its text or visibility differs. Its
// frame, which paints its labels (Cornice), repaints the slot for whatever changed there: Qt repaints
// each changed slot once, from one rectangle, with one painter. A slot left as it was is not
// repainted.
void Form1::mostraCasella(int casella, const ContenutoCasella& contenuto)
{
    const Casella& c = m_caselle[static_cast<std::size_t>(casella)];
    mostraTesto(c.dividendo(), contenuto.dividendo);
    mostraTesto(c.divisore(), contenuto.divisore);
    mostraTesto(c.quoziente(), contenuto.quoziente);
    for (int k = 1; k <= Casella::RighePasso; ++k)
        mostraTesto(c.riga(k), contenuto.righe[static_cast<std::size_t>(k - 1)]);
    for (QLabel* segno : {c.diviso(), c.uguale()})
        mostraVisibile(segno, contenuto.segni);
}

// The drawing empties the digit texts too before each worksheet (disegnaEsercizi in generatore.cpp):
// the same rule, kept in both places because each does it at its own moment.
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
    const Int16 ultima(s.Disegnata->esercizi - 1);
    const Int16 n(s.Disegnata->cifre);
    for (Int16 i = 0; i <= ultima; ++i) {
        mostraCasella(i.valore(), {.dividendo = testo(s.Dividendo(i)),
                                   .divisore = testo(testoNumero(s.Divisore(i))),
                                   .quoziente = QString::number(s.Quoziente(i).valore()),
                                   .righe = {testo(s.Riga(i, 1)), testo(s.Riga(i, 2)),
                                             n == 3 || n == 4 ? testo(s.Riga(i, 3)) : QString(),
                                             // One blank more than the step line, to line up under the digit
                                             // brought down last.
                                             n == 4 ? QStringLiteral(" ") + testo(testoNumero(s.Resto(i, 4)))
                                                    : QString()},
                                   .segni = true});
    }
    for (int casella = ultima.valore() + 1; casella < NumeroCaselle; ++casella)
        svuotaCasella(casella);
}

void Form1::clickCmdStampa()
{
    StampaScheda(scheda(), apriPagina(), [](const Avviso& avviso) {
        QString causa = testo(avviso.causa);
        if (avviso.tipo == TipoAvviso::ProblemaStampa)
            causa += QStringLiteral("\nCon Ctrl+P si può scegliere un'altra stampante o salvare in PDF.");
        mostraMessaggio(testo(avviso.testo), (causa + consiglioFont(avviso)).trimmed());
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
    mostraMessaggio(testo(avviso.testo), (testo(avviso.causa) + consiglioFont(avviso)).trimmed());
}

// The window's three ways out each go back to the intro window first and then unload the window:
// "ESCI" is a click, the close box reaches the query-unload handler, and anything else that unloads
// the window (the test fixtures, the program's end) reaches the unload handler only. Whichever comes
// first shows the intro window; the others run within its unload, find the intro window shown and
// the unload under way, and do nothing.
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
    if (!m_inizioMostrato) {
        m_inizioMostrato = true;
        emit allInizio();
    }
    scarica();
}

} // namespace restolino
