// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet window at work, on the platform in QT_QPA_PLATFORM (offscreen if unset):
//  - loading it (its 213 controls, the load handler, the first layout);
//  - "VISUALIZZA" for 20 exercises, the handler alone and from the click to the repainted window;
//  - one full relayout and repaint after a resize;
// and, in the same run, two floors: the same 20 divisions drawn by one widget that paints itself, and
// the same window rebuilt from plain Qt widgets (same kinds, places, fonts, colours and texts), given
// the same texts and the same places: what Qt itself costs for that work.

#include "applicazione.h"
#include "form1.h"
#include "form1_disegno.h"
#include "frminizio.h"
#include "generatore.h"
#include "opzionistampa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

using namespace restolino;

namespace {

// Runs the event loop until the window is on the screen and every pending paint is done.
void dipingi(QWidget& finestra)
{
    while (!finestra.windowHandle() || !finestra.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    QCoreApplication::processEvents();
}

Form1& finestraMostrata(int cifre)
{
    Form1& f = finestre().scheda();
    f.mostra();
    f.resize(808, 573);
    f.Opt1(cifre - 2)->click();
    dipingi(f);
    return f;
}

// The worksheet window's 20 slots drawn by one widget, each text at its label's place in its font and
// colour, over the window's background.
class SchedaDipinta final : public QWidget {
public:
    SchedaDipinta()
    {
        resize(808, 573);
        QPalette tavolozza = palette();
        tavolozza.setColor(QPalette::Window, QColor(255, 255, 192));
        setPalette(tavolozza);
        setAutoFillBackground(true);
        m_carattere = QFont(QStringLiteral("Courier"));
        m_carattere.setPointSizeF(9.75);
        m_carattere.setBold(true);
        // The slot labels' places, in the window, in pixels, with the part of its slot each shows.
        std::vector<DisegnoControllo> disegno = disegnoForm1();
        for (const DisegnoControllo& d : disegno) {
            if (d.tipo != TipoControllo::Etichetta || d.indice < 0)
                continue;
            const DisegnoControllo* cornice = nullptr;
            for (const DisegnoControllo& c : disegno)
                if (c.nome && d.contenitore && std::string(c.nome) == d.contenitore)
                    cornice = &c;
            const RettangoloTwips& r = d.rettangolo;
            const RettangoloTwips& rc = cornice->rettangolo;
            const auto array =
                std::find_if(ArrayDellaCasella.begin(), ArrayDellaCasella.end(),
                             [&](const ArrayCasella& a) { return std::string(a.nome) == d.nome; });
            m_posti.push_back({QRect(qRound((rc.left + r.left) / 15), qRound((rc.top + r.top) / 15),
                                     qRound(r.width / 15), qRound(r.height / 15)),
                               d.indice == 0 ? QColor(192, 64, 0) : QColor(192, 0, 0), d.indice,
                               array->parte});
        }
        m_testi.resize(m_posti.size());
    }

    // "VISUALIZZA": a new worksheet of 20 exercises of `cifre` digits, shown.
    void visualizza(Scheda& s, SorgenteCasuale& casuale)
    {
        DisegnaScheda(s, casuale);
        const int n = s.NumeroCifre.comeInt16().valore();
        for (std::size_t k = 0; k < m_posti.size(); ++k)
            m_testi[k] = testo(s, n, m_posti[k].casella, m_posti[k].parte);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setFont(m_carattere);
        // Every text fits on one line of its label: drawn at its baseline, with no layout.
        const int ascesa = QFontMetrics(m_carattere).ascent();
        for (std::size_t k = 0; k < m_posti.size(); ++k) {
            p.setPen(m_posti[k].colore);
            p.drawText(m_posti[k].rettangolo.topLeft() + QPoint(0, ascesa), m_testi[k]);
        }
    }

private:
    // What the label of `parte` in slot `i` shows, as the window's "VISUALIZZA" writes it.
    static QString testo(const Scheda& s, int n, int i, ParteCasella parte)
    {
        switch (parte) {
        case ParteCasella::Dividendo:
            return QString::fromStdString(s.Dividendo(i));
        case ParteCasella::Diviso:
            return QStringLiteral(":");
        case ParteCasella::Divisore:
            return QString::fromStdString(testoNumero(s.Divisore(i)));
        case ParteCasella::Uguale:
            return QStringLiteral("=");
        case ParteCasella::Quoziente:
            return QString::number(s.Quoziente(i).valore());
        case ParteCasella::Riga1:
            return QString::fromStdString(s.Riga(i, 1));
        case ParteCasella::Riga2:
            return QString::fromStdString(s.Riga(i, 2));
        case ParteCasella::Riga3:
            return n >= 3 ? QString::fromStdString(s.Riga(i, 3)) : QString();
        case ParteCasella::Riga4:
            return n == 4 ? QStringLiteral(" ") + QString::fromStdString(testoNumero(s.Resto(i, 4)))
                          : QString();
        }
        return {};
    }

    struct Posto {
        QRect rettangolo;
        QColor colore;
        int casella;
        ParteCasella parte;
    };
    std::vector<Posto> m_posti;
    std::vector<QString> m_testi;
    QFont m_carattere;
};

// The worksheet window rebuilt from plain Qt widgets: for each control of the window a widget of the
// same Qt kind, with its place, font, colours, text, alignment and visibility.
class FinestraNuda {
public:
    explicit FinestraNuda(QWidget& modello)
    {
        m_finestra.resize(modello.size());
        copiaAspetto(modello, m_finestra);
        copiaFigli(modello, m_finestra);
    }

    QWidget& finestra() { return m_finestra; }

    // What each control of the model shows now, in the order of the copies.
    struct Stato {
        std::vector<QString> testi;
        std::vector<bool> visibili;
        std::vector<QRect> posti;
    };
    Stato stato() const
    {
        Stato s;
        for (const auto& [originale, copia] : m_coppie) {
            const auto* l = qobject_cast<const QLabel*>(originale);
            s.testi.push_back(l ? l->text() : QString());
            s.visibili.push_back(!originale->isHidden());
            s.posti.push_back(originale->geometry());
        }
        return s;
    }

    // Plain Qt code showing a state: every text and visibility set, as QLabel and QWidget leave
    // alone what does not change.
    void mostra(const Stato& s)
    {
        for (std::size_t k = 0; k < m_coppie.size(); ++k) {
            if (auto* l = qobject_cast<QLabel*>(m_coppie[k].second))
                l->setText(s.testi[k]);
            m_coppie[k].second->setVisible(s.visibili[k]);
        }
    }

    void disponi(const Stato& s, QSize dimensione)
    {
        m_finestra.resize(dimensione);
        for (std::size_t k = 0; k < m_coppie.size(); ++k)
            m_coppie[k].second->setGeometry(s.posti[k]);
    }

private:
    static void copiaAspetto(const QWidget& da, QWidget& a)
    {
        if (da.testAttribute(Qt::WA_SetFont))
            a.setFont(da.font());
        if (da.testAttribute(Qt::WA_SetPalette))
            a.setPalette(da.palette());
        a.setAutoFillBackground(da.autoFillBackground());
    }

    void copiaFigli(const QWidget& da, QWidget& a)
    {
        for (QObject* o : da.children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || w->isWindow())
                continue;
            QWidget* copia = nullptr;
            if (auto* l = qobject_cast<QLabel*>(w)) {
                auto* c = new QLabel(l->text(), &a);
                c->setTextFormat(l->textFormat());
                c->setWordWrap(l->wordWrap());
                c->setAlignment(l->alignment());
                c->setFrameShape(l->frameShape());
                copia = c;
            } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
                auto* c = new QRadioButton(r->text(), &a);
                c->setChecked(r->isChecked());
                copia = c;
            } else if (auto* b = qobject_cast<QPushButton*>(w)) {
                copia = new QPushButton(b->text(), &a);
            } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
                copia = new QGroupBox(g->title(), &a);
            } else {
                copia = new QWidget(&a);
            }
            copiaAspetto(*w, *copia);
            copia->setGeometry(w->geometry());
            copia->setVisible(!w->isHidden());
            m_coppie.emplace_back(w, copia);
            copiaFigli(*w, *copia);
        }
    }

    QWidget m_finestra;
    std::vector<std::pair<QWidget*, QWidget*>> m_coppie;
};

} // namespace

