#include "fileintero.h"

#include "pagina.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_WIN
#include <QSaveFile>
#else
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#endif

namespace restolino {

namespace {

[[noreturn]] void nonScritto(const std::string& causa)
{
    throw ErroreStampa(ErroreStampa::Tipo::File, causa);
}

[[noreturn]] void nonScritto(const std::string& nome, int numero)
{
    nonScritto("impossibile scrivere " + nome + ": " + causaDiSistema(numero));
}

} // namespace

std::string causaDiSistema(int numero)
{
    switch (numero) {
    case ENOSPC:
        return "il disco è pieno";
#ifdef EDQUOT
    case EDQUOT:
        return "lo spazio concesso su questo disco è esaurito";
#endif
    case EACCES:
    case EPERM:
        return "permesso negato";
    case EROFS:
        return "il disco è di sola lettura";
    case ENAMETOOLONG:
        return "il nome è troppo lungo";
    case ENOENT:
        return "la cartella non esiste";
    case ENOTDIR:
        return "una parte del percorso non è una cartella";
    case EISDIR:
        return "è una cartella";
#ifdef ELOOP
    case ELOOP:
        return "il percorso gira in tondo tra collegamenti simbolici";
#endif
    case EIO:
        return "errore di lettura o scrittura sul dispositivo";
    case EPIPE:
        return "chi leggeva ha chiuso la pipe prima della fine";
    case EMFILE:
    case ENFILE:
        return "troppi file aperti";
    case EFBIG:
        return "il file sarebbe troppo grande";
    case ENOMEM:
        return "memoria esaurita";
    case EBADF:
        return "non è aperta";
    case ENXIO:
    case ENODEV:
        return "il dispositivo non c'è";
    case EXDEV:
        return "la cartella è su un altro disco";
#ifdef EBUSY
    case EBUSY:
        return "il file è in uso";
#endif
    default:
        return "errore di sistema " + std::to_string(numero);
    }
}

#ifdef Q_OS_WIN

// Windows: Qt's save file, unbuffered so that every write reaches the system and its failure is
// seen here, not lost in a final flush that commit() would not report. The causes are the system's
// own words, in the system's language.
void salvaFileIntero(const QString& percorso, const QByteArray& dati)
{
    const std::string nome = percorso.toStdString();
    const QFileInfo info(percorso);
    if (!info.absoluteDir().exists())
        nonScritto("impossibile scrivere " + nome + ": la cartella non esiste");
    if (info.exists() && !info.isFile())
        nonScritto("impossibile scrivere " + nome + ": " +
                   (info.isDir() ? std::string("è una cartella") : std::string("non è un file")));
    if (info.exists() && !info.isWritable())
        nonScritto("impossibile scrivere " + nome + ": il file è di sola lettura");
    QSaveFile file(percorso);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        nonScritto("impossibile scrivere " + nome + ": " + file.errorString().toStdString());
    if (file.write(dati) != dati.size() || !file.flush()) {
        const std::string causa = file.errorString().toStdString();
        file.cancelWriting();
        nonScritto("impossibile scrivere " + nome + " per intero: " + causa);
    }
    if (!file.commit())
        nonScritto("impossibile scrivere " + nome + " per intero: " + file.errorString().toStdString());
}

#else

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
        nonScritto(nome, errno);
    if (esiste) {
        if (!S_ISREG(stato.st_mode))
            nonScritto("impossibile scrivere " + nome + ": " + nonFileNormale(stato.st_mode));
        if ((stato.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            nonScritto("impossibile scrivere " + nome + ": il file è di sola lettura");
        char vero[PATH_MAX];
        if (::realpath(bersaglio.constData(), vero) == nullptr)
            nonScritto(nome, errno);
        bersaglio = vero;
    }
    const QByteArray cartella = QFile::encodeName(QFileInfo(QFile::decodeName(bersaglio)).absolutePath());
    struct stat statoCartella {};
    if (::stat(cartella.constData(), &statoCartella) != 0) {
        if (errno == ENOENT)
            nonScritto("impossibile scrivere " + nome + ": la cartella non esiste");
        nonScritto(nome, errno);
    }
    if (!S_ISDIR(statoCartella.st_mode))
        nonScritto("impossibile scrivere " + nome + ": una parte del percorso non è una cartella");

    // A short name of its own beside the target, so that a long target name still has room.
    int fd = -1;
    QByteArray accanto;
    for (int prova = 0; prova < 100 && fd < 0; ++prova) {
        accanto = cartella + "/.restolino-" +
                  QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".tmp";
        fd = ::open(accanto.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            nonScritto(nome, errno);
    }
    if (fd < 0)
        nonScritto(nome, EEXIST);
    FileAccanto file(accanto, fd);
    if (esiste) {
        // The file that replaces it keeps its owner, if this is root, and its mode.
        if (::geteuid() == 0 && (stato.st_uid != ::geteuid() || stato.st_gid != ::getegid()))
            (void)::fchown(fd, stato.st_uid, stato.st_gid);
        if (::fchmod(fd, stato.st_mode & 07777) != 0)
            nonScritto(nome, errno);
    }
    const char* dove = dati.constData();
    auto resto = static_cast<std::size_t>(dati.size());
    while (resto > 0) {
        const ssize_t scritti = ::write(fd, dove, resto);
        if (scritti < 0) {
            if (errno == EINTR)
                continue;
            nonScritto(nome, errno);
        }
        dove += scritti;
        resto -= static_cast<std::size_t>(scritti);
    }
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        nonScritto(nome, errno);
    if (const int errore = file.chiudi())
        nonScritto(nome, errore);
    if (::rename(accanto.constData(), bersaglio.constData()) != 0)
        nonScritto(nome, errno);
    file.rinominato();
}

#endif

} // namespace restolino
