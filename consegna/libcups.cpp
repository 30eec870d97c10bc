// SPDX-License-Identifier: GPL-3.0-or-later
#include "libcups.h"

#include "pagina.h"

#include <dlfcn.h>

namespace restolino {

namespace {

// Opens libcups.so.2 by hand and looks up each function of the table by name, so that a caller
// gets a complete table or an ErroreStampa, and libCups() keeps the one result for the rest of the
// run.
LibCups carica()
{
    void* libreria = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!libreria)
        throw ErroreStampa(ErroreStampa::Tipo::Guasto,
                           "manca la libreria di CUPS, libcups.so.2 (su Debian: pacchetto libcups2)");
    LibCups funzioni;
#define RESTOLINO_CERCA(nome)                                                                                \
    funzioni.nome = reinterpret_cast<decltype(funzioni.nome)>(dlsym(libreria, #nome));                       \
    if (!funzioni.nome)                                                                                      \
        throw ErroreStampa(ErroreStampa::Tipo::Guasto, "la libreria di CUPS non ha " #nome);
    RESTOLINO_FUNZIONI_CUPS(RESTOLINO_CERCA)
#undef RESTOLINO_CERCA
    // The library stays loaded for the rest of the run.
    return funzioni;
}

} // namespace

const LibCups& libCups()
{
    // Initialised once even if several threads arrive together; when carica() throws, nothing is
    // kept and the next call tries again.
    static const LibCups funzioni = carica();
    return funzioni;
}

} // namespace restolino
