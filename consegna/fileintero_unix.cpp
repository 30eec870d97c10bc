// SPDX-License-Identifier: GPL-3.0-or-later
// Linux and the other Unix systems' side of fileintero.h; Windows' is fileintero_windows.cpp.

#include "fileintero.h"

#include "pagina.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace restolino {

namespace {

// What a name that is there but is no regular file is, for the message.
std::string nonFileNormale(mode_t modo)
{
    if (S_ISDIR(modo))
        return "è una cartella";
    if (S_ISFIFO(modo))
        return "non è un file ma una pipe con nome (FIFO)";
    if (S_ISCHR(modo) || S_ISBLK(modo))
        return "non è un file ma un dispositivo";
    if (S_ISSOCK(modo))
        return "non è un file ma un socket";
    return "non è un file normale";
}

// Removes the file beside the target on every way out but the rename.
class FileAccanto {
public:
    explicit FileAccanto(QByteArray percorso, int fd) : m_percorso(std::move(percorso)), m_fd(fd) {}
    FileAccanto(const FileAccanto&) = delete;
    FileAccanto& operator=(const FileAccanto&) = delete;
    ~FileAccanto()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_percorso.isEmpty())
            ::unlink(m_percorso.constData());
    }
    int fd() const { return m_fd; }
    const QByteArray& percorso() const { return m_percorso; }
    // Closes it; the error of close, 0 if none.
    int chiudi()
    {
        const int esito = ::close(m_fd);
        m_fd = -1;
        return esito == 0 ? 0 : errno;
    }
    void rinominato() { m_percorso.clear(); }

private:
    QByteArray m_percorso;
    int m_fd;
};

} // namespace

// Unix: plain system calls, so that every failure is seen with its cause: the whole file is written
// with its own descriptor beside the target, synced, closed and renamed over it. A symbolic link is
// followed, so that the link stays and the file it names is replaced.
void salvaFileIntero(const QString& percorso, const QByteArray& dati)
{
    const std::string nome = percorso.toStdString();
    QByteArray bersaglio = QFile::encodeName(percorso);
    struct stat stato {};
    const bool esiste = ::stat(bersaglio.constData(), &stato) == 0;
    if (!esiste && errno != ENOENT)
        fileNonScritto(nome, causaDiSistema(errno));
    if (esiste) {
        if (!S_ISREG(stato.st_mode))
            fileNonScritto(nome, nonFileNormale(stato.st_mode));
        if ((stato.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            fileNonScritto(nome, "il file è di sola lettura");
        char vero[PATH_MAX];
        if (::realpath(bersaglio.constData(), vero) == nullptr)
            fileNonScritto(nome, causaDiSistema(errno));
        bersaglio = vero;
    }
    const QByteArray cartella = QFile::encodeName(QFileInfo(QFile::decodeName(bersaglio)).absolutePath());
    struct stat statoCartella {};
    if (::stat(cartella.constData(), &statoCartella) != 0) {
        if (errno == ENOENT)
            fileNonScritto(nome, "la cartella non esiste");
        fileNonScritto(nome, causaDiSistema(errno));
    }
    if (!S_ISDIR(statoCartella.st_mode))
        fileNonScritto(nome, "una parte del percorso non è una cartella");

    // A short name of its own beside the target, so that a long target name still has room.
    int fd = -1;
    QByteArray accanto;
    for (int prova = 0; prova < 100 && fd < 0; ++prova) {
        accanto = cartella + "/.restolino-" +
                  QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".tmp";
        fd = ::open(accanto.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            fileNonScritto(nome, causaDiSistema(errno));
    }
    if (fd < 0)
        fileNonScritto(nome, causaDiSistema(EEXIST));
    FileAccanto file(accanto, fd);
    if (esiste) {
        // The file that replaces it keeps its owner, if this is root, and its mode.
        if (::geteuid() == 0 && (stato.st_uid != ::geteuid() || stato.st_gid != ::getegid()))
            (void)::fchown(fd, stato.st_uid, stato.st_gid);
        if (::fchmod(fd, stato.st_mode & 07777) != 0)
            fileNonScritto(nome, causaDiSistema(errno));
    }
    const char* dove = dati.constData();
    auto resto = static_cast<std::size_t>(dati.size());
    while (resto > 0) {
        const ssize_t scritti = ::write(fd, dove, resto);
        if (scritti < 0) {
            if (errno == EINTR)
                continue;
            fileNonScritto(nome, causaDiSistema(errno));
        }
        dove += scritti;
        resto -= static_cast<std::size_t>(scritti);
    }
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        fileNonScritto(nome, causaDiSistema(errno));
    if (const int errore = file.chiudi())
        fileNonScritto(nome, causaDiSistema(errore));
    if (::rename(accanto.constData(), bersaglio.constData()) != 0)
        fileNonScritto(nome, causaDiSistema(errno));
    file.rinominato();
}

} // namespace restolino
