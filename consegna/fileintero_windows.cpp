// SPDX-License-Identifier: GPL-3.0-or-later
// Windows' side of fileintero.h; the other systems' is fileintero_unix.cpp.

#include "fileintero.h"

#include "pagina.h"

#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>

namespace restolino {

// Windows: Qt's save file, unbuffered so that every write reaches the system and its failure is
// seen here, not lost in a final flush that commit() would not report. The causes are the system's
// own words, in the system's language.
class FileIntero::AccantoDelSistema final : public FileIntero::Accanto {
public:
    explicit AccantoDelSistema(const QString& percorso) : m_nome(percorso.toStdString()), m_file(percorso)
    {
        const QFileInfo info(percorso);
        if (!info.absoluteDir().exists())
            fileNonScritto(m_nome, "la cartella non esiste");
        if (info.exists() && !info.isFile())
            fileNonScritto(m_nome,
                           (info.isDir() ? std::string("è una cartella") : std::string("non è un file")));
        if (info.exists() && !info.isWritable())
            fileNonScritto(m_nome, "il file è di sola lettura");
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            fileNonScritto(m_nome, m_file.errorString().toStdString());
    }

    void scrivi(const char* dati, std::size_t quanti) override
    {
        const auto attesi = static_cast<qint64>(quanti);
        if (m_file.write(dati, attesi) != attesi || !m_file.flush()) {
            const std::string causa = m_file.errorString().toStdString();
            m_file.cancelWriting();
            fileNonScritto(m_nome, "non per intero, " + causa);
        }
    }

    void conferma() override
    {
        if (!m_file.commit())
            fileNonScritto(m_nome, "non per intero, " + m_file.errorString().toStdString());
    }

private:
    std::string m_nome;
    QSaveFile m_file;
};

// A save file not committed is removed by its own destructor.
std::unique_ptr<FileIntero::Accanto> FileIntero::apriAccanto(const QString& percorso)
{
    return std::make_unique<AccantoDelSistema>(percorso);
}

} // namespace restolino
