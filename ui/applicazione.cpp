// SPDX-License-Identifier: GPL-3.0-or-later
#include "applicazione.h"

#include "attesastampa.h"
#include "errore.h"
#include "gestore.h"
#include "icona.h"
#include "messaggio.h"
#include "traduzione.h"
#include "versione.h"

#include <QStyle>
#include <QStyleFactory>

namespace restolino {

QPalette tavolozzaPropria(const QStyle& stile)
{
    const QPalette standard = stile.standardPalette();
    // Every colour set one by one, so that each is the program's own and none is left for the
    // desktop's palette to fill in.
    QPalette tavolozza;
    for (int g = 0; g < QPalette::NColorGroups; ++g) {
        const auto gruppo = static_cast<QPalette::ColorGroup>(g);
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto ruolo = static_cast<QPalette::ColorRole>(r);
            if (ruolo != QPalette::NoRole)
                tavolozza.setBrush(gruppo, ruolo, standard.brush(gruppo, ruolo));
        }
    }
    return tavolozza;
}

Applicazione::Applicazione(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Restolino"));
    setApplicationVersion(QStringLiteral(RESTOLINO_VERSIONE));
    // The menu entry, restolino.desktop: the window's class is "Restolino", and Wayland asks for this.
    setDesktopFileName(QStringLiteral("restolino"));
    // The command buttons are drawn in their face colour, which the Fusion style honours everywhere.
    setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The colours that the design leaves out (button and option text, frame captions, focus, disabled
    // text, the message box) are the Fusion style's light ones, whatever the desktop's theme: a dark
    // theme would otherwise put white text on the design's light faces.
    setPalette(tavolozzaPropria(*style()));
    setWindowIcon(iconaRestolino());
    // Qt's own dialogs (print, preview) in Italian like the rest of the program.
    installaTraduzioneQt(m_traduzioneQt);
    installaAttesaConFinestra();
    // The program ends when its last window unloads, not when the last one is merely hidden.
    setQuitOnLastWindowClosed(false);
}

Finestre& finestre()
{
    auto* app = dynamic_cast<Applicazione*>(QCoreApplication::instance());
    if (!app)
        throw ErroreRuntime(CodiceErrore::ChiamataNonValida,
                            ErroreRuntime::testoPredefinito(CodiceErrore::ChiamataNonValida) +
                                ": le finestre senza l'applicazione");
    return app->finestre();
}

bool Applicazione::notify(QObject* destinatario, QEvent* evento)
{
    bool risultato = true;
    protetto([&] { risultato = QApplication::notify(destinatario, evento); });
    return risultato;
}

} // namespace restolino
