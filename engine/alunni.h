// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A class list: the pupils' names, one sheet each, from a plain text file with one pupil a line or
// from a table that an electronic register or a spreadsheet exports. Names are personal data: they
// go onto the pages and nowhere else.

#include <string>
#include <variant>
#include <vector>

namespace restolino {

struct Alunno {
    std::string nome; // UTF-8, as it prints: "Rossi Mario"
    bool facilitata = false;
    int riga = 0; // of the list, from 1, for a message about it

    friend bool operator==(const Alunno&, const Alunno&) = default;
};

// Why a list was refused, in Italian for the teacher: the line (from 1) and what is wrong with it, or
// line 0 for the list as a whole. It never repeats the names.
struct ElencoNonValido {
    int riga = 0;
    std::string motivo;

    std::string testo() const;
};

inline constexpr int MassimoAlunni = 200;
inline constexpr int MassimiCaratteriNome = 60;

// The pupils of a list, in its order. The bytes are UTF-8, with or without its BOM, or else
// Windows-1252 as spreadsheets save it; lines end in LF or CR LF, and blank lines are ignored.
// - A plain list has a pupil a line; a ";" or a tab between the parts of a line ("Rossi;Mario") joins
//   them with a blank.
// - A table has a first row naming the columns "Cognome" and "Nome", separated by ";", "," or a tab,
//   cells in double quotes or not: each pupil is "Cognome Nome". A column "Facilitata" with any value
//   marks the pupil for the facilitated version.
// - A "*" after a name marks the pupil too, in either form.
// A line that cannot be a name (a control character, over 60 characters, no letter at all, as a
// number) refuses the whole list, with its line; so do a list with no pupil and one of more than 200.
std::variant<std::vector<Alunno>, ElencoNonValido> leggiAlunni(const std::string& byte);

} // namespace restolino
