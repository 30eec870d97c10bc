// SPDX-License-Identifier: GPL-3.0-or-later
// Not a test of its own: the program that test_guardia runs, whose test functions leave modal windows
// open that nothing answers, as a broken test would. Each prints a line when it reaches its end.

#include "guardia.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>

using namespace restolino::prova;

class GuardiaBloccata : public QObject {
    Q_OBJECT

    static void fine() { std::printf("end of %s\n", QTest::currentTestFunction()); }

private slots:
    // The box a file dialog asks when the file is there already, with no one to answer it; then a
    // second box in the same function, which the guard closes at once.
    void aBoxNobodyAnswers()
    {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Salva la scheda in PDF"),
                        QStringLiteral("scheda.pdf esiste già.\nVuoi sostituirlo?"),
                        QMessageBox::Yes | QMessageBox::No);
        box.exec();
        QMessageBox ancora(QMessageBox::Warning, QStringLiteral("Restolino"), QStringLiteral("Di nuovo"),
                           QMessageBox::Ok);
        ancora.exec();
        fine();
    }

    void aFileDialogNobodyAccepts()
    {
        QTemporaryDir cartella;
        QFile(cartella.filePath(QStringLiteral("1-scheda.pdf"))).open(QIODevice::WriteOnly);
        QFileDialog file(nullptr, QStringLiteral("Salva la scheda in PDF"), cartella.path());
        file.setAcceptMode(QFileDialog::AcceptSave);
        file.selectFile(QStringLiteral("2-scheda.pdf"));
        file.exec();
        fine();
    }

    // A window that test code is handling stays open past the limit: nothing fails.
    void aWindowTheTestHandles()
    {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Restolino"), QStringLiteral("In cura"),
                        QMessageBox::Ok);
        QTimer::singleShot(0, &box, [&] {
            auto* cura = new FinestraInCura(&box);
            QTimer::singleShot(3 * limiteModaleMillisecondi(), &box, [&box, cura] {
                delete cura;
                box.accept();
            });
        });
        box.exec();
        fine();
    }

    void theNextFunctionRunsAsEver() { fine(); }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    GuardiaBloccata prova;
    return QTest::qExec(&prova, argc, argv);
}

#include "guardia_bloccata.moc"
