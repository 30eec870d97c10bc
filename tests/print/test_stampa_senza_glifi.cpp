// SPDX-License-Identifier: GPL-3.0-or-later
// A computer whose fontconfig knows no font at all: the PDF page still lists "Courier" among the
// standard faces, so the font check passes, but the face Qt would draw it with has no digits. The page
// must say so with the Courier message and write nothing, instead of a page of empty boxes. Run with
// FONTCONFIG_FILE pointing to a configuration with no font folders (see CMakeLists.txt).

#include "paginaattesa.h"
#include "paginaqt.h"
#include "stampa.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace restolino;

class TestStampaSenzaGlifi : public QObject {
    Q_OBJECT

private slots:
    void unFontSenzaCifreNonStampa()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("FONTCONFIG_FILE"), "run through ctest, with no fonts");
        QTemporaryDir cartella;
        const QString pdf = cartella.filePath(QStringLiteral("scheda.pdf"));
        QStringList avvisi;
        QStringList cause;

        StampaScheda(
            schedaDisegnata(2, 9), [&] { return apriFilePdf(pdf); }, raccogliAvvisi(avvisi, &cause));

        QCOMPARE(avvisi, QStringList{MessaggioFontMancante});
        QVERIFY2(cause.at(0).contains(QStringLiteral("non sa disegnare")), qPrintable(cause.at(0)));
        QVERIFY(!QFile::exists(pdf));
    }
};

QTEST_MAIN(TestStampaSenzaGlifi)
#include "test_stampa_senza_glifi.moc"
