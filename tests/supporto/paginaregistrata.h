// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A page that draws nothing and records every call made on it, in order, for the tests of every folder
// and the benchmarks. Its font list is given; it can be told to fail at a given call, so that a test
// can make each operation of the page fail in turn.
//
// What the page sees is kept in a RegistroPagina that the caller owns, so that it can be read after
// the page routine has destroyed the page.

#include "pagina.h"

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace restolino {

enum class ChiamataPagina {
    NumeroFont,
    NomeFont,
    ImpostaNomeFont,
    ImpostaDimensioneFont,
    ImpostaX,
    ImpostaY,
    Stampa,
    Traccia,
    NuovaPagina,
    ChiudiLavoro,
    AnnullaLavoro,
};

const char* nomeChiamata(ChiamataPagina chiamata);

struct OperazionePagina {
    ChiamataPagina chiamata{};
    // The font name or the printed text.
    std::string testo{};
    // The font index, the size in points or the position in twips.
    double valore = 0;
    // The call threw, as the record told it to.
    bool fallita = false;

    friend bool operator==(const OperazionePagina&, const OperazionePagina&) = default;
};

// One stampa call with the font and position in force at that moment, and its page (from 0).
struct TestoStampato {
    std::string font;
    double punti = 0;
    double x = 0;
    double y = 0;
    std::string testo{};
    int pagina = 0;

    friend bool operator==(const TestoStampato&, const TestoStampato&) = default;
};

// One traccia call, and its page (from 0).
struct LineaTracciata {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    Tratto tratto = Tratto::Nero;
    int pagina = 0;

    friend bool operator==(const LineaTracciata&, const LineaTracciata&) = default;
};

std::ostream& operator<<(std::ostream& os, const OperazionePagina& operazione);
std::ostream& operator<<(std::ostream& os, const TestoStampato& testo);

struct RegistroPagina {
    // Set before printing: the fonts the page lists, in this order, and the call that throws
    // ErroreRuntime(ErroreStampante), counted from 1 over every call on the page (font listing
    // included, annullaLavoro excluded since it never fails); 0 for none. Only that one call fails:
    // whatever the caller does afterwards is recorded normally.
    std::vector<std::string> font{"Courier"};
    int chiamataCheFallisce = 0;
    // The printable area the page says it has; none, as a page that does not know it.
    std::optional<AreaPagina> area;

    // Filled by the page.
    std::vector<OperazionePagina> operazioni;
    std::vector<TestoStampato> testi;
    std::vector<LineaTracciata> linee;
    int chiamate = 0;
    int aperture = 0;
    bool chiuso = false;
    bool annullato = false;

    // An opener for the page routine: each call opens a new PaginaRegistrata on this record.
    std::function<std::unique_ptr<Pagina>()> apritore();
};

class PaginaRegistrata final : public Pagina {
public:
    explicit PaginaRegistrata(RegistroPagina& registro);

    int numeroFont() override;
    std::string nomeFont(int indice) override;
    void impostaNomeFont(const std::string& nome) override;
    void impostaDimensioneFont(double punti) override;
    void impostaX(double twips) override;
    void impostaY(double twips) override;
    void stampa(const std::string& testo) override;
    void traccia(double x1, double y1, double x2, double y2, Tratto tratto) override;
    std::optional<AreaPagina> area() const override { return m_registro.area; }
    void nuovaPagina() override;
    void chiudiLavoro() override;
    void annullaLavoro() noexcept override;

private:
    // Records the call and throws if it is the one that must fail.
    void registra(ChiamataPagina chiamata, std::string testo = {}, double valore = 0);

    RegistroPagina& m_registro;
    std::string m_nomeFont;
    double m_punti = 0;
    double m_x = 0;
    double m_y = 0;
    int m_pagina = 0;
};

} // namespace restolino
