#pragma once

// A window label. It shows what a QLabel shows, pixel for pixel, and is one for Qt, the tests and
// screen readers (no class name of its own). A one-line text that fits its label, at the left or
// centred, is drawn, from its second paint on, from a glyph run kept until the text, the font or the
// resolution changes: the worksheet window repaints about 180 such labels at every resize, and
// laying out and shaping their texts again each time was most of that painting. Anything else (a
// frame, a margin or indent, a text that wraps or does not fit, a centred one with blanks or at a
// fractional scale, which QLabel places on a grid of its own) is QLabel's own painting.

#include <QLabel>
#include <QStaticText>

namespace restolino {

class Etichetta final : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    enum class Via { QLabel, Diretta, Preparata };
    Via via();

    QStaticText m_testo;
    qreal m_larghezza = 0; // the text's advance: QLabel wraps a wider one
    QString m_perTesto;    // the text of the last paint
    bool m_preparato = false;
    QFont m_carattere; // the font and resolution m_ascesa and m_piuLargo are for
    int m_dpi = 0;
    qreal m_ascesa = 0;
    qreal m_piuLargo = 0;
};

} // namespace restolino
