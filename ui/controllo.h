// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A control of one of the program's windows: a QWidget with its name, its index within a control
// array, its kind, and its place in twips within its container. The window keeps its controls in
// creation order; the proportional layout reads and moves them only through this class.

#include "unita.h"

#include <QString>
#include <QWidget>

namespace restolino {

enum class TipoControllo {
    Etichetta,
    Cornice,
    Forma,
    Pulsante,
    Opzione,
};

// A rectangle in twips within a container.
struct RettangoloTwips {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    friend bool operator==(const RettangoloTwips&, const RettangoloTwips&) = default;
};

class Controllo {
public:
    Controllo(TipoControllo tipo, QString nome, int indice, QWidget* widget);

    TipoControllo tipo() const { return m_tipo; }
    bool eDiTipo(TipoControllo tipo) const { return m_tipo == tipo; }
    const QString& nome() const { return m_nome; }
    // The index within its control array, or -1 for a control that is not in an array.
    int indice() const { return m_indice; }
    QWidget* widget() const { return m_widget; }

    float Left() const { return m_twips.left; }
    float Top() const { return m_twips.top; }
    float Width() const { return m_twips.width; }
    float Height() const { return m_twips.height; }
    const RettangoloTwips& rettangolo() const { return m_twips; }

    // Places the control, in twips within its container; the widget is moved to the nearest pixels.
    void Move(float left, float top, float width, float height);
    // The same with the twips-to-pixel mapping of the control's screen already at hand, for a window
    // that moves all its controls at once.
    void Move(const MappaTwips& mappa, float left, float top, float width, float height);

private:
    TipoControllo m_tipo;
    QString m_nome;
    int m_indice;
    QWidget* m_widget;
    RettangoloTwips m_twips;
};

// Twips to logical pixels and back for a widget's screen; 15 twips to the pixel at 96 dpi.
int twipsAPixel(const QWidget* widget, double twips);
double pixelATwips(const QWidget* widget, int pixel);
// The mapping for a widget's screen. Asking the screen costs more than the arithmetic: whoever converts
// many lengths at once asks once.
MappaTwips mappaTwips(const QWidget* widget);
int twipsAPixel(const MappaTwips& mappa, double twips);

} // namespace restolino
