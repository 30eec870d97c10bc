#include "scheda.h"

namespace restolino {

Scheda& scheda()
{
    static Scheda programma;
    return programma;
}

std::string testoNumero(Int16 valore)
{
    const int v = valore.valore();
    return (v < 0 ? "-" : " ") + std::to_string(v < 0 ? -v : v);
}

} // namespace restolino
