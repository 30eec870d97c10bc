#pragma once

// The pages that really print: the default printer, the printer or file chosen in the print dialog,
// a PDF file, and the print preview. They share the font list, the current font and position, and the
// recording of the job; they differ in the fonts they offer and in where the finished job goes.
//
// Nothing reaches a device before the whole job has been drawn: the texts are kept until chiudiLavoro,
// which checks that the chosen face can draw every character, lays the pages out (each shrunk only if
// it would not stay on the paper) and hands the job over whole. For a printer that means a PDF made in
// memory and checked, then sent to the print server as one job; for a file, a file written beside the
// target and renamed over it once complete. A job that fails or is dropped leaves nothing behind.

#include "coda.h"
#include "documento.h"
#include "pagina.h"

#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QPrinter;

namespace restolino {

class PaginaQt : public Pagina {
public:
    int numeroFont() override;
    std::string nomeFont(int indice) override;
    void impostaNomeFont(const std::string& nome) override;
    void impostaDimensioneFont(double punti) override;
    void impostaX(double twips) override;
    void impostaY(double twips) override;
    void stampa(const std::string& testo) override;
    void nuovaPagina() override;
    void chiudiLavoro() override;
    void annullaLavoro() noexcept override;

    const Documento& documento() const { return m_documento; }

protected:
    PaginaQt() = default;

    // The fonts the device offers, in its own order. Asked once, at the first numeroFont or nomeFont.
    virtual QStringList elencaFont() = 0;
    // Hands the finished job to the device, whole; throws ErroreStampa when it cannot.
    virtual void consegna(const Documento& documento) = 0;

private:
    enum class Stato { Aperto, Chiuso, Annullato };

    void verificaAperto() const;
    const QStringList& font();

    std::optional<QStringList> m_font;
    QString m_nomeFont;
    double m_punti = 12;
    double m_x = 0;
    double m_y = 0;
    Documento m_documento{PaginaDiTesti{}};
    Stato m_stato = Stato::Aperto;
};

// A printer: the default one unless named, on its default paper unless told another, with the origin
// at the top left of its printable area.
class PaginaStampante final : public PaginaQt {
public:
    // Throws ErroreStampa when there is no such printer (no print server, no queue, or no queue made
    // the default), before anything is drawn.
    explicit PaginaStampante(const QString& coda = {}, const std::optional<QPageSize>& carta = std::nullopt);

    QString coda() const { return m_coda.nome; }
    const QPageLayout& impaginazione() const { return m_coda.impaginazione; }

protected:
    // The resident fonts from the queue's PPD, then the installed families: a font the printer holds
    // and one the computer sends along both serve.
    QStringList elencaFont() override;
    void consegna(const Documento& documento) override;

private:
    Coda m_coda;
    std::optional<QPageSize> m_carta;
};

// A PDF file, on A4 with the printable area of the generic PDF printer queue (18 pt left and right,
// 36 pt top and bottom) unless told another paper, so that a file and a printout on that queue put
// every text at the same place on the sheet. The file is written only when the job is closed, and an
// existing file is replaced only by a complete one.
class PaginaPdf final : public PaginaQt {
public:
    explicit PaginaPdf(const QString& percorso,
                       const QPageLayout& impaginazione = PaginaPdf::impaginazione());

    static QPageLayout impaginazione();
    // The printable area of the generic PDF printer queue on another paper.
    static QPageLayout impaginazione(const QPageSize& carta);
    // The 14 faces that every PDF reader has. The file offers them first, as a PostScript or PDF
    // printer offers its resident fonts; Qt embeds whatever face fontconfig gives for the name
    // ("Courier" is Nimbus Mono PS with fonts-urw-base35), just as it does for the printer.
    static QStringList fontStandardPdf();

protected:
    // The standard faces, then the installed families.
    QStringList elencaFont() override;
    void consegna(const Documento& documento) override;

private:
    QString m_percorso;
    QPageLayout m_impaginazione;
};

// The printer as the print dialog leaves it: a queue, with the copies, sides, paper, page range and
// options chosen there, or a PDF file. The printer must outlive the page.
class PaginaDialogo final : public PaginaQt {
public:
    explicit PaginaDialogo(QPrinter& stampante);

protected:
    QStringList elencaFont() override;
    void consegna(const Documento& documento) override;

private:
    QPrinter& m_stampante;
    QStringList m_fontResidenti;
};

// The print preview's printer: the pages are drawn straight onto it. The printer must outlive the page.
class PaginaAnteprima final : public PaginaQt {
public:
    explicit PaginaAnteprima(QPrinter& stampante) : m_stampante(stampante) {}

protected:
    QStringList elencaFont() override;
    void consegna(const Documento& documento) override;

private:
    QPrinter& m_stampante;
};

// The real page: the default printer. Throws ErroreStampa when there is none.
std::unique_ptr<Pagina> apriStampantePredefinita();
std::unique_ptr<Pagina> apriFilePdf(const QString& percorso);

} // namespace restolino
