// SPDX-License-Identifier: GPL-3.0-or-later
#include "finestra.h"

#include "controllato.h"
#include "etichetta.h"
#include "forma.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace restolino {

// Builds a window's controls from a design table, rescales them with the window and carries the
// window from loading to unloading. costruisci() fills m_controlli, RegistraPosizioni() then
// stores each control's place as fractions of the inner size, and each resize has
// ApplicaPosizioni() multiply them back, so the recording must come between building and resizing.
// carica() and scarica() share this counter of loaded windows, and the application quits when it
// returns to zero.
int Finestra::s_caricate = 0;

namespace {

QColor colore(Rgb c)
{
    return QColor(c.r, c.g, c.b);
}

// Labels, frames and option buttons fill their own background; a command button's face is its
// Button colour, which the style paints.
void coloraSfondo(QWidget* widget, Rgb c)
{
    // The current palette is copied and one role changed, so colours set earlier on the widget
    // survive.
    QPalette tavolozza = widget->palette();
    tavolozza.setColor(widget->backgroundRole(), colore(c));
    widget->setPalette(tavolozza);
    if (!qobject_cast<QPushButton*>(widget))
        widget->setAutoFillBackground(true);
}

} // namespace

Finestra::Finestra(const DisegnoFinestra& disegno) : QWidget(nullptr)
{
    // Closing must not delete the window: scarica() does that itself, with deleteLater(), once its
    // handlers have run.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(QString::fromUtf8(disegno.titolo));
    coloraSfondo(this, disegno.sfondo);
    setFont(fontDelDisegno(disegno.carattere));
    // At 15 twips to the pixel, a design width of 9000 twips gives 600 pixels.
    resize(twipsAPixel(this, disegno.larghezzaInterna), twipsAPixel(this, disegno.altezzaInterna));
}

Finestra::~Finestra() = default;

Controllo& Finestra::controllo(int indice) const
{
    if (indice < 0 || indice >= Count())
        throw ErroreRuntime(CodiceErrore::IndiceFuoriIntervallo);
    return *m_controlli[static_cast<std::size_t>(indice)];
}

// Both name and index must match, so an element of a control array is not found by its name alone.
// The search is linear, and no match is an error rather than a null result.
Controllo& Finestra::trova(const char* nome, int indice) const
{
    for (const auto& c : m_controlli) {
        if (c->indice() == indice && c->nome() == QLatin1String(nome))
            return *c;
    }
    throw ErroreRuntime(CodiceErrore::ChiamataNonValida);
}

float Finestra::larghezzaInterna() const
{
    return static_cast<float>(pixelATwips(this, width()));
}

float Finestra::altezzaInterna() const
{
    return static_cast<float>(pixelATwips(this, height()));
}

void Finestra::costruisci(std::span<const DisegnoControllo> disegno)
{
    // Every control is on the window's screen.
    const MappaTwips mappa = mappaTwips(this);
    for (const DisegnoControllo& d : disegno) {
        // The container is looked up among the controls already built, so a frame's row must
        // precede the rows of what it holds; otherwise trova() throws.
        QWidget* contenitore = d.contenitore ? trova(d.contenitore).widget() : this;
        QWidget* w = crea(d, contenitore);
        auto c = std::make_unique<Controllo>(d.tipo, QString::fromUtf8(d.nome), d.indice, w);
        c->Move(mappa, d.rettangolo.left, d.rettangolo.top, d.rettangolo.width, d.rettangolo.height);
        // Qt shows child widgets along with their parent unless they were hidden explicitly, so an
        // invisible control needs this call before the window appears.
        if (!d.visibile)
            w->hide();
        // Appending in table order makes a control's position in the table its index for
        // controllo() and m_Posizioni.
        m_controlli.push_back(std::move(c));
    }
}

