// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target of the command-line parser: whatever arguments a script or a person gives
// (the input is split at its NUL bytes into arguments, as the system hands them over), the reading
// is the same each time and never faults; a refusal is status 2 with one line (the help and the
// version, status 0); a request it accepts is one the program can carry out: somewhere to put it,
// a shape that can be drawn, a count within bounds, at least one kind of page, and standard output
// not asked to hold both the PDF and the codes.

#include "rigacomando.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <variant>

using namespace restolino;

namespace {

QStringList argomenti;

[[noreturn]] void guasto(const char* cosa)
{
    std::fprintf(stderr, "fuzz_riga_comando: %s:", cosa);
    for (const QString& a : argomenti)
        std::fprintf(stderr, " \"%s\"", a.toUtf8().constData());
    std::fprintf(stderr, "\n");
    std::abort();
}

void verifica(bool vero, const char* cosa)
{
    if (!vero)
        guasto(cosa);
}

bool unaRigaSola(const QString& riga)
{
    for (const QChar c : riga) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return !riga.isEmpty();
}

void verificaRichiesta(const RigaDiComando& r)
{
    verifica(r.pdf || r.stampa || r.elencoCodici, "a request with nowhere to go");
    verifica(!(r.pdf && r.stampa), "a file and the printer at once");
    verifica(!r.pdf || !r.pdf->isEmpty(), "an empty file name");
    verifica(!(r.pdf == UscitaStandard && r.elencoCodici), "the PDF and the codes both on standard output");
    verifica(!r.stampante || r.stampa, "a queue without the printer");
    const RichiestaStampa& q = r.richiesta;
    verifica(q.alunno || q.soluzioni, "neither kind of page");
    verifica(q.schede >= 1 && q.schede <= MassimoSchedeRigaDiComando, "a count of sheets out of bounds");
    verifica(q.codici.size() <= static_cast<std::size_t>(MassimoSchedeRigaDiComando), "too many codes");
    verifica(q.codici.empty() != !q.nuova, "both codes and a new sheet, or neither");
    if (q.nuova) {
        verifica(q.nuova->cifre >= 2 && q.nuova->cifre <= 4, "digits out of range");
        verifica(q.nuova->esercizi == 10 || q.nuova->esercizi == 20, "a count of divisions out of range");
        verifica(disegnabile(q.nuova->tipo, q.nuova->cifre), "a shape that cannot be drawn");
    }
    for (const SchedaDelCodice& c : q.codici)
        verifica(std::holds_alternative<SchedaDelCodice>(leggiCodice(codiceScheda(c))),
                 "a code that does not read back");
}

bool stessaLettura(const std::variant<RigaDiComando, RispostaSubito>& a,
                   const std::variant<RigaDiComando, RispostaSubito>& b)
{
    if (a.index() != b.index())
        return false;
    if (const auto* ra = std::get_if<RispostaSubito>(&a)) {
        const auto& rb = std::get<RispostaSubito>(b);
        return ra->uscita == rb.uscita && ra->riga == rb.riga;
    }
    const auto& ra = std::get<RigaDiComando>(a);
    const auto& rb = std::get<RigaDiComando>(b);
    return ra.richiesta == rb.richiesta && ra.pdf == rb.pdf && ra.stampa == rb.stampa &&
           ra.stampante == rb.stampante && ra.elencoCodici == rb.elencoCodici &&
           ra.carta.has_value() == rb.carta.has_value() && (!ra.carta || ra.carta->id() == rb.carta->id());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The help needs the application's name; Qt's notes would only bury the fuzzer's own output.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static QCoreApplication applicazione(*argc, *argv);
    QCoreApplication::setApplicationName(QStringLiteral("restolino"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t quanti)
{
    argomenti = {QStringLiteral("restolino")};
    const QByteArray tutto(reinterpret_cast<const char*>(dati), static_cast<qsizetype>(quanti));
    if (!tutto.isEmpty()) {
        for (const QByteArray& a : tutto.split('\0'))
            argomenti << QString::fromUtf8(a);
    }
    std::variant<RigaDiComando, RispostaSubito> letta;
    try {
        letta = leggiRigaDiComando(argomenti);
        verifica(stessaLettura(letta, leggiRigaDiComando(argomenti)), "two readings that differ");
    } catch (...) {
        guasto("an exception out of the parser");
    }
    if (const auto* risposta = std::get_if<RispostaSubito>(&letta)) {
        verifica(risposta->uscita == 0 || risposta->uscita == UscitaUsoSbagliato, "another exit status");
        if (risposta->uscita == UscitaUsoSbagliato)
            verifica(unaRigaSola(risposta->riga), "a refusal that is not one line");
        else
            verifica(!risposta->riga.isEmpty(), "an empty help or version");
        return 0;
    }
    verificaRichiesta(std::get<RigaDiComando>(letta));
    return 0;
}
