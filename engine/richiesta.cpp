// SPDX-License-Identifier: GPL-3.0-or-later
#include "richiesta.h"

#include <algorithm>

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
        // The facilitated version stands on 1 cm squares.
        if (conFacilitate(richiesta))
            if (auto motivo = motivoQuadrettiNonAmmessi(forma.tipo, Quadretti::Cm1))
                return MotivoNonStampabile{Scelta::Facilitata, forma, delCodice,
                                           "la versione facilitata sta sui quadretti da 1 cm: " +
                                               std::move(*motivo)};
    }
    return std::nullopt;
}

bool conFacilitate(const RichiestaStampa& richiesta)
{
    return richiesta.facilitata || std::any_of(richiesta.alunni.begin(), richiesta.alunni.end(),
                                               [](const Alunno& a) { return a.facilitata; });
}

} // namespace restolino
