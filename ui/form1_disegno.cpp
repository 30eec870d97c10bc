// SPDX-License-Identifier: GPL-3.0-or-later
// The design layout of the worksheet window. All lengths in twips within the container.

#include "form1_disegno.h"

#include <array>

namespace restolino {

namespace {

// Builds the static design of the worksheet window as one flat list of control records, which
// Form1's constructor hands to costruisci() right after passing the window's own record to its
// base. The 20 exercise slots come from a compact table of positions, expanded in a loop into one
// frame and its labels each, while the headings, options and buttons are written out singly.
// Records refer to one another by text only: a control names its container, and an element of a
// control array carries its index. Form1 later finds the controls by those same names and indexes,
// so the two sides must agree.
constexpr Rgb Crema{255, 255, 192};
constexpr Rgb Albicocca{255, 192, 128};
constexpr Carattere Verdana975{"Verdana", 9.75, true};
constexpr Carattere SansSerif825{"MS Sans Serif", 8.25, false};
// The step lines are aligned with leading blanks, so a blank must be as wide as a digit; the
// monospaced fallback keeps the columns straight where Courier is missing.
constexpr Carattere CourierCasella{"Courier", 9.75, true, Ripiego::Monospazio};

// A place inside the container. The width can be left out, so 0 cannot be used to mean a label
// that is really 0 wide.
struct Posto {
    float left, top;
    float larghezza = 0; // 0: the array's common width
};

// One row per slot. The row's position in the table is the slot's index, whatever number its
// frame's name carries: Frame11 is slot 6 and Frame6 is slot 7. Rows 0 to 9 fill the two left
// columns and rows 10 to 19 the two right ones, so a worksheet of ten exercises occupies the left
// half.
struct DisegnoCasella {
    const char* cornice;
    // Only left and top are read here; the frame's size comes from the constants shared by the
    // slots.
    Posto posizione;
    // Each label's place, in the order of ArrayDellaCasella.
    std::array<Posto, 9> etichette;
};

// clang-format off
constexpr std::array<DisegnoCasella, NumeroCaselle> Caselle{{
    // frame, its place, then Label10, Label16, Label9, Label17, Label18, Label11, Label12, Label13, Label14
    {"Frame3", {240, 960}, {{{30, 60, 1170}, {1230, 60}, {1470, 60}, {1740, 60}, {2055, 60, 780}, {45, 225}, {225, 390}, {390, 555}, {465, 720, 1095}}}},
    {"Frame4", {3210, 960}, {{{15, 75, 1125}, {1215, 75}, {1455, 75}, {1725, 75}, {2145, 60, 600}, {30, 240}, {180, 405}, {330, 570}, {420, 735, 1095}}}},
    {"Frame7", {240, 1980}, {{{0, 0, 1335}, {1185, 0}, {1425, 0}, {1695, 0}, {2040, -30, 780}, {0, 165}, {165, 330}, {330, 510}, {420, 660, 1110}}}},
    {"Frame8", {3210, 1980}, {{{90, 105, 1335}, {1275, 105}, {1515, 105}, {1785, 105}, {2100, 105, 630}, {90, 270}, {240, 435}, {390, 600}, {465, 765, 1110}}}},
    {"Frame9", {240, 3015}, {{{30, 60, 1185}, {1230, 60}, {1470, 60}, {1740, 60}, {2055, 60, 780}, {45, 225}, {180, 390}, {345, 555}, {435, 720, 1095}}}},
    {"Frame10", {3210, 3015}, {{{30, 60, 1155}, {1230, 60}, {1470, 60}, {1740, 60}, {2055, 60, 720}, {45, 225}, {180, 390}, {330, 555}, {465, 720, 1095}}}},
    {"Frame11", {240, 4050}, {{{30, 60, 1125}, {1230, 60}, {1470, 60}, {1740, 60}, {2085, 45, 780}, {45, 225}, {180, 390}, {315, 555}, {390, 720, 1095}}}},
    {"Frame6", {3210, 4050}, {{{30, 60, 1200}, {1230, 60}, {1470, 60}, {1740, 60}, {2055, 60, 720}, {45, 225}, {180, 390}, {300, 555}, {405, 720, 1095}}}},
    {"Frame12", {240, 5085}, {{{30, 60, 1125}, {1230, 60}, {1470, 60}, {1740, 60}, {2055, 60, 780}, {45, 225}, {180, 390}, {345, 555}, {420, 720, 1095}}}},
    {"Frame13", {3210, 5085}, {{{30, 60, 1230}, {1230, 60}, {1470, 60}, {1740, 60}, {2055, 60, 720}, {45, 225}, {195, 390}, {345, 555}, {435, 720, 1095}}}},
    {"Frame14", {6105, 960}, {{{30, 60, 1200}, {1230, 60}, {1470, 60}, {1740, 60}, {2055, 60, 690}, {45, 225}, {195, 390}, {345, 555}, {450, 720, 1095}}}},
    {"Frame15", {9015, 960}, {{{30, 60, 1215}, {1230, 60}, {1470, 60}, {1740, 60}, {2055, 60, 780}, {45, 225}, {165, 390}, {315, 555}, {420, 720, 1095}}}},
    {"Frame16", {6105, 1980}, {{{30, 60, 1245}, {1230, 60}, {1470, 60}, {1740, 60}, {2055, 60, 705}, {45, 225}, {180, 390}, {315, 555}, {405, 720, 1095}}}},
    {"Frame17", {9015, 1980}, {{{30, 60, 1200}, {1230, 60}, {1470, 60}, {1740, 60}, {2160, 60, 705}, {45, 225}, {195, 390}, {330, 555}, {405, 720, 1095}}}},
    {"Frame18", {6105, 3015}, {{{30, 60, 1245}, {1230, 60}, {1470, 60}, {1740, 60}, {2055, 60, 780}, {45, 225}, {195, 390}, {330, 555}, {435, 720, 1095}}}},
    {"Frame19", {9015, 3015}, {{{30, 60, 1200}, {1230, 60}, {1470, 60}, {1740, 60}, {2055, 60, 780}, {45, 225}, {165, 390}, {285, 555}, {375, 720, 1095}}}},
    {"Frame20", {6105, 4050}, {{{30, 60, 1230}, {1230, 60}, {1470, 60}, {1740, 60}, {2055, 60, 780}, {45, 225}, {195, 390}, {345, 555}, {450, 720, 1095}}}},
    {"Frame21", {9015, 4050}, {{{30, 60, 1215}, {1230, 60}, {1470, 60}, {1740, 60}, {2055, 60, 780}, {45, 225}, {165, 390}, {285, 555}, {420, 720, 1095}}}},
    {"Frame22", {6105, 5085}, {{{30, 60, 1245}, {1230, 60}, {1470, 60}, {1740, 60}, {2055, 60, 780}, {45, 225}, {165, 390}, {315, 555}, {405, 720, 1095}}}},
    {"Frame23", {9015, 5085}, {{{30, 60, 1260}, {1230, 60}, {1470, 60}, {1740, 60}, {2055, 60, 780}, {45, 225}, {180, 390}, {315, 555}, {435, 720, 1095}}}},
}};
// clang-format on

constexpr float LarghezzaCasella = 2805;
// The closest rows of slots start 1020 twips apart (960 and 1980), so this height leaves 30
// between them; a height above 1020 would make frames overlap.
constexpr float AltezzaCasella = 990;
constexpr float AltezzaEtichettaCasella = 195;

} // namespace

const DisegnoFinestra disegnoFinestraForm1{
    "Visualizzazione scheda delle divisioni", 12120, 8595, Crema, {"Verdana", 8.25, false}};

// Returns a new list at each call. The texts in it are string literals or pointers into constant
// tables, so they stay valid after the function's locals are gone.
std::vector<DisegnoControllo> disegnoForm1()
{
    using enum TipoControllo;
    std::vector<DisegnoControllo> d{
        {.tipo = Etichetta,
         .nome = "Label4",
         .testo = "STAMPA SCHEDE DELLE DIVISIONI",
         .rettangolo = {375, -15, 11475, 480},
         .sfondo = Rgb{255, 255, 128},
         .colore = Rgb{192, 64, 0},
         .carattere = Carattere{"Verdana", 14.25, true},
         .allineamento = Allineamento::Centro,
         .bordo = true},
        {.tipo = Etichetta,
         .nome = "Label3",
         .testo = "ESERCIZIO N.1",
         .rettangolo = {330, 495, 5640, 315},
         .sfondo = Albicocca,
         .carattere = Carattere{"Verdana", 11.25, true},
         .allineamento = Allineamento::Centro},
        {.tipo = Etichetta,
         .nome = "Label5",
         .testo = "ESERCIZIO N.2",
         .rettangolo = {6165, 495, 5640, 315},
         .sfondo = Rgb{255, 128, 255},
         .carattere = Carattere{"Verdana", 11.25, true},
         .allineamento = Allineamento::Centro},
    };

    // Adds each slot's frame first and its labels after it, so that a container's record precedes
    // those that name it.
    for (int i = 0; i < NumeroCaselle; ++i) {
        const DisegnoCasella& casella = Caselle[static_cast<std::size_t>(i)];
        d.push_back(
            {.tipo = Cornice,
             .nome = casella.cornice,
             .rettangolo = {casella.posizione.left, casella.posizione.top, LarghezzaCasella, AltezzaCasella},
             .sfondo = Crema});
        // Slot 0 stands out in a warmer red.
        const Rgb colore = i == 0 ? Rgb{192, 64, 0} : Rgb{192, 0, 0};
        // Place and array are paired by position alone: reordering ArrayDellaCasella without
        // reordering every row of Caselle would put labels in one another's places. Its size also
        // bounds the index into the row, which holds nine places.
        for (std::size_t a = 0; a < ArrayDellaCasella.size(); ++a) {
            const ArrayCasella& array = ArrayDellaCasella[a];
            const Posto p = casella.etichette[a];
            // In slot 0, Label10 is {30, 60, 1170} and keeps 1170, while Label16 is {1230, 60},
            // has width 0 and takes its array's common width.
            const float larghezza = p.larghezza != 0 ? p.larghezza : array.larghezza;
            // The pair of name and index is what risolviCaselle() matches to assign the label to
            // its slot, and the container is what it reads back as the slot's frame. Coordinates
            // are relative to that frame: in slot 0, Label11 at {45, 225} in a frame at {240, 960}
            // lies at {285, 1185} in the window.
            d.push_back({.tipo = Etichetta,
                         .nome = array.nome,
                         .indice = i,
                         .contenitore = casella.cornice,
                         .testo = array.testo,
                         .rettangolo = {p.left, p.top, larghezza, AltezzaEtichettaCasella},
                         .colore = colore,
                         .carattere = CourierCasella,
                         .allineamento = array.allineamento});
        }
    }

    // Makes an option button. An index of -1 marks a control outside any array, matching the
    // default that trova() looks for.
    const auto opzione = [](const char* nome, int indice, const char* cornice, const char* testo,
                            RettangoloTwips r, bool selezionato) {
        return DisegnoControllo{.tipo = Opzione,
                                .nome = nome,
                                .indice = indice,
                                .contenitore = cornice,
                                .testo = testo,
                                .rettangolo = r,
                                .sfondo = Albicocca,
                                .carattere = Verdana975,
                                .selezionato = selezionato};
    };
    // The buttons share one column and differ in their top. Their tops, 6360, 6900 and 7440, are
    // 540 apart, exactly the button height, so they stack without gaps.
    const auto pulsante = [](const char* nome, const char* testo, float top, bool visibile, const char* tasto,
                             const char* suggerimento) {
        return DisegnoControllo{.tipo = Pulsante,
                                .nome = nome,
                                .testo = testo,
                                .rettangolo = {9210, top, 2085, 540},
                                .sfondo = Albicocca,
                                .carattere = Verdana975,
                                .visibile = visibile,
                                .tasto = tasto,
                                .suggerimento = suggerimento};
    };
    // The options sit in two frames because Qt makes radio buttons exclusive among those with the
    // same parent, which keeps digits and count independent. The preselected ones, "2 cifre" and
    // "20 operazioni ", must match the values Load() sets (2 digits, last operation 19), since
    // preselecting emits no click. "STAMPA" starts hidden and is shown by the first click on a
    // digit option or on "VISUALIZZA".
    const std::vector<DisegnoControllo> comandi{
        {.tipo = Cornice,
         .nome = "Frame2",
         .testo = "Cifre del dividendo",
         .rettangolo = {4395, 6315, 2160, 1605},
         .sfondo = Albicocca,
         .carattere = SansSerif825,
         .bordo = true},
        opzione("Opt1", 0, "Frame2", "2 cifre", {255, 180, 1605, 195}, true),
        opzione("Opt1", 1, "Frame2", "3 cifre", {210, 585, 1545, 225}, false),
        opzione("Opt1", 2, "Frame2", "4 cifre", {210, 1065, 1545, 225}, false),
        {.tipo = Cornice,
         .nome = "Frame5",
         .testo = "Numero delle operazioni",
         .rettangolo = {6825, 6375, 2160, 1605},
         .sfondo = Albicocca,
         .carattere = SansSerif825,
         .bordo = true},
        opzione("Opt5", -1, "Frame5", "10 operazioni", {225, 315, 2040, 375}, false),
        opzione("Opt10", -1, "Frame5", "20 operazioni ", {210, 900, 2040, 330}, true),
        pulsante("Command1", "VISUALIZZA", 6360, true, "F5", "Disegna una nuova scheda (F5)"),
        // Ctrl+P and Ctrl+Shift+P are the window's own keys (Form1), for the other ways to print.
        pulsante(
            "cmdStampa", "STAMPA", 6900, false, nullptr,
            "Stampa la scheda sulla stampante predefinita.\n"
            "Ctrl+P: le opzioni di stampa (la copia per l'alunno, più schede diverse, il tipo di divisioni, "
            "la prova), poi la stampante o il PDF.\n"
            "Ctrl+Shift+P: anteprima di stampa."),
        pulsante("Command2", "ESCI", 7440, true, "Esc", "Torna alla finestra iniziale (Esc)"),
    };
    // The commands go last, after the headings and slots: 3 + 20 × (1 + 9) + 10 = 213 records. The
    // window's controls collection keeps this order.
    d.insert(d.end(), comandi.begin(), comandi.end());
    return d;
}

} // namespace restolino
