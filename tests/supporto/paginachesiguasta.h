// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A page that forwards every call to another page and fails at one of them, as a printer may, so that
// a real page can be made to fail half way through a job.

#include "pagina.h"

#include <memory>

namespace restolino {

// Forwards to a page and throws ErroreRuntime(ErroreStampante) at call number `chiamataCheFallisce`,
// counted from 1 over every call but annullaLavoro.
class PaginaCheSiGuasta final : public Pagina {
public:
    PaginaCheSiGuasta(std::unique_ptr<Pagina> vera, int chiamataCheFallisce)
        : m_vera(std::move(vera)), m_chiamataCheFallisce(chiamataCheFallisce)
    {
    }

    int numeroFont() override { return conta(), m_vera->numeroFont(); }
    std::string nomeFont(int indice) override { return conta(), m_vera->nomeFont(indice); }
    void impostaNomeFont(const std::string& nome) override { conta(), m_vera->impostaNomeFont(nome); }
    void impostaDimensioneFont(double punti) override { conta(), m_vera->impostaDimensioneFont(punti); }
    void impostaX(double twips) override { conta(), m_vera->impostaX(twips); }
    void impostaY(double twips) override { conta(), m_vera->impostaY(twips); }
    void stampa(const std::string& testo) override { conta(), m_vera->stampa(testo); }
    void traccia(double x1, double y1, double x2, double y2, Tratto tratto) override
    {
        conta(), m_vera->traccia(x1, y1, x2, y2, tratto);
    }
    std::optional<AreaPagina> area() const override { return m_vera->area(); }
    void nuovaPagina() override { conta(), m_vera->nuovaPagina(); }
    void chiudiLavoro() override { conta(), m_vera->chiudiLavoro(); }
    void annullaLavoro() noexcept override { m_vera->annullaLavoro(); }

private:
    void conta()
    {
        if (++m_chiamate == m_chiamataCheFallisce)
            throw ErroreRuntime(CodiceErrore::ErroreStampante);
    }

    std::unique_ptr<Pagina> m_vera;
    int m_chiamataCheFallisce;
    int m_chiamate = 0;
};

} // namespace restolino
