// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A window label: a QLabel that keeps the glyphs of a one-line text between paints.
//
// Why: a resize repaints the whole worksheet window, about 180 labels twice over (the resize and
// the window system's exposure), and QLabel lays out and shapes each text again at every paint, for
// a text and a font that have not changed; at twice the design size that was more than half of the
// frame's instructions. So a label whose text is painted again at another size (the window resized)
// draws it from a QStaticText made then, and from then on until the text, the font or the resolution
// changes. A new text, and a text painted again at the same size (a new worksheet repainting the
// slot around it), stay QLabel's painting, so that "VISUALIZZA" costs what it did: making the glyph
// run costs more than one QLabel paint. bench/README.md has the measured gain.
//
// Only a case that lands exactly where QLabel puts it is drawn so: plain text, one line that fits the
// label's width, at its top left, left to right, enabled, with no frame, margin, indent or buddy.
// Everything else (centred, wrapped, too wide, framed, disabled, right to left) is QLabel's own
// painting. It has no class name of its own, so Qt, the tests and screen readers see a QLabel.

#include <QLabel>
#include <QStaticText>

namespace restolino {

class Etichetta final : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // True when the kept glyphs are those of the text, font and resolution of this paint, and fit.
    bool glifiPronti();

    // What the kept glyphs were made for, or the text last painted by QLabel while none are kept.
    QString m_testo;
    QFont m_carattere;
    qreal m_scala = 0;
    int m_dpi = 0;
    QSize m_dimensione; // the label's size at its last paint
    bool m_preparati = false;
    QStaticText m_glifi;
    qreal m_larghezza = 0; // the text's advance: QLabel wraps a wider one
};

} // namespace restolino
