// SPDX-License-Identifier: GPL-3.0-or-later
// A library to preload (LD_PRELOAD) into a Qt Widgets program: the program ends, with status 0, as soon
// as the first frame of one of its top-level windows has been painted and handed to the window system.
// The start-up benchmark preloads it into Restolino and into the bare window alike, so that both are
// timed from the start of the process to the same moment.

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

namespace {

class PrimoDipinto final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (!m_visto && evento->type() == QEvent::Paint && oggetto->isWidgetType() &&
            static_cast<QWidget*>(oggetto)->isWindow()) {
            m_visto = true;
            // Queued: runs once the whole frame has been painted and flushed. The sync waits until
            // the window system has taken it.
            QTimer::singleShot(0, [] {
                QGuiApplication::sync();
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    bool m_visto = false;
};

void installa()
{
    auto* app = QCoreApplication::instance();
    app->installEventFilter(new PrimoDipinto(app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installa)
