// SPDX-License-Identifier: GPL-3.0-or-later
// Ten thousand random actions from a fixed seed, each one checked against a small model of what the
// windows must show: which window is visible, which options are checked, which slots are filled,
// whether "STAMPA" shows, and what a print holds. A failure names the seed and the action; the seed
// can be given in RESTOLINO_SEME to run the same actions again. Any divergence, crash or message box
// that the model does not expect is a failure. Among the actions is the print dialog, accepted into a
// PDF file.

#include "form1_disegno.h"
#include "frminizio_disegno.h"
#include "modello.h"
#include "paginaattesa.h"
#include "paginaregistrata.h"
#include "stampadialogo.h"
#include "stampascheda.h"
#include "supporto.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace restolino;
using namespace restolino::prova;

namespace {

constexpr std::uint64_t SemeFisso = 20240611;
constexpr int NumeroAzioni = 10000;

// The worksheets' random values come from the test's own generator, so that a seed repeats a run.
class SorgenteDelSeme final : public SorgenteCasuale {
public:
    explicit SorgenteDelSeme(std::mt19937_64& generatore) : m_generatore(generatore) {}
    void riseminaDallOrologio() override { m_sorgente.emplace(m_generatore()); }
    float prossimo() override { return m_sorgente->prossimo(); }

private:
    std::mt19937_64& m_generatore;
    std::optional<SorgentePredefinita> m_sorgente{std::in_place, 1};
};

enum class QualeFinestra { Inizio, Scheda, Nessuna };

// What the program must show.
struct Modello {
    QualeFinestra finestra = QualeFinestra::Inizio;
    VistaScheda vista;
    // The last worksheet drawn in the run, which "STAMPA" prints: digits and last index.
    std::optional<std::pair<int, int>> disegnata;
    // The window's size when not the design size.
    bool ridimensionata = false;
};

struct Azione {
    const char* nome;
    std::function<bool(const Modello&)> possibile;
    std::function<void(Modello&)> esegui; // does the action and moves the model on
    // How often it is chosen among the possible ones. A window back at its design size soon keeps
    // the run from spending its time painting 4000 x 3000 frames.
    int peso = 2;
};

} // namespace

class TestAzioniCasuali : public QObject {
    Q_OBJECT

    std::mt19937_64 generatore;
    QTemporaryDir m_cartella;
    RegistroPagina registro;
    QStringList messaggi;
    QStringList messaggiAttesi;
    QString stampaDiversa;

    static Form1& f() { return *finestre().schedaCaricata(); }
    static frmInizio& inizio() { return *finestre().inizioCaricata(); }

    void resizeCasuale(Finestra& finestra)
    {
        std::uniform_int_distribution<int> larghezza(1, 4000), altezza(1, 3000);
        const int l = larghezza(generatore);
        finestra.resize(l, altezza(generatore));
    }

    // What "STAMPA" must print for the model, checked against the recording page.
    void stampa(const Modello& m)
    {
        registro = RegistroPagina{};
        if (!m.disegnata) {
            messaggiAttesi << QString::fromUtf8(MessaggioNessunaScheda);
            clicca(f().cmdStampa());
            if (registro.aperture != 0)
                stampaDiversa = QStringLiteral("a page was opened with no worksheet");
            return;
        }
        clicca(f().cmdStampa());
        const int esercizi = std::min(m.vista.ultima, m.disegnata->second) + 1;
        stampaDiversa =
            primaDifferenza(paginaAttesa(scheda(), esercizi, m.disegnata->first), "Courier", registro.testi);
        if (stampaDiversa.isEmpty() && !registro.chiuso)
            stampaDiversa = QStringLiteral("the job was not ended");
    }

