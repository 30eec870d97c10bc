// SPDX-License-Identifier: GPL-3.0-or-later
// The guard of the window tests (guardia.h): a program whose test functions leave modal windows open
// that nothing answers ends anyway, each such function failed with the window and what it says, and
// run to its end; a window that test code handles is left alone; the next function runs as ever.

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

class TestGuardia : public QObject {
    Q_OBJECT

    QString m_uscita;
    int m_stato = -1;

    // What the test log says of one function: its result line and the message under it.
    QString esitoDi(const QString& funzione) const
    {
        const QRegularExpression esito(
            QStringLiteral("^(PASS   |FAIL!  ): GuardiaBloccata::%1\\(\\).*?(?=\n   Loc:|\n[A-Z!]{4,5} *:|\\z)")
                .arg(funzione),
            QRegularExpression::MultilineOption | QRegularExpression::DotMatchesEverythingOption);
        return esito.match(m_uscita).captured(0);
    }

private slots:
    void initTestCase()
    {
        QProcess bloccata;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("RESTOLINO_LIMITE_MODALE"), QStringLiteral("1"));
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        bloccata.setProcessEnvironment(ambiente);
        bloccata.setProcessChannelMode(QProcess::MergedChannels);
        bloccata.start(QStringLiteral(RESTOLINO_GUARDIA_BLOCCATA), QStringList());
        QVERIFY2(bloccata.waitForFinished(120000), "the guard let the program hang");
        QCOMPARE(bloccata.exitStatus(), QProcess::NormalExit);
        m_uscita = QString::fromUtf8(bloccata.readAll());
        m_stato = bloccata.exitCode();
    }

    void eachFunctionEndsWithItsResult_data()
    {
        QTest::addColumn<QString>("funzione");
        QTest::addColumn<QString>("esito");
        QTest::addColumn<QStringList>("detto");
        QTest::newRow("a box nobody answers")
            << "aBoxNobodyAnswers" << "FAIL!"
            << QStringList{"left open for 1 s", "QMessageBox, title \"Salva la scheda in PDF\"",
                           "text \"scheda.pdf esiste già.\nVuoi sostituirlo?\""};
        QTest::newRow("a file dialog nobody accepts")
            << "aFileDialogNobodyAccepts" << "FAIL!"
            << QStringList{"QFileDialog", "title \"Salva la scheda in PDF\": folder \"/", "chosen /",
                           "/2-scheda.pdf, in the folder: 1-scheda.pdf"};
        QTest::newRow("a window the test handles") << "aWindowTheTestHandles" << "PASS" << QStringList();
        QTest::newRow("the next function") << "theNextFunctionRunsAsEver" << "PASS" << QStringList();
    }

    void eachFunctionEndsWithItsResult()
    {
        QFETCH(QString, funzione);
        QFETCH(QString, esito);
        QFETCH(QStringList, detto);
        const QString e = esitoDi(funzione);
        QVERIFY2(e.startsWith(esito), qPrintable(m_uscita));
        for (const QString& parte : detto)
            QVERIFY2(e.contains(parte), qPrintable(e));
        QVERIFY2(m_uscita.contains(QStringLiteral("end of ") + funzione), qPrintable(m_uscita));
    }

    // Once a function has left a window open past the limit, the next one it opens is closed at once.
    void aStuckFunctionsNextWindowIsClosedAtOnce()
    {
        QVERIFY2(m_uscita.contains(QStringLiteral("guard: closed, as nothing handles it: QMessageBox, title "
                                                  "\"Restolino\": text \"Di nuovo\"")),
                 qPrintable(m_uscita));
        QCOMPARE(m_stato, 2);
    }
};

QTEST_GUILESS_MAIN(TestGuardia)

#include "test_guardia.moc"
