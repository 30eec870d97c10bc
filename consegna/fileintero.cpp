// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileintero.h"

#include "guasto.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace restolino {

void salvaFileIntero(const QString& percorso, const QByteArray& dati)
{
    const std::string nome = percorso.toStdString();
    const QFileInfo info(percorso);
    if (!info.absoluteDir().exists())
        guasto("la cartella di " + nome + " non esiste");
    if (info.isDir())
        guasto(nome + " è una cartella");
    QSaveFile file(percorso);
    if (!file.open(QIODevice::WriteOnly))
        guasto("impossibile scrivere " + nome + " (" + file.errorString().toStdString() + ")");
    if (file.write(dati) != dati.size() || !file.commit())
        guasto("impossibile scrivere " + nome + " per intero (" + file.errorString().toStdString() +
               "): il disco potrebbe essere pieno");
}

} // namespace restolino
