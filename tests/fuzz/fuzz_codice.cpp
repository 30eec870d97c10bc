// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target of the sheet-code reader: whatever a person types or pastes, leggiCodice answers
// without a fault; a refusal has an Italian message that is whole UTF-8; a code it accepts is that
// text written back by codiceScheda, and draws a worksheet whose every division adds up and keeps
// its kind's rule.

#include "codice.h"
#include "generatoretipi.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>

using namespace restolino;

namespace {

[[noreturn]] void guasto(const char* cosa, const std::string& testo)
{
    std::fprintf(stderr, "fuzz_codice: %s: \"%s\"\n", cosa, testo.c_str());
    std::abort();
}

bool utf8Valido(const std::string& testo)
{
    for (std::size_t k = 0; k < testo.size();) {
        const auto c = static_cast<unsigned char>(testo[k]);
        std::size_t n = c < 0x80                   ? 1
                        : (c >= 0xC2 && c <= 0xDF) ? 2
                        : (c >= 0xE0 && c <= 0xEF) ? 3
                        : (c >= 0xF0 && c <= 0xF4) ? 4
                                                   : 0;
        if (n == 0 || k + n > testo.size())
            return false;
        for (std::size_t j = 1; j < n; ++j) {
            if ((static_cast<unsigned char>(testo[k + j]) & 0xC0u) != 0x80u)
                return false;
        }
        k += n;
    }
    return true;
}

// The text as the reader reads it: no blanks or hyphens, capitals for small letters.
std::string comeLetto(const std::string& testo)
{
    std::string codice;
    for (char c : testo) {
        if (c == ' ' || c == '\t' || c == '-')
            continue;
        codice += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return codice;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t quanti)
{
    const std::string testo(reinterpret_cast<const char*>(dati), quanti);
    const auto letto = leggiCodice(testo);
    if (const auto* e = std::get_if<CodiceNonValido>(&letto)) {
        const std::string messaggio = e->testo();
        if (messaggio.empty() || !utf8Valido(messaggio))
            guasto("a message that is not whole UTF-8", testo);
        return 0;
    }
    const SchedaDelCodice& scheda = std::get<SchedaDelCodice>(letto);
    if (codiceScheda(scheda) != comeLetto(testo))
        guasto("a code that does not write back as itself", testo);
    const std::vector<Divisione> divisioni = DisegnaDivisioni(scheda);
    if (divisioni.size() != static_cast<std::size_t>(scheda.esercizi))
        guasto("a worksheet of another length", testo);
    // Each division of its kind: of a test, of its group's, the groups from the easiest kind.
    const std::vector<TipoDivisione> tipi = tipiDellaScheda(scheda);
    const std::vector<int> quante = divisioniPerTipo(scheda);
    std::size_t k = 0;
    for (std::size_t g = 0; g < tipi.size(); ++g) {
        for (int n = 0; n < quante[g]; ++n, ++k) {
            verificaDivisione(divisioni[k]);
            if (!rispettaTipo(divisioni[k], tipi[g], scheda.cifre,
                              decimaliDelTipo(tipi[g], scheda.cifreDecimali)))
                guasto("a division outside its kind", testo);
        }
    }
    return 0;
}
