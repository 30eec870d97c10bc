// SPDX-License-Identifier: GPL-3.0-or-later
#include "guardia.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace restolino::prova {

namespace {

// In milliseconds; the warning about an unusable RESTOLINO_LIMITE_MODALE prints it divided by
// 1000, so keep it a whole number of seconds.
constexpr int LimitePredefinito = 20000;
// How often the guard looks: a stuck window is failed within a quarter of a second of its limit.
constexpr int Intervallo = 250;

// One instance, shared by the timer's passes and by FinestraInCura. It has no lock, as widgets and
// their timers live on the GUI thread.
struct StatoGuardia {
    // A list, not a set: when two FinestraInCura hold the same window, the end of the inner one
    // leaves the outer one's entry in place.
    QList<QWidget*> inCura;    // the windows test code is handling now, one entry per FinestraInCura
    // A QPointer turns null when the window is destroyed, so a new window at the same address is
    // timed from zero.
    QPointer<QWidget> vista;   // the modal window on top, open and not handled since `aperta`
    QElapsedTimer aperta;
    QByteArray funzione;       // the test function (and data row) the guard last saw running
    bool bloccata = false;     // that function left a window open past the limit
};

StatoGuardia& stato()
{
    static StatoGuardia s;
    return s;
}

// Empty when no test function runs. The data tag keeps rows apart: after "f(a)" is blocked, "f(b)"
// starts with a clean state.
QByteArray funzioneInCorso()
{
    const char* funzione = QTest::currentTestFunction();
    if (!funzione)
        return {};
    QByteArray nome(funzione);
    if (const char* riga = QTest::currentDataTag())
        nome += QByteArray("(") + riga + ")";
    return nome;
}

// done() ends a dialog's exec() even where close() would be refused, as by a message box without
// an escape button.
void chiudi(QWidget* finestra)
{
    if (auto* dialogo = qobject_cast<QDialog*>(finestra))
        dialogo->done(QDialog::Rejected);
    else
        finestra->close();
}

// One pass of the guard, at each timer tick. A window's time counts from the first pass that sees
// it on top, not from its opening.
void controlla()
{
    StatoGuardia& s = stato();
    const QByteArray funzione = funzioneInCorso();
    if (funzione != s.funzione) {
        s.funzione = funzione;
        s.bloccata = false;
        s.vista = nullptr;
    }
    QWidget* finestra = QApplication::activeModalWidget();
    // Forgetting the window here gives it the whole limit again once its FinestraInCura ends,
    // however long it was handled.
    if (!finestra || s.inCura.contains(finestra)) {
        s.vista = nullptr;
        return;
    }
    // The function has failed already, so this only goes to stderr. It comes after the `inCura`
    // check: handled windows stay open even in a blocked function.
    if (s.bloccata) {
        std::fprintf(stderr, "guard: closed, as nothing handles it: %s\n", qPrintable(descriviFinestra(finestra)));
        chiudi(finestra);
        return;
    }
    // Only the top window is timed: one covered by another box starts again from zero when that
    // box closes.
    if (finestra != s.vista) {
        s.vista = finestra;
        s.aperta.start();
        return;
    }
    const int limite = limiteModaleMillisecondi();
    if (s.aperta.elapsed() < limite)
        return;
    s.bloccata = true;
    s.vista = nullptr;
    // Composed before chiudi(), which may delete the window. The description is the last arg(), so
    // that a "%1" in the window's own text is not taken for a placeholder.
    const QString motivo =
        QStringLiteral("a modal window that no test code handles was left open for %1 s (RESTOLINO_LIMITE_MODALE): %2")
            .arg(limite / 1000.0)
            .arg(descriviFinestra(finestra));
    // qFail() needs a running test function. It records the failure without leaving that function,
    // which goes on once chiudi() ends the window's event loop.
    if (funzione.isEmpty())
        std::fprintf(stderr, "guard: %s\n", qPrintable(motivo));
    else
        QTest::qFail(qPrintable(motivo), __FILE__, __LINE__);
    chiudi(finestra);
}

// The timer belongs to the application object and ends with it. Its ticks also arrive in the
// nested event loop of a modal exec(), which is how the guard acts while the test function is held
// there.
void installa()
{
    auto* app = QCoreApplication::instance();
    auto* timer = new QTimer(app);
    QObject::connect(timer, &QTimer::timeout, app, [] {
        // Asked at each tick, since startup functions run inside the QCoreApplication constructor,
        // when the object is not yet a QApplication.
        if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            controlla();
    });
    timer->start(Intervallo);
}

QString testiDelleEtichette(QWidget* finestra)
{
    QStringList testi;
    for (QLabel* l : finestra->findChildren<QLabel*>())
        if (l->isVisible() && !l->text().isEmpty())
            testi << l->text();
    return testi.join(QStringLiteral(" | "));
}

} // namespace

// The pointer is only stored and compared, so the window may be destroyed before this object.
FinestraInCura::FinestraInCura(QWidget* finestra) : m_finestra(finestra)
{
    stato().inCura << finestra;
}

FinestraInCura::~FinestraInCura()
{
    stato().inCura.removeOne(m_finestra);
}

int limiteModaleMillisecondi()
{
    // Read once, at the first call: changing the variable later in the same process has no effect.
    static const int limite = [] {
        const QByteArray valore = qgetenv("RESTOLINO_LIMITE_MODALE");
        if (valore.isEmpty())
            return LimitePredefinito;
        bool ok = false;
        const double secondi = valore.toDouble(&ok);
        // Fractions are accepted: 1.5 gives 1500 ms. The upper bound, 3,600,000 ms, fits an int.
        if (!ok || secondi <= 0 || secondi > 3600) {
            std::fprintf(stderr, "guard: RESTOLINO_LIMITE_MODALE=%s is not a number of seconds from 0 to 3600: %d s\n",
                         valore.constData(), LimitePredefinito / 1000);
            return LimitePredefinito;
        }
        return static_cast<int>(secondi * 1000);
    }();
    return limite;
}

QString descriviFinestra(QWidget* finestra)
{
    QString chi = QString::fromLatin1(finestra->metaObject()->className());
    if (!finestra->objectName().isEmpty())
        chi += QStringLiteral(" \"%1\"").arg(finestra->objectName());
    chi += QStringLiteral(", title \"%1\"").arg(finestra->windowTitle());
    QString cosa;
    if (auto* box = qobject_cast<QMessageBox*>(finestra)) {
        cosa = QStringLiteral("text \"%1\"").arg(box->text());
        if (!box->informativeText().isEmpty())
            cosa += QStringLiteral(" \"%1\"").arg(box->informativeText());
    } else if (auto* file = qobject_cast<QFileDialog*>(finestra)) {
        const QDir cartella = file->directory();
        // The folder's entries show whether the chosen name is already taken, as when a save
        // dialog stops to ask about replacing a file.
        cosa = QStringLiteral("folder \"%1\", chosen %2, in the folder: %3")
                   .arg(cartella.absolutePath(), file->selectedFiles().join(QStringLiteral(", ")),
                        cartella.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(QStringLiteral(", ")));
    } else if (auto* attesa = qobject_cast<QProgressDialog*>(finestra)) {
        cosa = QStringLiteral("label \"%1\"").arg(attesa->labelText());
    } else {
        cosa = QStringLiteral("labels \"%1\"").arg(testiDelleEtichette(finestra));
    }
    return chi + QStringLiteral(": ") + cosa;
}

// Every program that links the guard has it from the moment its application object is made.
Q_COREAPP_STARTUP_FUNCTION(installa)

} // namespace restolino::prova
