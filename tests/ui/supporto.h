// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small helpers shared by the window tests.

#include "applicazione.h"
#include "casuale.h"
#include "form1.h"
#include "frminizio.h"
#include "guardia.h"
#include "messaggio.h"
#include "opzionistampa.h"
#include "scheda.h"
#include "stampadialogo.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

namespace restolino::prova {

// Runs a QtTest class under the program's own application object, with the settings (the print
// options remembered between runs) in a folder of this run's own, never the user's file.
template <typename Test> int esegui(int argc, char** argv)
{
    const QTemporaryDir impostazioni;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, impostazioni.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, impostazioni.path());
    Applicazione app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

// A radio button stretched wider than its text ignores a click at its centre: click its indicator.
inline void clicca(QRadioButton* opzione)
{
    QTest::mouseClick(opzione, Qt::LeftButton, {}, QPoint(8, opzione->height() / 2));
}

inline void clicca(QAbstractButton* pulsante)
{
    QTest::mouseClick(pulsante, Qt::LeftButton);
}

// Lets windows that have been unloaded be deleted.
inline void eliminaFinestreScaricate()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// A fresh start for the next test, so that every test runs alone and in any order: no window loaded,
// as before the program shows its first one (a window left loaded would keep its focus and its
// state for the next test), the worksheet and its settings as at program start, and the print
// options as never chosen. The messages,
// the printer and the random source come back by their own guards (MessaggiIntercettati,
// Form1::ApriPaginaSostituita, SorgenteCasualeSostituita), which a test keeps in its own scope.
// Unloading the last window asks the event loop to end; no loop runs here, so nothing ends.
inline void ripristinaProgramma()
{
    if (finestre().schedaCaricata())
        finestre().schedaCaricata()->scarica();
    if (finestre().inizioCaricata())
        finestre().inizioCaricata()->scarica();
    eliminaFinestreScaricate();
    scheda() = Scheda{};
    ricordaScelte(ScelteStampa{});
    dimenticaImpostazioniPerse();
}

// The messages the program shows during a test, in place of their boxes: from raccogli(), in the
// test's init, to smetti(), in its cleanup. `cause` holds each one's cause, in the same place.
class MessaggiRaccolti {
public:
    void raccogli()
    {
        testi.clear();
        cause.clear();
        m_guardia.emplace([this](const QString& testo, const QString& causa) {
            testi << testo;
            cause << causa;
        });
    }
    void smetti() { m_guardia.reset(); }

    // Each message with its cause, one a line, for a failure's report.
    QString tutti() const
    {
        QStringList righe;
        for (qsizetype k = 0; k < testi.size(); ++k)
            righe << testi[k] + cause[k];
        return righe.join(u'\n');
    }

