// SPDX-License-Identifier: GPL-3.0-or-later
#include "servercups.h"

#include "attesa.h"
#include "guasto.h"
#include "libcups.h"
#include "pagina.h"

#include <QByteArray>

#include <atomic>
#include <memory>

#include <sys/mman.h>
#include <unistd.h>

namespace restolino {

namespace {

// Talks to the CUPS server to read a queue's name, resident fonts and paper, and to send it a
// finished PDF as one job. Both tasks run inside eseguiInAttesa on a Connessione of their own, and
// call riparti() before each request to restart the clock and notice a cancellation. When a
// request fails, cancellation is considered first, then the time limit, then the server's own
// answer, so that the message names the real cause. The limit below is shared by all connections
// and atomic, so it can be changed while one is waiting.
std::atomic<long long> limiteMillisecondi{15000};

std::string secondi(long long millisecondi)
{
    // Rounds to the nearest second but never below one: 1499 gives 1, 1500 gives 2, and 400, which
    // would round to 0, gives 1.
    const long long n = std::max(1LL, (millisecondi + 500) / 1000);
    return n == 1 ? "1 secondo" : std::to_string(n) + " secondi";
}

// One connection to the print server, whose every wait is bounded: libcups calls back every tenth
// of a second while it waits, and the call is given up once the server has been silent for the
// limit, or as soon as the person presses "Annulla".
class Connessione {
public:
    explicit Connessione(Avanzamento& avanzamento) : m_avanzamento(avanzamento)
    {
        int annulla = 0;
        // The callback is not in place until the connection exists, so this wait is bounded by the
        // timeout argument alone; the limit must therefore fit an int.
        m_http = libCups().httpConnect2(libCups().cupsServer(), libCups().ippPort(), nullptr, AF_UNSPEC,
                                        libCups().cupsEncryption(), 1,
                                        static_cast<int>(limiteMillisecondi.load()), &annulla);
        if (!m_http) {
            const std::string server = libCups().cupsServer();
            // A leading slash is the path of a local socket, and the other three names are this
            // machine too, so the message speaks of the service here instead of naming a server.
            if (server.starts_with('/') || server == "localhost" || server == "127.0.0.1" || server == "::1")
                guasto("il servizio di stampa (CUPS) non è in funzione su questo computer");
            guasto("il server di stampa " + server + " non risponde");
        }
        // The library keeps the address of this object for its callbacks, which is why a
        // Connessione cannot be copied.
        libCups().httpSetTimeout(m_http, 0.1, &Connessione::allaScadenza, this);
    }
    ~Connessione() { libCups().httpClose(m_http); }
    Connessione(const Connessione&) = delete;
    Connessione& operator=(const Connessione&) = delete;

    http_t* http() const { return m_http; }
    bool scaduto() const { return m_scaduto; }
    Avanzamento& avanzamento() const { return m_avanzamento; }

    // Before each call: the server's silence is counted from here.
    void riparti()
    {
        m_inizio = std::chrono::steady_clock::now();
        verificaAnnullato();
    }

    void verificaAnnullato() const
    {
        if (m_avanzamento.annullato)
            throw ErroreStampa(ErroreStampa::Tipo::Annullato, "stampa annullata");
    }

    // The failure of the last call: stopped by the person, by the limit, or refused.
    [[noreturn]] void fallita(const std::string& cosa) const
    {
        // Cancelling also makes the library call fail, so it is checked first; otherwise the
        // person's own choice would be reported as a fault of the server.
        verificaAnnullato();
        if (m_scaduto)
            guasto("il servizio di stampa non ha risposto entro " + secondi(limiteMillisecondi.load()) +
                   " (" + cosa + ")");
        guasto(cosa + " (" + libCups().cupsLastErrorString() + ")");
    }

private:
    // Called by libcups while it waits: 0 gives the request up, 1 goes on waiting. The time runs
    // from the last riparti(), so a call made without it would inherit the time already spent.
    static int allaScadenza(http_t*, void* dati)
    {
        auto* c = static_cast<Connessione*>(dati);
        if (c->m_avanzamento.annullato)
            return 0;
        const auto silenzio = std::chrono::steady_clock::now() - c->m_inizio;
        if (silenzio >= std::chrono::milliseconds(limiteMillisecondi.load())) {
            // Remembered because the library only reports a failed call; fallita() needs this to
            // tell silence from a refusal.
            c->m_scaduto = true;
            return 0;
        }
        return 1;
    }

