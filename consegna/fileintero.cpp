// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileintero.h"

#include "pagina.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <cerrno>

namespace restolino {

namespace {

// A FileIntero as a device that only writes. A writer of Qt's writes in small pieces: they are
// gathered and handed on in large ones, the rest when the device is closed. The first failure is kept,
// and nothing is written after it.
class DispositivoIntero final : public QIODevice {
public:
    DispositivoIntero(FileIntero& file, std::exception_ptr& guasto) : m_file(file), m_guasto(guasto)
    {
        // Room for one full batch up front, so that small writes don't regrow the array.
        m_raccolti.reserve(quantiAllaVolta);
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    void close() override
    {
        // The held bytes go out before the base class closes. A second close() finds nothing left
        // to write.
        passa();
        QIODevice::close();
    }

protected:
    qint64 readData(char* /*dati*/, qint64 /*quanti*/) override { return -1; }
    // Takes the whole piece into memory and reports it as written, though it may not have reached
    // the file yet. With pieces of 100000 bytes the third brings the total to 300000, past the
    // 262144 limit, and all 300000 go out in one call. Once a failure is kept, every write returns
    // -1.
    qint64 writeData(const char* dati, qint64 quanti) override
    {
        m_raccolti.append(dati, quanti);
        if (m_raccolti.size() >= quantiAllaVolta)
            passa();
        return m_guasto ? -1 : quanti;
    }

private:
    static constexpr qsizetype quantiAllaVolta = 256 * 1024;

    void passa()
    {
        if (!m_guasto && !m_raccolti.isEmpty()) {
            // The exception is stored rather than let through Qt's writer, which sits between this
            // call and the caller; svuotaDispositivo() throws it again.
            try {
                m_file.scrivi(m_raccolti.constData(), static_cast<std::size_t>(m_raccolti.size()));
            } catch (...) {
                m_guasto = std::current_exception();
            }
        }
        // Emptied after a failure too, so a writer that ignores -1 does not pile up memory.
        m_raccolti.clear();
    }

    FileIntero& m_file;
    std::exception_ptr& m_guasto;
    QByteArray m_raccolti;
};

} // namespace

FileIntero::FileIntero(const QString& percorso) : m_accanto(apriAccanto(percorso)) {}

// Defined here, where QIODevice is a complete type; the header only declares it, and the
// unique_ptr has to delete one.
FileIntero::~FileIntero() = default;

// Goes straight to the file, ahead of anything the device still holds, so bytes written both ways
// can land out of order.
void FileIntero::scrivi(const char* dati, std::size_t quanti)
{
    m_accanto->scrivi(dati, quanti);
}

void FileIntero::conferma()
{
    // Must come first: if it throws, the rename is never reached and the target stays as it was.
    svuotaDispositivo();
    m_accanto->conferma();
}

QIODevice& FileIntero::dispositivo()
{
    if (!m_dispositivo)
        m_dispositivo = std::make_unique<DispositivoIntero>(*this, m_guasto);
    return *m_dispositivo;
}

void FileIntero::svuotaDispositivo()
{
    if (m_dispositivo)
        m_dispositivo->close();
    if (m_guasto)
        std::rethrow_exception(m_guasto);
}

void salvaFileIntero(const QString& percorso, const QByteArray& dati)
{
    // If either call below throws, the destructor drops the unfinished file.
    FileIntero file(percorso);
    file.scrivi(dati.constData(), static_cast<std::size_t>(dati.size()));
    file.conferma();
}

void fileNonScritto(const std::string& nome, const std::string& causa)
{
    throw ErroreStampa(ErroreStampa::Tipo::File, "impossibile scrivere " + nome + ": " + causa);
}

// With ENOSPC, fileNonScritto("a.pdf", …) reads "impossibile scrivere a.pdf: il disco è pieno".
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
        // The number is kept so that an unlisted error can still be looked up.
        return "errore di sistema " + std::to_string(numero);
    }
}

} // namespace restolino
