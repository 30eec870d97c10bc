#pragma once

// The printer operations the printed worksheet needs. Positions are twips from the top-left corner of
// the printable area; a text's position is its top-left corner. Every operation that fails throws
// ErroreRuntime. The default printer, a PDF file and a recording fake for tests implement it, and one
// routine (StampaScheda) draws the page on any of them.

#include <string>

namespace restolino {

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
    // Finishes the page and hands the job to the printer.
    virtual void chiudiLavoro() = 0;
    // Drops a job that has begun, so nothing half-drawn reaches the printer. Never throws.
    virtual void annullaLavoro() noexcept = 0;
};

} // namespace restolino
