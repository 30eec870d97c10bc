// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A window label: a QLabel that draws a one-line text itself where that is cheaper and lands exactly
// where QLabel puts it.
//
// Why: "VISUALIZZA" writes about 140 new texts into the worksheet window's slots and repaints their
// 180 labels, and a resize repaints them all twice over (the resize and the window system's
// exposure). QLabel lays out each text again at every paint, through its style, a text layout that
// looks for line breaks and a clip of its own, for a text that is one short line. So:
//  - a new text that surely fits on one line (plain ASCII, no wider than its length times the
//    font's widest character) is drawn straight onto its baseline: shaped once, no line breaking;
//  - a text painted again (the same text repainted with its slot, or at another size after a
//    resize) is drawn from a glyph run made at its second paint and kept until the text, the font
//    or the resolution changes; a centred one too, when it has no blanks, at a whole scale factor.
// bench/README.md has the measured gain.
//
// Only plain text at the top of the label, left to right, enabled, with no frame, margin, indent or
// buddy is drawn so. Everything else (wrapped, too wide, framed, disabled, right to left, centred
// new texts) is QLabel's own painting. It has no class name of its own, so Qt, the tests and screen
// readers see a QLabel.

#include <QLabel>
#include <QStaticText>

namespace restolino {

class Etichetta final : public QLabel {
public:
    using QLabel::QLabel;

    // Whether its frame paints it (see Cornice), from affida() on: Qt then paints it no more.
    bool affidata() const { return m_affidata; }
    void affida();
    // Paints it onto its frame's painter, its own way or QLabel's, with its top-left corner at
    // `origine` of the painter's device.
    void dipingiSu(QPainter& pittore, QPoint origine);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    enum class Via { QLabel, Diretta, Glifi };
    // Whether the label is one this class may draw at all (see above).
    bool adatta() const;
    // Before a paint: the font's measures and the text being painted, and its glyph run from its
    // second paint on.
    void preparaPittura();
    // How this paint draws the text, from what preparaPittura keeps.
    Via via() const;
    // Draws the text the way `via` chose (not QLabel's), with the label's contents at `origine`.
    void disegna(QPainter& pittore, Via via, QPoint origine);

    // The font and resolution the measures below are for.
    QFont m_carattere;
    qreal m_scala = 0;
    int m_dpi = 0;
    qreal m_ascesa = 0;
    qreal m_piuLargo = 0; // the font's widest character

    QString m_testo;      // the text last painted
    bool m_nuovo = false; // painted for the first time now
    bool m_preparati = false;
    QStaticText m_glifi;
    qreal m_larghezza = 0; // the text's advance: QLabel wraps a wider one
    bool m_affidata = false;
};

// A frame without a border: a plain widget filled with its background colour, which can paint its
// labels itself.
//
// Why: "VISUALIZZA" changes about 140 labels in the worksheet window's 20 slots, and Qt tracks each
// changed label as a dirty widget of its own, merges its rectangle into the window's regions and
// paints it with a painter of its own: for one short line of text each, that bookkeeping cost more
// than the text. A slot's frame that paints its labels is one dirty widget and one painter for the
// slot; its labels keep their text, place, size and visibility, so screen readers and the tests
// read them as before, and Qt leaves them alone (their updates are off, which is what makes Qt skip
// them when it paints the frame's children). Each label is drawn by its own painting, onto the
// frame's painter, in the labels' stacking order, so the pixels are those it paints itself.
// bench/README.md has the measured gain.
class Cornice final : public QWidget {
public:
    using QWidget::QWidget;

    // From now on the frame paints its labels; every child must be an Etichetta, since a child of
    // another kind would be painted by Qt after them, out of the stacking order.
    void dipingiEtichette();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_dipinge = false;
};

} // namespace restolino
