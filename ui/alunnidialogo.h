// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Alunni…" of the print options dialog: the class list, pasted or opened from a file, read as the
// command line's --alunni reads it, with how many pupils it holds or why it cannot be used. The list
// is remembered between runs only when asked.

#include "alunni.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace restolino {

inline constexpr const char* MessaggioNessunAlunno = "Nessun elenco: le schede non hanno nomi.";

// The pupils of a list, or why it cannot be printed: as leggiAlunni says, or a name whose letters the
// page's face has not (they would print as boxes).
std::variant<std::vector<Alunno>, ElencoNonValido> alunniDaStampare(const std::string& byte);

// How many pupils, for the options dialog: "25 alunni", "1 alunno", or MessaggioNessunAlunno.
QString quantiAlunni(std::size_t quanti);

class DialogoAlunni final : public QDialog {
    Q_OBJECT

public:
    DialogoAlunni(const QString& testo, bool ricorda, QWidget* genitore = nullptr);

    QPlainTextEdit* elenco() const { return m_elenco; }
    QLabel* esito() const { return m_esito; }
    QCheckBox* ricorda() const { return m_ricorda; }
    QPushButton* pulsanteApri() const { return m_apri; }
    QPushButton* pulsanteOk() const { return m_ok; }

    // The file's bytes in the list, decoded as --alunni decodes them.
    void apriFile(const QString& percorso);
    // The pupils read; empty when the list is empty or cannot be used (esito says why).
    const std::vector<Alunno>& alunni() const { return m_alunni; }

private:
    void leggi();

    QPlainTextEdit* m_elenco;
    QLabel* m_esito;
    QCheckBox* m_ricorda;
    QPushButton* m_apri;
    QPushButton* m_ok;
    std::vector<Alunno> m_alunni;
};

} // namespace restolino
