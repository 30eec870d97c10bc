#pragma once

// The worksheet window: 20 exercise slots, the digit and count options, "VISUALIZZA" to draw and
// show a worksheet, "STAMPA" to print it and "ESCI" back to the intro window.

#include "controllato.h"
#include "finestra.h"
#include "stampascheda.h"

#include <QString>

class QLabel;
class QPushButton;
class QRadioButton;

namespace restolino {

class Form1 final : public FinestraUnica<Form1> {
    Q_OBJECT

public:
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
    friend class FinestraUnica<Form1>;
    Form1();

    QLabel* etichetta(const char* nome, int i) const;

    void Load() override;
    void QueryUnload() override;
    void Unload() override;

    // What a slot shows: the texts of Label10, Label9, Label11, Label12, Label13, Label14 and
    // Label18, and whether its ":" and "=" are shown.
    struct ContenutoCasella {
        QString testi[7];
        bool segni = false;
    };

    void SvuotaCaselle();
    void svuotaCasella(int casella);
    void mostraCasella(int casella, const ContenutoCasella& contenuto);
    void svuotaCifreTesto();
    void mostraScheda(const Scheda& s);
    void tornaAllInizio();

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
