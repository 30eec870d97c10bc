// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's own print options dialog, the same on every system: which pages, how many different
// worksheets, a sheet code, the kind of division (and for decimal numbers how far the quotient goes),
// the proof and the page; then the preview, the system's print
// dialog (queue, copies, paper, page range) or a PDF file. The options cannot live in Qt's print
// dialog: it takes extra tabs on X11 only, and the native dialogs of the other systems show none.
//
// The choices are remembered between runs, so that a teacher who prints exact divisions with the
// proof finds them chosen next time, and Ctrl+Shift+P previews with them. The code is not: it names
// one worksheet, and a code left from yesterday would quietly print yesterday's sheet in place of the
// one on screen.

#include "lavoro.h"
#include "richiesta.h"
#include "richiestascelte.h"
#include "sceltestampa.h"
#include "scheda.h"
#include "stampascheda.h"

#include <QDate>
#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QSpinBox;

namespace restolino {

inline constexpr const char* MessaggioNessunaStampante =
    "Non c'è nessuna stampante installata. Si possono salvare le pagine in un file PDF, da stampare poi "
    "anche su un altro computer.";

// The print preview of a job, its pages in print order; a failure is told through avvisa.
void anteprimaDelLavoro(QWidget* genitore, const LavoroDiStampa& lavoro, const Avvisa& avvisa);

// The options dialog for the worksheet the tables hold (drawn, and only read). It stays open after
// the preview, after a choice that cannot be printed and after a failed job, so that the person can
// mend it or try another way; it closes once the job has gone to the printer or the file.
class DialogoStampa final : public QDialog {
    Q_OBJECT

public:
    DialogoStampa(const Scheda& tabelle, Avvisa avvisa, QWidget* genitore = nullptr);
    ~DialogoStampa() override;

    QCheckBox* copiaAlunno() const { return m_alunno; }
    QCheckBox* soluzioni() const { return m_soluzioni; }
    QSpinBox* schedeDiverse() const { return m_schede; }
    QPushButton* pulsanteAlunni() const { return m_pulsanteAlunni; }
    QLineEdit* codiceScheda() const { return m_codice; }
    // Disabled while a code or a test chooses the kinds.
    QComboBox* tipoDivisioni() const { return m_tipo; }
    QPushButton* pulsanteVerifica() const { return m_pulsanteVerifica; }
    // Enabled only for a kind with decimal numbers, or a test that has one.
    QComboBox* decimali() const { return m_decimali; }
    QCheckBox* prova() const { return m_prova; }
    QComboBox* quadretti() const { return m_quadretti; }
    QComboBox* disposizione() const { return m_disposizione; }
    QComboBox* ordine() const { return m_ordine; }
    QCheckBox* esempio() const { return m_esempio; }
    QCheckBox* tabellina() const { return m_tabellina; }
    QCheckBox* autocorrezione() const { return m_autocorrezione; }
    QCheckBox* posizioni() const { return m_posizioni; }
    QCheckBox* sottrazioni() const { return m_sottrazioni; }
    QComboBox* completa() const { return m_completa; }
    // The picture of the first page as it will print, drawn again as each choice changes.
    QLabel* figura() const { return m_figura; }
    QLabel* pagineFigura() const { return m_pagineFigura; }
    QPushButton* pulsanteAnteprima() const { return m_anteprima; }
    QPushButton* pulsanteStampa() const { return m_stampa; }
    QPushButton* pulsanteSalvaPdf() const { return m_salvaPdf; }
    QPushButton* pulsanteAnnulla() const { return m_annulla; }

    ScelteStampa scelte() const;
    // The request the dialog holds, or why it cannot be printed.
    std::optional<RichiestaStampa> richiesta(QString& problema) const;

    // The buttons' work. "Salva PDF…" asks for the file and then writes it with salvaPdf. "Stampa…"
    // with no printer installed says so and offers "Salva PDF…": Windows' print dialog would not even
    // open.
    void anteprima();
    void stampa();
    void scegliFilePdf();
    void salvaPdf(const QString& percorso);
    // Whether a printer is installed, asked by "Stampa…" each time (the system's list by default):
    // tests without printers put the dialog's print-to-file path within reach with it.
    void impostaVerificaStampanti(std::function<bool()> ciSonoStampanti);

private:
    void descriviCampi();
    void disponiCampi();
    void mostraScelte(const ScelteStampa& scelte);
    void collegaCampi();
    void offriPdf();
    // The job of the dialog's request, drawn once for the same choices: the preview and then the
    // printout of a set of new worksheets show the same worksheets. Nothing, after telling why.
    const LavoroDiStampa* lavoro();
    // Prints the job onto the pages `apri` opens; closes the dialog when it went through.
    void consegna(const ApriPagina& apri);
    void codiceCambiato();
    // The kind's box, "Verifica…" and the decimals, as the code and the test leave them to choose.
    void abilitaTipo();
    void aggiornaFigura();
    // "Alunni…": the class list in its own dialog; then the button says how many pupils.
    void scegliAlunni();
    void mostraAlunni();
    // "Verifica…": a test's kinds in their own dialog; then the button says how many.
    void scegliVerifica();
    void mostraVerifica();

    const Scheda& m_tabelle;
    Avvisa m_avvisa;
    std::function<bool()> m_ciSonoStampanti;
    QCheckBox* m_alunno;
    QCheckBox* m_soluzioni;
    QSpinBox* m_schede;
    QPushButton* m_pulsanteAlunni;
    // The class list the dialog holds, and whether it is to be remembered.
    std::vector<Alunno> m_elencoAlunni;
    bool m_ricordaAlunni = false;
    QLineEdit* m_codice;
    QComboBox* m_tipo;
    QPushButton* m_pulsanteVerifica;
    // A test's kinds, chosen with "Verifica…"; 0 for none.
    TipiVerifica m_verifica = 0;
    QComboBox* m_decimali;
    QCheckBox* m_prova;
    QComboBox* m_quadretti;
    QComboBox* m_disposizione;
    QComboBox* m_ordine;
    QCheckBox* m_esempio;
    QCheckBox* m_tabellina;
    QCheckBox* m_autocorrezione;
    QCheckBox* m_posizioni;
    QCheckBox* m_sottrazioni;
    QComboBox* m_completa;
    QLabel* m_figura;
    QLabel* m_pagineFigura;
    QPushButton* m_anteprima;
    QPushButton* m_stampa;
    QPushButton* m_salvaPdf;
    QPushButton* m_annulla;
    // The kind and the decimals chosen in the boxes, kept while a code shows its own there.
    bool m_conCodice = false;
    TipoDivisione m_tipoScelto = TipoDivisione::Da4a8;
    int m_decimaliScelti = DecimaliPredefiniti;
    std::optional<RichiestaStampa> m_richiestaDelLavoro;
    std::optional<LavoroDiStampa> m_lavoro;
    // Made on the first "Stampa…", so that the queue chosen there is offered again in this dialog.
    std::unique_ptr<QPrinter> m_stampante;
};

} // namespace restolino
