#include "fontresidenti.h"

#include "errore.h"

#include <cups/cups.h>
#include <cups/ppd.h>
#include <unistd.h>

// libcups marks its PPD calls deprecated, yet they are the only way to read a queue's resident fonts.
// They stay in this file, and the warning is silenced here only.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace restolino {

std::vector<std::string> fontResidenti(const std::string& coda)
{
    const char* scaricato = cupsGetPPD(coda.c_str());
    if (!scaricato) {
        if (cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND)
            return {};
        throw ErroreRuntime(CodiceErrore::ErroreStampante, "Errore della stampante: PPD di " + coda +
                                                               " non disponibile (" + cupsLastErrorString() +
                                                               ")");
    }
    // The name lives in a libcups buffer, and the file (a copy or a link) is ours to remove.
    const std::string percorso(scaricato);
    ppd_file_t* ppd = ppdOpenFile(percorso.c_str());
    unlink(percorso.c_str());
    if (!ppd)
        throw ErroreRuntime(CodiceErrore::ErroreStampante,
                            "Errore della stampante: PPD di " + coda + " illeggibile");

    std::vector<std::string> font(ppd->fonts, ppd->fonts + ppd->num_fonts);
    ppdClose(ppd);
    return font;
}

} // namespace restolino

#pragma GCC diagnostic pop
