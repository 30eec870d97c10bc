// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the print options dialog lets a person choose, and the choices remembered between runs in the
// user's settings, with the folder the last PDF was saved in.

#include "richiesta.h"
#include "stampascheda.h"
#include "tipodivisione.h"

#include <QString>

namespace restolino {

// What the dialog lets a person choose, but the code.
struct ScelteStampa {
    bool alunno = true;
    bool soluzioni = true;
    int schede = 1;
    OrdineFogli ordine = OrdineFogli::PerScheda;
    TipoDivisione tipo = TipoDivisione::Da4a8;
    // The kinds of a test, chosen with "Verifica…", in place of `tipo`; 0 for none.
    TipiVerifica verifica = 0;
    // How far the quotients of a kind with decimal numbers go after the comma; kept for those kinds
    // while another kind is chosen.
    int cifreDecimali = DecimaliPredefiniti;
    OpzioniPagina pagina{};
    // The class list, a worksheet for each pupil; remembered between runs only when `ricordaAlunni`.
    std::vector<Alunno> alunni{};
    bool ricordaAlunni = false;

    friend bool operator==(const ScelteStampa&, const ScelteStampa&) = default;
};

// The choices last used in the dialog, from the user's settings; the defaults for any value missing
// or not one the dialog offers (a hand-edited file, a kind from a later version). Settings that
// cannot be read or written (a settings file that is a FIFO, a folder nobody may write) give the
// defaults and keep nothing; diLeImpostazioniPerse then tells it, once a run.
ScelteStampa scelteRicordate();
// A class list as the pupils' dialog shows it and the settings keep it: a pupil a line, " *" after a
// name for the facilitated version.
QString testoAlunni(const std::vector<Alunno>& alunni);
void ricordaScelte(const ScelteStampa& scelte);

inline constexpr const char* MessaggioSceltePerse = "Le scelte di stampa non verranno ricordate.";

// Tells through avvisa, the first time only, why the choices could not be read or kept, if they
// could not; dimenticaImpostazioniPerse starts afresh, as at program start.
void diLeImpostazioniPerse(const Avvisa& avvisa);
void dimenticaImpostazioniPerse();

// Where "Salva PDF…" starts: the folder of the last PDF saved there, while it exists; else the
// user's Documents folder (QStandardPaths: Documenti, Documents), else the home folder.
QString cartellaPdfIniziale();
// Remembers the folder a PDF was saved in, for the next "Salva PDF…".
void ricordaCartellaPdf(const QString& cartella);

} // namespace restolino
