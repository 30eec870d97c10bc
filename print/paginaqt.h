#pragma once

// The pages that really draw, on Qt's paged devices: the default printer and a PDF file. They share
// the font list, the current font and position, and the drawing; they differ in the device, its
// resolution and the fonts it offers.
//
// The texts are kept until chiudiLavoro and drawn there in one go. Qt cannot take a page back once a
// painter has begun on a printer: QPrinter::abort() does nothing on the CUPS and PDF engines (it
// returns false), and ending the painter, which its destructor does too, always hands the job to
// CUPS. So nothing reaches the device before the page is complete, a run that stops at the font check
// sends no job, and annullaLavoro only has to drop the page.

#include "pagina.h"

#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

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
    void chiudiLavoro() override;
    void annullaLavoro() noexcept override;

protected:
    PaginaQt() = default;

    // The fonts the device offers, in its own order. Asked once, at the first numeroFont or nomeFont.
    virtual QStringList elencaFont() = 0;
    virtual QPagedPaintDevice& dispositivo() = 0;
    virtual int risoluzione() const = 0;
    // Called once the painter has ended: throws if the device reports a failure that end() did not.
    virtual void verificaLavoro() {}
    // Called by annullaLavoro when the drawing had begun and then failed.
    virtual void scartaLavoroIniziato() noexcept {}

private:
    struct Testo {
        QString font;
        double punti;
        double x;
        double y;
        QString testo;
    };
    enum class Stato { Aperto, Chiuso, Annullato };

    void verificaAperto() const;
    const QStringList& font();

    std::optional<QStringList> m_font;
    QString m_nomeFont;
    double m_punti = 12;
    double m_x = 0;
    double m_y = 0;
    std::vector<Testo> m_testi;
    Stato m_stato = Stato::Aperto;
    bool m_disegnoIniziato = false;
};

// The default printer of CUPS, at its own resolution and on its own paper, with the origin at the top
// left of its printable area.
class PaginaStampante final : public PaginaQt {
public:
    // Throws ErroreRuntime(ErroreStampante) when there is no default printer (no cupsd, no queue, or no
    // queue made the default), before anything is drawn: Qt itself would fall back to a PDF with no
    // file, or to another queue.
    PaginaStampante();

    QString coda() const { return m_coda; }

protected:
    // The resident fonts from the queue's PPD, then the installed families: a font the printer holds
    // and one the computer sends along both serve.
    QStringList elencaFont() override;
    QPagedPaintDevice& dispositivo() override { return *m_stampante; }
    int risoluzione() const override { return m_stampante->resolution(); }
    void verificaLavoro() override;

private:
    QString m_coda;
    std::unique_ptr<QPrinter> m_stampante;
};

// A PDF file, at 1200 dots per inch, on A4 with the printable area of the generic PDF printer queue
// (18 pt left and right, 36 pt top and bottom), so that a file and a printout on that queue put every
// text at the same place on the sheet. The file is written only when the job is closed.
class PaginaPdf final : public PaginaQt {
public:
    explicit PaginaPdf(const QString& percorso);

    static QPageLayout impaginazione();
    // The 14 faces that every PDF reader has. The file offers them first, as a PostScript or PDF
    // printer offers its resident fonts; Qt embeds whatever face fontconfig gives for the name
    // ("Courier" is Nimbus Mono PS with fonts-urw-base35), just as it does for the printer.
    static QStringList fontStandardPdf();

protected:
    // The standard faces, then the installed families.
    QStringList elencaFont() override;
    QPagedPaintDevice& dispositivo() override { return m_pdf; }
    int risoluzione() const override { return m_pdf.resolution(); }
    void scartaLavoroIniziato() noexcept override;

private:
    QString m_percorso;
    QPdfWriter m_pdf;
};

// The real page: the default CUPS printer. Throws ErroreRuntime(ErroreStampante) when there is none.
std::unique_ptr<Pagina> apriStampantePredefinita();
std::unique_ptr<Pagina> apriFilePdf(const QString& percorso);

} // namespace restolino
