// SPDX-License-Identifier: GPL-3.0-or-later
#include "frminizio.h"

#include "costruzione.h"
#include "frminizio_disegno.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

namespace restolino {

namespace {

// Whether a window that has just become active is one of the program's own windows.
bool eFinestraDelProgramma(const QWindow* finestra)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->windowHandle() == finestra && qobject_cast<Finestra*>(w))
            return true;
    }
    return false;
}

} // namespace

frmInizio::frmInizio() : Finestra(disegnoFinestraInizio)
{
    setObjectName(QStringLiteral("frmInizio"));
    costruisciFinestra(*this, disegnoInizio());
    for (const char* nome : impilamentoBanner)
        trova(nome).widget()->raise();

    collega(Command1(), &QPushButton::clicked, [this] { clickCommand1(); });
    collega(Command2(), &QPushButton::clicked, [this] { clickCommand2(); });
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
            [this](QWindow* attiva) { eseguiGestore([this, attiva] { finestraAttivaCambiata(attiva); }); });
    setTabOrder(Command1(), Command2());

    // The frame sits at the screen's top-left corner.
    move(0, 0);
}

QPushButton* frmInizio::Command1() const
{
    return widget<QPushButton>("Command1");
}
QPushButton* frmInizio::Command2() const
{
    return widget<QPushButton>("Command2");
}

void frmInizio::Load()
{
    widget<QLabel>("Label6")->setText(QString::fromUtf8(testoVersione));
    RegistraPosizioni();
    for (const TestoDescrizione& riga : testiDescrizione)
        passo([&] { widget<QLabel>(riga.etichetta)->setText(QString::fromUtf8(riga.testo)); });
}

void frmInizio::finestraAttivaCambiata(QWindow* attiva)
{
    // Switching to another application makes no window of ours active: the intro window stays.
    if (attiva && attiva != windowHandle() && isVisible() && !inScaricamento() &&
        eFinestraDelProgramma(attiva))
        Deactivate();
}

void frmInizio::Deactivate()
{
    hide();
}

void frmInizio::clickCommand1()
{
    emit allaScheda();
}

void frmInizio::clickCommand2()
{
    scarica();
}

} // namespace restolino
