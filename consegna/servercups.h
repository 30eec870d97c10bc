// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The print server, asked through libcups with a time limit on every call. Each call runs in
// eseguiInAttesa, off the windows' thread: a server that does not answer within the limit, or a
// person who presses "Annulla", ends it with ErroreStampa, and a job that has been started and not
// finished is cancelled, so that nothing half sent is printed.

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QByteArray;

namespace restolino {

// A paper size and its printable area, in points, as the queue's PPD gives it.
struct CartaCoda {
    std::string nome;
    double larghezza = 0;
    double altezza = 0;
    double sinistra = 0;
    double basso = 0;
    double destra = 0; // right edge of the printable area, from the left of the sheet
    double alto = 0;   // top edge of the printable area, from the bottom of the sheet
};

// A queue and what the page needs of it.
struct CodaCups {
    std::string nome;
    // The resident fonts its PPD lists, in the PPD's order; none for a queue without a PPD.
    std::vector<std::string> fontResidenti;
    // Its default paper, when its PPD tells it.
    std::optional<CartaCoda> carta;
};

using OpzioniLavoro = std::vector<std::pair<std::string, std::string>>;

// The default queue (the PRINTER and LPDEST variables and lpoptions of the user first, then the
// server's), or the named one ("queue" or "queue/instance"); with its printable area on the paper of
// that PPD name ("A4", "Letter") when one is given and the queue has it.
CodaCups codaPredefinita(const std::string& carta = {});
CodaCups codaChiamata(const std::string& nome, const std::string& carta = {});

// Sends a whole PDF as one job with these options; throws when the server or the queue refuses it, or
// when it cannot be sent whole.
void inviaLavoro(const std::string& coda, const QByteArray& pdf, const OpzioniLavoro& opzioni,
                 const std::string& titolo);

// How long the print server may stay silent before a call is given up; 15 s unless a test says less.
void impostaLimiteServer(std::chrono::milliseconds limite);
std::chrono::milliseconds limiteServer();

// The limit `limite` for as long as it lives, the one before it afterwards: a test that needs a
// shorter wait leaves the next test the limit it found.
class LimiteServerProvvisorio {
public:
    explicit LimiteServerProvvisorio(std::chrono::milliseconds limite) : m_prima(limiteServer())
    {
        impostaLimiteServer(limite);
    }
    ~LimiteServerProvvisorio() { impostaLimiteServer(m_prima); }
    LimiteServerProvvisorio(const LimiteServerProvvisorio&) = delete;
    LimiteServerProvvisorio& operator=(const LimiteServerProvvisorio&) = delete;

private:
    std::chrono::milliseconds m_prima;
};

} // namespace restolino
