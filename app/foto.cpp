// SPDX-License-Identifier: GPL-3.0-or-later
// Writes PNG pictures of the program's windows into a folder, for a person to look at, and as PDF
// files there the printed page of the last worksheet shown, its pupil and solutions pages, and those
// of two other kinds of division with the proof:
//   restolino-foto <folder>
// Run it on the offscreen platform (QT_QPA_PLATFORM=offscreen) to need no display.

#include "applicazione.h"
#include "form1.h"
#include "frminizio.h"
#include "lavoro.h"
#include "opzionistampa.h"
#include "paginaqt.h"
#include "stampascheda.h"

#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

using namespace restolino;

namespace {

bool salva(QWidget& finestra, const QDir& cartella, const char* nome)
{
    QCoreApplication::processEvents();
    const QString percorso = cartella.filePath(QString::fromLatin1(nome));
    if (!finestra.grab().save(percorso)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(percorso));
        return false;
    }
    std::printf("%s\n", qPrintable(percorso));
    return true;
}

// A PDF that `disegna` draws onto the pages it is given, in `cartella`; its path on the output when
// it was made and nothing failed before, `ok` false when it was not.
void salvaPdf(const QDir& cartella, const char* nome, bool& ok,
              const std::function<void(const ApriPagina&)>& disegna)
{
    const QString percorso = cartella.filePath(QString::fromLatin1(nome));
    disegna([&] { return std::make_unique<PaginaPdf>(percorso); });
    if (ok)
        std::printf("%s\n", qPrintable(percorso));
}

// The pages of the worksheet on screen as "STAMPA" prints them, its pupil and solutions pages as the
// print dialog makes them, and those of two other kinds with each division's proof.
void salvaPagine(const QDir& cartella, const Avvisa& avvisa, bool& ok)
{
    salvaPdf(cartella, "5-page.pdf", ok,
             [&](const ApriPagina& apri) { StampaScheda(restolino::scheda(), apri, avvisa); });
    // The pupil page and the solutions page with the sheet's code, as the print dialog makes them.
    const std::vector<SchedaDaStampare> schede{schedaAttuale(restolino::scheda())};
    salvaPdf(cartella, "6-pupil-and-solutions.pdf", ok,
             [&](const ApriPagina& apri) { StampaFogli(fogliDellaSerie(schede, true, true), apri, avvisa); });
    // The pages of two new kinds with each division's proof: a two-digit divisor, and a first digit
    // smaller than the divisor.
    for (const auto& [nome, codice] :
         {std::pair{"8-two-digit-divisor-proof.pdf", SchedaDelCodice{4, 20, 7, TipoDivisione::DueCifre}},
          std::pair{"9-first-digit-smaller-proof.pdf",
                    SchedaDelCodice{3, 20, 7, TipoDivisione::PrimaCifraPiccola}}}) {
        const std::vector<SchedaDaStampare> tipo{schedaDelCodice(codice)};
        salvaPdf(cartella, nome, ok, [&](const ApriPagina& apri) {
            StampaFogli(fogliDellaSerie(tipo, true, true, true), apri, avvisa);
        });
    }
}

} // namespace

int main(int argc, char** argv)
{
    Applicazione app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: restolino-foto <folder>\n");
        return 2;
    }
    const QDir cartella(QString::fromLocal8Bit(argv[1]));
    if (!cartella.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }

    // The windows as they first open, whatever the user's own settings hold.
    const QTemporaryDir impostazioni;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, impostazioni.path());

    bool ok = true;
    frmInizio& inizio = finestre().inizio();
    inizio.mostra();
    ok &= salva(inizio, cartella, "1-intro.png");

    inizio.Command1()->click();
    Form1& scheda = finestre().scheda();
    ok &= salva(scheda, cartella, "2-worksheet-fresh.png");

    scheda.Opt1(2)->click();
    scheda.Command1()->click();
    ok &= salva(scheda, cartella, "3-worksheet-4-digits-20.png");

    const auto avvisa = [&](const Avviso& avviso) {
        std::fprintf(stderr, "%s %s\n", avviso.testo.c_str(), avviso.causa.c_str());
        ok = false;
    };
    salvaPagine(cartella, avvisa, ok);

    // The print options dialog of Ctrl+P, as it opens the first time.
    DialogoStampa opzioni(restolino::scheda(), avvisa);
    opzioni.show();
    ok &= salva(opzioni, cartella, "7-print-options.png");
    opzioni.hide();

    scheda.resize(scheda.size() * 3 / 2);
    ok &= salva(scheda, cartella, "4-worksheet-150-percent.png");
    return ok ? 0 : 1;
}