static void CaricaFinestra(benchmark::State& state)
{
    for (auto _ : state) {
        Form1& f = finestre().scheda();
        benchmark::DoNotOptimize(&f);
        state.PauseTiming();
        f.scarica();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(CaricaFinestra)->Unit(benchmark::kMicrosecond);

// The handler alone: what it asks of the labels, without the painting it causes.
static void Visualizza20(benchmark::State& state)
{
    Form1& f = finestre().scheda();
    f.Opt1(static_cast<int>(state.range(0)) - 2)->click();
    for (auto _ : state)
        f.Command1()->click();
}
BENCHMARK(Visualizza20)->ArgName("cifre")->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);

namespace {

// One new worksheet shown: `mostra`, then every pending event handled and paint done. Never inlined,
// so that a profiler can count exactly this.
[[gnu::noinline]] void schedaMostrata(const std::function<void()>& mostra)
{
    mostra();
    QCoreApplication::processEvents();
}

} // namespace

// From the click on "VISUALIZZA" to the repainted window.
static void VisualizzaDipinta(benchmark::State& state)
{
    Form1& f = finestraMostrata(static_cast<int>(state.range(0)));
    for (auto _ : state)
        schedaMostrata([&] { f.Command1()->click(); });
}
BENCHMARK(VisualizzaDipinta)->ArgName("cifre")->Arg(4)->Unit(benchmark::kMicrosecond);

// The floor of VisualizzaDipinta: a new worksheet drawn by one self-painting widget.
static void PavimentoVisualizza(benchmark::State& state)
{
    SchedaDipinta dipinta;
    dipinta.show();
    dipingi(dipinta);
    Scheda s;
    s.NumeroCifre = Int16(static_cast<std::int16_t>(state.range(0)));
    s.UltimaOperazione = 19;
    SorgentePredefinita casuale;
    for (auto _ : state)
        schedaMostrata([&] { dipinta.visualizza(s, casuale); });
}
BENCHMARK(PavimentoVisualizza)->ArgName("cifre")->Arg(4)->Unit(benchmark::kMicrosecond);

// The floor of VisualizzaDipinta in Qt's own widgets: the plain copy of the window shown, given the
// texts of one of 32 worksheets drawn by the window, in turn.
static void PavimentoWidgetVisualizza(benchmark::State& state)
{
    Form1& f = finestraMostrata(static_cast<int>(state.range(0)));
    FinestraNuda nuda(f);
    std::vector<FinestraNuda::Stato> schede;
    for (int k = 0; k < 32; ++k) {
        f.Command1()->click();
        schede.push_back(nuda.stato());
    }
    nuda.finestra().show();
    dipingi(nuda.finestra());
    std::size_t k = 0;
    for (auto _ : state) {
        nuda.mostra(schede[k++ % schede.size()]);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(PavimentoWidgetVisualizza)->ArgName("cifre")->Arg(4)->Unit(benchmark::kMicrosecond);

namespace {

// The sizes the resize benchmarks take the worksheet window to from its design size (808 x 573) and
// back: 0 a little larger (1000 x 700), 1 twice the design size, 2 maximised on a 1920 x 1080 screen
// (the screen less what the window manager's frame takes, nothing without one).
QSize dimensioneGrande(const QWidget& finestra, int caso)
{
    switch (caso) {
    case 0:
        return {1000, 700};
    case 1:
        return QSize(808, 573) * 2;
    default:
        return QSize(1920, 1080) - (finestra.frameGeometry().size() - finestra.size());
    }
}

// One whole frame after `cambia`: every pending event handled and paint done, the frame handed to the
// window system and taken by it, and what the window system sent back meanwhile (exposures of the
// grown window) handled too. Never inlined, so that a profiler can count exactly this.
[[gnu::noinline]] void fotogramma(const std::function<void()>& cambia)
{
    cambia();
    QCoreApplication::processEvents();
    QGuiApplication::sync();
    QCoreApplication::processEvents();
}

} // namespace

// One full relayout and repaint of the worksheet window, filled with 20 exercises of 4 digits, at
// each resize between its design size and a larger one, to the frame taken by the window system.
static void Ridimensiona(benchmark::State& state)
{
    Form1& f = finestraMostrata(4);
    f.Command1()->click();
    const std::array<QSize, 2> dimensioni{dimensioneGrande(f, static_cast<int>(state.range(0))),
                                          QSize(808, 573)};
    std::size_t k = 0;
    for (auto _ : state)
        fotogramma([&] { f.resize(dimensioni[k++ % 2]); });
    fotogramma([&] { f.resize(808, 573); });
}
BENCHMARK(Ridimensiona)->ArgName("a")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The floor of Ridimensiona in Qt's own widgets: the plain copy of the filled window resized, and
// every widget given the place the window gives its control at that size.
static void PavimentoWidgetRidimensiona(benchmark::State& state)
{
    Form1& f = finestraMostrata(4);
    f.Command1()->click();
    FinestraNuda nuda(f);
    const std::array<QSize, 2> dimensioni{dimensioneGrande(f, static_cast<int>(state.range(0))),
                                          QSize(808, 573)};
    std::array<FinestraNuda::Stato, 2> posti;
    for (std::size_t k = 0; k < 2; ++k) {
        f.resize(dimensioni[k]);
        QCoreApplication::processEvents();
        posti[k] = nuda.stato();
    }
    nuda.mostra(posti[1]);
    nuda.finestra().show();
    dipingi(nuda.finestra());
    std::size_t k = 0;
    for (auto _ : state) {
        const std::size_t i = k++ % 2;
        fotogramma([&] { nuda.disponi(posti[i], dimensioni[i]); });
    }
}
BENCHMARK(PavimentoWidgetRidimensiona)->ArgName("a")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The options dialog's picture of the first page, drawn again for a change of choice: the squares
// on and off by turns (arg 1: "In colonna" with the proof and the multiples too).
static void FiguraDelDialogo(benchmark::State& state)
{
    Form1& f = finestraMostrata(4);
    f.Command1()->click();
    DialogoStampa d(restolino::scheda(), {});
    if (state.range(0) == 1) {
        d.disposizione()->setCurrentIndex(1);
        d.prova()->setChecked(true);
        d.tabellina()->setChecked(true);
    }
    int k = 0;
    for (auto _ : state)
        d.quadretti()->setCurrentIndex(++k % 2);
}
BENCHMARK(FiguraDelDialogo)->ArgName("tutto")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Applicazione app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Loading the worksheet window goes back to the intro window when it unloads.
    finestre().inizio();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
