// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <exception>
#include <memory>
#include <string>

class QByteArray;
class QIODevice;
class QString;

namespace restolino {

// A file written whole or not at all, in pieces as they come: they go into a new file beside the
// target, and only conferma() puts that file in the target's place, keeping an existing file's mode.
// Until then the target is as it was. A file dropped before conferma(), or a process ended meanwhile
// by SIGTERM, SIGINT or SIGHUP, leaves nothing beside it.
//
// Throws ErroreStampa of kind File, its cause naming the file in words for the person, when it
// cannot: a missing folder, no permission, a full disk, a name too long, or a name that is not a
// regular file (a folder, a device, a FIFO), which is refused rather than replaced by one; a file that
// nobody may write is refused too. The target is checked and the file beside it made at construction.
class FileIntero {
public:
    explicit FileIntero(const QString& percorso);
    ~FileIntero();
    FileIntero(const FileIntero&) = delete;
    FileIntero& operator=(const FileIntero&) = delete;

    void scrivi(const char* dati, std::size_t quanti);
    // Puts the whole file in the target's place; nothing can be written after.
    void conferma();
    // The file as a device for a writer of Qt's, which cannot tell why a write failed: the first
    // failure is kept and thrown by conferma(), and what is written through it reaches the file in
    // large pieces, the last at conferma().
    QIODevice& dispositivo();

private:
    // The file beside the target, which each system makes in its own terms (AccantoDelSistema, in
    // fileintero_unix.cpp or fileintero_windows.cpp): removed when dropped unless confirmed.
    class Accanto {
    public:
        virtual ~Accanto() = default;
        virtual void scrivi(const char* dati, std::size_t quanti) = 0;
        // Puts it in the target's place.
        virtual void conferma() = 0;
    };
    class AccantoDelSistema;
    // Checks the target and makes the file beside it.
    static std::unique_ptr<Accanto> apriAccanto(const QString& percorso);

    // Writes out what dispositivo() still holds, closing it, and throws the failure kept from a write
    // through it, if any.
    void svuotaDispositivo();

    std::unique_ptr<Accanto> m_accanto;
    std::unique_ptr<QIODevice> m_dispositivo;
    std::exception_ptr m_guasto;
};

// The whole of `dati` written as FileIntero writes.
void salvaFileIntero(const QString& percorso, const QByteArray& dati);

// Throws ErroreStampa of kind File: "impossibile scrivere NOME: CAUSA".
[[noreturn]] void fileNonScritto(const std::string& nome, const std::string& causa);

// The cause of a failed system call (an errno value), in Italian, as a message continues after
// "impossibile scrivere …: ". The disk is blamed only when it is full.
std::string causaDiSistema(int numero);

} // namespace restolino
