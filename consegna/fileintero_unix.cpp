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
#include <memory>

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

// Where the file goes: the target itself, or the regular file a symbolic link names, and its folder;
// the target as it is, when there is one. Tells why it cannot be written there.
struct Bersaglio {
    QByteArray percorso;
    QByteArray cartella;
    bool esiste = false;
    struct stat stato {};
};

Bersaglio bersaglioDi(const std::string& nome, const QString& percorso)
{
    Bersaglio b;
    b.percorso = QFile::encodeName(percorso);
    b.esiste = ::stat(b.percorso.constData(), &b.stato) == 0;
    if (!b.esiste && errno != ENOENT)
        fileNonScritto(nome, causaDiSistema(errno));
    if (b.esiste) {
        if (!S_ISREG(b.stato.st_mode))
            fileNonScritto(nome, nonFileNormale(b.stato.st_mode));
        if ((b.stato.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            fileNonScritto(nome, "il file è di sola lettura");
        char vero[PATH_MAX];
        if (::realpath(b.percorso.constData(), vero) == nullptr)
            fileNonScritto(nome, causaDiSistema(errno));
        b.percorso = vero;
    }
    b.cartella = QFile::encodeName(QFileInfo(QFile::decodeName(b.percorso)).absolutePath());
    struct stat statoCartella {};
    if (::stat(b.cartella.constData(), &statoCartella) != 0) {
        if (errno == ENOENT)
            fileNonScritto(nome, "la cartella non esiste");
        fileNonScritto(nome, causaDiSistema(errno));
    }
    if (!S_ISDIR(statoCartella.st_mode))
        fileNonScritto(nome, "una parte del percorso non è una cartella");
    return b;
}

// A new file of a short name of its own beside the target, so that a long target name still has
// room; it keeps the target's owner, if this is root, and its mode.
std::unique_ptr<FileAccanto> apriAccanto(const std::string& nome, const Bersaglio& b)
{
    int fd = -1;
    QByteArray accanto;
    for (int prova = 0; prova < 100 && fd < 0; ++prova) {
        accanto = b.cartella + "/.restolino-" +
                  QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".tmp";
        fd = ::open(accanto.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            fileNonScritto(nome, causaDiSistema(errno));
    }
    if (fd < 0)
        fileNonScritto(nome, causaDiSistema(EEXIST));
    auto file = std::make_unique<FileAccanto>(accanto, fd);
    if (b.esiste) {
        if (::geteuid() == 0 && (b.stato.st_uid != ::geteuid() || b.stato.st_gid != ::getegid()))
            (void)::fchown(fd, b.stato.st_uid, b.stato.st_gid);
        if (::fchmod(fd, b.stato.st_mode & 07777) != 0)
            fileNonScritto(nome, causaDiSistema(errno));
    }
    return file;
}

void scriviTutto(const std::string& nome, int fd, const QByteArray& dati)
{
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
}

} // namespace

// Unix: plain system calls, so that every failure is seen with its cause: the whole file is written
// with its own descriptor beside the target, synced, closed and renamed over it. A symbolic link is
// followed, so that the link stays and the file it names is replaced.
void salvaFileIntero(const QString& percorso, const QByteArray& dati)
{
    const std::string nome = percorso.toStdString();
    const Bersaglio bersaglio = bersaglioDi(nome, percorso);
    const std::unique_ptr<FileAccanto> file = apriAccanto(nome, bersaglio);
    scriviTutto(nome, file->fd(), dati);
    if (::fsync(file->fd()) != 0 && errno != EINVAL && errno != EROFS)
        fileNonScritto(nome, causaDiSistema(errno));
    if (const int errore = file->chiudi())
        fileNonScritto(nome, causaDiSistema(errore));
    if (::rename(file->percorso().constData(), bersaglio.percorso.constData()) != 0)
        fileNonScritto(nome, causaDiSistema(errno));
    file->rinominato();
}

} // namespace restolino
