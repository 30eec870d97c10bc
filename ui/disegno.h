// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The design layout of a window as data: one record per control. The windows' tables live in
// form1_disegno.cpp and frminizio_disegno.cpp; Finestra::costruisci turns them into controls.

#include "controllo.h"

#include <optional>

namespace restolino {

struct Rgb {
    int r, g, b;
};

// What a face standing in for a missing one must keep (Qt's style hint): the sans look of the
// windows' texts, or the even columns of the digits.
enum class Ripiego { SenzaGrazie, Monospazio };

struct Carattere {
    const char* famiglia;
    double punti;
    bool grassetto;
    Ripiego ripiego = Ripiego::SenzaGrazie;
};

enum class Allineamento { Sinistra, Centro };

struct DisegnoControllo {
    TipoControllo tipo = TipoControllo::Etichetta;
    const char* nome = nullptr;
    int indice = -1;                   // element of a control array, or -1
    const char* contenitore = nullptr; // the frame that holds it; nullptr for the window itself
    const char* testo = "";            // UTF-8
    RettangoloTwips rettangolo = {};
    std::optional<Rgb> sfondo = {}; // labels without one are transparent
    std::optional<Rgb> colore = {}; // text colour, or for a shape its fill
    std::optional<Carattere> carattere = {};
    Allineamento allineamento = Allineamento::Sinistra;
    bool bordo = false; // a label's single line, a frame's border with its caption
    bool visibile = true;
    bool selezionato = false; // option buttons
    int spessoreBordo = 1;    // a shape's outline, in pixels
    // A key of the window that presses this button while the window is the active one, as
    // QKeySequence reads it ("F5"); Enter and Return press every button that has the focus anyway.
    const char* tasto = nullptr;
    const char* suggerimento = nullptr;    // the tooltip, UTF-8; it names the button's keys
    const char* nomeAccessibile = nullptr; // what assistive technology reads in place of the caption
};

// The window itself.
struct DisegnoFinestra {
    const char* titolo;
    float larghezzaInterna; // twips
    float altezzaInterna;
    Rgb sfondo;
    Carattere carattere;
};

} // namespace restolino
