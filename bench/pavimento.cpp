// SPDX-License-Identifier: GPL-3.0-or-later
// The floor the start-up benchmark measures Restolino against: a bare Qt Widgets program with one
// window of the worksheet window's size holding 20 labels, and nothing else.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget finestra;
    finestra.resize(808, 573);
    for (int i = 0; i < 20; ++i) {
        auto* etichetta = new QLabel(QStringLiteral("Etichetta %1").arg(i), &finestra);
        etichetta->setGeometry(16 + (i % 4) * 196, 16 + (i / 4) * 100, 180, 20);
    }
    finestra.show();
    return app.exec();
}
