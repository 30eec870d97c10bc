// SPDX-License-Identifier: GPL-3.0-or-later
#include "richiesta.h"

namespace restolino {

std::optional<MotivoNonStampabile> motivoNonStampabile(const RichiestaStampa& richiesta)
{
    using Scelta = MotivoNonStampabile::Scelta;
    const bool delCodice = !richiesta.nuova;
    const std::vector<FormaScheda> schede =
        richiesta.nuova ? std::vector<FormaScheda>{*richiesta.nuova}
                        : std::vector<FormaScheda>(richiesta.codici.begin(), richiesta.codici.end());
    for (const FormaScheda& forma : schede) {
        if (auto motivo = motivoNonDisegnabile(forma.tipo, forma.cifre))
            return MotivoNonStampabile{Scelta::Cifre, forma, delCodice, std::move(*motivo)};
        if (auto motivo = motivoDecimaliNonAmmessi(forma.tipo, forma.cifreDecimali))
            return MotivoNonStampabile{Scelta::Decimali, forma, delCodice, std::move(*motivo)};
        if (auto motivo = motivoQuadrettiNonAmmessi(forma.tipo, richiesta.pagina.quadretti))
            return MotivoNonStampabile{Scelta::Quadretti, forma, delCodice, std::move(*motivo)};
    }
    return std::nullopt;
}

} // namespace restolino
