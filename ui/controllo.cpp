#include "controllo.h"

#include "errore.h"
#include "unita.h"

#include <cmath>

namespace restolino {

namespace {

MappaTwips mappaPer(const QWidget* widget)
{
    return MappaTwips(widget->logicalDpiX());
}

} // namespace

Controllo::Controllo(TipoControllo tipo, QString nome, int indice, QWidget* widget)
    : m_tipo(tipo), m_nome(std::move(nome)), m_indice(indice), m_widget(widget)
{
}

void Controllo::Move(float left, float top, float width, float height)
{
    if (!m_widget || !std::isfinite(left) || !std::isfinite(top) || !std::isfinite(width) ||
        !std::isfinite(height) || width < 0 || height < 0)
        throw ErroreRuntime(CodiceErrore::ChiamataNonValida);
    m_twips = {left, top, width, height};
    m_widget->setGeometry(twipsAPixel(m_widget, left), twipsAPixel(m_widget, top),
                          twipsAPixel(m_widget, width), twipsAPixel(m_widget, height));
}

int twipsAPixel(const QWidget* widget, double twips)
{
    return static_cast<int>(std::lround(mappaPer(widget).aDispositivo(twips)));
}

double pixelATwips(const QWidget* widget, int pixel)
{
    return mappaPer(widget).aTwips(pixel);
}

} // namespace restolino