    QStringList testi;
    QStringList cause;

private:
    std::optional<MessaggiIntercettati> m_guardia;
};

// Runs the event loop, does `azione` from inside it, and returns the loop's exit status once the
// program ends it (99 if it has not ended within ten seconds).
inline int eseguiFinoAllaFine(const std::function<void()>& azione)
{
    QTimer::singleShot(0, qApp, azione);
    QTimer guardia;
    guardia.setSingleShot(true);
    QObject::connect(&guardia, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
    guardia.start(10000);
    return QCoreApplication::exec();
}

// Everything the worksheet window shows: each label's text or that it is hidden, each button's check
// and visibility; to tell whether a command changed the window.
inline QStringList statoFinestra(const Form1& f)
{
    QStringList stato;
    for (QLabel* l : f.findChildren<QLabel*>())
        stato << l->objectName() + (l->isVisibleTo(&f) ? "=" + l->text() : QStringLiteral(" hidden"));
    for (QAbstractButton* b : f.findChildren<QAbstractButton*>())
        stato << b->objectName() + (b->isChecked() ? " checked" : "") + (b->isVisibleTo(&f) ? "" : " hidden");
    return stato;
}

// Runs `cosa` on each modal window that opens while `azione` runs, until it returns true. While `cosa`
// runs, the window is the test's to handle, and the guard (guardia.h) leaves it alone.
inline void conLaFinestraModale(const std::function<void()>& azione,
                                const std::function<bool(QWidget*)>& cosa)
{
    QTimer controllo;
    bool fatto = false;
    QObject::connect(&controllo, &QTimer::timeout, [&] {
        QWidget* d = QApplication::activeModalWidget();
        if (!d || fatto)
            return;
        // `cosa` may open a window of its own and wait for it: not handed to `cosa` meanwhile.
        controllo.stop();
        const FinestraInCura inCura(d);
        fatto = cosa(d);
        if (!fatto)
            controllo.start();
    });
    controllo.start(5);
    azione();
}

// Presses Ctrl+P on the worksheet window and hands the print options dialog, once it is open, to
// `cosa`, which fills it in and presses its buttons. Returns whether the dialog opened: not when the
// window does not become active, since the shortcut belongs to the active window.
[[nodiscard]] inline bool conDialogoStampa(Form1& f, const std::function<void(DialogoStampa&)>& cosa)
{
    f.activateWindow();
    if (!QTest::qWaitForWindowActive(&f, 2000)) {
        qWarning("the worksheet window did not become active: Ctrl+P not pressed");
        return false;
    }
    bool aperto = false;
    conLaFinestraModale([&] { QTest::keyClick(&f, Qt::Key_P, Qt::ControlModifier); },
                        [&](QWidget* finestra) {
                            auto* dialogo = qobject_cast<DialogoStampa*>(finestra);
                            if (!dialogo)
                                return false;
                            aperto = true;
                            cosa(*dialogo);
                            return true;
                        });
    return aperto;
}

// Presses "Stampa…" and hands the system's print dialog, once it is open, to `cosa` before accepting
// it. Returns whether it opened.
inline bool stampaDalSistema(DialogoStampa& dialogo, const std::function<void(QPrintDialog&)>& cosa = {})
{
    // No printer here: the system's dialog opens all the same for its "print to file".
    dialogo.impostaVerificaStampanti([] { return true; });
    bool aperto = false;
    conLaFinestraModale([&] { clicca(dialogo.pulsanteStampa()); },
                        [&](QWidget* finestra) {
                            auto* sistema = qobject_cast<QPrintDialog*>(finestra);
                            if (!sistema)
                                return false;
                            aperto = true;
                            if (cosa)
                                cosa(*sistema);
                            sistema->accept();
                            return true;
                        });
    return aperto;
}

// Gives an open file dialog a whole path as a person does: written into its name field, which has the
// focus, then the dialog accepted only once it gives back that very file (`atteso`, the path itself
// unless the dialog is to add a suffix). Returns what the dialog gave back; when that is not `atteso`,
// the dialog is left open, for the caller to say so and close it.
inline QStringList scegliFile(QFileDialog& file, const QString& percorso, QString atteso = {})
{
    if (atteso.isEmpty())
        atteso = percorso;
    auto* nome = file.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!nome)
        return {QStringLiteral("(the file dialog has no name field)")};
    // QFileDialog::selectFile() leaves alone a name field that has the focus, which it takes as soon as
    // the dialog is active: a path is written into the field itself.
    nome->setFocus(Qt::OtherFocusReason);
    nome->setText(percorso);
    const QStringList voluto{atteso};
    if (!QTest::qWaitFor([&] { return file.selectedFiles() == voluto; }, 5000))
        return file.selectedFiles();
    QMetaObject::invokeMethod(&file, "accept");
    return voluto;
}

// Prints through "Stampa…" with the system's print dialog at "print to file" into this PDF file.
inline bool stampaInFile(DialogoStampa& dialogo, const QString& pdf)
{
    return stampaDalSistema(dialogo, [&](QPrintDialog& sistema) {
        sistema.findChild<QLineEdit*>(QStringLiteral("filename"))->setText(pdf);
    });
}

// A design rectangle in twips as logical pixels at 96 dpi.
inline QRect inPixel(float left, float top, float width, float height)
{
    return QRect(qRound(left / 15), qRound(top / 15), qRound(width / 15), qRound(height / 15));
}

} // namespace restolino::prova

#define RESTOLINO_TEST_MAIN(Classe)                                                                          \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        return restolino::prova::esegui<Classe>(argc, argv);                                                 \
    }
