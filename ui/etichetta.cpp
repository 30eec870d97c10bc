// SPDX-License-Identifier: GPL-3.0-or-later
#include "etichetta.h"

#include "errore.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOption>

#include <cmath>
#include <optional>

namespace restolino {

namespace {

constexpr Qt::Alignment Sinistra = Qt::AlignTop | Qt::AlignLeft;
constexpr Qt::Alignment Centro = Qt::AlignTop | Qt::AlignHCenter;

// A character that breaks the line or moves to a tab stop, which QLabel lays out in its own way.
bool spezzaRiga(const QString& testo)
{
    for (const QChar c : testo) {
        if (c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return true;
    }
    return false;
}

// Printable ASCII only: characters every face the windows use has, so that none is drawn from
// another face, wider than the font's widest.
bool soloAscii(const QString& testo)
{
    for (const QChar c : testo) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    }
    return true;
}

} // namespace

bool Etichetta::adatta() const
{
    const QString t = text();
    const Qt::Alignment allineamento = alignment();
    // A disabled label's style may etch its text, and one with a buddy underlines its shortcut.
    return !t.isEmpty() && textFormat() == Qt::PlainText && frameWidth() == 0 && margin() == 0 &&
           indent() <= 0 && (allineamento == Sinistra || allineamento == Centro) &&
           layoutDirection() == Qt::LeftToRight && isEnabled() && !buddy() && !t.isRightToLeft() &&
           !spezzaRiga(t);
}

void Etichetta::preparaPittura()
{
    if (!adatta())
        return;
    // The font's measures at the label's resolution, asked again only when either changes.
    const qreal scala = devicePixelRatioF();
    const int dpi = logicalDpiY();
    if (font() != m_carattere || scala != m_scala || dpi != m_dpi) {
        const QFontMetricsF misure(font(), this);
        m_carattere = font();
        m_scala = scala;
        m_dpi = dpi;
        m_ascesa = misure.ascent();
        m_piuLargo = misure.maxWidth();
        m_testo.clear();
    }
    const QString t = text();
    m_nuovo = t != m_testo;
    if (m_nuovo) {
        // A new text: a glyph run would cost more than drawing it once.
        m_testo = t;
        m_preparati = false;
        m_glifi = QStaticText();
        return;
    }
    // Painted again: its glyph run, made once, where one can be drawn.
    if (m_preparati ||
        (alignment() == Centro && (t.contains(QLatin1Char(' ')) || scala != std::floor(scala))))
        return;
    const QFont qui(font(), this);
    m_glifi.setTextFormat(Qt::PlainText);
    m_glifi.setText(t);
    m_glifi.prepare(QTransform(), qui);
    m_larghezza = QFontMetricsF(qui).horizontalAdvance(t);
    m_preparati = true;
}

Etichetta::Via Etichetta::via() const
{
    if (!adatta() || text() != m_testo)
        return Via::QLabel;
    const int larghezza = contentsRect().width();
    if (m_nuovo) {
        // No character is wider than the font's widest (with no spacing added between letters or
        // words), so a text that fits so never wraps, and lands on the first line's baseline.
        const bool entra = static_cast<qreal>(m_testo.size()) * m_piuLargo <= larghezza &&
                           m_carattere.letterSpacing() == 0 && m_carattere.wordSpacing() == 0;
        return alignment() == Sinistra && soloAscii(m_testo) && entra ? Via::Diretta : Via::QLabel;
    }
    // A centred text lands where QLabel puts it only without blanks, whose width QLabel counts in
    // its own way, and at a whole scale factor.
    if (alignment() == Centro && (m_testo.contains(QLatin1Char(' ')) || m_scala != std::floor(m_scala)))
        return Via::QLabel;
    return m_preparati && m_larghezza <= larghezza ? Via::Glifi : Via::QLabel;
}

bool Etichetta::event(QEvent* event)
{
    // Qt repaints nothing for a label whose updates are off: whatever changes how it looks has its
    // frame repaint it.
    if (m_affidata) {
        switch (event->type()) {
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::FontChange:
        case QEvent::PaletteChange:
        case QEvent::EnabledChange:
        case QEvent::StyleChange:
        case QEvent::LayoutDirectionChange:
            parentWidget()->update();
            break;
        default:
            break;
        }
    }
    return QLabel::event(event);
}

void Etichetta::paintEvent(QPaintEvent* event)
{
    preparaPittura();
    const Via via = this->via();
    if (via == Via::QLabel) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter pittore(this);
    disegna(pittore, via, QPoint());
}

void Etichetta::affida()
{
    m_affidata = true;
    setUpdatesEnabled(false);
}

void Etichetta::dipingiSu(QPainter& pittore, QPoint origine)
{
    preparaPittura();
    const Via via = this->via();
    if (via != Via::QLabel) {
        disegna(pittore, via, origine);
        return;
    }
    // QLabel's own painting, onto this painter: a painter drawn onto by render() keeps its own
    // placement only with a world transform of its own, the identity here.
    pittore.setWorldTransform(QTransform());
    render(&pittore, origine, QRegion(), QWidget::RenderFlags());
}

void Etichetta::disegna(QPainter& pittore, Via via, QPoint origine)
{
    // The pen and place QLabel's style gives the text: the palette of the label's state, its
    // foreground role, the contents' top edge, at the left or centred.
    QStyleOption opzione;
    opzione.initFrom(this);
    pittore.setPen(QPen(opzione.palette.brush(foregroundRole()), 1));
    // A frame's labels share their font: it is resolved once for all of them.
    if (pittore.font() != font())
        pittore.setFont(font());
    const QRect contenuto = contentsRect().translated(origine);
    if (via == Via::Diretta) {
        pittore.drawText(QPointF(contenuto.left(), contenuto.top() + m_ascesa), m_testo);
        return;
    }
    qreal x = contenuto.left();
    if (alignment() == Centro)
        x += (contenuto.width() - m_larghezza) / 2;
    pittore.drawStaticText(QPointF(x, contenuto.top()), m_glifi);
}

void Cornice::dipingiEtichette()
{
    for (QObject* figlio : children()) {
        if (figlio->isWidgetType() && !dynamic_cast<Etichetta*>(figlio))
            throw ErroreRuntime(CodiceErrore::ChiamataNonValida);
    }
    for (QObject* figlio : children()) {
        if (auto* etichetta = dynamic_cast<Etichetta*>(figlio))
            etichetta->affida();
    }
    m_dipinge = true;
    update();
}

bool Cornice::event(QEvent* event)
{
    // QLabel asks its parent for a new layout whenever its text changes: the frame repaints it,
    // whoever changed it.
    if (m_dipinge && event->type() == QEvent::LayoutRequest)
        update();
    return QWidget::event(event);
}

void Cornice::paintEvent(QPaintEvent* event)
{
    if (!m_dipinge)
        return;
    std::optional<QPainter> pittore;
    for (QObject* figlio : children()) {
        auto* etichetta = dynamic_cast<Etichetta*>(figlio);
        const QRect posto = etichetta ? etichetta->geometry() : QRect();
        if (!etichetta || !etichetta->affidata() || etichetta->isHidden() ||
            !event->region().intersects(posto))
            continue;
        if (!pittore)
            pittore.emplace(this);
        // Clipped to the label, as its own painting is.
        pittore->setClipRect(posto);
        etichetta->dipingiSu(*pittore, posto.topLeft());
    }
}

} // namespace restolino
