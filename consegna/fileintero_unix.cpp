// SPDX-License-Identifier: GPL-3.0-or-later
// Linux and the other Unix systems' side of fileintero.h; Windows' is fileintero_windows.cpp.

#include "fileintero.h"

#include "pagina.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRandomGenerator>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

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

// Where the file goes: the target itself, or the regular file a symbolic link names, and its folder;
// the target as it is, when there is one. Tells why it cannot be written there.
struct Bersaglio {
    QByteArray percorso;
    QByteArray cartella;
    bool esiste = false;
    struct stat stato {};
};

// The path a chain of symbolic links ends at, whether or not anything is there yet: a link that names
// no file yet (dangling) is written through, as the shell's ">" does, and stays a link.
QByteArray doveFinisce(const std::string& nome, QByteArray percorso)
{
    for (int salti = 0; salti < 40; ++salti) {
        struct stat stato {};
        if (::lstat(percorso.constData(), &stato) != 0 || !S_ISLNK(stato.st_mode))
            return percorso;
        QByteArray meta(static_cast<qsizetype>(PATH_MAX), '\0');
        const ssize_t letti =
            ::readlink(percorso.constData(), meta.data(), static_cast<std::size_t>(meta.size()));
        if (letti < 0)
            fileNonScritto(nome, causaDiSistema(errno));
        meta.truncate(letti);
        if (!meta.startsWith('/')) {
            const qsizetype barra = percorso.lastIndexOf('/');
            meta.prepend(barra < 0 ? QByteArray() : percorso.left(barra + 1));
        }
        percorso = meta;
    }
    fileNonScritto(nome, causaDiSistema(ELOOP));
}

Bersaglio bersaglioDi(const std::string& nome, const QString& percorso)
{
    Bersaglio b;
    b.percorso = doveFinisce(nome, QFile::encodeName(percorso));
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

// A file beside its target as the handler of the signals that end the process sees it: the path to
// remove, and the line that says the target was not written.
struct Interrotto {
    QByteArray percorso;
    QByteArray riga;
};

// The files beside their targets now open, for that handler: it removes them, says so, and ends the
// process as the signal would have. A slot holds a file while it is open; the handler reads only those
// slots and calls only unlink, write, sigaction and raise.
constexpr int postiAccanto = 8;
std::atomic<const Interrotto*> g_accanto[postiAccanto];
constexpr int segnaliDiFine[] = {SIGTERM, SIGINT, SIGHUP};
struct sigaction g_azionePrima[std::size(segnaliDiFine)];

extern "C" void togliAccantoEFinisci(int segnale)
{
    for (std::atomic<const Interrotto*>& posto : g_accanto) {
        if (const Interrotto* file = posto.exchange(nullptr)) {
            ::unlink(file->percorso.constData());
            (void)!::write(STDERR_FILENO, file->riga.constData(),
                           static_cast<std::size_t>(file->riga.size()));
        }
    }
    for (std::size_t n = 0; n < std::size(segnaliDiFine); ++n) {
        if (segnaliDiFine[n] == segnale)
            ::sigaction(segnale, &g_azionePrima[n], nullptr);
    }
    ::raise(segnale);
}

// Installed once, at the first file beside a target; a signal that the process was told to ignore (as
// nohup does with SIGHUP) stays ignored.
void sorvegliaSegnali()
{
    static std::once_flag una;
    std::call_once(una, [] {
        for (std::size_t n = 0; n < std::size(segnaliDiFine); ++n) {
            if (::sigaction(segnaliDiFine[n], nullptr, &g_azionePrima[n]) != 0 ||
                g_azionePrima[n].sa_handler == SIG_IGN)
                continue;
            struct sigaction azione {};
            azione.sa_handler = togliAccantoEFinisci;
            // While one of them is handled the others wait, so that none finds the files half removed.
            sigemptyset(&azione.sa_mask);
            for (const int altro : segnaliDiFine)
                sigaddset(&azione.sa_mask, altro);
            ::sigaction(segnaliDiFine[n], &azione, nullptr);
        }
    });
}

} // namespace

