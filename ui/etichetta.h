#pragma once

// A window label. It shows what a QLabel shows, pixel for pixel, and is one for Qt, the tests and
// screen readers (no class name of its own). The worksheet window repaints about 140 one-line texts
// at every "VISUALIZZA" and about 180 at every resize, and QLabel lays out and shapes each again at
// every paint. So a one-line text is drawn the cheapest way that lands exactly where QLabel puts it:
// a new text at the left that surely fits, straight onto its baseline; a text painted again, at the
// left or centred, from a glyph run kept until the text, the font or the resolution changes.
// Anything else (a frame, a margin or indent, a disabled label, a shortcut, a text that wraps or may
// not fit, a centred one with blanks or at a fractional scale, which QLabel places on a grid of its
// own) is QLabel's own painting.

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