QWidget* Finestra::crea(const DisegnoControllo& d, QWidget* contenitore)
{
    const QString testo = QString::fromUtf8(d.testo);
    QWidget* w = nullptr;
    switch (d.tipo) {
    case TipoControllo::Etichetta: {
        auto* etichetta = new Etichetta(testo, contenitore);
        preparaEtichetta(*etichetta, d);
        w = etichetta;
        break;
    }
    case TipoControllo::Cornice:
        // Only the bordered frame has a caption; for the plain one the row's text is not used.
        w = d.bordo ? static_cast<QWidget*>(new QGroupBox(testo, contenitore)) : new Cornice(contenitore);
        break;
    case TipoControllo::Forma:
        // A shape takes colore as its fill, so its row has to give one; the text colour step below
        // leaves shapes out.
        w = new Forma(*d.colore, d.spessoreBordo, contenitore);
        break;
    case TipoControllo::Pulsante: {
        auto* pulsante = new QPushButton(testo, contenitore);
        pulsante->setAutoDefault(false);
        w = pulsante;
        break;
    }
    case TipoControllo::Opzione: {
        auto* opzione = new QRadioButton(testo, contenitore);
        // Radio buttons with the same parent exclude each other, so if two rows of one container
        // are selected, the later one wins.
        opzione->setChecked(d.selezionato);
        w = opzione;
        break;
    }
    default:
        throw ErroreRuntime(CodiceErrore::ChiamataNonValida);
    }
    // Array elements get the index as a suffix: index 3 of "Voce" becomes "Voce_3", while index -1
    // leaves "Voce".
    w->setObjectName(d.indice < 0 ? QString::fromUtf8(d.nome)
                                  : QStringLiteral("%1_%2").arg(QString::fromUtf8(d.nome)).arg(d.indice));
    preparaControllo(*w, d);
    if (d.sfondo)
        coloraSfondo(w, *d.sfondo);
    if (d.colore && d.tipo != TipoControllo::Forma) {
        QPalette tavolozza = w->palette();
        // Both roles are set because labels draw their text with WindowText and push buttons with
        // ButtonText.
        tavolozza.setColor(QPalette::WindowText, colore(*d.colore));
        tavolozza.setColor(QPalette::ButtonText, colore(*d.colore));
        w->setPalette(tavolozza);
    }
    return w;
}

QFont fontDelDisegno(const Carattere& c)
{
    QFont font(QString::fromUtf8(c.famiglia));
    // Windows always has Verdana, Arial and Courier New; elsewhere, or where one is missing, the face
    // that stands in keeps the look (sans) or the digits' columns (monospace), never a serif.
    font.setStyleHint(c.ripiego == Ripiego::Monospazio ? QFont::Monospace : QFont::SansSerif);
    font.setPointSizeF(c.punti);
    font.setBold(c.grassetto);
    return font;
}

void preparaEtichetta(QLabel& etichetta, const DisegnoControllo& d)
{
    // Plain text shows any markup literally. It is also, with the exact alignments set below, a
    // condition for Etichetta to draw the text itself; a boxed label has a frame width and falls
    // back to QLabel's painting.
    etichetta.setTextFormat(Qt::PlainText);
    etichetta.setWordWrap(true);
    etichetta.setAlignment(Qt::AlignTop |
                           (d.allineamento == Allineamento::Centro ? Qt::AlignHCenter : Qt::AlignLeft));
    if (d.bordo)
        etichetta.setFrameShape(QFrame::Box);
}

void preparaControllo(QWidget& widget, const DisegnoControllo& d)
{
    if (d.suggerimento)
        widget.setToolTip(QString::fromUtf8(d.suggerimento));
    if (d.nomeAccessibile)
        widget.setAccessibleName(QString::fromUtf8(d.nomeAccessibile));
    if (d.carattere)
        widget.setFont(fontDelDisegno(*d.carattere));
}

void Finestra::carica()
{
    // Flag and counter are set before Load(), so a handler that unloads its own window finds them
    // ready and scarica() takes back exactly this one count.
    m_caricata = true;
    ++s_caricate;
    Load();
}

// Only ErroreRuntime is swallowed; other exceptions pass through to the caller.
void Finestra::passo(const std::function<void()>& azione)
{
    try {
        azione();
    } catch (const ErroreRuntime&) {
        // Dropped on purpose: a load handler goes on with its next step.
    }
}