    Avanzamento& m_avanzamento;
    http_t* m_http = nullptr;
    std::chrono::steady_clock::time_point m_inizio = std::chrono::steady_clock::now();
    bool m_scaduto = false;
};

using Destinazione = std::unique_ptr<cups_dest_t, void (*)(cups_dest_t*)>;

// cupsFreeDests takes an array and its length; a single destination is an array of one.
void liberaDestinazione(cups_dest_t* d)
{
    libCups().cupsFreeDests(1, d);
}

Destinazione trovaDestinazione(Connessione& c, const std::string& nome)
{
    c.riparti();
    std::string coda = nome;
    std::string istanza;
    // Splits at the first slash: "ufficio/bozze" asks for queue "ufficio", instance "bozze".
    // Without a slash the instance is passed as null, and an empty name passes a null queue, which
    // means the default one.
    if (const auto barra = nome.find('/'); barra != std::string::npos) {
        coda = nome.substr(0, barra);
        istanza = nome.substr(barra + 1);
    }
    cups_dest_t* d = libCups().cupsGetNamedDest(c.http(), nome.empty() ? nullptr : coda.c_str(),
                                                istanza.empty() ? nullptr : istanza.c_str());
    if (!d) {
        const std::string cosa =
            nome.empty() ? "ricerca della stampante predefinita" : "ricerca della stampante " + nome;
        // The library's status is consulted only after cancellation and timeout are ruled out,
        // since an interrupted search says nothing about whether the queue exists.
        c.verificaAnnullato();
        if (c.scaduto())
            c.fallita(cosa);
        const ipp_status_t stato = libCups().cupsLastError();
        // No destination together with an OK status means that the server answered and simply has
        // no default.
        if (nome.empty() && (stato == IPP_STATUS_OK || stato == IPP_STATUS_ERROR_NOT_FOUND))
            guasto("non c'è una stampante predefinita");
        if (stato == IPP_STATUS_ERROR_NOT_FOUND)
            guasto("la stampante \"" + nome + "\" non esiste");
        c.fallita(cosa);
    }
    return Destinazione(d, liberaDestinazione);
}

// The fonts and the default paper from the queue's PPD; a queue without one keeps neither. The PPD is
// read into memory, not into a file under TMPDIR, so that a full or missing spool folder does not
// stop the printing.
void leggiPpd(Connessione& c, const cups_dest_t& d, const std::string& formato, CodaCups& coda)
{
    const int memoria = memfd_create("restolino-ppd", MFD_CLOEXEC);
    if (memoria < 0)
        guasto("impossibile leggere il PPD di " + coda.nome + " (memoria esaurita)");
    struct Chiudi {
        int fd;
        ~Chiudi() { close(fd); }
    } chiudi{memoria};

    c.riparti();
    // Uses d.name, not coda.nome, which may end in "/instance" and would not match the server's
    // path.
    const std::string risorsa = std::string("/printers/") + d.name + ".ppd";
    const http_status_t stato = libCups().cupsGetFd(c.http(), risorsa.c_str(), memoria);
    // A queue without a PPD is no error: coda.carta stays unset, and leggiCoda then asks the
    // server for the paper.
    if (stato == HTTP_STATUS_NOT_FOUND)
        return;
    if (stato != HTTP_STATUS_OK)
        c.fallita("lettura del PPD di " + coda.nome);
    // The download leaves the offset at the end of the data; without going back, the parser would
    // find nothing to read.
    if (lseek(memoria, 0, SEEK_SET) != 0)
        guasto("il PPD di " + coda.nome + " è illeggibile");
    ppd_file_t* ppd = libCups().ppdOpenFd(memoria);
    if (!ppd)
        guasto("il PPD di " + coda.nome + " è illeggibile");
    coda.fontResidenti.assign(ppd->fonts, ppd->fonts + ppd->num_fonts);
    // The order decides the paper, as later marks replace earlier ones: the PPD's defaults, then
    // the queue's saved options, then the size asked for. With Letter, A4 and A5 in turn, A5 is
    // the one marked.
    libCups().ppdMarkDefaults(ppd);
    libCups().cupsMarkOptions(ppd, d.num_options, d.options);
    if (!formato.empty())
        libCups().ppdMarkOption(ppd, "PageSize", formato.c_str());
    // A null name asks for the size now marked. One without positive dimensions is ignored, which
    // leaves the paper to leggiCartaPredefinita. The values are copied before ppdClose frees the
    // PPD.
    if (const ppd_size_t* carta = libCups().ppdPageSize(ppd, nullptr);
        carta && carta->width > 0 && carta->length > 0)
        coda.carta = CartaCoda{carta->name,   carta->width, carta->length, carta->left,
                               carta->bottom, carta->right, carta->top};
    libCups().ppdClose(ppd);
}

// For a queue without a PPD: the default paper the server reports, in hundredths of a millimetre.
void leggiCartaPredefinita(Connessione& c, cups_dest_t& d, CodaCups& coda)
{
    c.riparti();
    cups_dinfo_t* info = libCups().cupsCopyDestInfo(c.http(), &d);
    if (!info)
        return;
    cups_size_t formato{};
    if (libCups().cupsGetDestMediaDefault(c.http(), &d, info, 0, &formato)) {
        // An inch is 2540 hundredths of a millimetre and 72 points, so a width of 21000 becomes
        // about 595.28.
        const auto punti = [](int centesimiDiMm) { return centesimiDiMm * 72.0 / 2540.0; };
        // Here right and top are margins, while CartaCoda holds the positions of the edges, as the
        // PPD gives them; hence the subtraction. A right margin of 635 on 21000 puts the edge at
        // 20365, about 577.28 points.
        coda.carta = CartaCoda{formato.media,
                               punti(formato.width),
                               punti(formato.length),
                               punti(formato.left),
                               punti(formato.bottom),
                               punti(formato.width - formato.right),
                               punti(formato.length - formato.top)};
    }
    libCups().cupsFreeDestInfo(info);
}

CodaCups leggiCoda(const std::string& nome, const std::string& carta)
{
    CodaCups coda;
    eseguiInAttesa([&](Avanzamento& avanzamento) {
        Connessione c(avanzamento);
        Destinazione d = trovaDestinazione(c, nome);
        // Taken from the server's answer, so that a search for the default queue also yields its
        // real name.
        coda.nome = d->instance ? std::string(d->name) + "/" + d->instance : std::string(d->name);
        leggiPpd(c, *d, carta, coda);
        if (!coda.carta)
            leggiCartaPredefinita(c, *d, coda);
    });
    return coda;
}

// A job created and not finished is cancelled and purged, on a connection of its own since the first
// one may be in the middle of a request.
void cancellaLavoro(const std::string& coda, int lavoro) noexcept
{
    try {
        // A fresh Avanzamento, because the job's own may already be cancelled, and riparti() would
        // then throw before the request was sent.
        Avanzamento senzaAnnullo;
        Connessione c(senzaAnnullo);
        c.riparti();
        libCups().cupsCancelJob2(c.http(), coda.c_str(), lavoro, 1);
    } catch (...) {
        // The server is gone: with it goes the job it never finished receiving.
    }
}

} // namespace

CodaCups codaPredefinita(const std::string& carta)
{
    return leggiCoda({}, carta);
}

CodaCups codaChiamata(const std::string& nome, const std::string& carta)
{
    // leggiCoda reads an empty name as the default queue, so it is refused here rather than
    // printing somewhere nobody chose.
    if (nome.empty())
        guasto("nessuna stampante scelta");
    return leggiCoda(nome, carta);
}

void inviaLavoro(const std::string& nomeCoda, const QByteArray& pdf, const OpzioniLavoro& opzioni,
                 const std::string& titolo)
{
    // The job calls take the bare queue name. Without a slash find() gives npos, and substr keeps
    // the whole name.
    const std::string coda = nomeCoda.substr(0, nomeCoda.find('/'));
    eseguiInAttesa([&](Avanzamento& avanzamento) {
        avanzamento.totale = pdf.size();
        Connessione c(avanzamento);
        cups_option_t* elenco = nullptr;
        int numero = 0;
        // Each call returns the new count and may move the array, so both numero and elenco must
        // be carried to the next.
        for (const auto& [nome, valore] : opzioni)
            numero = libCups().cupsAddOption(nome.c_str(), valore.c_str(), numero, &elenco);

        c.riparti();
        const int lavoro = libCups().cupsCreateJob(c.http(), coda.c_str(), titolo.c_str(), numero, elenco);
        libCups().cupsFreeOptions(numero, elenco);
        // Zero means that no job was created, so there is nothing to cancel and this stands
        // outside the try below.
        if (lavoro == 0) {
            c.verificaAnnullato();
            if (c.scaduto())
                c.fallita("la stampante " + coda + " non ha accolto il lavoro");
            switch (libCups().cupsLastError()) {
            case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
                guasto("la stampante " + coda + " non accetta lavori");
            case IPP_STATUS_ERROR_NOT_FOUND:
                guasto("la stampante " + coda + " non esiste");
            default:
                c.fallita("la stampante " + coda + " ha rifiutato il lavoro");
            }
        }
        // From here the job exists on the server: whatever is thrown, a cancellation included,
        // must pass through the catch that removes it.
        try {
            c.riparti();
            if (libCups().cupsStartDocument(c.http(), coda.c_str(), lavoro, titolo.c_str(), CUPS_FORMAT_PDF,
                                            1) != HTTP_STATUS_CONTINUE)
                c.fallita("invio del lavoro alla stampante " + coda);
            constexpr qsizetype Pezzo = 32 * 1024;
            // Each piece restarts the clock, so the limit applies to a piece and not to the whole
            // upload, and "Annulla" is noticed between pieces. 70000 bytes go as 32768, 32768 and
            // 4464.
            for (qsizetype inviati = 0; inviati < pdf.size(); inviati += Pezzo) {
                c.riparti();
                const qsizetype quanti = std::min(Pezzo, pdf.size() - inviati);
                if (libCups().cupsWriteRequestData(c.http(), pdf.constData() + inviati,
                                                   static_cast<size_t>(quanti)) != HTTP_STATUS_CONTINUE)
                    c.fallita("invio del lavoro alla stampante " + coda);
                avanzamento.fatto = inviati + quanti;
            }
            c.riparti();
            // The successful IPP statuses are the lowest numbers and end with this one, so
            // anything greater is a refusal.
            if (libCups().cupsFinishDocument(c.http(), coda.c_str()) > IPP_STATUS_OK_EVENTS_COMPLETE)
                c.fallita("la stampante " + coda + " non ha accettato il lavoro");
        } catch (...) {
            cancellaLavoro(coda, lavoro);
            // Rethrows the original failure; cancellaLavoro is noexcept and swallows its own, so
            // it cannot take its place.
            throw;
        }
    });
}

void impostaLimiteServer(std::chrono::milliseconds limite)
{
    // The waiting callback reads the limit each time, so a change also reaches requests already
    // under way.
    limiteMillisecondi = limite.count();
}

std::chrono::milliseconds limiteServer()
{
    return std::chrono::milliseconds(limiteMillisecondi.load());
}

} // namespace restolino
