// SPDX-License-Identifier: GPL-3.0-or-later
#include "rigacomando.h"

#include "codice.h"
#include "fileintero.h"
#include "lavoro.h"
#include "paginaqt.h"
#include "sistema.h"
#include "traduzione.h"
#include "versione.h"

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <QPageSize>
#include <QTranslator>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <iterator>
#include <optional>
#include <variant>
#include <vector>

namespace restolino {

namespace {

// Qt's own options for the windows, with whether each takes a value; any other argument asks for the
// command line. The list is QGuiApplication's and QApplication's documented options (plus the X11
// ones), written out here because Qt offers no call that lists them: the only way to learn them from
// Qt would be to build an application object first, which would cost every command line the start-up
// of the windows' side and would open the windows for a mistyped option instead of refusing it.
const std::vector<std::pair<QString, bool>>& opzioniDiQt()
{
    static const std::vector<std::pair<QString, bool>> opzioni{
        {"platform", true},
        {"platformpluginpath", true},
        {"platformtheme", true},
        {"plugin", true},
        {"display", true},
        {"geometry", true},
        {"qwindowgeometry", true},
        {"qwindowicon", true},
        {"qwindowtitle", true},
        {"title", true},
        {"name", true},
        {"style", true},
        {"stylesheet", true},
        {"session", true},
        {"reverse", false},
        {"widgetcount", false},
        {"nograb", false},
        {"dograb", false},
        {"sync", false},
        {"visual", true},
        {"ncols", true},
        {"cmap", false},
    };
    return opzioni;
}

std::optional<bool> opzioneDiQt(QString argomento)
{
    if (!argomento.startsWith(u'-'))
        return std::nullopt;
    argomento.remove(0, argomento.startsWith(QLatin1String("--")) ? 2 : 1);
    argomento = argomento.section(u'=', 0, 0);
    for (const auto& [nome, valore] : opzioniDiQt()) {
        if (argomento == nome)
            return valore;
    }
    return std::nullopt;
}

class Errore {
public:
    Errore(int uscita, QString riga) : m_uscita(uscita), m_riga(std::move(riga)) {}
    int uscita() const { return m_uscita; }
    const QString& riga() const { return m_riga; }

private:
    int m_uscita;
    QString m_riga;
};

// The line as one line, read in its own order: a value given with a newline, another control
// character, a line or paragraph separator or a character that reorders the text around it (the
// line repeats what was given) shows it as \n, \xNN or \uNNNN, so that standard error gets a single
// line that reads as written.
QString unaRiga(const QString& riga)
{
    QString fatta;
    for (const char32_t c : riga.toUcs4()) {
        const QChar::Category categoria = QChar::category(c);
        if (c == U'\n')
            fatta += QStringLiteral("\\n");
        else if (categoria == QChar::Other_Control && c < 0x100)
            fatta += QStringLiteral("\\x%1").arg(static_cast<uint>(c), 2, 16, QChar(u'0'));
        else if (categoria == QChar::Other_Control || categoria == QChar::Other_Format ||
                 categoria == QChar::Separator_Line || categoria == QChar::Separator_Paragraph)
            fatta += QStringLiteral("\\u") +
                     QStringLiteral("%1").arg(static_cast<uint>(c), 4, 16, QChar(u'0')).toUpper();
        else
            fatta += QString::fromUcs4(&c, 1);
    }
    return fatta;
}

// An unknown option as it was typed: QCommandLineParser names it without its dashes, and a short
// one ("-pdf" read as -p -d -f) by its first unknown letter alone. The values of the options that
// take one are skipped, as the parser skips them.
QString comeScritta(const QStringList& argomenti, const QString& nome, const QStringList& conValore)
{
    for (qsizetype k = 1; k < argomenti.size(); ++k) {
        const QString& a = argomenti[k];
        if (a == QLatin1String("--"))
            break;
        if (a.startsWith(QLatin1String("--"))) {
            const QString detto = a.mid(2).section(u'=', 0, 0);
            if (detto == nome)
                return a.section(u'=', 0, 0);
            if (conValore.contains(detto) && !a.contains(u'='))
                ++k;
        } else if (a.size() > 1 && a.startsWith(u'-') && a.mid(1).section(u'=', 0, 0).contains(nome)) {
            return a.section(u'=', 0, 0);
        }
    }
    return QStringLiteral("--") + nome;
}

// A value the person gave, as a message shows it: on one line (unaRiga) and, past about 60
// characters, cut there with "…", so that a value of pages does not fill the terminal.
QString valoreDetto(const QString& valore)
{
    constexpr qsizetype Massimo = 60;
    const QString riga = unaRiga(valore);
    if (riga.size() <= Massimo)
        return riga;
    qsizetype taglio = Massimo;
    if (riga[taglio - 1].isHighSurrogate())
        --taglio;
    return riga.left(taglio) + QStringLiteral("…");
}

[[noreturn]] void usoSbagliato(const QString& riga)
{
    throw Errore(UscitaUsoSbagliato, unaRiga(riga));
}

// The same for the help, each with its Italian name.
QString aiutoDeiTipi()
{
    QStringList nomi;
    for (const DescrizioneTipo& tipo : TabellaTipi)
        nomi << QStringLiteral("%1 (%2)").arg(testo(tipo.breve), testo(tipo.nome));
    return nomi.join(QStringLiteral(", "));
}

// The short names of a table's choices, for the help and for the message that refuses another one:
// "nessuno, 5mm, 4mm o 1cm", "4-8, 2-9, ... o due-cifre".
template <typename Voci> QString elencoDi(const Voci& voci)
{
    QStringList nomi;
    for (const auto& v : voci)
        nomi << testo(v.breve);
    const QString ultimo = nomi.takeLast();
    return nomi.join(QStringLiteral(", ")) + QStringLiteral(" o ") + ultimo;
}

// The short names of the kinds with decimal numbers: "dividendo-decimale, ... o divisore-decimale".
QString elencoDeiTipiDecimali()
{
    std::vector<DescrizioneTipo> decimali;
    std::copy_if(TabellaTipi.begin(), TabellaTipi.end(), std::back_inserter(decimali),
                 [](const DescrizioneTipo& tipo) { return tipo.conVirgola; });
    return elencoDi(decimali);
}

// The choice of a table that an option names by its short name, in any case.
template <typename Voci> auto voceLetta(const Voci& voci, const QString& opzione, const QString& valore)
{
    for (const auto& v : voci) {
        if (valore.compare(testo(v.breve), Qt::CaseInsensitive) == 0)
            return v.valore;
    }
    usoSbagliato(
        QStringLiteral("--%1 accetta %2, non \"%3\"").arg(opzione, elencoDi(voci), valoreDetto(valore)));
}

// An option's whole number, among those `ammesso` takes; `quali` says which, for the message.
int intero(const QString& opzione, const QString& valore, const std::function<bool(int)>& ammesso,
           const QString& quali)
{
    bool ok = false;
    const int n = valore.toInt(&ok);
    if (!ok || !ammesso(n))
        usoSbagliato(QStringLiteral("--%1 accetta %2, non \"%3\"").arg(opzione, quali, valoreDetto(valore)));
    return n;
}

// Every option, as the help lists them.
struct Opzioni {
    const QCommandLineOption pdf{QStringLiteral("pdf"),
                                 QStringLiteral("Scrive le schede nel file PDF <file>; con - "
                                                "sull'uscita standard, tutto insieme quando è pronto."),
                                 QStringLiteral("file")};
    const QCommandLineOption stampa{QStringLiteral("stampa"),
                                    QStringLiteral("Manda le schede alla stampante.")};
    const QCommandLineOption stampante{
        QStringLiteral("stampante"),
        QStringLiteral("Con --stampa: la stampante (%1; se manca, la predefinita).").arg(aiutoStampante()),
        QStringLiteral("coda")};
    const QCommandLineOption cifre{QStringLiteral("cifre"),
                                   QStringLiteral("Cifre del dividendo: 2, 3 o 4 (2)."), QStringLiteral("n")};
    const QCommandLineOption operazioni{QStringLiteral("operazioni"),
                                        QStringLiteral("Divisioni per scheda: 10 o 20 (20)."),
                                        QStringLiteral("n")};
    const QCommandLineOption schede{
        QStringLiteral("schede"),
        QStringLiteral("Quante schede diverse: da 1 a %1 (1).").arg(MassimoSchedeRigaDiComando),
        QStringLiteral("n")};
    const QCommandLineOption tipo{
        QStringLiteral("tipo"),
        QStringLiteral("Il tipo di divisioni: %1. Predefinito: 4-8. Più tipi separati da virgole "
                       "(2-9,zero,due-cifre) fanno una verifica: una scheda con le divisioni di ognuno, "
                       "dal tipo più facile al più difficile.")
            .arg(aiutoDeiTipi()),
        QStringLiteral("nome")};
    const QCommandLineOption decimali{
        QStringLiteral("decimali"),
        QStringLiteral(
            "Con le divisioni con la virgola (%1): fino a quante cifre decimali va il quoziente se "
            "c'è il resto, %2, %3 o %4 (%5).")
            .arg(elencoDeiTipiDecimali())
            .arg(DecimaliMinimi)
            .arg(DecimaliMinimi + 1)
            .arg(DecimaliMassimi)
            .arg(DecimaliPredefiniti),
        QStringLiteral("n")};
    const QCommandLineOption prova{QStringLiteral("prova"),
                                   QStringLiteral("Accanto a ogni divisione la prova: scritta sulle "
                                                  "soluzioni, uno spazio per farla sulla copia per "
                                                  "l'alunno.")};
    const QCommandLineOption quadretti{
        QStringLiteral("quadretti"),
        QStringLiteral("I quadretti dietro le divisioni, una cifra per quadretto: %1 (nessuno).")
            .arg(elencoDi(TuttiIQuadretti)),
        QStringLiteral("lato")};
    const QCommandLineOption disposizione{
        QStringLiteral("disposizione"),
        QStringLiteral("Le divisioni in riga (dividendo : divisore = quoziente) o in colonna, come sul "
                       "quaderno: %1 (riga). Quelle per 10, 100 e 1000 sono sempre in riga.")
            .arg(elencoDi(TutteLeDisposizioni)),
        QStringLiteral("modo")};
    const QCommandLineOption esempio{QStringLiteral("esempio"),
                                     QStringLiteral("La prima divisione della copia per l'alunno già svolta, "
                                                    "come esempio.")};
    const QCommandLineOption tabellina{QStringLiteral("tabellina"),
                                       QStringLiteral("Accanto a ogni divisione della copia per l'alunno la "
                                                      "tabellina del divisore, da 1 × a 9 ×.")};
    const QCommandLineOption alunni{
        QStringLiteral("alunni"),
        QStringLiteral(
            "L'elenco della classe: una scheda nuova per alunno, col suo nome. Un file di testo con "
            "un alunno per riga, o una tabella con le colonne Cognome e Nome (separate da ; , o "
            "tabulazione), in UTF-8 o Windows-1252; con - dall'ingresso standard."),
        QStringLiteral("file")};
    const QCommandLineOption facilitata{
        QStringLiteral("facilitata"),
        QStringLiteral(
            "Ogni scheda nella versione facilitata (per un PDP): metà delle divisioni, almeno 4, "
            "cifre grandi in un carattere senza grazie sui quadretti da 1 cm, la tabellina accanto "
            "a ogni divisione e l'esempio svolto. In un elenco di --alunni basta un * dopo il nome, o "
            "una colonna Facilitata.")};
    const QCommandLineOption posizioni{
        QStringLiteral("posizioni"),
        QStringLiteral(
            "Sopra le cifre del dividendo il nome del loro posto: u, da, h, k da destra, e d, c, m "
            "dopo la virgola.")};
    const QCommandLineOption sottrazioni{
        QStringLiteral("sottrazioni"),
        QStringLiteral("Le divisioni con le sottrazioni: sotto ogni dividendo parziale il prodotto della "
                       "cifra del quoziente per il divisore, col segno − e una riga sotto, poi la "
                       "differenza con la cifra abbassata accanto.")};
    const QCommandLineOption completa{
        QStringLiteral("completa"),
        QStringLiteral("Le divisioni da completare: sulla copia per l'alunno ogni divisione già svolta, con "
                       "n cifre (da 1 a %1) lasciate in quadretti vuoti, del quoziente, dei prodotti, delle "
                       "differenze o dei resti, mai del dividendo o del divisore; sulle soluzioni le stesse "
                       "cerchiate. Vuole i quadretti.")
            .arg(MassimoCifreDaCompletare),
        QStringLiteral("n")};
    const QCommandLineOption autocorrezione{
        QStringLiteral("autocorrezione"),
        QStringLiteral("In fondo a ogni copia per l'alunno i risultati delle sue divisioni in ordine sparso, "
                       "per controllare da sé il proprio lavoro.")};
    const QCommandLineOption codice{
        QStringLiteral("codice"),
        QStringLiteral("La scheda di questo codice; si può ripetere. Non va insieme "
                       "a --cifre, --operazioni, --tipo, --decimali, --schede."),
        QStringLiteral("codice")};
    const QCommandLineOption soloAlunno{QStringLiteral("solo-alunno"),
                                        QStringLiteral("Solo le copie per l'alunno.")};
    const QCommandLineOption soloSoluzioni{QStringLiteral("solo-soluzioni"),
                                           QStringLiteral("Solo le soluzioni.")};
    const QCommandLineOption ordine{
        QStringLiteral("ordine"),
        QStringLiteral("L'ordine delle pagine di più schede: %1 (scheda: la copia per l'alunno e le "
                       "soluzioni di ogni scheda insieme; copie: prima tutte le copie per l'alunno, poi "
                       "tutte le soluzioni).")
            .arg(elencoDi(TuttiGliOrdini)),
        QStringLiteral("modo")};
    const QCommandLineOption carta{QStringLiteral("carta"),
                                   QStringLiteral("La carta: A4, Letter o A5 (A4 per --pdf, quella della "
                                                  "stampante per --stampa)."),
                                   QStringLiteral("formato")};
    const QCommandLineOption elenco{
        QStringLiteral("elenco-codici"),
        QStringLiteral("Scrive il codice di ogni scheda, uno per riga, nell'ordine "
                       "delle pagine.")};
    const QCommandLineOption aiuto{QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                   QStringLiteral("Mostra questo aiuto.")};
    const QCommandLineOption versione{QStringList{QStringLiteral("v"), QStringLiteral("version")},
                                      QStringLiteral("Mostra la versione.")};

