// SPDX-License-Identifier: GPL-3.0-or-later
// "STAMPA" against a print server that accepts the connection and never answers, through libcups:
// the window keeps painting, the wait ends at the limit or at "Annulla", and nothing is sent.

#include "attesastampa.h"
#include "messaggio.h"
#include "servercups.h"
#include "stampascheda.h"
#include "supporto.h"

#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>

#include <optional>

using namespace restolino;
using namespace restolino::prova;

namespace {

// A print server that takes every connection and never says a word.
class ServerMuto {
public:
    ServerMuto()
    {
        m_server.listen(m_cartella.filePath(QStringLiteral("cups.sock")));
        QObject::connect(&m_server, &QLocalServer::newConnection, [this] {
            while (QLocalSocket* s = m_server.nextPendingConnection())
                m_connessi.push_back(s);
        });
        qputenv("CUPS_SERVER", m_server.fullServerName().toLocal8Bit());
    }
    ~ServerMuto() { qunsetenv("CUPS_SERVER"); }

private:
    QTemporaryDir m_cartella;
    QLocalServer m_server;
    std::vector<QLocalSocket*> m_connessi;
};

} // namespace

class TestStampaServerMuto : public QObject {
    Q_OBJECT

    Form1* f = nullptr;
    MessaggiRaccolti messaggi;

private slots:
    void init()
    {
        messaggi.raccogli();
        f = &finestre().scheda();
        f->mostra();
        QVERIFY(QTest::qWaitForWindowActive(f));
    }

    void cleanup()
    {
        ripristinaProgramma();
        messaggi.smetti();
    }

    // The server takes the connection and never answers: "STAMPA" gives up at the limit, says why,
    // sends nothing, and all the while the window's event loop runs and the progress box shows.
    void aSilentServerIsGivenUpAtTheLimit()
    {
        ServerMuto server;
        const LimiteServerProvvisorio limite(std::chrono::milliseconds(1000));
        clicca(f->Command1());
        int battiti = 0;
        bool boxVisto = false;
        QTimer battito;
        QObject::connect(&battito, &QTimer::timeout, [&] {
            ++battiti;
            boxVisto |= qobject_cast<QProgressDialog*>(QApplication::activeModalWidget()) != nullptr;
        });
        battito.start(20);
        QElapsedTimer durata;
        durata.start();

        clicca(f->cmdStampa());

        QVERIFY(durata.elapsed() < 8000);
        QVERIFY2(battiti >= 25, qPrintable(QString::number(battiti)));
        QVERIFY(boxVisto);
        QCOMPARE(messaggi.testi, QStringList{MessaggioProblemaStampa});
        QVERIFY2(messaggi.cause.at(0).contains(QStringLiteral("non ha risposto entro 1 secondo")),
                 qPrintable(messaggi.cause.at(0)));
        QVERIFY(messaggi.cause.at(0).contains(QStringLiteral("Ctrl+P")));
    }

    void annullaStopsTheWaitAndSaysNothing()
    {
        ServerMuto server;
        clicca(f->Command1());
        QElapsedTimer durata;
        durata.start();
        QString testoBox;
        conLaFinestraModale([&] { clicca(f->cmdStampa()); },
                            [&](QWidget* d) {
                                auto* box = qobject_cast<QProgressDialog*>(d);
                                if (!box)
                                    return false;
                                testoBox = box->labelText();
                                box->findChild<QPushButton*>()->click();
                                return true;
                            });
        QVERIFY(durata.elapsed() < 8000);
        QCOMPARE(testoBox, QString::fromUtf8(TestoAttesaStampa));
        QCOMPARE(messaggi.testi, QStringList());
    }
};

RESTOLINO_TEST_MAIN(TestStampaServerMuto)
#include "test_stampa_server_muto.moc"
