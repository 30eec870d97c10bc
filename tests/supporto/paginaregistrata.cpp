// SPDX-License-Identifier: GPL-3.0-or-later
#include "paginaregistrata.h"

#include "errore.h"

namespace restolino {

// Records page calls in a RegistroPagina instead of printing, so that a test can inspect the job
// afterwards. Calls pass through registra before they take effect, which lets a chosen one be
// logged and then fail with its effect left out; annullaLavoro is the exception. The page object
// holds the current font, size, position and page number, and each printed text takes a copy of
// them. The stream operators make the entries readable.
const char* nomeChiamata(ChiamataPagina chiamata)
{
    switch (chiamata) {
    case ChiamataPagina::NumeroFont:
        return "numeroFont";
    case ChiamataPagina::NomeFont:
        return "nomeFont";
    case ChiamataPagina::ImpostaNomeFont:
        return "impostaNomeFont";
    case ChiamataPagina::ImpostaDimensioneFont:
        return "impostaDimensioneFont";
    case ChiamataPagina::ImpostaX:
        return "impostaX";
    case ChiamataPagina::ImpostaY:
        return "impostaY";
    case ChiamataPagina::Stampa:
        return "stampa";
    case ChiamataPagina::Traccia:
        return "traccia";
    case ChiamataPagina::NuovaPagina:
        return "nuovaPagina";
    case ChiamataPagina::ChiudiLavoro:
        return "chiudiLavoro";
    case ChiamataPagina::AnnullaLavoro:
        return "annullaLavoro";
    }
    return "?";
}

std::ostream& operator<<(std::ostream& os, const OperazionePagina& operazione)
{
    os << nomeChiamata(operazione.chiamata) << "(";
    // Only calls logged with an argument show one: impostaX at 300 reads "impostaX(300)", while
    // nuovaPagina and traccia read with empty brackets.
    switch (operazione.chiamata) {
    case ChiamataPagina::ImpostaNomeFont:
    case ChiamataPagina::Stampa:
        os << '"' << operazione.testo << '"';
        break;
    case ChiamataPagina::NomeFont:
    case ChiamataPagina::ImpostaDimensioneFont:
    case ChiamataPagina::ImpostaX:
    case ChiamataPagina::ImpostaY:
        os << operazione.valore;
        break;
    default:
        break;
    }
    return os << ")" << (operazione.fallita ? " fallita" : "");
}

std::ostream& operator<<(std::ostream& os, const TestoStampato& testo)
{
    // Pages are stored counting from 0, so the first one reads "page 1".
    return os << "page " << testo.pagina + 1 << ": " << testo.punti << " pt " << testo.font << " at ("
              << testo.x << ", " << testo.y << ") \"" << testo.testo << '"';
}

std::function<std::unique_ptr<Pagina>()> RegistroPagina::apritore()
{
    // The function keeps the registry's address, so the registry must outlive it and stay in
    // place; assigning a fresh value to the registry is fine.
    return [this]() -> std::unique_ptr<Pagina> {
        ++aperture;
        return std::make_unique<PaginaRegistrata>(*this);
    };
}

PaginaRegistrata::PaginaRegistrata(RegistroPagina& registro) : m_registro(registro) {}

void PaginaRegistrata::registra(ChiamataPagina chiamata, std::string testo, double valore)
{
    // The count belongs to the registry and runs on across pages opened from it. It is raised
    // before the comparison, so 3 fails the call that brings it to 3, and not the ones after.
    const bool fallisce = ++m_registro.chiamate == m_registro.chiamataCheFallisce;
    // Logged before the throw, so the failed call is the entry marked as such.
    m_registro.operazioni.push_back({chiamata, std::move(testo), valore, fallisce});
    if (fallisce)
        throw ErroreRuntime(CodiceErrore::ErroreStampante);
}

int PaginaRegistrata::numeroFont()
{
    registra(ChiamataPagina::NumeroFont);
    return static_cast<int>(m_registro.font.size());
}

std::string PaginaRegistrata::nomeFont(int indice)
{
    registra(ChiamataPagina::NomeFont, {}, indice);
    // A bad index is still logged and counted, but its entry is not marked as failed.
    if (indice < 0 || indice >= static_cast<int>(m_registro.font.size()))
        throw ErroreRuntime(CodiceErrore::IndiceFuoriIntervallo);
    return m_registro.font[static_cast<std::size_t>(indice)];
}

void PaginaRegistrata::impostaNomeFont(const std::string& nome)
{
    registra(ChiamataPagina::ImpostaNomeFont, nome);
    m_nomeFont = nome;
}

void PaginaRegistrata::impostaDimensioneFont(double punti)
{
    registra(ChiamataPagina::ImpostaDimensioneFont, {}, punti);
    m_punti = punti;
}

void PaginaRegistrata::impostaX(double twips)
{
    registra(ChiamataPagina::ImpostaX, {}, twips);
    m_x = twips;
}

void PaginaRegistrata::impostaY(double twips)
{
    registra(ChiamataPagina::ImpostaY, {}, twips);
    m_y = twips;
}

void PaginaRegistrata::stampa(const std::string& testo)
{
    registra(ChiamataPagina::Stampa, testo);
    // Printing does not move the position: two texts without a new impostaX or impostaY between
    // them are recorded at the same point.
    m_registro.testi.push_back({m_nomeFont, m_punti, m_x, m_y, testo, m_pagina});
}

void PaginaRegistrata::traccia(double x1, double y1, double x2, double y2, Tratto tratto)
{
    registra(ChiamataPagina::Traccia);
    // The coordinates are kept only here, as the logged operation carries none.
    m_registro.linee.push_back({x1, y1, x2, y2, tratto, m_pagina});
}

void PaginaRegistrata::nuovaPagina()
{
    registra(ChiamataPagina::NuovaPagina);
    // Font, size and position carry over to the new page.
    ++m_pagina;
}

void PaginaRegistrata::chiudiLavoro()
{
    registra(ChiamataPagina::ChiudiLavoro);
    // Stays unset when the closing call itself is the one that fails.
    m_registro.chiuso = true;
}

void PaginaRegistrata::annullaLavoro() noexcept
{
    // Bypasses registra, whose throw would end the program in a noexcept function; cancelling is
    // therefore logged but not counted.
    m_registro.operazioni.push_back({ChiamataPagina::AnnullaLavoro, {}, 0, false});
    m_registro.annullato = true;
}

} // namespace restolino
