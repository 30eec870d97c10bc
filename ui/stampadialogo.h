#pragma once

// Getting the worksheet out other than through "STAMPA": Qt's print dialog (every queue, or a PDF
// file), with a tab of the program's own that chooses the pupil copy, the solutions, how many
// different worksheets and a sheet code; and the print preview, which needs no printer.

#include "codice.h"
#include "richiesta.h"
#include "scheda.h"
#include "stampascheda.h"

#include <QPrintDialog>

#include <optional>

class QCheckBox;
class QLineEdit;
class QSpinBox;

namespace restolino {

inline constexpr const char* MessaggioNienteDaStampare =
    "Scegli che cosa stampare: la copia per l'alunno, le soluzioni o tutte e due.";

// The program's tab of the print dialog.
class OpzioniStampa final : public QWidget {
    Q_OBJECT

public:
    explicit OpzioniStampa(QWidget* genitore = nullptr);

    QCheckBox* copiaAlunno() const { return m_alunno; }
    QCheckBox* soluzioni() const { return m_soluzioni; }
    QSpinBox* schedeDiverse() const { return m_schede; }
    QLineEdit* codiceScheda() const { return m_codice; }

    // The request the tab holds: the worksheet on screen, or the one its code names, first; or the
    // reason it cannot be printed, in Italian.
    std::optional<RichiestaStampa> scelta(QString& problema) const;

private:
    QCheckBox* m_alunno;
    QCheckBox* m_soluzioni;
    QSpinBox* m_schede;
    QLineEdit* m_codice;
};

// Qt's print dialog with the program's tab; it stays open while the tab holds a choice that cannot
// be printed, and says why.
class DialogoStampa final : public QPrintDialog {
    Q_OBJECT

public:
    DialogoStampa(QPrinter* stampante, QWidget* genitore);

    OpzioniStampa* opzioni() const { return m_opzioni; }
    const RichiestaStampa& scelta() const { return m_scelta; }

    void accept() override;

private:
    OpzioniStampa* m_opzioni;
    RichiestaStampa m_scelta;
};

// Ctrl+P: the print dialog, then the job, for the worksheet the tables hold (or the one the code
// names); the tables are only read. Every outcome other than a printed job is told through avvisa.
void stampaConDialogo(QWidget* genitore, const Scheda& tabelle, const Avvisa& avvisa);

// Ctrl+Shift+P: the preview of the worksheet the tables hold, its pupil page then its solutions page.
void mostraAnteprima(QWidget* genitore, const Scheda& tabelle, const Avvisa& avvisa);

} // namespace restolino
