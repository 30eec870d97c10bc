// SPDX-License-Identifier: GPL-3.0-or-later
// Windows' side of fileintero.h; the other systems' is fileintero_unix.cpp.

#include "fileintero.h"

#include "pagina.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace restolino {

// Windows: Qt's save file, unbuffered so that every write reaches the system and its failure is
// seen here, not lost in a final flush that commit() would not report. The causes are the system's
// own words, in the system's language.
void salvaFileIntero(const QString& percorso, const QByteArray& dati)
{
    const std::string nome = percorso.toStdString();
    const QFileInfo info(percorso);
    if (!info.absoluteDir().exists())
        fileNonScritto(nome, "la cartella non esiste");
    if (info.exists() && !info.isFile())
        fileNonScritto(nome, (info.isDir() ? std::string("è una cartella") : std::string("non è un file")));
    if (info.exists() && !info.isWritable())
        fileNonScritto(nome, "il file è di sola lettura");
    QSaveFile file(percorso);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fileNonScritto(nome, file.errorString().toStdString());
    if (file.write(dati) != dati.size() || !file.flush()) {
        const std::string causa = file.errorString().toStdString();
        file.cancelWriting();
        fileNonScritto(nome, "non per intero, " + causa);
    }
    if (!file.commit())
        fileNonScritto(nome, "non per intero, " + file.errorString().toStdString());
}

} // namespace restolino
