// SPDX-License-Identifier: GPL-3.0-or-later
#include "controllo.h"

#include "errore.h"
#include "unita.h"

#include <cmath>

namespace restolino {

// Keeps a control's exact place in twips beside the widget that shows it in whole pixels. Both
// forms of Move() end in one checked path that stores the floats, then sets the rounded geometry.
// Layouts read the stored floats back, so pixel rounding does not build up.
Controllo::Controllo(TipoControllo tipo, QString nome, int indice, QWidget* widget)
    : m_tipo(tipo), m_nome(std::move(nome)), m_indice(indice), m_widget(widget)
{
}

void Controllo::Move(float left, float top, float width, float height)
{
    if (!m_widget)
        throw ErroreRuntime(CodiceErrore::ChiamataNonValida);
    Move(mappaTwips(m_widget), left, top, width, height);
}

void Controllo::Move(const MappaTwips& mappa, float left, float top, float width, float height)
{
    if (!m_widget || !std::isfinite(left) || !std::isfinite(top) || !std::isfinite(width) ||
        !std::isfinite(height) || width < 0 || height < 0)
        throw ErroreRuntime(CodiceErrore::ChiamataNonValida);
    // Reached only when every check has passed: a refused move leaves the old place and geometry.
    m_twips = {left, top, width, height};
    m_widget->setGeometry(twipsAPixel(mappa, left), twipsAPixel(mappa, top), twipsAPixel(mappa, width),
                          twipsAPixel(mappa, height));
}

MappaTwips mappaTwips(const QWidget* widget)
{
    return MappaTwips(widget->logicalDpiX());
}

int twipsAPixel(const MappaTwips& mappa, double twips)
{
    // Halves round away from zero; at 96 dpi 100 twips are 6.67 pixels, so 7.
    return static_cast<int>(std::lround(mappa.aDispositivo(twips)));
}

int twipsAPixel(const QWidget* widget, double twips)
{
    return twipsAPixel(mappaTwips(widget), twips);
}

double pixelATwips(const QWidget* widget, int pixel)
{
    return mappaTwips(widget).aTwips(pixel);
}

} // namespace restolino
