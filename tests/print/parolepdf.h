// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reading a printed page back from a PDF with poppler's tools, and checking it against the expected
// page.

#include "paginaattesa.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <vector>

// A word as `pdftotext -bbox` sees it: its text and the top-left corner of its box, in points from the
// top-left corner of the sheet.
struct ParolaPdf {
    QString testo;
    double x;
    double y;
    double xMax = 0;
    double yMax = 0;
    int pagina = 0; // from 0
};

struct FontPdf {
    QString nome;
    bool incorporato;
};

struct LetturaPdf {
    int pagine = 0;
    // Each page's sheet, in points.
    std::vector<QSizeF> fogli;
    std::vector<ParolaPdf> parole;
    QString errore;
};

LetturaPdf leggiParole(const QString& pdf);
// The fonts `pdffonts` lists; an error leaves the list empty and says why in `errore`.
std::vector<FontPdf> leggiFont(const QString& pdf, QString& errore);

// The top-left corner of the printable area of the generic PDF printer queue on A4, in points; the PDF
// file page uses the same area.
inline const QPointF OrigineAreaStampabile(18, 36);

// A character read back: what it is, and the middle of its box, in twips from the printable area's
// corner. Poppler gives words; in the fixed-pitch face each of a word's characters is as wide as the
// others.
struct SegnoLetto {
    QChar c;
    double x;
    double y;
};

// Every character of page `pagina` (from 0), word by word.
std::vector<SegnoLetto> segni(const LetturaPdf& l, int pagina);

// The characters as one text, in their order.
QString testo(const std::vector<SegnoLetto>& segni);

// Compares the words of the page with the expected texts, each text split at its blanks into words.
// In a fixed-pitch face every character is 0.6 em wide, so a word that starts c characters into a
// text printed at x in a font of p points starts at x + c × 0.6 × p × 20 twips. Every expected word
// must be there within `tolleranza` twips, and nothing else may be on the page. Returns the problems
// found, one a line; empty when the page is right.
QString confrontaParole(const std::vector<RigaAttesa>& attese, const std::vector<ParolaPdf>& parole,
                        QPointF origine, double tolleranza = 10);

// The ink of a word: the tight box of its glyphs, in points on the sheet. `pdftotext -bbox` gives the
// face's whole line box (its ascent and descent), which is taller than the line spacing of the step
// lines; the ink is what a reader sees touch. The size is the one whose line box is the word's, in the
// face fontconfig gives for `font`, which is the face the PDF embeds.
QRectF inchiostro(const ParolaPdf& parola, const QString& font = QStringLiteral("Courier"));

// Every two words of the same page whose ink overlaps, one pair a line; empty when none do.
QString sovrapposizioni(const std::vector<ParolaPdf>& parole);
