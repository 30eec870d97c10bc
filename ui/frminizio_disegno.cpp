// SPDX-License-Identifier: GPL-3.0-or-later
// The design layout of the intro window. All lengths in twips within the container.

#include "frminizio_disegno.h"

namespace restolino {

namespace {

// Used for both the window's entry in disegnoFinestraInizio and Frame1's .sfondo, so a change here
// moves the two together and the frame keeps blending into the window.
constexpr Rgb Pesca{255, 224, 192};
constexpr Rgb Albicocca{255, 192, 128};
constexpr Rgb Turchese{128, 255, 255};
constexpr Rgb BluScuro{0, 0, 192};
constexpr Rgb Rosso{192, 0, 0};
constexpr Carattere VerdanaDescrizione{"Verdana", 18, true};
constexpr Carattere VerdanaPulsante{"Verdana", 15.75, true};

} // namespace

// A twip is 1/1440 inch, so at 96 pixels per inch 15 twips make a pixel: 11880 x 8595 is 792 x 573
// pixels. The extern declaration in the header is what makes this const visible to frmInizio.
const DisegnoFinestra disegnoFinestraInizio{"Stampa Restolino", 11880, 8595, Pesca, {"Verdana", 8.25, false}};

// Builds a new list at each call. Frame1 stands first because the banner's controls name it in
// .contenitore, and creation follows this order. The names are keys: frmInizio looks up Command1,
// Command2 and Label6 by them, and the two tables below use them too, so a rename must be made in
// all these places.
std::vector<DisegnoControllo> disegnoInizio()
{
    using enum TipoControllo;
    // "Label1" is a placeholder in all six rows: Load() overwrites it from testiDescrizione. A row
    // added here without an entry there would keep showing it.
    const auto descrizione = [](const char* nome, RettangoloTwips r) {
        return DisegnoControllo{.tipo = Etichetta,
                                .nome = nome,
                                .testo = "Label1",
                                .rettangolo = r,
                                .colore = Rosso,
                                .carattere = VerdanaDescrizione};
    };
    // The captions are spaced out letter by letter; assistive technology reads the words.
    const auto pulsante = [](const char* nome, const char* testo, float top, const char* suggerimento,
                             const char* nomeAccessibile) {
        // Left edge, width and height are shared, so the two buttons line up and differ in top
        // alone: Command1 ends at 5970 + 735 = 6705, 45 twips above Command2 at 6750.
        return DisegnoControllo{.tipo = Pulsante,
                                .nome = nome,
                                .testo = testo,
                                .rettangolo = {3345, top, 3900, 735},
                                .sfondo = Albicocca,
                                .carattere = VerdanaPulsante,
                                .suggerimento = suggerimento,
                                .nomeAccessibile = nomeAccessibile};
    };
    // The shapes come after the labels they lie under, which impilamentoBanner puts right once the
    // controls exist. Label5 is 12000 wide in a window of 11880, so its band reaches past the
    // right edge.
    return {
        {.tipo = Cornice, .nome = "Frame1", .rettangolo = {0, 0, 11805, 2460}, .sfondo = Pesca},
        {.tipo = Etichetta,
         .nome = "Label11",
         .contenitore = "Frame1",
         .testo = "RESTOLINO",
         .rettangolo = {375, 480, 6960, 1050},
         .sfondo = Turchese,
         .colore = BluScuro,
         .carattere = Carattere{"Arial", 24, true},
         .allineamento = Allineamento::Centro},
        {.tipo = Etichetta,
         .nome = "Label10",
         .contenitore = "Frame1",
         .testo = "STAMPA SCHEDE CARTACEE CON NUMERI INTERI",
         .rettangolo = {375, 1575, 6945, 360},
         .colore = BluScuro,
         .carattere = Carattere{"Arial", 12, true},
         .allineamento = Allineamento::Centro},
        {.tipo = Etichetta,
         .nome = "Label6",
         .contenitore = "Frame1",
         .testo = "as",
         .rettangolo = {8310, 540, 2880, 1140},
         .colore = Rgb{255, 0, 0},
         .carattere = Carattere{"Arial", 12, true}},
        {.tipo = Forma,
         .nome = "Shape2",
         .contenitore = "Frame1",
         .rettangolo = {45, 315, 7920, 1875},
         .colore = Turchese},
        {.tipo = Forma,
         .nome = "Shape1",
         .contenitore = "Frame1",
         .rettangolo = {90, 315, 7980, 1920},
         .colore = Rgb{0, 192, 192},
         .spessoreBordo = 2},
        {.tipo = Forma,
         .nome = "Shape3",
         .contenitore = "Frame1",
         .rettangolo = {8145, 375, 3120, 1875},
         .colore = Turchese},
        {.tipo = Forma,
         .nome = "Shape5",
         .contenitore = "Frame1",
         .rettangolo = {8175, 345, 3180, 1935},
         .colore = BluScuro},
        descrizione("Label1", {870, 2520, 10275, 525}),
        descrizione("Label2", {1545, 3000, 9495, 525}),
        descrizione("Label3", {1545, 3555, 9495, 525}),
        descrizione("Label4", {1545, 4065, 9495, 525}),
        descrizione("Label7", {1545, 4605, 9495, 525}),
        descrizione("Label8", {1545, 5115, 9495, 525}),
        pulsante("Command1", "E N T R A", 5970, "Apre la scheda delle divisioni (Invio)", "Entra"),
        pulsante("Command2", "E S C I", 6750, "Termina il programma", "Esci"),
        {.tipo = Etichetta,
         .nome = "Label5",
         .testo = "Il nuovo software di Velmoro",
         .rettangolo = {0, 7995, 12000, 435},
         .sfondo = Albicocca,
         .colore = Rosso,
         .carattere = Carattere{"Arial", 18, true},
         .allineamento = Allineamento::Centro},
    };
}

// The last name ends on top, so the shapes must precede the labels or they would cover the text.
// Shape2 over Shape1 leaves a shadow: Shape1 reaches 90 + 7980 = 8070, Shape2 45 + 7920 = 7965,
// and 105 twips stay visible on the right. Each name must exist in disegnoInizio().
const std::vector<const char*> impilamentoBanner{"Shape5",  "Shape3",  "Shape1", "Shape2",
                                                 "Label11", "Label10", "Label6"};

// The intro window has always read "Ver. 1.0.0", and keeps it: the release a person has installed is
// what `restolino --version`, the package and the installer say.
const char* const testoVersione = "Ver. 1.0.0";

// Label7 and Label8 carry one sentence over two lines; the leading spaces of the second set it
// under the text of the first. Load() decodes these with fromUtf8(), so the source must stay in
// UTF-8 for "già" and "è".
const std::vector<TestoDescrizione> testiDescrizione{
    {"Label1", "Programma per la stampa di schede con divisioni già eseguite:"},
    {"Label2", " * numeri interi"},
    {"Label3", " * dividendo di due, tre e quattro cifre"},
    {"Label4", " * divisore di una cifra"},
    {"Label7", " * la cifra del divisore è sempre minore della prima"},
    {"Label8", "    cifra del dividendo"},
};

} // namespace restolino
