// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileintero.h"

#include "pagina.h"

#include <cerrno>

namespace restolino {

// Always leaves by throwing. The cause goes after the colon as it stands, so causaDiSistema's
// phrases start in lower case and have no full stop: ENOSPC for scheda.pdf gives "impossibile
// scrivere scheda.pdf: il disco è pieno".
void fileNonScritto(const std::string& nome, const std::string& causa)
{
    throw ErroreStampa(ErroreStampa::Tipo::File, "impossibile scrivere " + nome + ": " + causa);
}

// Takes the error number as an argument instead of reading errno, which a later call may overwrite
// before the message is built.
std::string causaDiSistema(int numero)
{
    switch (numero) {
    case ENOSPC:
        return "il disco è pieno";
#ifdef EDQUOT
    // Guarded because not every platform defines this code; without the guard the switch would not
    // compile there.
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
    // Keeps the number in the text, so that a code with no phrase of its own can still be looked
    // up.
    default:
        return "errore di sistema " + std::to_string(numero);
    }
}

} // namespace restolino