void Finestra::RegistraPosizioni()
{
    const int n = Count();
    m_Posizioni.assign(static_cast<std::size_t>(n), Posizione{});
    const float w = larghezzaInterna();
    const float h = altezzaInterna();
    for (int i = 0; i < n; ++i) {
        Posizione& p = m_Posizioni[static_cast<std::size_t>(i)];
        const Controllo& c = controllo(i);
        // Four separate steps, so a failed division leaves just its own fraction at the initial
        // value. A width of 1500 in a window of 6000 is stored as 0.25 and becomes 2250 at 9000.
        // Controls inside frames are divided by the window's size too, which works because their
        // frame scales by the same ratio.
        passo([&] { p.larghezza = dividiFloat32(c.Width(), w); });
        passo([&] { p.altezza = dividiFloat32(c.Height(), h); });
        passo([&] { p.sinistra = dividiFloat32(c.Left(), w); });
        passo([&] { p.alto = dividiFloat32(c.Top(), h); });
    }
}

void Finestra::ApplicaPosizioni()
{
    // Moving the controls leaves the inner size and the screen as they are: both are asked once.
    const MappaTwips mappa = mappaTwips(this);
    const float w = static_cast<float>(mappa.aTwips(width()));
    const float h = static_cast<float>(mappa.aTwips(height()));
    // With no controls this is -1 and the loop does not run.
    const Int16 ultimo = Int16(Count()) - 1;
    for (Int16 i = 0; i <= ultimo; ++i) {
        Controllo& c = controllo(i.valore());
        // Controls without a recorded place, because RegistraPosizioni() has not run since they
        // were built, are an error here.
        if (i.valore() >= static_cast<int>(m_Posizioni.size()))
            throw ErroreRuntime(CodiceErrore::IndiceFuoriIntervallo);
        const Posizione& p = m_Posizioni[static_cast<std::size_t>(i.valore())];
        const float sinistra = moltiplicaFloat32(w, p.sinistra);
        const float alto = moltiplicaFloat32(h, p.alto);
        const float larghezza = moltiplicaFloat32(w, p.larghezza);
        const float altezza = moltiplicaFloat32(h, p.altezza);
        c.Move(mappa, sinistra, alto, larghezza, altezza);
    }
}

void Finestra::mostra()
{
    show();
    // Showing a window that is already visible does not bring it forward, hence the next two
    // calls.
    raise();
    activateWindow();
}

void Finestra::scarica()
{
    // The handlers below may close the window again, which comes back here through closeEvent().
    // The flag makes that second call do nothing, so the handlers run once and the counter drops
    // once.
    if (m_inScaricamento)
        return;
    m_inScaricamento = true;
    QueryUnload();
    Unload();
    hide();
    emit scaricata();
    // Deletion waits for the event loop, since this often runs inside the window's own
    // closeEvent() and receivers of scaricata may still be using the object.
    deleteLater();
    if (m_caricata && --s_caricate == 0)
        QApplication::quit();
}

// Borrows the decoration size from another visible window of the program, as a window's own frame
// is unknown until it has been shown. A frame of 816 by 639 around 800 by 600 gives 16 by 39; with
// no such window the result is zero.
QSize Finestra::dimensioneCornice() const
{
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w != this && w->isVisible() && qobject_cast<const Finestra*>(w))
            return w->frameGeometry().size() - w->size();
    }
    return {0, 0};
}

QPoint posizioneCentrata(const QRect& disponibile, const QSize& cornice)
{
    const int x = disponibile.left() + (disponibile.width() - cornice.width()) / 2;
    const int y = disponibile.top() + (disponibile.height() - cornice.height()) / 2;
    // A window of 800 by 600 in a 1920 by 1040 area at the origin lands at 560, 220. One 1000 wide
    // in an area of 800 would start at -100, so it is held at the left edge instead, keeping its
    // top-left corner on screen.
    return {std::max(x, disponibile.left()), std::max(y, disponibile.top())};
}

void Finestra::resizeEvent(QResizeEvent*)
{
    // A resize repaints the whole window anyway: the controls are moved with the window's updates
    // held, so that Qt does not track every moved control's old and new place as a region of its own.
    setUpdatesEnabled(false);
    eseguiGestore([this] { ApplicaPosizioni(); });
    // Enabling updates schedules a repaint with the controls in their new places. Labels that
    // affida() switched off explicitly stay off.
    setUpdatesEnabled(true);
}

void Finestra::closeEvent(QCloseEvent* event)
{
    // The close is never refused, whatever its cause.
    event->accept();
    eseguiGestore([this] { scarica(); });
}

} // namespace restolino
