// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The base of the program's two windows. A window is created and loaded (carica()) the first time the
// program names it (finestre.h), and unloaded (scarica()) by every way out: the query-unload and
// unload handlers run, the window hides and is deleted with its controls. Its controls collection
// keeps the creation order, and its Posizioni table keeps each control's place as fractions of the
// inner size, recorded at load and applied at every resize.

#include "controllo.h"
#include "disegno.h"
#include "errore.h"
#include "gestore.h"

#include <QLabel>
#include <QWidget>

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace restolino {

class Finestra : public QWidget {
    Q_OBJECT

public:
    ~Finestra() override;

    int Count() const { return static_cast<int>(m_controlli.size()); }
    Controllo& controllo(int indice) const;
    // The control with this name (and index, for an element of a control array). A name that no
    // control has, or a control of another kind than the one asked for, is an invalid call.
    Controllo& trova(const char* nome, int indice = -1) const;
    template <typename W> W* widget(const char* nome, int indice = -1) const
    {
        W* w = qobject_cast<W*>(trova(nome, indice).widget());
        if (!w)
            throw ErroreRuntime(CodiceErrore::ChiamataNonValida);
        return w;
    }

    float larghezzaInterna() const;
    float altezzaInterna() const;

    // One record per control, four 32-bit fractions of the inner size.
    struct Posizione {
        float larghezza = 0;
        float altezza = 0;
        float alto = 0;
        float sinistra = 0;
    };
    const std::vector<Posizione>& Posizioni() const { return m_Posizioni; }

    void RegistraPosizioni();
    void ApplicaPosizioni();

    // Builds the controls and runs the load handler, before the window is first shown.
    void carica();
    // Shows the window, not modal, and makes it the active one.
    void mostra();
    void scarica();
    bool inScaricamento() const { return m_inScaricamento; }

    // How many windows of the program are loaded; the program ends when it falls to zero.
    static int finestreCaricate() { return s_caricate; }

signals:
    // The window unloads: whoever holds it forgets it, and it goes once the event loop lets it.
    void scaricata();

public:
    // The controls of a design table, each at its place; costruisciFinestra (costruzione.h) adds the
    // keys and what a screen reader reads of them.
    void costruisci(std::span<const DisegnoControllo> disegno);

protected:
    explicit Finestra(const DisegnoFinestra& disegno);

    virtual void Load() = 0;
    virtual void QueryUnload() {}
    virtual void Unload() {}

    // Connects a control's signal to an event handler of this window.
    template <typename Emittente, typename Segnale, typename Gestore>
    void collega(Emittente* emittente, Segnale segnale, Gestore gestore)
    {
        connect(emittente, segnale, this, [gestore] { eseguiGestore(gestore); });
    }

    // Step-by-step resumption for load handlers: a step that fails is dropped without a word.
    static void passo(const std::function<void()>& azione);

    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    // What the window manager's frame (title bar and borders) adds to a window's size, as it is on
    // another shown window of the program; nothing when none is shown yet.
    QSize dimensioneCornice() const;

private:
    QWidget* crea(const DisegnoControllo& d, QWidget* contenitore);

    std::vector<std::unique_ptr<Controllo>> m_controlli;
    std::vector<Posizione> m_Posizioni;
    bool m_caricata = false;
    bool m_inScaricamento = false;
    static int s_caricate;
};

// Where to put the top-left corner of a window's frame of size `cornice` to centre it in the screen's
// available area; a frame larger than the area starts at the area's top-left, so that its title bar
// and its buttons stay within reach.
QPoint posizioneCentrata(const QRect& disponibile, const QSize& cornice);

// The plain Qt settings a control takes from its row of the design, whatever its class: those of a
// label (its text format, wrapping, alignment and frame), and those of every control (its tooltip,
// accessible name and font). The windows and the start-up benchmark's plain Qt window both use them.
void preparaEtichetta(QLabel& etichetta, const DisegnoControllo& d);
// A face of the design, with the kind of face to fall back on.
QFont fontDelDisegno(const Carattere& c);
void preparaControllo(QWidget& widget, const DisegnoControllo& d);

} // namespace restolino