    // Ctrl+P, and "Stampa…" into a PDF file: the last worksheet drawn, its pupil page and
    // its solutions page; with none drawn, the message and no dialog. The tables stay as they were.
    void dialogoStampa(const Modello& m)
    {
        const QString pdf = m_cartella.filePath(QStringLiteral("dialogo.pdf"));
        QFile::remove(pdf);
        const std::string tabelle = impronta(scheda());
        const bool aperto =
            conDialogoStampa(f(), [&](DialogoStampa& dialogo) { stampaInFile(dialogo, pdf); });
        if (!m.disegnata) {
            messaggiAttesi << QString::fromUtf8(MessaggioNessunaScheda);
            if (aperto)
                stampaDiversa = QStringLiteral("the print dialog opened with no worksheet");
            return;
        }
        QFile file(pdf);
        static const QRegularExpression pagina(QStringLiteral("/Type\\s*/Page[^s]"));
        if (!aperto)
            stampaDiversa = QStringLiteral("Ctrl+P opened no print dialog");
        else if (!file.open(QIODevice::ReadOnly))
            stampaDiversa = QStringLiteral("the print dialog wrote no file (%1)").arg(messaggi.join(u' '));
        else if (const auto pagine = QString::fromLatin1(file.readAll()).count(pagina);
                 pagine < 2 || pagine % 2 != 0)
            // The pupil pages, then as many solutions pages.
            stampaDiversa = QStringLiteral("the print dialog wrote %1 pages, not a pupil's and a solutions' "
                                           "share of them")
                                .arg(pagine);
        else if (impronta(scheda()) != tabelle)
            stampaDiversa = QStringLiteral("the print dialog changed the worksheet");
    }

    std::vector<Azione> azioni()
    {
        const auto inScheda = [](const Modello& m) { return m.finestra == QualeFinestra::Scheda; };
        const auto inInizio = [](const Modello& m) { return m.finestra == QualeFinestra::Inizio; };
        const auto visibile = [](const Modello& m) { return m.finestra != QualeFinestra::Nessuna; };
        std::vector<Azione> tabella;
        for (int k = 0; k < 3; ++k)
            tabella.push_back({"digit option", inScheda, [k](Modello& m) {
                                   clicca(f().Opt1(k));
                                   m.vista.cifre = k + 2;
                                   m.vista.caselleRiempite = 0;
                                   m.vista.stampaVisibile = true;
                               }});
        tabella.push_back({"Opt5", inScheda, [](Modello& m) {
                               clicca(f().Opt5());
                               m.vista.ultima = 9;
                           }});
        tabella.push_back({"Opt10", inScheda, [](Modello& m) {
                               clicca(f().Opt10());
                               m.vista.ultima = 19;
                           }});
        tabella.push_back({"VISUALIZZA", inScheda, [](Modello& m) {
                               clicca(f().Command1());
                               m.vista.caselleRiempite = m.vista.ultima + 1;
                               m.vista.cifreMostrate = m.vista.cifre;
                               m.vista.stampaVisibile = true;
                               m.disegnata = {m.vista.cifre, m.vista.ultima};
                           }});
        tabella.push_back(
            {"STAMPA",
             [](const Modello& m) { return m.finestra == QualeFinestra::Scheda && m.vista.stampaVisibile; },
             [this](Modello& m) { stampa(m); }});
        tabella.push_back({"Ctrl+P, accept", inScheda, [this](Modello& m) { dialogoStampa(m); }, 1});
        tabella.push_back({"ESCI", inScheda, [](Modello& m) {
                               clicca(f().Command2());
                               m.finestra = QualeFinestra::Inizio;
                               m.ridimensionata = false;
                           }});
        tabella.push_back({"close box", visibile, [](Modello& m) {
                               if (m.finestra == QualeFinestra::Scheda) {
                                   f().close();
                                   m.finestra = QualeFinestra::Inizio;
                               } else {
                                   inizio().close();
                                   m.finestra = QualeFinestra::Nessuna;
                               }
                               m.ridimensionata = false;
                           }});
        tabella.push_back({"E N T R A", inInizio, [](Modello& m) {
                               clicca(inizio().Command1());
                               m.finestra = QualeFinestra::Scheda;
                               m.vista = VistaScheda{};
                           }});
        tabella.push_back({"start again", [](const Modello& m) { return m.finestra == QualeFinestra::Nessuna; },
                           [](Modello& m) {
                               finestre().inizio().mostra();
                               m.finestra = QualeFinestra::Inizio;
                           }});
        tabella.push_back({"resize", visibile,
                           [this](Modello& m) {
                               resizeCasuale(m.finestra == QualeFinestra::Scheda ? static_cast<Finestra&>(f())
                                                                            : inizio());
                               m.ridimensionata = true;
                           },
                           1});
        tabella.push_back({"design size", [](const Modello& m) { return m.ridimensionata; },
                           [](Modello& m) {
                               Finestra& w =
                                   m.finestra == QualeFinestra::Scheda ? static_cast<Finestra&>(f()) : inizio();
                               const DisegnoFinestra& d = m.finestra == QualeFinestra::Scheda
                                                              ? disegnoFinestraForm1
                                                              : disegnoFinestraInizio;
                               w.resize(qRound(d.larghezzaInterna / 15), qRound(d.altezzaInterna / 15));
                               m.ridimensionata = false;
                           },
                           6});
        return tabella;
    }

