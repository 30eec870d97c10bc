// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The worksheet window: 20 exercise slots, the digit and count options, "VISUALIZZA" to draw and
// show a worksheet, "STAMPA" to print it and "ESCI" back to the intro window.

#include "controllato.h"
#include "finestra.h"
#include "form1_disegno.h"
#include "stampascheda.h"

#include <QString>

#include <array>

class QLabel;
class QPushButton;
class QRadioButton;

namespace restolino {

// One exercise slot of the worksheet window: its frame and its labels by what they show. The window
// resolves its 20 slots from the design table (ArrayDellaCasella) once its controls are built, and
// its handlers, its accessibility and the tests read the slots through here, never by the labels'
// names.
class Casella {
public:
    static constexpr int RighePasso = 4;

    // The slot's place among the 20, from 0; its exercise's number is one more.
    int indice() const { return m_indice; }
    QWidget* cornice() const { return m_cornice; }
    QLabel* etichetta(ParteCasella parte) const { return m_etichette[static_cast<std::size_t>(parte)]; }

    QLabel* dividendo() const { return etichetta(ParteCasella::Dividendo); }
    QLabel* divisore() const { return etichetta(ParteCasella::Divisore); }
    QLabel* quoziente() const { return etichetta(ParteCasella::Quoziente); }
    // Step line 1 to RighePasso, under the dividend.
    QLabel* riga(int k) const;
    QLabel* diviso() const { return etichetta(ParteCasella::Diviso); }
    QLabel* uguale() const { return etichetta(ParteCasella::Uguale); }

private:
    friend class Form1;
    int m_indice = -1;
    QWidget* m_cornice = nullptr;
    std::array<QLabel*, ArrayDellaCasella.size()> m_etichette{};
};

class Form1 final : public Finestra {
    Q_OBJECT

public:
    Form1();

    const Casella& casella(int i) const;

    QLabel* Label9(int i) const { return etichetta("Label9", i); }
    QLabel* Label10(int i) const { return etichetta("Label10", i); }
    QLabel* Label11(int i) const { return etichetta("Label11", i); }
    QLabel* Label12(int i) const { return etichetta("Label12", i); }
    QLabel* Label13(int i) const { return etichetta("Label13", i); }
    QLabel* Label14(int i) const { return etichetta("Label14", i); }
    QLabel* Label16(int i) const { return etichetta("Label16", i); }
    QLabel* Label17(int i) const { return etichetta("Label17", i); }
    QLabel* Label18(int i) const { return etichetta("Label18", i); }
    QRadioButton* Opt1(int i) const;
    QRadioButton* Opt5() const;
    QRadioButton* Opt10() const;
    QPushButton* Command1() const;
    QPushButton* cmdStampa() const;
    QPushButton* Command2() const;

signals:
    // "E S C I": back to the intro window.
    void allInizio();

public:
    // Where "STAMPA" sends the page: the default printer, unless a guard of this kind is in force.
    // For as long as it lives, "STAMPA" opens its page through `apri`; then the opener in force before
    // it comes back, whatever way a test ends. Guards nest; each must end before the one made before it.
    class ApriPaginaSostituita {
    public:
        explicit ApriPaginaSostituita(ApriPagina apri);
        ~ApriPaginaSostituita();
        ApriPaginaSostituita(const ApriPaginaSostituita&) = delete;
        ApriPaginaSostituita& operator=(const ApriPaginaSostituita&) = delete;

    private:
        ApriPagina m_precedente;
    };

private:
    QLabel* etichetta(const char* nome, int i) const;
    void risolviCaselle();

    void Load() override;
    void QueryUnload() override;
    void Unload() override;

    // What a slot shows: its texts, and whether its ":" and "=" are shown. Empty, it is an empty slot.
    struct ContenutoCasella {
        QString dividendo;
        QString divisore;
        QString quoziente;
        std::array<QString, Casella::RighePasso> righe;
        bool segni = false;
    };

    void SvuotaCaselle();
    void svuotaCasella(int casella);
    void mostraCasella(int casella, const ContenutoCasella& contenuto);
    void svuotaCifreTesto();
    void mostraScheda(const Scheda& s);
    void tornaAllInizio();

    std::array<Casella, NumeroCaselle> m_caselle;
    bool m_inizioMostrato = false;

    void clickOpt1(Int16 indice);
    void clickOpt5();
    void clickOpt10();
    void clickCommand1();
    void clickCmdStampa();
    void clickCommand2();
    void dialogoStampa();
    void anteprimaStampa();
    static void mostraAvviso(const Avviso& avviso);
};

} // namespace restolino
