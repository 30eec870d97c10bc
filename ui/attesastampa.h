// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace restolino {

// While the print server is being asked or a job sent, the windows keep painting and take no input;
// after half a second a modal box "Invio alla stampante…" shows the progress, and its "Annulla"
// stops the job so that nothing is sent.
void installaAttesaConFinestra();

inline constexpr const char* TestoAttesaStampa = "Invio alla stampante…";

} // namespace restolino
