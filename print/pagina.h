// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The printer operations the printed worksheet needs. Positions are twips from the top-left corner of
// the printable area; a text's position is its top-left corner. Every operation that fails throws
// ErroreRuntime. The default printer, a queue or a file chosen in the print dialog, a PDF file, the
// print preview and a recording fake for tests implement it, and the page routines draw on any of
// them.

#include "errore.h"

#include <optional>
#include <string>

namespace restolino {

// The printable area of a page's paper, in twips.
struct AreaPagina {
    double larghezza;
    double altezza;
};

// A line's ink: black for the lines of a division, light grey for the squares behind it.
enum class Tratto { Nero, Grigio };

class Pagina {
public:
    virtual ~Pagina() = default;

    virtual int numeroFont() = 0;
    // Font names in the printer's own order, index counted from 0. Texts are UTF-8.
    virtual std::string nomeFont(int indice) = 0;
    virtual void impostaNomeFont(const std::string& nome) = 0;
    virtual void impostaDimensioneFont(double punti) = 0;
    virtual void impostaX(double twips) = 0;
    virtual void impostaY(double twips) = 0;
    // Draws one text (possibly empty) at the current position.
    virtual void stampa(const std::string& testo) = 0;
    // Draws a straight line between two points, in twips.
    virtual void traccia(double x1, double y1, double x2, double y2, Tratto tratto) = 0;
    // The printable area of the paper the job goes on, when the page knows it; the page routines lay
    // a page out for it, and for the A4 of a PDF file without it.
    virtual std::optional<AreaPagina> area() const { return std::nullopt; }
    // Ends the page and starts the next one of the same job.
    virtual void nuovaPagina() = 0;
    // Finishes the job and hands it to the printer, whole or not at all.
    virtual void chiudiLavoro() = 0;
    // Drops a job that has begun, so nothing half-drawn reaches the printer. Never throws.
    virtual void annullaLavoro() noexcept = 0;
};

// A printing failure that says why, in words for the person at the computer.
class ErroreStampa : public ErroreRuntime {
public:
    enum class Tipo {
        Guasto,         // no printer, no server, a refused or broken job
        File,           // a file or standard output that could not be written; the cause names it
        FontSenzaCifre, // the face the page would be drawn with cannot draw all its characters
        Annullato,      // the person stopped it
    };

    ErroreStampa(Tipo tipo, const std::string& causa)
        : ErroreRuntime(CodiceErrore::ErroreStampante, "Errore della stampante: " + causa), m_tipo(tipo),
          m_causa(causa)
    {
    }

    Tipo tipo() const { return m_tipo; }
    const std::string& causa() const { return m_causa; }

private:
    Tipo m_tipo;
    std::string m_causa;
};

} // namespace restolino
