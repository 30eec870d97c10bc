// SPDX-License-Identifier: GPL-3.0-or-later
// restolino from the command line. In-process, a table of command lines and the request each one
// reads as, or the one line that refuses it; and a job that fails after some pages, which leaves no
// file. Run as a script would run it, with no display and no QT_QPA_PLATFORM: a table of command
// lines with their exit status, their one line on standard error and whether the file is there
// afterwards; a class set whose codes draw the same pages again.

#include "codice.h"
#include "paginachesiguasta.h"
#include "paginaqt.h"
#include "rigacomando.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace restolino;

namespace {

// Tests the command line at two levels. The in-process table passes each row to leggiRigaDiComando
// and compares the result, flattened to text by descrizione, with the row's expected text. The
// other tests start the built program through restolinoCon and judge it from outside: exit status,
// standard output, standard error, and the PDF's text and page count as pdftotext gives them. The
// last test runs eseguiArgomenti in this process, because it has to supply a page that breaks.
// Tests that write files each make a temporary folder of their own, so no state passes from one to
// another.
struct Esito {
    int uscita = -1;
    QByteArray byteInUscita; // standard output as written
    QString uscitaStandard;
    QStringList errori; // the lines on standard error
};

// Runs the program to its end and gathers what it left behind. If it does not start, crashes or
// takes more than 60 seconds, the result keeps uscita at -1, which differs from the statuses the
// tests expect (0, 1 and 2), so the caller's first comparison fails.
Esito restolinoCon(const QStringList& argomenti, const QStringList& ambienteInPiu = {})
{
    // A QProcess destroyed while its child is still running kills it, so a run that times out does
    // not outlive this function.
    QProcess processo;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    // These go before the extra variables are added, so a test could put one of them back through
    // ambienteInPiu. Only the child's copy changes; the test process keeps its own environment.
    for (const char* via : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        ambiente.remove(QString::fromLatin1(via));
    // Each entry is NAME=value, split at the first equals sign only: "A=b=c" sets A to "b=c". An
    // entry whose name is already in the environment replaces the inherited value.
    for (const QString& coppia : ambienteInPiu)
        ambiente.insert(coppia.section(u'=', 0, 0), coppia.section(u'=', 1));
    processo.setProcessEnvironment(ambiente);
    // The arguments go as a list with no shell between, so empty strings, spaces and wildcards
    // reach the program just as the test wrote them.
    processo.start(QStringLiteral(RESTOLINO_ESEGUIBILE), argomenti);
    Esito e;
    // The exit code means something only after a normal exit, so a crash is sorted out before it
    // is read.
    if (!processo.waitForFinished(60000) || processo.exitStatus() != QProcess::NormalExit)
        return e;
    e.uscita = processo.exitCode();
    // The bytes are kept beside the decoded text because with --pdf - they are a binary PDF, which
    // decoding could alter.
    e.byteInUscita = processo.readAllStandardOutput();
    e.uscitaStandard = QString::fromLocal8Bit(e.byteInUscita);
    // Dropping empty parts removes the one after the final newline, so a single message counts as
    // one line.
    e.errori = QString::fromLocal8Bit(processo.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    return e;
}

// The text of a PDF, page by page, as pdftotext reads it.
QString testoPdf(const QString& pdf)
{
    // pdftotext must be on the PATH. If it cannot start, or cannot read the file, the text comes
    // back empty and the page counts and comparisons that rest on it fail. The last argument, "-",
    // sends the text to standard output instead of a file beside the PDF.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// pdftotext closes each page with a form feed, so counting them counts the pages: two pages give
// two form feeds. A file it cannot read gives 0.
int pagine(const QString& pdf)
{
    return static_cast<int>(testoPdf(pdf).count(u'\f'));
}

// Writes each code again from the sheet that was read, not from what was typed, so the text shows
// the canonical form: "0am0-qj6y-ba8n" comes out as 0AM0QJ6YBA8N.
QString codici(const std::vector<SchedaDelCodice>& elenco)
{
    QStringList c;
    for (const SchedaDelCodice& s : elenco)
        c << QString::fromStdString(codiceScheda(s));
    return c.join(u',');
}

// A request in one line, so that a row says all of it and a failure shows what was read instead.
QString descrizione(const RigaDiComando& r)
{
    // The parts are added in a fixed order whatever the order of the options, and the expected
    // texts must follow it. A setting at its default is mostly left out, so a row stays short and
    // yet fails when a setting it does not name gets switched on. A new field of the request needs
    // a branch here, or no row can notice it.
    QStringList d;
    if (r.pdf)
        d << QStringLiteral("pdf=") + *r.pdf;
    // "stampa" alone means that no queue was named; "stampa=TESTPDF" names one. The parentheses
    // are needed because + binds tighter than the conditional.
    if (r.stampa)
        d << QStringLiteral("stampa") + (r.stampante ? u'=' + *r.stampante : QString());
    if (r.carta)
        d << QStringLiteral("carta=") + r.carta->key();
    if (r.elencoCodici)
        d << QStringLiteral("elenco");
    // A request made from codes lists them here and has no "nuova" part: the digits, the count and
    // the kind are already inside the codes.
    if (!r.richiesta.codici.empty())
        d << QStringLiteral("codici=") + codici(r.richiesta.codici);
    if (r.richiesta.nuova) {
        d << QStringLiteral("nuova=%1x%2").arg(r.richiesta.nuova->cifre).arg(r.richiesta.nuova->esercizi);
        // A nonzero verifica holds the several kinds of a test, and tipiInOrdine puts them in its
        // own order: "due-cifre, 2-9,ZERO" is shown as "2-9,zero,due-cifre". With a single kind
        // verifica is 0 and tipo counts, shown only if it is not the default Da4a8.
        if (r.richiesta.nuova->verifica != 0) {
            QStringList tipi;
            for (const TipoDivisione t : tipiInOrdine(r.richiesta.nuova->verifica))
                tipi << QString::fromLatin1(descrizione(t).breve.data());
            d << QStringLiteral("verifica=") + tipi.join(u',');
        } else if (r.richiesta.nuova->tipo != TipoDivisione::Da4a8) {
            // data() passes no length, so the name is read up to its terminating zero: the short
            // names must end with one.
            d << QString::fromLatin1(descrizione(r.richiesta.nuova->tipo).breve.data());
        }
        // Zero stands for a request with no decimals to find, as with the whole-number kinds, and
        // is not shown.
        if (r.richiesta.nuova->cifreDecimali != 0)
            d << QStringLiteral("decimali=%1").arg(r.richiesta.nuova->cifreDecimali);
    }
    d << QStringLiteral("schede=%1").arg(r.richiesta.schede);
    // Both pages are the default, so the text names the one left out: --solo-soluzioni is shown as
    // "senza-alunno", --solo-alunno as "senza-soluzioni".
    if (!r.richiesta.alunno)
        d << QStringLiteral("senza-alunno");
    if (!r.richiesta.soluzioni)
        d << QStringLiteral("senza-soluzioni");
    if (r.richiesta.pagina.prova)
        d << QStringLiteral("prova");
    // The short name comes from the program's own table, so it is shown in one spelling whatever
    // case was typed: "1CM" gives "quadretti=1cm".
    if (r.richiesta.pagina.quadretti != Quadretti::Nessuno)
        d << QStringLiteral("quadretti=") + QString::fromUtf8(voceDi(r.richiesta.pagina.quadretti).breve);
    if (r.richiesta.pagina.disposizione != Disposizione::InRiga)
        d << QStringLiteral("disposizione=") +
                 QString::fromUtf8(voceDi(r.richiesta.pagina.disposizione).breve);
    if (r.richiesta.pagina.esempio)
        d << QStringLiteral("esempio");
    if (r.richiesta.pagina.tabellina)
        d << QStringLiteral("tabellina");
    if (r.richiesta.pagina.autocorrezione)
        d << QStringLiteral("autocorrezione");
    if (r.richiesta.pagina.posizioni)
        d << QStringLiteral("posizioni");
    if (r.richiesta.pagina.sottrazioni)
        d << QStringLiteral("sottrazioni");
    // 0 means that no digits are left to complete; the command line itself accepts 1 to 3.
    if (r.richiesta.pagina.completa > 0)
        d << QStringLiteral("completa=%1").arg(r.richiesta.pagina.completa);
    if (r.richiesta.ordine == OrdineFogli::PerCopie)
        d << QStringLiteral("copie");
    if (r.richiesta.facilitata)
        d << QStringLiteral("facilitata");
    return d.join(u' ');
}

} // namespace

// Qt Test runs each private slot as a test, except the two ending in _data: those fill the table
// for the slot of the same name, which then runs once for each row. A failed check leaves only the
// current row, and the next one still runs.
class TestRigaComando : public QObject {
    Q_OBJECT

private slots:
    // What each command line reads as: a request, or status 2 with the line that says why (the
    // process adds "restolino: " before it). A reading starting with "2:" is that line.
    void comeLeggeLaRiga_data()
    {
        // The names and types here must match the QFETCH lines in comeLeggeLaRiga, and the order
        // must match the values streamed into each row.
        QTest::addColumn<QStringList>("argomenti");
        QTest::addColumn<QString>("lettura");
        // A well-formed code, shared by the rows where the code itself must not be the reason for
        // a refusal.
        const QString codice = QStringLiteral("0N91G5DXPMHC");
        const auto riga = [](const char* nome, QStringList a, const QString& lettura) {
            QTest::newRow(nome) << a << lettura;
        };
        // Fixes the defaults that the other rows take for granted: 2 digits, 20 divisions, one
        // sheet, both pages and no paper chosen.
        riga("defaults", {"--pdf", "f.pdf"}, "pdf=f.pdf nuova=2x20 schede=1");
        riga("three sheets of 10 with 4 digits",
             {"--pdf", "f.pdf", "--cifre", "4", "--operazioni", "10", "--schede", "3"},
             "pdf=f.pdf nuova=4x10 schede=3");
        // The limit comes from the program's constant, here and in the row that asks for one sheet
        // more, so the two rows stay on either side of the edge if it changes.
        riga("the most sheets", {"--pdf", "f.pdf", "--schede", QString::number(MassimoSchedeRigaDiComando)},
             QStringLiteral("pdf=f.pdf nuova=2x20 schede=%1").arg(MassimoSchedeRigaDiComando));
        riga("pupil copies only", {"--pdf", "f.pdf", "--solo-alunno"},
             "pdf=f.pdf nuova=2x20 schede=1 senza-soluzioni");
        // The paper's name is accepted in any case: "letter" is read as the paper whose key is
        // "Letter".
        riga("solutions only, on letter paper", {"--pdf", "f.pdf", "--solo-soluzioni", "--carta", "letter"},
             "pdf=f.pdf carta=Letter nuova=2x20 schede=1 senza-alunno");
        // The second code is typed in small letters with dashes and must be read as the same code
        // without them. The number of sheets stays 1 although two codes are given.
        riga("two codes, in their order",
             {"--pdf", "f.pdf", "--codice", codice, "--codice", "0am0-qj6y-ba8n"},
             "pdf=f.pdf codici=" + codice + ",0AM0QJ6YBA8N schede=1");
        riga("the printer, a queue, A5", {"--stampa", "--stampante", "TESTPDF", "--carta", "A5"},
             "stampa=TESTPDF carta=A5 nuova=2x20 schede=1");
        // Listing the codes is a job in itself, with no file and no printer.
        riga("only the codes", {"--elenco-codici", "--schede", "2"}, "elenco nuova=2x20 schede=2");
        riga("digits out of range", {"--pdf", "f.pdf", "--cifre", "5"},
             "2:--cifre accetta 2, 3 o 4, non \"5\"");
        riga("no sheets", {"--pdf", "f.pdf", "--schede", "0"},
             QStringLiteral("2:--schede accetta un numero da 1 a %1, non \"0\"")
                 .arg(MassimoSchedeRigaDiComando));
        riga("too many sheets",
             {"--pdf", "f.pdf", "--schede", QString::number(MassimoSchedeRigaDiComando + 1)},
             QStringLiteral("2:--schede accetta un numero da 1 a %1, non \"%2\"")
                 .arg(MassimoSchedeRigaDiComando)
                 .arg(MassimoSchedeRigaDiComando + 1));
        riga("count not 10 or 20", {"--pdf", "f.pdf", "--operazioni", "15"},
             "2:--operazioni accetta 10 o 20, non \"15\"");
        riga("paper unknown", {"--pdf", "f.pdf", "--carta", "B5"},
             "2:--carta accetta A4, Letter o A5, non \"B5\"");
        // The options come in the order of the output only to be easy to compare; descrizione
        // would give the same text for another order. "1CM" shows that the case of the value does
        // not matter.
        riga("the notebook's page, every support",
             {"--pdf", "f.pdf", "--quadretti", "1CM", "--disposizione", "colonna", "--esempio", "--tabellina",
              "--autocorrezione", "--posizioni", "--sottrazioni", "--completa", "3"},
             "pdf=f.pdf nuova=2x20 schede=1 quadretti=1cm disposizione=colonna esempio tabellina "
             "autocorrezione posizioni sottrazioni completa=3");
        // The digits to complete: 1 to 3, on squares.
        for (const char* valore : {"0", "4", "due", ""})
            riga(
                qPrintable(QStringLiteral("digits to complete: \"%1\"").arg(QString::fromLatin1(valore))),
                {"--pdf", "f.pdf", "--quadretti", "5mm", "--completa", valore},
                QStringLiteral("2:--completa accetta 1, 2 o 3, non \"%1\"").arg(QString::fromLatin1(valore)));
        // One such kind in the list is enough to refuse, and the message names that kind and not
        // 2-9. The squares are given, so this cannot be mistaken for the refusal over missing
        // squares.
        riga("digits to complete by 10, 100 and 1000",
             {"--pdf", "f.pdf", "--tipo", "2-9,per-10-100-1000", "--quadretti", "5mm", "--completa", "1"},
             "2:--completa 1 con --tipo per-10-100-1000: le divisioni per 10, 100 e 1000 non hanno cifre da "
             "completare: hanno solo il quoziente, con la virgola già scritta, e spostarla è tutto "
             "l'esercizio.");
        // The facilitated version brings squares of its own, so --completa passes without
        // --quadretti. The request still shows no "quadretti": none were chosen. The next row is
        // the same line without --facilitata, and it is refused.
        riga("digits to complete on the facilitated version's own squares",
             {"--pdf", "f.pdf", "--completa", "2", "--facilitata"},
             "pdf=f.pdf nuova=2x20 schede=1 completa=2 facilitata");
        riga("digits to complete with no squares", {"--pdf", "f.pdf", "--completa", "2"},
             "2:--completa 2 senza --quadretti: le cifre da completare sono quadretti vuoti: scegli i "
             "quadretti "
             "da 5 mm, da 4 mm o da 1 cm.");
        riga("a class set's pupil copies first", {"--pdf", "f.pdf", "--schede", "3", "--ordine", "Copie"},
             "pdf=f.pdf nuova=2x20 schede=3 copie");
        riga("an order unknown", {"--pdf", "f.pdf", "--ordine", "alunni"},
             "2:--ordine accetta scheda o copie, non \"alunni\"");
        // An order of pages has a meaning only with two kinds of page. The message names both
        // --solo options, whichever one was given.
        riga("the copies first with one kind of page",
             {"--pdf", "f.pdf", "--ordine", "copie", "--solo-alunno"},
             "2:--ordine copie vuole tutte e due le pagine: con --solo-alunno o --solo-soluzioni le pagine "
             "sono di un "
             "tipo solo");
        riga("squares unknown", {"--pdf", "f.pdf", "--quadretti", "3mm"},
             "2:--quadretti accetta nessuno, 5mm, 4mm o 1cm, non \"3mm\"");
        // Only the short names are taken, in any case; a longer wording that contains one of them
        // is refused.
        riga("layout unknown", {"--pdf", "f.pdf", "--disposizione", "In colonna"},
             "2:--disposizione accetta riga o colonna, non \"In colonna\"");
        // Two different values are refused, so neither the first nor the last wins silently.
        riga("squares given twice", {"--pdf", "f.pdf", "--quadretti", "5mm", "--quadretti", "4mm"},
             "2:--quadretti si può dare una volta sola");
        // --prova is read as the next option and not as the layout's value, so the line stops at
        // the missing value and does not complain of an unknown layout.
        riga("layout with no value", {"--pdf", "f.pdf", "--disposizione", "--prova"},
             "2:manca il valore dopo --disposizione (<modo>)");
        riga("unknown option", {"--pdf", "f.pdf", "--colori"},
             "2:opzione sconosciuta: --colori (restolino --help elenca le opzioni)");
        // Here the arguments run out after the option; in the next row another option stands where
        // the value should be. Both must give the same kind of message, with the value's
        // placeholder in brackets.
        riga("missing value at the end", {"--pdf"}, "2:manca il valore dopo --pdf (<file>)");
        riga("missing value before another option", {"--pdf", "f.pdf", "--cifre", "--schede", "2"},
             "2:manca il valore dopo --cifre (<n>)");
        // An empty string is a value that is there, so it gets its own message and not the one for
        // a missing value.
        riga("an empty file name", {"--pdf", ""}, "2:--pdf vuole il nome di un file");
        // This is the valid 0AM0QJ6YBA8N with its last character changed from N to M, which breaks
        // the check. The reason is taken from CodiceNonValido, so the row pins which reason is
        // given and not its wording.
        riga("a bad code", {"--pdf", "f.pdf", "--codice", "0AM0QJ6YBA8M"},
             "2:--codice \"0AM0QJ6YBA8M\": " +
                 QString::fromStdString(CodiceNonValido{CodiceNonValido::Motivo::Controllo}.testo()));
        // Here the code comes before the option it clashes with; in the next two rows it comes
        // after. The message starts from --codice in all three, so the clash must be found
        // whatever the order.
        riga("a code with digits", {"--pdf", "f.pdf", "--codice", codice, "--cifre", "3"},
             "2:--codice non va insieme a --cifre: il codice dice già cifre, operazioni, tipo e decimali, e "
             "ogni "
             "--codice "
             "è una scheda");
        riga("a code with sheets", {"--pdf", "f.pdf", "--schede", "2", "--codice", codice},
             "2:--codice non va insieme a --schede: il codice dice già cifre, operazioni, tipo e decimali, e "
             "ogni "
             "--codice è una scheda");
        riga("a code with a kind", {"--pdf", "f.pdf", "--tipo", "esatte", "--codice", codice},
             "2:--codice non va insieme a --tipo: il codice dice già cifre, operazioni, tipo e decimali, e "
             "ogni "
             "--codice "
             "è una scheda");
        riga("exact divisions of 3 digits", {"--pdf", "f.pdf", "--tipo", "esatte", "--cifre", "3"},
             "pdf=f.pdf nuova=3x20 esatte schede=1");
        riga("a kind in capitals", {"--pdf", "f.pdf", "--tipo", "ZERO"},
             "pdf=f.pdf nuova=2x20 zero schede=1");
        riga("two-digit divisors of 4 digits, with the proof",
             {"--pdf", "f.pdf", "--tipo", "due-cifre", "--cifre", "4", "--operazioni", "10", "--prova"},
             "pdf=f.pdf nuova=4x10 due-cifre schede=1 prova");
        // 4-8 is the default kind, so naming it must give the same request as leaving --tipo out,
        // and descrizione shows no kind.
        riga("today's kind by its name", {"--elenco-codici", "--tipo", "4-8"}, "elenco nuova=2x20 schede=1");
        // The proof belongs to the page and not to the divisions, so unlike --cifre or --tipo it
        // can go with a code.
        riga("the proof on a code's sheet", {"--pdf", "f.pdf", "--codice", codice, "--prova"},
             "pdf=f.pdf codici=" + codice + " schede=1 prova");
        riga("a kind unknown", {"--pdf", "f.pdf", "--tipo", "decimali"},
             "2:--tipo accetta 4-8, 2-9, prima-cifra, zero, esatte, due-cifre, due-cifre-subito, "
             "due-cifre-di-meno, due-cifre-tre-cifre, dividendo-decimale, quoziente-decimale, "
             "dividendo-minore, divisore-decimale o per-10-100-1000, non \"decimali\"");
        riga("a kind by its Italian name", {"--pdf", "f.pdf", "--tipo", "Divisioni esatte"},
             "2:--tipo accetta 4-8, 2-9, prima-cifra, zero, esatte, due-cifre, due-cifre-subito, "
             "due-cifre-di-meno, due-cifre-tre-cifre, dividendo-decimale, quoziente-decimale, "
             "dividendo-minore, divisore-decimale o per-10-100-1000, non \"Divisioni esatte\"");
        // The kinds with decimal numbers carry the quotient on to 2 decimals unless told.
        riga("a decimal divisor", {"--pdf", "f.pdf", "--tipo", "divisore-decimale", "--cifre", "3"},
             "pdf=f.pdf nuova=3x20 divisore-decimale decimali=2 schede=1");
        // --decimali replaces the default of 2, and the kind's name is accepted with capitals.
        riga("three decimals",
             {"--pdf", "f.pdf", "--tipo", "Quoziente-Decimale", "--decimali", "3", "--prova"},
             "pdf=f.pdf nuova=2x20 quoziente-decimale decimali=3 schede=1 prova");
        // With the next row, which asks for 0, this covers the values just outside the range 1 to
        // 3.
        riga("decimals out of range", {"--pdf", "f.pdf", "--tipo", "dividendo-decimale", "--decimali", "4"},
             "2:--decimali accetta 1, 2 o 3, non \"4\"");
        riga("no decimals", {"--pdf", "f.pdf", "--tipo", "dividendo-decimale", "--decimali", "0"},
             "2:--decimali accetta 1, 2 o 3, non \"0\"");
        // The message quotes the kind by its full Italian name, although --tipo takes only the
        // short one.
        riga("decimals with a whole kind", {"--pdf", "f.pdf", "--tipo", "esatte", "--decimali", "2"},
             "2:--decimali vale solo con le divisioni con la virgola, --tipo dividendo-decimale, "
             "quoziente-decimale, dividendo-minore o divisore-decimale: \"Divisioni esatte\" ha solo numeri "
             "interi");
        // No kind is given here, so the message must name the default one as the kind that has
        // only whole numbers.
        riga("decimals with today's kind", {"--pdf", "f.pdf", "--decimali", "1"},
             "2:--decimali vale solo con le divisioni con la virgola, --tipo dividendo-decimale, "
             "quoziente-decimale, dividendo-minore o divisore-decimale: \"Divisore da 4 a 8\" ha solo numeri "
             "interi");
        riga("decimals with a code", {"--pdf", "f.pdf", "--codice", codice, "--decimali", "2"},
             "2:--codice non va insieme a --decimali: il codice dice già cifre, operazioni, tipo e decimali, "
             "e "
             "ogni --codice è una scheda");
        riga("decimals twice",
             {"--pdf", "f.pdf", "--tipo", "dividendo-minore", "--decimali", "1", "--decimali", "2"},
             "2:--decimali si può dare una volta sola");
        riga("decimals with no value",
             {"--pdf", "f.pdf", "--tipo", "dividendo-minore", "--decimali", "--prova"},
             "2:manca il valore dopo --decimali (<n>)");
        // The reason is taken from the function the program offers for it, so the rows below do
        // not copy its wording. The star takes for granted that this kind and these squares are
        // refused; if they became allowed, this line and the rows that use it would have to
        // change.
        const QString unCentimetro = QString::fromStdString(
            *motivoQuadrettiNonAmmessi(TipoDivisione::QuozienteDecimale, Quadretti::Cm1));
        riga("decimal numbers on 1 cm squares",
             {"--pdf", "f.pdf", "--tipo", "quoziente-decimale", "--quadretti", "1cm"},
             "2:--quadretti 1cm con --tipo quoziente-decimale: " + unCentimetro);
        // No kind is named on this line: it has to be read out of the code before the squares can
        // be judged. The message then blames --codice, which the user typed, and not a --tipo that
        // is not there.
        riga("a decimal code on 1 cm squares",
             {"--pdf", "f.pdf", "--codice", "SESYGNWBSMCX", "--quadretti", "1cm"},
             "2:--quadretti 1cm con --codice SESYGNWBSMCX: " + unCentimetro);
        // Shows that the refusal is about the 1 cm squares alone: decimal numbers on 5 mm squares
        // pass, with the default of 2 decimals.
        riga("decimal numbers on 5 mm squares",
             {"--pdf", "f.pdf", "--tipo", "dividendo-minore", "--quadretti", "5mm"},
             "pdf=f.pdf nuova=2x20 dividendo-minore decimali=2 schede=1 quadretti=5mm");
        // The kind and the digits are each valid, and only the pair is refused; the row before
        // accepts the same kind with the default 2 digits.
        riga("a smaller dividend of 3 digits",
             {"--pdf", "f.pdf", "--tipo", "dividendo-minore", "--cifre", "3"},
             "2:--tipo dividendo-minore con 3 cifre: " +
                 QString::fromStdString(*motivoNonDisegnabile(TipoDivisione::DividendoMinore, 3)));
        // Shared by two rows that must read alike: 2 digits asked for, and 2 digits by default.
        const QString dueCifre = QString::fromStdString(*motivoNonDisegnabile(TipoDivisione::DueCifre, 2));
        riga("two-digit divisors of 2 digits", {"--pdf", "f.pdf", "--tipo", "due-cifre", "--cifre", "2"},
             "2:--tipo due-cifre con 2 cifre: " + dueCifre);
        // The default digits do not suit this kind, so it is refused unless --cifre is given, and
        // the message names the 2 digits even though nobody typed them.
        riga("two-digit divisors with the default digits", {"--pdf", "f.pdf", "--tipo", "due-cifre"},
             "2:--tipo due-cifre con 2 cifre: " + dueCifre);
        riga("missing kind", {"--pdf", "f.pdf", "--tipo"}, "2:manca il valore dopo --tipo (<nome>)");
        // Only a word that reads as an option is taken for a missing value.
        riga("a code of dashes", {"--pdf", "f.pdf", "--codice", "---"},
             "2:--codice \"---\": " +
                 QString::fromStdString(CodiceNonValido{CodiceNonValido::Motivo::Vuoto}.testo()));
        riga("a file name of dashes", {"--pdf", "---"}, "pdf=--- nuova=2x20 schede=1");
        // What stands only on the pupil copy, asked with the solutions alone, would do nothing.
        riga("the example with the solutions only", {"--pdf", "f.pdf", "--esempio", "--solo-soluzioni"},
             "2:--esempio non va insieme a --solo-soluzioni: sta solo sulla copia per l'alunno, che "
             "--solo-soluzioni lascia fuori");
        // No squares are asked for, yet the refusal is the one about 1 cm squares, since the
        // facilitated version stands on them.
        riga("the facilitated version of decimal numbers",
             {"--pdf", "f.pdf", "--facilitata", "--tipo", "quoziente-decimale"},
             "2:--tipo quoziente-decimale: la versione facilitata sta sui quadretti da 1 cm: " +
                 QString::fromStdString(
                     *motivoQuadrettiNonAmmessi(TipoDivisione::QuozienteDecimale, Quadretti::Cm1)));
        riga("the self-check with the solutions only",
             {"--pdf", "f.pdf", "--autocorrezione", "--solo-soluzioni"},
             "2:--autocorrezione non va insieme a --solo-soluzioni: sta solo sulla copia per l'alunno, che "
             "--solo-soluzioni lascia fuori");
        riga("the multiples with the solutions only", {"--pdf", "f.pdf", "--solo-soluzioni", "--tabellina"},
             "2:--tabellina non va insieme a --solo-soluzioni: sta solo sulla copia per l'alunno, che "
             "--solo-soluzioni lascia fuori");
        // A long bad value is shown cut, a character never split.
        riga("a long bad number", {"--pdf", "f.pdf", "--cifre", QString(100000, u'9')},
             "2:--cifre accetta 2, 3 o 4, non \"" + QString(60, u'9') + "…\"");
        // The cut is at 60 UTF-16 units. The 59 letters fill units 1 to 59 and the emoji takes
        // two, 60 and 61, so a plain cut would keep half of it. The expected text therefore stops
        // at 59 letters, while the row above keeps 60 of its 100000 nines.
        riga("a long bad kind, not in ASCII",
             {"--pdf", "f.pdf", "--tipo", QString(59, u'è') + QStringLiteral("😀x")},
             "2:--tipo accetta 4-8, 2-9, prima-cifra, zero, esatte, due-cifre, due-cifre-subito, "
             "due-cifre-di-meno, due-cifre-tre-cifre, dividendo-decimale, quoziente-decimale, "
             "dividendo-minore, divisore-decimale o per-10-100-1000, non \"" +
                 QString(59, u'è') + "…\"");
        riga("the kind twice", {"--pdf", "f.pdf", "--tipo", "zero", "--tipo", "esatte"},
             "2:--tipo si può dare una volta sola");
        // Several kinds make a test, from the easiest; whatever cannot be one says which kind or how many.
        riga("a test of several kinds", {"--pdf", "f.pdf", "--tipo", "due-cifre, 2-9,ZERO", "--cifre", "3"},
             "pdf=f.pdf nuova=3x20 verifica=2-9,zero,due-cifre schede=1");
        // The kinds are typed with the decimal one first and come out with the whole one first.
        // One decimal kind is enough for the test to carry 2 decimals.
        riga("a test with a decimal kind", {"--pdf", "f.pdf", "--tipo", "quoziente-decimale,esatte"},
             "pdf=f.pdf nuova=2x20 verifica=esatte,quoziente-decimale decimali=2 schede=1");
        // Only the unknown name is quoted, not the whole list. The message also says that several
        // kinds may be given, which the one for a single unknown kind does not.
        riga("one kind of a test unknown", {"--pdf", "f.pdf", "--tipo", "2-9,tre-cifre"},
             "2:--tipo accetta 4-8, 2-9, prima-cifra, zero, esatte, due-cifre, due-cifre-subito, "
             "due-cifre-di-meno, due-cifre-tre-cifre, dividendo-decimale, quoziente-decimale, "
             "dividendo-minore, divisore-decimale o per-10-100-1000, o più di loro separati da virgole, non "
             "\"tre-cifre\"");
        riga("a kind twice in a test", {"--pdf", "f.pdf", "--tipo", "2-9,zero,2-9"},
             "2:--tipo nomina \"2-9\" due volte: in una verifica ogni tipo va detto una volta sola");
        // Each kind of a test must suit the digits: 2-9 can be drawn with the default 2 digits and
        // due-cifre cannot, so the whole line is refused and the message names due-cifre.
        riga("a test's kind its digits cannot be drawn in", {"--pdf", "f.pdf", "--tipo", "2-9,due-cifre"},
             "2:--tipo due-cifre con 2 cifre: " +
                 QString::fromStdString(*motivoNonDisegnabile(TipoDivisione::DueCifre, 2)));
        riga("decimals for a test of whole numbers",
             {"--pdf", "f.pdf", "--tipo", "2-9,zero", "--decimali", "2"},
             "2:--decimali vale solo con le divisioni con la virgola, --tipo dividendo-decimale, "
             "quoziente-decimale, dividendo-minore o divisore-decimale: i tipi di questa verifica non hanno "
             "cifre "
             "decimali da trovare");
        // This kind has a decimal point but no decimal digits to find, so it gets an explanation
        // of its own and not the one about whole numbers.
        riga("decimals by 10, 100 and 1000",
             {"--pdf", "f.pdf", "--tipo", "per-10-100-1000", "--decimali", "2"},
             "2:--decimali vale solo con le divisioni con la virgola, --tipo dividendo-decimale, "
             "quoziente-decimale, dividendo-minore o divisore-decimale: \"Per 10, 100, 1000\" sposta la "
             "virgola, "
             "senza cifre decimali da trovare");
        // Eleven kinds for ten divisions, one more than can each have a division. The 4 digits are
        // there so that the two-digit kinds are not refused first, as they are with 2. The message
        // lists the kinds in the test's order and not as typed: due-cifre-subito comes before
        // due-cifre.
        riga("more kinds than divisions",
             {"--pdf", "f.pdf", "--operazioni", "10", "--cifre", "4", "--tipo",
              "esatte,4-8,2-9,prima-cifra,zero,due-cifre,due-cifre-subito,due-cifre-di-meno,due-cifre-tre-"
              "cifre,"
              "dividendo-decimale,quoziente-decimale"},
             "2:--tipo esatte,4-8,2-9,prima-cifra,zero,due-cifre-subito,due-cifre,due-cifre-di-meno,"
             "due-cifre-tre-cifre,dividendo-decimale,quoziente-decimale con --operazioni 10: Una verifica di "
             "10 "
             "divisioni ha al più 10 tipi, una divisione per tipo: questa ne ha 11.");
        riga("the PDF to standard output", {"--pdf", "-", "--schede", "2"}, "pdf=- nuova=2x20 schede=2");
        // Each one is accepted alone; together the codes would end up inside the PDF's bytes.
        riga("the PDF and the codes both to standard output", {"--pdf", "-", "--elenco-codici"},
             "2:--pdf - e --elenco-codici non vanno insieme: scriverebbero tutti e due sull'uscita standard");
        // The line on standard error stays one line whatever the value holds.
        riga("a newline in a value", {"--pdf", "f.pdf", "--cifre", "5\nrm"},
             "2:--cifre accetta 2, 3 o 4, non \"5\\nrm\"");
        // A newline is shown as \n, and a tab by its code, \x09. The option's name needs this as
        // much as a value does, since it too is repeated in the message.
        riga("a tab in an unknown option", {"--pdf", "f.pdf", "--col\tori"},
             "2:opzione sconosciuta: --col\\x09ori (restolino --help elenca le opzioni)");
        riga("both kinds left out", {"--pdf", "f.pdf", "--solo-alunno", "--solo-soluzioni"},
             "2:--solo-alunno e --solo-soluzioni non vanno insieme: lasciale entrambe per avere tutte e due "
             "le pagine");
        riga("a file and the printer", {"--pdf", "f.pdf", "--stampa"},
             "2:--pdf e --stampa non vanno insieme: o un file o la stampante");
        // Naming a queue does not ask for printing by itself.
        riga("a queue with a file", {"--pdf", "f.pdf", "--stampante", "TESTPDF"},
             "2:--stampante vale solo con --stampa");
        // Options that only describe the sheets do not say where they go. A command line with no
        // arguments at all is another case: it opens the windows.
        riga("nothing to do", {"--cifre", "3"},
             "2:manca --pdf <file>, --stampa o --elenco-codici: che cosa devo fare delle schede? (restolino "
             "--help)");
        riga("an argument of no option", {"--pdf", "f.pdf", "scheda"},
             "2:argomento inatteso: \"scheda\" (restolino --help elenca le opzioni)");
        riga("the same option twice", {"--pdf", "f.pdf", "--cifre", "2", "--cifre", "3"},
             "2:--cifre si può dare una volta sola");
        // An answer that is not an error travels the same way as a refusal, with status 0 in place
        // of 2, hence the "0:" before the text.
        riga("the version", {"--version"}, "0:restolino " RESTOLINO_VERSIONE);
    }

    void comeLeggeLaRiga()
    {
        QFETCH(QStringList, argomenti);
        QFETCH(QString, lettura);
        // The reader expects the program's name first, as in argv, so it is put back before the
        // row's arguments.
        const auto letta = leggiRigaDiComando(QStringList{QStringLiteral("restolino")} + argomenti);
        // The answer is either a line to print at once, with its status, or a request. Both are
        // compared as text, so a row that expected a request but was refused shows the refusal in
        // the failure message.
        if (const auto* risposta = std::get_if<RispostaSubito>(&letta))
            QCOMPARE(QString::number(risposta->uscita) + u':' + risposta->riga, lettura);
        else
            QCOMPARE(descrizione(std::get<RigaDiComando>(letta)), lettura);
    }

    // Run as a script runs it: the exit status, the one line on standard error, and the file.
    void righeDiComando_data()
    {
        // In this table FILE and MANCA are placeholders: righeDiComando puts the row's own paths
        // in their place, since the temporary folder does not exist yet when the table is filled.
        QTest::addColumn<QStringList>("argomenti");
        QTest::addColumn<int>("uscita");
        QTest::addColumn<QString>("errore"); // the start of the one line on standard error
        QTest::addColumn<int>("pagine");     // of FILE afterwards; 0: no file
        const QString codice = QStringLiteral("0N91G5DXPMHC");
        const auto riga = [&](const char* nome, QStringList a, int uscita, const QString& errore,
                              int pagine) { QTest::newRow(nome) << a << uscita << errore << pagine; };
        // The expected text comes from the program's own message, with the "restolino: " that the
        // process puts before it.
        const QString problema = QStringLiteral("restolino: ") + QString::fromUtf8(MessaggioProblemaStampa);
        // Each sheet makes a pupil page and a solutions page, so one sheet gives 2 pages, the
        // three sheets of the next row give 6, and two sheets with --solo-alunno give 2.
        riga("defaults: one sheet, both pages", {"--pdf", "FILE"}, 0, "", 2);
        riga("three sheets of 10 with 4 digits",
             {"--pdf", "FILE", "--cifre", "4", "--operazioni", "10", "--schede", "3"}, 0, "", 6);
        riga("pupil copies only", {"--pdf", "FILE", "--schede", "2", "--solo-alunno"}, 0, "", 2);
        riga("solutions only, on Letter", {"--pdf", "FILE", "--solo-soluzioni", "--carta", "Letter"}, 0, "",
             1);
        riga("two codes", {"--pdf", "FILE", "--codice", codice, "--codice", "0AM0QJ6YBA8N"}, 0, "", 4);
        riga("digits out of range", {"--pdf", "FILE", "--cifre", "5"}, 2,
             "restolino: --cifre accetta 2, 3 o 4, non \"5\"", 0);
        riga("unknown option", {"--pdf", "FILE", "--colori"}, 2, "restolino: opzione sconosciuta: --colori",
             0);
        riga("a file and the printer", {"--pdf", "FILE", "--stampa"}, 2,
             "restolino: --pdf e --stampa non vanno insieme", 0);
        riga("nothing to do", {"--cifre", "3"}, 2,
             "restolino: manca --pdf <file>, --stampa o --elenco-codici", 0);
        // Status 1, not 2: the command line reads well and it is the job that cannot be done.
        // MANCA is replaced in the expected message too, because the program repeats the path.
        riga("a folder that is not there", {"--pdf", "MANCA/scheda.pdf"}, 1,
             "restolino: impossibile scrivere MANCA/scheda.pdf: la cartella non esiste", 0);
        // This relies on the CUPS_SERVER that righeDiComando gives to each run, which points to a
        // socket that is not there.
        riga("no print server", {"--stampa"}, 1, problema, 0);
        // The long form takes two lines a step: A5 holds the 20 short two-digit divisions on one page,
        // the long ones on two; one four-digit division with its proof is taller than A5's 1 cm squares,
        // which hold it in the short form, or in the long form without the proof, one to a page.
        riga("the long form on A5", {"--pdf", "FILE", "--sottrazioni", "--carta", "A5"}, 0, "", 4);
        // The options are valid one by one and only their sum is too tall, yet it counts as a
        // refused command line: status 2 and no file. Taking away either --sottrazioni or --prova
        // makes it fit, as the next two rows show.
        riga("the long form too tall for A5's 1 cm squares",
             {"--pdf", "FILE", "--cifre", "4", "--quadretti", "1cm", "--carta", "A5", "--prova",
              "--sottrazioni"},
             2,
             "restolino: --carta A5: una divisione con le sottrazioni (e la prova, se c'è) è più alta della "
             "pagina: togli le sottrazioni o la prova",
             0);
        // Twenty divisions, one to a page, make 20 pupil pages and 20 solutions pages: 40.
        riga("the short form on A5's 1 cm squares",
             {"--pdf", "FILE", "--cifre", "4", "--quadretti", "1cm", "--carta", "A5", "--prova"}, 0, "", 40);
        riga("the long form on A5's 1 cm squares without the proof",
             {"--pdf", "FILE", "--cifre", "4", "--quadretti", "1cm", "--carta", "A5", "--sottrazioni"}, 0, "",
             40);
    }

    void righeDiComando()
    {
        QFETCH(QStringList, argomenti);
        QFETCH(int, uscita);
        QFETCH(QString, errore);
        QFETCH(int, pagine);
        // A folder of the row's own: the count of files below is this row's alone.
        QTemporaryDir cartella;
        const QString file = cartella.filePath(QStringLiteral("scheda.pdf"));
        argomenti.replaceInStrings(QStringLiteral("MANCA"), cartella.filePath(QStringLiteral("manca")));
        argomenti.replaceInStrings(QStringLiteral("FILE"), file);
        errore.replace(QStringLiteral("MANCA"), cartella.filePath(QStringLiteral("manca")));

        // Given to every row and not only to the printing one, so that no row can reach a real
        // print server.
        const Esito e = restolinoCon(argomenti, {QStringLiteral("CUPS_SERVER=/nonexistent/restolino.sock")});

        QCOMPARE(e.uscita, uscita);
        // An empty expected error asks for silence: a job that succeeds must not write even a
        // warning to standard error.
        if (errore.isEmpty()) {
            QCOMPARE(e.errori, QStringList());
        } else {
            // The count comes first because a failed comparison leaves the function: errori[0] is
            // then not read from an empty list.
            QCOMPARE(e.errori.size(), 1);
            QVERIFY2(e.errori[0].startsWith(errore), qPrintable(e.errori[0]));
        }
        QCOMPARE(QFile::exists(file), pagine > 0);
        // The fetched pagine hides the function of the same name, hence the :: on the call. The
        // check is skipped when no file is expected, as there would be nothing to read.
        if (pagine > 0)
            QCOMPARE(::pagine(file), pagine);
        // Nothing but the file itself, not even a file half written beside it.
        QVERIFY(QDir(cartella.path()).entryList(QDir::Files).size() <= 1);
    }

    // A file already there stays as it was when the command fails, in its arguments or later.
    void unFileEsistenteRestaIntatto()
    {
        // The first command is refused while its arguments are read (7 digits, status 2). The
        // second reads well but fails when it comes to write, because its path treats the existing
        // file as a folder (status 1). The content is compared only after both.
        QTemporaryDir cartella;
        const QString file = cartella.filePath(QStringLiteral("ieri.pdf"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("la scheda di ieri");
        f.close();
        QCOMPARE(restolinoCon({"--pdf", file, "--cifre", "7"}).uscita, 2);
        QCOMPARE(restolinoCon({"--pdf", file + "/dentro.pdf"}).uscita, 1);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("la scheda di ieri"));
    }

    // A class set of 25: fifty pages, 25 different codes in page order, and those codes given back
    // draw exactly the same pages.
    void unaClasseERifattaDaiCodici()
    {
        QTemporaryDir cartella;
        const QString classe = cartella.filePath(QStringLiteral("classe.pdf"));
        // The PDF goes to the file and the codes to standard output, so one run gives both sides
        // of the comparison.
        const Esito e = restolinoCon({"--pdf", classe, "--schede", "25", "--cifre", "3", "--elenco-codici"});
        QCOMPARE(e.uscita, 0);
        const QStringList codici = e.uscitaStandard.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(codici.size(), 25);
        // A set drops duplicates, so 25 elements left means that no code came out twice.
        QCOMPARE(QSet<QString>(codici.begin(), codici.end()).size(), 25);
        QCOMPARE(pagine(classe), 50);
        const QString testo = testoPdf(classe);
        // Once on the pupil page and once on the solutions page.
        for (const QString& c : codici)
            QCOMPARE(testo.count(c), 2);
        QVERIFY(testo.indexOf(codici[0]) < testo.indexOf(codici[1]));

        // The digits are not repeated here: a code already holds them, and --codice refuses to go
        // with --cifre or --schede.
        QStringList argomenti{"--pdf", cartella.filePath(QStringLiteral("di-nuovo.pdf"))};
        for (const QString& c : codici)
            argomenti << "--codice" << c;
        QCOMPARE(restolinoCon(argomenti).uscita, 0);
        // The comparison is on the extracted text and not on the bytes of the two files.
        QCOMPARE(testoPdf(cartella.filePath(QStringLiteral("di-nuovo.pdf"))), testo);
    }

    // A class of 25 from a register's table in Windows-1252 with CR LF and a header: 25 sheets in the
    // list's order, each name on its pupil page and after "Soluzioni: " on its solutions, every code
    // listed with its name. The same list in UTF-8 with BOM and LF names the same pages; lists that
    // must fail write nothing.
    void unaClasseConIsuoiNomi()
    {
        QStringList nomi;
        for (int k = 0; k < 25; ++k)
            nomi << QStringLiteral("Cognome%1 Nicolò").arg(QChar(u'A' + k));
        // An apostrophe and another accented letter, to go through both encodings and onto the
        // page along with the rest.
        nomi[3] = QStringLiteral("D'Angelo Zoë");
        // Builds the table with the given line ending, splitting each name at its first space:
        // "CognomeA Nicolò" becomes "CognomeA;Nicolò;". Row 5 carries a star after the first name
        // and row 9 a "sì" in the third column, the two ways of marking a pupil. The star is not
        // in nomi, so the program must take it off the name.
        const auto tabella = [&](const char* fine) {
            QString t = QStringLiteral("Cognome;Nome;Facilitata") + QString::fromLatin1(fine);
            for (int k = 0; k < nomi.size(); ++k)
                t += nomi[k].section(u' ', 0, 0) + u';' + nomi[k].section(u' ', 1) +
                     (k == 5 ? QStringLiteral(" *") : QString()) + u';' +
                     (k == 9 ? QStringLiteral("sì") : QString()) + QString::fromLatin1(fine);
            return t;
        };
        QTemporaryDir cartella;
        const QString windows = cartella.filePath(QStringLiteral("classe.csv"));
        const QString utf8 = cartella.filePath(QStringLiteral("classe-utf8.csv"));
        QFile f1(windows);
        QVERIFY(f1.open(QIODevice::WriteOnly));
        // Latin-1 and Windows-1252 have the same bytes for every character used here, so toLatin1
        // gives a valid Windows-1252 file.
        f1.write(tabella("\r\n").toLatin1());
        f1.close();
        QFile f2(utf8);
        QVERIFY(f2.open(QIODevice::WriteOnly));
        f2.write("\xEF\xBB\xBF" + tabella("\n").toUtf8());
        f2.close();

        // Both lists write to the same PDF, so the second round also covers a successful run over
        // a file that is already there.
        for (const QString& elenco : {windows, utf8}) {
            const QString pdf = cartella.filePath(QStringLiteral("classe.pdf"));
            const Esito e =
                restolinoCon({"--pdf", pdf, "--alunni", elenco, "--cifre", "3", "--elenco-codici"});
            QCOMPARE(e.uscita, 0);
            // Each line has its fields separated by tabs: the code, the name and, for a marked
            // pupil only, "facilitata".
            const QStringList righe = e.uscitaStandard.split(u'\n', Qt::SkipEmptyParts);
            QCOMPARE(righe.size(), 25);
            // The form feed after the last page leaves one empty element at the end. It contains
            // no code, so the search below passes over it.
            const QStringList pagineLette = testoPdf(pdf).split(u'\f');
            QProcess font;
            font.start(QStringLiteral("pdffonts"), {pdf});
            QVERIFY(font.waitForFinished(60000));
            QVERIFY(QString::fromUtf8(font.readAllStandardOutput()).contains(QStringLiteral("DejaVuSans")));
            // Index of the last page of the previous sheet, used to check that the sheets follow
            // the order of the list.
            int ultima = -1;
            for (int k = 0; k < 25; ++k) {
                QCOMPARE(righe[k].section(u'\t', 1, 1), nomi[k]);
                // Two pupils marked, one by a star and one by the column, have the facilitated version.
                const bool facilitata = k == 5 || k == 9;
                QCOMPARE(righe[k].section(u'\t', 2), facilitata ? QStringLiteral("facilitata") : QString());
                const QString codice = righe[k].section(u'\t', 0, 0);
                // The sheet's pages, in the list's order: its pupil pages, then its solutions.
                QList<int> sue;
                // The pages of a sheet are found by its code and not by counting, since the
                // facilitated sheets take more pages and shift all those after them.
                for (int n = 0; n < pagineLette.size(); ++n)
                    if (pagineLette[n].contains(codice))
                        sue << n;
                // There are as many solutions pages as pupil pages, so the number must be even for
                // the halves below. The check for an empty list also guards front() and back().
                QVERIFY(!sue.isEmpty() && sue.size() % 2 == 0);
                // An ordinary sheet has exactly two pages, a facilitated one more: at least four,
                // since the number is even.
                QCOMPARE(sue.size() > 2, facilitata);
                // The first half must be pupil pages and the second half solutions: with four
                // pages, 0 and 1 carry "Nome " and the name, 2 and 3 "Soluzioni: " and the name.
                for (int j = 0; j < sue.size(); ++j) {
                    const QString& pagina = pagineLette[sue[j]];
                    const QString atteso =
                        (j < sue.size() / 2 ? QStringLiteral("Nome ") : QStringLiteral("Soluzioni: ")) +
                        nomi[k];
                    QVERIFY2(pagina.contains(atteso), qPrintable(atteso));
                    QCOMPARE(pagina.contains(QStringLiteral("versione facilitata")), facilitata);
                }
                // The indexes in sue go up, so a first page after the previous sheet's last one
                // proves that the two sheets do not mix.
                if (k > 0)
                    QVERIFY(sue.front() > ultima);
                ultima = sue.back();
            }
            QCOMPARE(QSet<QString>(righe.begin(), righe.end()).size(), 25);
        }

        QString tanti;
        // From 0 to 200 included, which makes 201 names, one more than the limit. The letters
        // start again after Z, so names repeat, but the error expected is the one about the count.
        for (int k = 0; k <= 200; ++k)
            tanti += QStringLiteral("Alunno %1\n").arg(QChar(u'A' + k % 26));
        // The explicit 12 keeps the zero byte inside the text (5 + 1 + 5 + 1): without it the
        // array would stop after "Rossi". In the first pair the fault is on the second line, so
        // the message has to count lines, and its 200 letters are well over the 60 allowed.
        for (const auto& [byte, errore] :
             {std::pair{QByteArray("Rossi Mario\n") + QByteArray(200, 'a'),
                        "riga 2: il nome è lungo più di 60 caratteri"},
              std::pair{QByteArray("Rossi\0Mario\n", 12), "riga 1: c'è un carattere di controllo"},
              std::pair{tanti.toUtf8(), "l'elenco ha più di 200 alunni"}}) {
            const QString elenco = cartella.filePath(QStringLiteral("cattivo.txt"));
            QFile f(elenco);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(byte);
            f.close();
            const QString pdf = cartella.filePath(QStringLiteral("niente.pdf"));
            const Esito e = restolinoCon({"--pdf", pdf, "--alunni", elenco});
            QCOMPARE(e.uscita, 2);
            QCOMPARE(e.errori.size(), 1);
            // The message repeats the list's path before the reason, so the expected start is put
            // together from the row's own path.
            QVERIFY2(e.errori[0].startsWith(QStringLiteral("restolino: --alunni ") + elenco +
                                            QStringLiteral(": ") + QString::fromUtf8(errore)),
                     qPrintable(e.errori[0]));
            QVERIFY(!QFile::exists(pdf));
        }
    }

    void aiutoEVersione()
    {
        const Esito aiuto = restolinoCon({"--help"});
        QCOMPARE(aiuto.uscita, 0);
        // The last entry is not an option but the example of piping the PDF to lp, which the help
        // must show as well.
        for (const char* opzione :
             {"--pdf", "--stampa", "--stampante", "--cifre", "--operazioni", "--tipo", "--prova", "--schede",
              "--codice", "--solo-alunno", "--solo-soluzioni", "--carta", "--elenco-codici", "--sottrazioni",
              "--completa", "--pdf - | lp"})
            QVERIFY2(aiuto.uscitaStandard.contains(QString::fromLatin1(opzione)), opzione);
        // Every kind's short name, which is what --tipo takes.
        for (const DescrizioneTipo& tipo : TabellaTipi) {
            // The " (" after the name keeps one kind from passing for another: "due-cifre (" is
            // not found in "due-cifre-subito (". simplified() turns line breaks and indentation
            // into single spaces, so a name at the end of a line still matches.
            const QString nome = QString::fromLatin1(tipo.breve.data()) + QStringLiteral(" (");
            QVERIFY2(aiuto.uscitaStandard.simplified().contains(nome), qPrintable(nome));
        }
        const Esito versione = restolinoCon({"--version"});
        QCOMPARE(versione.uscita, 0);
        QCOMPARE(versione.uscitaStandard.trimmed(), QStringLiteral("restolino " RESTOLINO_VERSIONE));
    }

    // The kind asked for is the kind of every sheet drawn, with the digits and count asked for.
    void theKindReachesEverySheet()
    {
        // No PDF is drawn: the code of a sheet holds its kind, digits and count, so reading the
        // codes back is enough to know what was asked of each sheet.
        const Esito e = restolinoCon({"--elenco-codici", "--tipo", "due-cifre", "--cifre", "4",
                                      "--operazioni", "10", "--schede", "3"});
        QCOMPARE(e.uscita, 0);
        const QStringList codici = e.uscitaStandard.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(codici.size(), 3);
        for (const QString& c : codici) {
            const auto letto = leggiCodice(c.toStdString());
            // leggiCodice gives either a sheet or something else, so this is checked before
            // std::get, which would throw on the wrong alternative.
            QVERIFY2(std::holds_alternative<SchedaDelCodice>(letto), qPrintable(c));
            const SchedaDelCodice& s = std::get<SchedaDelCodice>(letto);
            QVERIFY(s.tipo == TipoDivisione::DueCifre);
            QCOMPARE(s.cifre, 4);
            QCOMPARE(s.esercizi, 10);
        }
    }

    // --pdf -: the whole PDF on standard output, the same pages as a file; when it fails, in the
    // arguments or while drawing (no font here), nothing at all there and the one line on standard
    // error.
    void aPdfOnStandardOutput()
    {
        QTemporaryDir cartella;
        const QString codice = QStringLiteral("0AM0QJ6YBA8N");
        const Esito e = restolinoCon({"--pdf", "-", "--codice", codice});
        QCOMPARE(e.uscita, 0);
        QCOMPARE(e.errori, QStringList());
        // The signature at the very start and the end mark at the very end show that no other text
        // was written around the PDF on standard output.
        QVERIFY(e.byteInUscita.startsWith("%PDF-"));
        QVERIFY(e.byteInUscita.trimmed().endsWith("%%EOF"));
        // pdftotext reads from a path, so the bytes are saved to a file first. The code fixes the
        // divisions, and that is what lets this run be compared with the one that writes its own
        // file.
        const QString uscita = cartella.filePath(QStringLiteral("uscita.pdf"));
        QFile f(uscita);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(e.byteInUscita);
        f.close();
        const QString file = cartella.filePath(QStringLiteral("file.pdf"));
        QCOMPARE(restolinoCon({"--pdf", file, "--codice", codice}).uscita, 0);
        QCOMPARE(pagine(uscita), 2);
        QCOMPARE(testoPdf(uscita), testoPdf(file));

        const Esito sbagliato = restolinoCon({"--pdf", "-", "--tipo", "decimali"});
        QCOMPARE(sbagliato.uscita, 2);
        QCOMPARE(sbagliato.byteInUscita, QByteArray());
        QCOMPARE(sbagliato.errori.size(), 1);

        // A fontconfig that knows no font: the face has no digits, and the job is dropped.
        QFile conf(cartella.filePath(QStringLiteral("fonts.conf")));
        // The configuration names only a cache folder, inside the temporary one, and no font
        // folder. It is closed before the run, so the child finds it whole.
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                   "<fontconfig><cachedir>" +
                   cartella.filePath(QStringLiteral("cache")).toUtf8() + "</cachedir></fontconfig>\n");
        conf.close();
        // FONTCONFIG_FILE makes fontconfig read this file in place of the system's configuration.
        // The request is valid, so the failure comes while drawing: status 1, where the unknown
        // kind above gave 2.
        const Esito senzaFont =
            restolinoCon({"--pdf", "-"}, {QStringLiteral("FONTCONFIG_FILE=") + conf.fileName()});
        QCOMPARE(senzaFont.uscita, 1);
        QCOMPARE(senzaFont.byteInUscita, QByteArray());
        QCOMPARE(senzaFont.errori.size(), 1);
        QVERIFY2(senzaFont.errori[0].startsWith(QStringLiteral("restolino: ") +
                                                QString::fromUtf8(MessaggioFontMancante)),
                 qPrintable(senzaFont.errori[0]));
    }

    // The windows with no screen at all: one line that says so and points to --pdf, not Qt's abort.
    void leFinestreSenzaSchermo()
    {
        // No arguments means the windows, and restolinoCon has already taken away the variables
        // that would lead to a screen.
        const Esito e = restolinoCon({});
        QCOMPARE(e.uscita, 1);
        QCOMPARE(e.errori.size(), 1);
        QVERIFY2(e.errori[0].contains(QStringLiteral("nessuno schermo")) &&
                     e.errori[0].contains(QStringLiteral("--pdf")),
                 qPrintable(e.errori[0]));
    }

    // The page fails late, after the pupil pages of several sheets: no file, status 1.
    void unGuastoDopoQualchePagina()
    {
        QTemporaryDir cartella;
        const QString file = cartella.filePath(QStringLiteral("guasto.pdf"));
        // Two breaking points, so that the job is interrupted at two different depths. The second
        // round uses the same path, which the first has just shown to be free.
        for (int chiamata : {200, 600}) {
            // eseguiArgomenti gets its page from this function, which wraps a real PaginaPdf in
            // the one that breaks. The PDF page is given the same path as --pdf, so the check that
            // no file is left looks at the path a real job would have written.
            const int uscita = eseguiArgomenti({"restolino", "--pdf", file, "--schede", "4"}, [&] {
                return std::make_unique<PaginaCheSiGuasta>(std::make_unique<PaginaPdf>(file), chiamata);
            });
            QCOMPARE(uscita, 1);
            QVERIFY(!QFile::exists(file));
        }
    }
};

// Creates the application object of the test process, which the in-process test runs under. The
// programs started by restolinoCon are separate processes, and the variables removed for them
// remain in place here.
QTEST_MAIN(TestRigaComando)
#include "test_riga_comando.moc"
