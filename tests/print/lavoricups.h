// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The jobs of the CUPS server the tests print on (the private cupsd of cups_e2e.sh).

namespace restolino::prova {

// Jobs the server knows of on any queue: every job, or the active ones only.
int lavoriCups();
int lavoriCupsAttivi();

// Waits up to 60 s for the active jobs to end; returns how many are left, -1 if the server could
// not be asked (its cause on standard error).
int attendiFineLavori();

} // namespace restolino::prova