    // Every option, in the help's order.
    std::vector<const QCommandLineOption*> tutte() const
    {
        return {&pdf,       &stampa,      &stampante, &cifre,          &operazioni,    &tipo,
                &decimali,  &prova,       &quadretti, &disposizione,   &esempio,       &tabellina,
                &posizioni, &sottrazioni, &completa,  &autocorrezione, &alunni,        &facilitata,
                &schede,    &codice,      &ordine,    &soloAlunno,     &soloSoluzioni, &carta,
                &elenco,    &aiuto,       &versione};
    }
    // Those that take a value.
    std::vector<const QCommandLineOption*> conValore() const
    {
        std::vector<const QCommandLineOption*> scelte;
        for (const QCommandLineOption* o : tutte()) {
            if (!o->valueName().isEmpty())
                scelte.push_back(o);
        }
        return scelte;
    }
};

void dichiara(QCommandLineParser& parser, const Opzioni& o)
{
    parser.setApplicationDescription(
        QStringLiteral(
            "Restolino: schede di divisioni in colonna già svolte. Senza opzioni apre le sue finestre; con "
            "--pdf o --stampa prepara le schede senza finestre né schermo: per ogni scheda la copia per "
            "l'alunno, poi le soluzioni. Con --pdf - il PDF va sull'uscita standard: ") +
        aiutoPdfInUscita());
    for (const QCommandLineOption* opzione : o.tutte())
        parser.addOption(*opzione);
}

// Whether an argument reads as a long option, or the "--" that ends them: "--cifre", "--x=1", but not
// "---" or "--5".
bool sembraOpzione(const QString& argomento)
{
    return argomento == QLatin1String("--") ||
           (argomento.startsWith(QLatin1String("--")) && argomento.size() > 2 && argomento[2].isLetter());
}

// A value that looks like an option is taken for a missing value: "--pdf --cifre 3" would write a
// file called "--cifre".
void controllaValoriMancanti(const QStringList& argomenti, const Opzioni& o)
{
    for (qsizetype k = 1; k < argomenti.size(); ++k) {
        const QString nome = argomenti[k].startsWith(QLatin1String("--")) ? argomenti[k].mid(2) : QString();
        for (const QCommandLineOption* opzione : o.conValore()) {
            if (opzione->names().contains(nome) &&
                (k + 1 == argomenti.size() || sembraOpzione(argomenti[k + 1])))
                usoSbagliato(
                    QStringLiteral("manca il valore dopo --%1 (<%2>)").arg(nome, opzione->valueName()));
        }
    }
}

// Qt's parse, then what needs no request at all: the help, the version, and arguments Qt reads but
// this program does not take.
void analizza(QCommandLineParser& parser, const QStringList& argomenti, const Opzioni& o)
{
    if (!parser.parse(argomenti)) {
        if (!parser.unknownOptionNames().isEmpty()) {
            QStringList conValore;
            QStringList lunghe;
            for (const QCommandLineOption* opzione : o.tutte()) {
                if (!opzione->valueName().isEmpty())
                    conValore << opzione->names();
                lunghe << opzione->names().constLast();
            }
            const QString scritta =
                comeScritta(argomenti, parser.unknownOptionNames().constFirst(), conValore);
            // "-pdf" for "--pdf": the long options take two dashes.
            const QString lunga = scritta.mid(1);
            if (!scritta.startsWith(QLatin1String("--")) && lunghe.contains(lunga))
                usoSbagliato(QStringLiteral("opzione sconosciuta: %1 (forse --%2? le opzioni lunghe vogliono "
                                            "due trattini)")
                                 .arg(scritta, lunga));
            usoSbagliato(
                QStringLiteral("opzione sconosciuta: %1 (restolino --help elenca le opzioni)").arg(scritta));
        }
        usoSbagliato(parser.errorText());
    }
    if (parser.isSet(o.aiuto)) {
        throw Errore(0, parser.helpText().trimmed());
    }
    if (parser.isSet(o.versione))
        throw Errore(0, QStringLiteral("restolino " RESTOLINO_VERSIONE));
    if (!parser.positionalArguments().isEmpty())
        usoSbagliato(QStringLiteral("argomento inatteso: \"%1\" (restolino --help elenca le opzioni)")
                         .arg(valoreDetto(parser.positionalArguments().constFirst())));
    // Every value but the codes' once.
    for (const QCommandLineOption* opzione : o.conValore()) {
        if (opzione != &o.codice && parser.values(*opzione).size() > 1)
            usoSbagliato(
                QStringLiteral("--%1 si può dare una volta sola").arg(opzione->names().constFirst()));
    }
}

// Where the worksheets go: a file, standard output, a printer, and the list of their codes.
void leggiDestinazione(const QCommandLineParser& parser, const Opzioni& o, RigaDiComando& r)
{
    if (parser.isSet(o.pdf)) {
        r.pdf = parser.value(o.pdf);
        if (r.pdf->isEmpty())
            usoSbagliato(QStringLiteral("--pdf vuole il nome di un file"));
    }
    r.stampa = parser.isSet(o.stampa);
    r.elencoCodici = parser.isSet(o.elenco);
    if (r.pdf && r.stampa)
        usoSbagliato(QStringLiteral("--pdf e --stampa non vanno insieme: o un file o la stampante"));
    if (r.pdf == UscitaStandard && r.elencoCodici)
        usoSbagliato(QStringLiteral("--pdf - e --elenco-codici non vanno insieme: scriverebbero tutti e due "
                                    "sull'uscita standard"));
    if (parser.isSet(o.stampante)) {
        if (!r.stampa)
            usoSbagliato(QStringLiteral("--stampante vale solo con --stampa"));
        r.stampante = parser.value(o.stampante);
    }
    if (!r.pdf && !r.stampa && !r.elencoCodici)
        usoSbagliato(
            QStringLiteral("manca --pdf <file>, --stampa o --elenco-codici: che cosa devo fare delle "
                           "schede? (restolino --help)"));
}

// The worksheets these codes name, in place of a new one.
void leggiCodici(const QCommandLineParser& parser, const Opzioni& o, RigaDiComando& r)
{
    for (const QCommandLineOption* opzione : {&o.cifre, &o.operazioni, &o.tipo, &o.decimali, &o.schede}) {
        if (parser.isSet(*opzione))
            usoSbagliato(QStringLiteral("--codice non va insieme a --%1: il codice dice già cifre, "
                                        "operazioni, tipo e decimali, e ogni --codice è una scheda")
                             .arg(opzione->names().constFirst()));
    }
    const QStringList codici = parser.values(o.codice);
    if (codici.size() > MassimoSchedeRigaDiComando)
        usoSbagliato(QStringLiteral("--codice si può dare al più %1 volte").arg(MassimoSchedeRigaDiComando));
    for (const QString& c : codici) {
        const auto letto = leggiCodice(c.toStdString());
        if (const auto* e = std::get_if<CodiceNonValido>(&letto))
            usoSbagliato(QStringLiteral("--codice \"%1\": %2")
                             .arg(valoreDetto(c), QString::fromStdString(e->testo())));
        r.richiesta.codici.push_back(std::get<SchedaDelCodice>(letto));
    }
    // The codes name every worksheet: none is newly drawn.
    r.richiesta.nuova.reset();
}

// The shape of a new worksheet: its digits, its count, its kind and how far its quotients go.
void leggiForma(const QCommandLineParser& parser, const Opzioni& o, FormaScheda& forma)
{
    if (parser.isSet(o.cifre))
        forma.cifre = intero(
            QStringLiteral("cifre"), parser.value(o.cifre), [](int n) { return n >= 2 && n <= 4; },
            QStringLiteral("2, 3 o 4"));
    if (parser.isSet(o.operazioni))
        forma.esercizi = intero(
            QStringLiteral("operazioni"), parser.value(o.operazioni),
            [](int n) { return n == 10 || n == 20; }, QStringLiteral("10 o 20"));
    if (parser.isSet(o.tipo)) {
        // One kind, or a test's kinds separated by commas.
        std::vector<TipoDivisione> tipi;
        for (const QString& nome : parser.value(o.tipo).split(QLatin1Char(','))) {
            const std::optional<TipoDivisione> letto =
                tipoDaNomeBreve(nome.trimmed().toLower().toStdString());
            if (!letto)
                usoSbagliato(QStringLiteral("--tipo accetta %1%2, non \"%3\"")
                                 .arg(elencoDi(TabellaTipi),
                                      parser.value(o.tipo).contains(QLatin1Char(','))
                                          ? QStringLiteral(", o più di loro separati da virgole")
                                          : QString(),
                                      valoreDetto(nome)));
            if (std::find(tipi.begin(), tipi.end(), *letto) != tipi.end())
                usoSbagliato(QStringLiteral("--tipo nomina \"%1\" due volte: in una verifica ogni tipo "
                                            "va detto una volta sola")
                                 .arg(testo(descrizione(*letto).breve)));
            tipi.push_back(*letto);
        }
        const FormaScheda dei = formaDeiTipi(tipi, forma.cifre, forma.esercizi, forma.cifreDecimali);
        forma.tipo = dei.tipo;
        forma.verifica = dei.verifica;
    }
    const bool decimali = conVirgola(tipiDellaScheda(forma));
    if (parser.isSet(o.decimali)) {
        forma.cifreDecimali = intero(
            QStringLiteral("decimali"), parser.value(o.decimali),
            [](int n) { return n >= DecimaliMinimi && n <= DecimaliMassimi; },
            QStringLiteral("%1, %2 o %3").arg(DecimaliMinimi).arg(DecimaliMinimi + 1).arg(DecimaliMassimi));
        if (!decimali && !parser.isSet(o.codice))
            usoSbagliato(
                QStringLiteral("--decimali vale solo con le divisioni con la virgola, --tipo %1: %2")
                    .arg(elencoDeiTipiDecimali(),
                         forma.verifica != 0 ? QStringLiteral("i tipi di questa verifica non hanno cifre "
                                                              "decimali da trovare")
                         : descrizione(forma.tipo).virgolaSpostata
                             ? QStringLiteral("\"%1\" sposta la virgola, senza cifre decimali da trovare")
                                   .arg(testo(descrizione(forma.tipo).nome))
                             : QStringLiteral("\"%1\" ha solo numeri interi")
                                   .arg(testo(descrizione(forma.tipo).nome))));
    } else if (decimali) {
        forma.cifreDecimali = DecimaliPredefiniti;
    }
}

// What every page carries.
OpzioniPagina opzioniPagina(const QCommandLineParser& parser, const Opzioni& o)
{
    OpzioniPagina pagina;
    pagina.prova = parser.isSet(o.prova);
    if (parser.isSet(o.quadretti))
        pagina.quadretti = voceLetta(TuttiIQuadretti, QStringLiteral("quadretti"), parser.value(o.quadretti));
    if (parser.isSet(o.disposizione))
        pagina.disposizione =
            voceLetta(TutteLeDisposizioni, QStringLiteral("disposizione"), parser.value(o.disposizione));
    pagina.esempio = parser.isSet(o.esempio);
    pagina.tabellina = parser.isSet(o.tabellina);
    pagina.autocorrezione = parser.isSet(o.autocorrezione);
    pagina.posizioni = parser.isSet(o.posizioni);
    pagina.sottrazioni = parser.isSet(o.sottrazioni);
    if (parser.isSet(o.completa))
        pagina.completa = intero(
            QStringLiteral("completa"), parser.value(o.completa),
            [](int n) { return n >= 1 && n <= MassimoCifreDaCompletare; },
            QStringLiteral("1, 2 o %1").arg(MassimoCifreDaCompletare));
    return pagina;
}

// Why the request cannot be printed, with the options it is about.
[[noreturn]] void nonStampabile(const MotivoNonStampabile& motivo, const OpzioniPagina& pagina)
{
    const FormaScheda& f = motivo.forma;
    const QString detto = QString::fromStdString(motivo.testo);
    const QString tipo = testo(descrizione(motivo.tipo).breve);
    if (motivo.scelta == MotivoNonStampabile::Scelta::Verifica && !motivo.delCodice) {
        QStringList tipi;
        for (const TipoDivisione t : tipiDellaScheda(f))
            tipi << testo(descrizione(t).breve);
        usoSbagliato(QStringLiteral("--tipo %1 con --operazioni %2: %3")
                         .arg(tipi.join(QLatin1Char(',')))
                         .arg(f.esercizi)
                         .arg(detto));
    }
    if (motivo.scelta == MotivoNonStampabile::Scelta::Completa)
        usoSbagliato(
            descrizione(motivo.tipo).virgolaSpostata
                ? QStringLiteral("--completa %1 con --tipo %2: %3").arg(pagina.completa).arg(tipo, detto)
                : QStringLiteral("--completa %1 senza --quadretti: %2").arg(pagina.completa).arg(detto));
    if (motivo.scelta == MotivoNonStampabile::Scelta::Quadretti)
        usoSbagliato(QStringLiteral("--quadretti %1 con %2 %3: %4")
                         .arg(QString::fromUtf8(voceDi(pagina.quadretti).breve),
                              motivo.delCodice ? QStringLiteral("--codice") : QStringLiteral("--tipo"),
                              motivo.delCodice ? QString::fromStdString(codiceScheda(f)) : tipo, detto));
    if (motivo.delCodice)
        usoSbagliato(QStringLiteral("--codice %1: %2").arg(QString::fromStdString(codiceScheda(f)), detto));
    if (motivo.scelta == MotivoNonStampabile::Scelta::Facilitata)
        usoSbagliato(QStringLiteral("--tipo %1: %2").arg(tipo, detto));
    if (motivo.scelta == MotivoNonStampabile::Scelta::Decimali)
        usoSbagliato(QStringLiteral("--decimali %1 con --tipo %2: %3").arg(f.cifreDecimali).arg(tipo, detto));
    usoSbagliato(QStringLiteral("--tipo %1 con %2 cifre: %3").arg(tipo).arg(f.cifre).arg(detto));
}

// A list's pupils, each name in the page's face: a name in another script would print as boxes.
void leggiElencoAlunni(const QCommandLineParser& parser, const Opzioni& o, RigaDiComando& r)
{
    if (!parser.isSet(o.alunni))
        return;
    for (const QCommandLineOption* opzione : {&o.schede, &o.codice}) {
        if (parser.isSet(*opzione))
            usoSbagliato(
                QStringLiteral("--alunni non va insieme a --%1: ogni alunno ha una scheda nuova, la sua")
                    .arg(opzione->names().constFirst()));
    }
    const QString nome = parser.value(o.alunni);
    const QString detto = QStringLiteral("--alunni ") + valoreDetto(nome);
    QFile file(nome);
    if (!(nome == QLatin1String("-") ? file.open(stdin, QIODevice::ReadOnly)
                                     : file.open(QIODevice::ReadOnly)))
        usoSbagliato(detto + QStringLiteral(": il file non si apre (%1)").arg(file.errorString()));
    // 200 names of 60 characters, in any encoding and any table, are far less.
    constexpr qint64 Massimo = 1 << 20;
    const QByteArray byte = file.read(Massimo + 1);
    if (byte.size() > Massimo)
        usoSbagliato(detto + QStringLiteral(": è troppo grande per un elenco della classe"));
    const auto letto = leggiAlunni(byte.toStdString());
    if (const auto* e = std::get_if<ElencoNonValido>(&letto))
        usoSbagliato(detto + QStringLiteral(": ") + QString::fromStdString(e->testo()));
    if (const Alunno* a = alunnoSenzaGlifi(std::get<std::vector<Alunno>>(letto)))
        usoSbagliato(detto + QStringLiteral(": riga %1: ").arg(a->riga) +
                     QString::fromUtf8(MotivoNomeSenzaGlifi));
    r.richiesta.alunni = std::get<std::vector<Alunno>>(letto);
    r.richiesta.schede = static_cast<int>(r.richiesta.alunni.size());
}

// Which worksheets: a new one of the shape asked for, or those of the codes; how many; what every
// page carries; then whether they can be printed.
void leggiSchede(const QCommandLineParser& parser, const Opzioni& o, RigaDiComando& r)
{
    leggiForma(parser, o, *r.richiesta.nuova);
    r.richiesta.pagina = opzioniPagina(parser, o);
    if (parser.isSet(o.schede)) {
        r.richiesta.schede = intero(
            QStringLiteral("schede"), parser.value(o.schede),
            [](int n) { return n >= 1 && n <= MassimoSchedeRigaDiComando; },
            QStringLiteral("un numero da 1 a %1").arg(MassimoSchedeRigaDiComando));
    }
    if (parser.isSet(o.codice))
        leggiCodici(parser, o, r);
    leggiElencoAlunni(parser, o, r);
    r.richiesta.facilitata = parser.isSet(o.facilitata);
    if (const auto motivo = motivoNonStampabile(r.richiesta))
        nonStampabile(*motivo, r.richiesta.pagina);
}

// Which pages of each worksheet, and on which paper.
void leggiPagine(const QCommandLineParser& parser, const Opzioni& o, RigaDiComando& r)
{
    if (parser.isSet(o.soloAlunno) && parser.isSet(o.soloSoluzioni))
        usoSbagliato(
            QStringLiteral("--solo-alunno e --solo-soluzioni non vanno insieme: lasciale entrambe per "
                           "avere tutte e due le pagine"));
    // The example and the multiples are on the pupil copy only.
    for (const QCommandLineOption* opzione : {&o.esempio, &o.tabellina, &o.autocorrezione}) {
        if (parser.isSet(o.soloSoluzioni) && parser.isSet(*opzione))
            usoSbagliato(QStringLiteral("--%1 non va insieme a --solo-soluzioni: sta solo sulla copia per "
                                        "l'alunno, che --solo-soluzioni lascia fuori")
                             .arg(opzione->names().constFirst()));
    }
    r.richiesta.alunno = !parser.isSet(o.soloSoluzioni);
    r.richiesta.soluzioni = !parser.isSet(o.soloAlunno);
    if (parser.isSet(o.ordine)) {
        r.richiesta.ordine = voceLetta(TuttiGliOrdini, QStringLiteral("ordine"), parser.value(o.ordine));
        if (r.richiesta.ordine == OrdineFogli::PerCopie && !(r.richiesta.alunno && r.richiesta.soluzioni))
            usoSbagliato(QStringLiteral("--ordine copie vuole tutte e due le pagine: con --solo-alunno o "
                                        "--solo-soluzioni le pagine sono di un tipo solo"));
    }
    if (parser.isSet(o.carta)) {
        const QString nome = parser.value(o.carta);
        if (nome.compare(QLatin1String("A4"), Qt::CaseInsensitive) == 0)
            r.carta = QPageSize(QPageSize::A4);
        else if (nome.compare(QLatin1String("Letter"), Qt::CaseInsensitive) == 0)
            r.carta = QPageSize(QPageSize::Letter);
        else if (nome.compare(QLatin1String("A5"), Qt::CaseInsensitive) == 0)
            r.carta = QPageSize(QPageSize::A5);
        else
            usoSbagliato(
                QStringLiteral("--carta accetta A4, Letter o A5, non \"%1\"").arg(valoreDetto(nome)));
    }
}

// The request, or an Errore: every check in the order a script meets them, the first that fails
// being the one reported.
RigaDiComando leggiRichiesta(const QStringList& argomenti)
{
    const Opzioni opzioni;
    QCommandLineParser parser;
    dichiara(parser, opzioni);
    controllaValoriMancanti(argomenti, opzioni);
    analizza(parser, argomenti, opzioni);
    RigaDiComando r;
    leggiDestinazione(parser, opzioni, r);
    leggiSchede(parser, opzioni, r);
    leggiPagine(parser, opzioni, r);
    return r;
}

int esegui(const RigaDiComando& r, const ApriPagina& altraPagina)
{
    SorgentePredefinita casuale;
    const LavoroDiStampa lavoro = lavoroDellaRichiesta(r.richiesta, casuale);
    // A file's paper is known now; a printer's once it is asked, and the job then refuses the page.
    if (r.pdf) {
        const QPageLayout carta = PaginaPdf::impaginazione(r.carta.value_or(QPageSize(QPageSize::A4)));
        if (const auto motivo = motivoFuoriPagina(lavoro.fogli, areaDi(carta)))
            usoSbagliato(QStringLiteral("--carta %1: %2")
                             .arg(carta.pageSize().name(), QString::fromStdString(*motivo)));
    }
    if (r.pdf || r.stampa) {
        std::optional<Avviso> esito;
        const ApriPagina apri = [&]() -> std::unique_ptr<Pagina> {
            if (altraPagina)
                return altraPagina();
            const QPageLayout carta = PaginaPdf::impaginazione(r.carta.value_or(QPageSize(QPageSize::A4)));
            if (r.pdf == UscitaStandard)
                return std::make_unique<PaginaUscitaStandard>(carta, scriviDati);
            if (r.pdf)
                return std::make_unique<PaginaPdf>(*r.pdf, carta);
            return std::make_unique<PaginaStampante>(r.stampante.value_or(QString()), r.carta);
        };
        StampaFogli(lavoro.fogli, apri, [&](const Avviso& a) { esito = a; });
        if (esito) {
            // A file that could not be written is told by its cause alone, which names it.
            QString riga = esito->tipo == TipoAvviso::File ? QString() : QString::fromStdString(esito->testo);
            if (!esito->causa.empty())
                riga += riga.isEmpty() ? QString::fromStdString(esito->causa)
                                       : QStringLiteral(" (") + QString::fromStdString(esito->causa) + u')';
            throw Errore(UscitaGuasto, unaRiga(riga));
        }
    }
    if (r.elencoCodici) {
        for (const SchedaDaStampare& s : lavoro.schede)
            scriviRiga(stdout, QString::fromStdString(s.codice + (s.alunno.empty() ? "" : "\t" + s.alunno) +
                                                      (s.facilitata ? "\tfacilitata" : "")));
    }
    return 0;
}

// The argument as it would be shown, with each byte that is not text as \xNN; nothing when it is text.
std::optional<QString> nonTesto(const char* argomento)
{
    const QByteArray byte(argomento);
    if (QString::fromLocal8Bit(byte).toLocal8Bit() == byte)
        return std::nullopt;
    QString mostrato;
    for (qsizetype k = 0; k < byte.size();) {
        const auto primo = static_cast<unsigned char>(byte[k]);
        const qsizetype lunghezza = primo < 0x80    ? 1
                                    : primo >= 0xF0 ? 4
                                    : primo >= 0xE0 ? 3
                                    : primo >= 0xC2 ? 2
                                                    : 0;
        const QByteArray pezzo = byte.mid(k, lunghezza);
        if (lunghezza > 0 && pezzo.size() == lunghezza && QString::fromUtf8(pezzo).toUtf8() == pezzo &&
            !QString::fromUtf8(pezzo).contains(QChar::ReplacementCharacter)) {
            mostrato += QString::fromUtf8(pezzo);
            k += lunghezza;
        } else {
            mostrato += QStringLiteral("\\x%1").arg(primo, 2, 16, QChar(u'0'));
            ++k;
        }
    }
    return mostrato;
}

// Whether everything written on standard output got there; if not, says why on standard error, once.
// The help, the version and the codes are written through the C library's buffer, which goes out
// only at this flush, so that a full disk or a closed pipe shows here with its cause.
bool uscitaStandardScritta()
{
    errno = 0;
    const bool svuotata = std::fflush(stdout) == 0;
    const int numero = errno;
    if (svuotata && !std::ferror(stdout))
        return true;
    scriviRiga(stderr,
               QStringLiteral("restolino: impossibile scrivere sull'uscita standard") +
                   (numero != 0 ? QStringLiteral(": ") + QString::fromStdString(causaDiSistema(numero))
                                : QString()));
    return false;
}

// The first of Qt's own options for the windows among the arguments (the values of this program's
// options aside), as it was typed: the command line opens no window, and Qt would take such an option
// before any of ours is read (-platform xcb with no display ends the program in Qt's words).
std::optional<QString> opzioneDelleFinestre(int argc, char** argv)
{
    const Opzioni o;
    QStringList conValore;
    for (const QCommandLineOption* opzione : o.conValore()) {
        for (const QString& nome : opzione->names())
            conValore << QStringLiteral("--") + nome;
    }
    for (int k = 1; k < argc; ++k) {
        const QString argomento = QString::fromLocal8Bit(argv[k]);
        if (argomento == QLatin1String("--"))
            break;
        if (conValore.contains(argomento)) {
            ++k;
            continue;
        }
        if (opzioneDiQt(argomento))
            return argomento.section(u'=', 0, 0);
    }
    return std::nullopt;
}

} // namespace

bool chiedeLaRigaDiComando(int argc, char** argv)
{
    for (int k = 1; k < argc; ++k) {
        const std::optional<bool> diQt = opzioneDiQt(QString::fromLocal8Bit(argv[k]));
        if (!diQt)
            return true;
        if (*diQt && !QString::fromLocal8Bit(argv[k]).contains(u'='))
            ++k;
    }
    return false;
}

int eseguiRigaDiComando(int argc, char** argv)
{
    preparaRigaDiComando();
    // The help and the codes stay in the buffer until the end, where uscitaStandardScritta sees the
    // one write that fails and why.
    // A buffer of the program's own: given none, the C library takes the device's block size (4 KiB
    // on /dev/full), which the help and a class's codes outgrow.
    static char buffer[1 << 16];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    // A name whose bytes are not text in the system's encoding would come back as other bytes (a
    // file of another name, a queue that is not there): refused, showing the bytes that are not.
    for (int k = 1; k < argc; ++k) {
        if (const std::optional<QString> mostrato = nonTesto(argv[k])) {
            scriviRiga(stderr, QStringLiteral("restolino: l'argomento \"%1\" non è un testo valido (UTF-8): "
                                              "Restolino non saprebbe riscriverlo uguale; rinomina il file o "
                                              "dagli un altro nome")
                                   .arg(unaRiga(*mostrato)));
            return UscitaUsoSbagliato;
        }
    }
    if (const std::optional<QString> diQt = opzioneDelleFinestre(argc, argv)) {
        scriviRiga(stderr,
                   QStringLiteral("restolino: %1 è un'opzione delle finestre, e la riga di comando non "
                                  "apre finestre: toglila (restolino --help elenca le opzioni)")
                       .arg(valoreDetto(*diQt)));
        return UscitaUsoSbagliato;
    }
    // The command line says what went wrong in one line of its own; Qt's notes (no XDG_RUNTIME_DIR
    // for root, and the like) would only clutter a script's standard error. Only a fatal one, after
    // which Qt ends the program (no platform plugin to be had), is passed on, so that the program
    // never ends without a word.
    qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext&, const QString& testo) {
        if (tipo == QtFatalMsg)
            scriviRiga(stderr, QStringLiteral("restolino: ") + testo);
    });
    QGuiApplication applicazione(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("restolino"));
    QGuiApplication::setApplicationVersion(QStringLiteral(RESTOLINO_VERSIONE));
    // The help's own headings in Italian.
    QTranslator traduzione;
    installaTraduzioneQt(traduzione);
    const int uscita = eseguiArgomenti(QCoreApplication::arguments());
    // A failure already told is not told again for the output it left unwritten.
    return uscita == 0 && !uscitaStandardScritta() ? UscitaGuasto : uscita;
}

std::variant<RigaDiComando, RispostaSubito> leggiRigaDiComando(const QStringList& argomenti)
{
    try {
        return leggiRichiesta(argomenti);
    } catch (const Errore& e) {
        return RispostaSubito{e.uscita(), e.riga()};
    }
}

int eseguiArgomenti(const QStringList& argomenti, const ApriPagina& altraPagina)
{
    try {
        const auto letta = leggiRigaDiComando(argomenti);
        if (const auto* risposta = std::get_if<RispostaSubito>(&letta))
            throw Errore(risposta->uscita, risposta->riga);
        return esegui(std::get<RigaDiComando>(letta), altraPagina);
    } catch (const Errore& e) {
        if (e.uscita() == 0) {
            scriviRiga(stdout, e.riga());
            return 0;
        }
        scriviRiga(stderr, QStringLiteral("restolino: ") + e.riga());
        return e.uscita();
    } catch (const ErroreRuntime& e) {
        scriviRiga(stderr, QStringLiteral("restolino: errore %1: %2")
                               .arg(e.numero())
                               .arg(QString::fromStdString(e.testo())));
        return UscitaGuasto;
    }
}

} // namespace restolino