    // The first difference between the program and the model after an action, empty when none.
    QString differenza(const Modello& m, const char* azione)
    {
        if (!stampaDiversa.isEmpty())
            return "print: " + stampaDiversa;
        if (messaggi != messaggiAttesi)
            return "messages: " + messaggi.join(" | ");
        const bool schedaVisibile = finestre().schedaCaricata() && finestre().schedaCaricata()->isVisible();
        const bool inizioVisibile = finestre().inizioCaricata() && finestre().inizioCaricata()->isVisible();
        switch (m.finestra) {
        case QualeFinestra::Nessuna:
            if (Finestra::finestreCaricate() != 0)
                return QStringLiteral("%1 windows still loaded").arg(Finestra::finestreCaricate());
            return {};
        case QualeFinestra::Inizio:
            if (!inizioVisibile || finestre().schedaCaricata())
                return QStringLiteral("the intro window alone should show");
            break;
        case QualeFinestra::Scheda:
            if (!schedaVisibile || inizioVisibile)
                return QStringLiteral("the worksheet window alone should show");
            if (const QString d = differenzaScheda(f(), m.vista); !d.isEmpty())
                return d;
            break;
        }
        if (!m.ridimensionata && qstrcmp(azione, "design size") == 0) {
            const Finestra& w = m.finestra == QualeFinestra::Scheda ? static_cast<const Finestra&>(f()) : inizio();
            return differenzaPosti(w);
        }
        return {};
    }

private slots:
    void cleanup() { ripristinaProgramma(); }

    void everyActionShowsWhatTheModelSays()
    {
        std::uint64_t seme = SemeFisso;
        if (qEnvironmentVariableIsSet("RESTOLINO_SEME"))
            seme = qEnvironmentVariable("RESTOLINO_SEME").toULongLong();
        qInfo("seed %llu (RESTOLINO_SEME=%llu runs it again)", static_cast<unsigned long long>(seme),
              static_cast<unsigned long long>(seme));
        generatore.seed(seme);
        SorgenteDelSeme sorgente(generatore);
        const SorgenteCasualeSostituita sostituita(sorgente);
        const MessaggiIntercettati intercettati([this](const QString& m) { messaggi << m; });
        const Form1::ApriPaginaSostituita apritore(registro.apritore());

        const std::vector<Azione> tabella = azioni();
        Modello m;
        finestre().inizio().mostra();
        QVERIFY(QTest::qWaitForWindowExposed(&inizio()));
        for (int n = 1; n <= NumeroAzioni; ++n) {
            std::vector<const Azione*> possibili;
            for (const Azione& a : tabella)
                if (a.possibile(m))
                    possibili.insert(possibili.end(), static_cast<std::size_t>(a.peso), &a);
            const Azione& a =
                *possibili[std::uniform_int_distribution<std::size_t>(0, possibili.size() - 1)(generatore)];
            a.esegui(m);
            eliminaFinestreScaricate();
            // Entering hides the intro window once the worksheet window is the active one.
            const bool nascosta = m.finestra != QualeFinestra::Scheda ||
                                  QTest::qWaitFor([] { return !finestre().inizioCaricata()->isVisible(); }, 2000);
            const QString d = nascosta ? differenza(m, a.nome) : QStringLiteral("the intro window stays shown");
            QVERIFY2(
                d.isEmpty(),
                qPrintable(QStringLiteral("seed %1, action %2 (%3): %4").arg(seme).arg(n).arg(a.nome, d)));
        }
    }
};

RESTOLINO_TEST_MAIN(TestAzioniCasuali)
#include "test_azioni_casuali.moc"