// The file beside the target, of a short name of its own so that a long target name still has room;
// removed on every way out but the rename.
class FileIntero::AccantoDelSistema final : public FileIntero::Accanto {
public:
    AccantoDelSistema(std::string nome, Bersaglio bersaglio)
        : m_nome(std::move(nome)), m_bersaglio(std::move(bersaglio))
    {
        sorvegliaSegnali();
        m_interrotto.riga = QByteArray("restolino: impossibile scrivere ") + m_nome.c_str() +
                            ": il programma è stato interrotto prima della fine\n";
        for (int prova = 0; prova < 100 && m_fd < 0; ++prova) {
            m_interrotto.percorso = m_bersaglio.cartella + "/.restolino-" +
                                    QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".tmp";
            registra();
            m_fd = ::open(m_interrotto.percorso.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (m_fd < 0) {
                const int errore = errno;
                cancella();
                if (errore != EEXIST)
                    fileNonScritto(m_nome, causaDiSistema(errore));
            }
        }
        if (m_fd < 0)
            fileNonScritto(m_nome, causaDiSistema(EEXIST));
        try {
            tieniProprietario();
        } catch (...) {
            togli();
            throw;
        }
    }
    AccantoDelSistema(const AccantoDelSistema&) = delete;
    AccantoDelSistema& operator=(const AccantoDelSistema&) = delete;
    ~AccantoDelSistema() override
    {
        if (!m_rinominato)
            togli();
    }

    void scrivi(const char* dove, std::size_t resto) override
    {
        while (resto > 0) {
            const ssize_t scritti = ::write(m_fd, dove, resto);
            if (scritti < 0) {
                if (errno == EINTR)
                    continue;
                fileNonScritto(m_nome, causaDiSistema(errno));
            }
            dove += scritti;
            resto -= static_cast<std::size_t>(scritti);
        }
    }

    // Synced, closed and renamed over the target.
    void conferma() override
    {
        if (::fsync(m_fd) != 0 && errno != EINVAL && errno != EROFS)
            fileNonScritto(m_nome, causaDiSistema(errno));
        const int esito = ::close(m_fd);
        m_fd = -1;
        if (esito != 0)
            fileNonScritto(m_nome, causaDiSistema(errno));
        if (::rename(m_interrotto.percorso.constData(), m_bersaglio.percorso.constData()) != 0)
            fileNonScritto(m_nome, causaDiSistema(errno));
        m_rinominato = true;
        cancella();
    }

private:
    // Closed and removed.
    void togli()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
        ::unlink(m_interrotto.percorso.constData());
        cancella();
    }
    // The target's owner, if this is root, and its mode.
    void tieniProprietario()
    {
        const Bersaglio& b = m_bersaglio;
        if (!b.esiste)
            return;
        if (::geteuid() == 0 && (b.stato.st_uid != ::geteuid() || b.stato.st_gid != ::getegid()))
            (void)::fchown(m_fd, b.stato.st_uid, b.stato.st_gid);
        if (::fchmod(m_fd, b.stato.st_mode & 07777) != 0)
            fileNonScritto(m_nome, causaDiSistema(errno));
    }
    // The file in a free slot of g_accanto before it is made, so that no moment is left in
    // which a signal would leave it behind.
    void registra()
    {
        for (std::atomic<const Interrotto*>& posto : g_accanto) {
            const Interrotto* libero = nullptr;
            if (posto.compare_exchange_strong(libero, &m_interrotto)) {
                m_posto = &posto;
                return;
            }
        }
    }
    void cancella()
    {
        if (m_posto)
            m_posto->store(nullptr);
        m_posto = nullptr;
    }

    std::string m_nome;
    Bersaglio m_bersaglio;
    Interrotto m_interrotto;
    int m_fd = -1;
    bool m_rinominato = false;
    std::atomic<const Interrotto*>* m_posto = nullptr;
};

// Unix: plain system calls, so that every failure is seen with its cause: the whole file is written
// with its own descriptor beside the target, synced, closed and renamed over it. A symbolic link is
// followed, so that the link stays and the file it names is replaced.
std::unique_ptr<FileIntero::Accanto> FileIntero::apriAccanto(const QString& percorso)
{
    std::string nome = percorso.toStdString();
    Bersaglio bersaglio = bersaglioDi(nome, percorso);
    return std::make_unique<AccantoDelSistema>(std::move(nome), std::move(bersaglio));
}

} // namespace restolino
