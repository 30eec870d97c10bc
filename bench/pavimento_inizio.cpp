// SPDX-License-Identifier: GPL-3.0-or-later
// The second floor of the start-up benchmark: the intro window as plain Qt widgets, straight from its
// design table, with the same kinds of widget, places, fonts, colours, texts and style, and none of the
// program's own classes: its widgets take the same plain Qt settings as the windows' controls, from the
// functions the windows use (preparaEtichetta, preparaControllo, fontDelDisegno in ui/finestra.h).
// Against it, the start-up benchmark shows what the program adds to what Qt itself costs to put that
// window on the screen; against the bare window (pavimento.cpp), what the window's content costs.
//
// It mirrors, and must follow when they change: Finestra::crea and coloraSfondo (ui/finestra.cpp) for
// each control, Forma (ui/forma.cpp) for the shapes, the Finestra constructor (ui/finestra.cpp) for
// the window, the frmInizio constructor and frmInizio::Load (ui/frminizio.cpp) for the stacking and
// the texts, and the Applicazione constructor (ui/applicazione.cpp) for the style.

#include "finestra.h"
#include "frminizio_disegno.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QWidget>

using namespace restolino;

namespace {

QColor colore(Rgb c)
{
    return QColor(c.r, c.g, c.b);
}

QRect inPixel(const RettangoloTwips& r)
{
    return QRect(qRound(r.left / 15), qRound(r.top / 15), qRound(r.width / 15), qRound(r.height / 15));
}

// As Finestra::crea (ui/finestra.cpp).
QWidget* crea(const DisegnoControllo& d, QWidget* contenitore)
{
    const QString testo = QString::fromUtf8(d.testo);
    QWidget* w = nullptr;
    switch (d.tipo) {
    case TipoControllo::Etichetta: {
        auto* l = new QLabel(testo, contenitore);
        preparaEtichetta(*l, d);
        w = l;
        break;
    }
    case TipoControllo::Cornice:
        w = d.bordo ? new QGroupBox(testo, contenitore) : new QWidget(contenitore);
        break;
    case TipoControllo::Forma: {
        // A filled rectangle with an outline, standing for Forma (ui/forma.cpp), which rounds its corners.
        auto* f = new QFrame(contenitore);
        f->setFrameShape(QFrame::Box);
        f->setLineWidth(d.spessoreBordo);
        w = f;
        break;
    }
    case TipoControllo::Pulsante:
        w = new QPushButton(testo, contenitore);
        break;
    default:
        w = new QRadioButton(testo, contenitore);
        break;
    }
    preparaControllo(*w, d);
    QPalette tavolozza = w->palette();
    if (d.sfondo) {
        tavolozza.setColor(w->backgroundRole(), colore(*d.sfondo));
        w->setAutoFillBackground(d.tipo != TipoControllo::Pulsante);
    }
    if (d.colore) {
        tavolozza.setColor(d.tipo == TipoControllo::Forma ? QPalette::Window : QPalette::WindowText,
                           colore(*d.colore));
        if (d.tipo == TipoControllo::Forma)
            w->setAutoFillBackground(true);
    }
    w->setPalette(tavolozza);
    w->setGeometry(inPixel(d.rettangolo));
    w->setVisible(d.visibile);
    return w;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // As the Applicazione constructor (ui/applicazione.cpp).
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // As the Finestra constructor (ui/finestra.cpp).
    QWidget finestra;
    finestra.setWindowTitle(QString::fromUtf8(disegnoFinestraInizio.titolo));
    finestra.setFont(fontDelDisegno(disegnoFinestraInizio.carattere));
    QPalette tavolozza = finestra.palette();
    tavolozza.setColor(QPalette::Window, colore(disegnoFinestraInizio.sfondo));
    finestra.setPalette(tavolozza);
    finestra.resize(qRound(disegnoFinestraInizio.larghezzaInterna / 15),
                    qRound(disegnoFinestraInizio.altezzaInterna / 15));
    QHash<QString, QWidget*> perNome;
    for (const DisegnoControllo& d : disegnoInizio()) {
        QWidget* contenitore = d.contenitore ? perNome.value(QString::fromUtf8(d.contenitore)) : &finestra;
        perNome.insert(QString::fromUtf8(d.nome), crea(d, contenitore));
    }
    // As the frmInizio constructor and frmInizio::Load (ui/frminizio.cpp).
    for (const char* nome : impilamentoBanner)
        perNome.value(QString::fromUtf8(nome))->raise();
    qobject_cast<QLabel*>(perNome.value(QStringLiteral("Label6")))->setText(QString::fromUtf8(testoVersione));
    for (const TestoDescrizione& riga : testiDescrizione)
        qobject_cast<QLabel*>(perNome.value(QString::fromUtf8(riga.etichetta)))
            ->setText(QString::fromUtf8(riga.testo));
    finestra.show();
    return app.exec();
}
