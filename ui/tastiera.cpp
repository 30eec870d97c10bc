// SPDX-License-Identifier: GPL-3.0-or-later
#include "tastiera.h"

#include "finestra.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTimer>

#include <algorithm>
#include <utility>
#include <vector>

namespace restolino {

namespace {

// Ctrl, Alt and the logo key make another key of a key; Shift and the keypad do not.
bool tastoSemplice(const QKeyEvent* evento)
{
    return !(evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

class PremiConInvio final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() != QEvent::KeyPress)
            return false;
        const auto* tasto = static_cast<QKeyEvent*>(evento);
        if ((tasto->key() != Qt::Key_Return && tasto->key() != Qt::Key_Enter) || !tastoSemplice(tasto))
            return false;
        // The repeats of a key held down are swallowed: one press, one click.
        if (!tasto->isAutoRepeat())
            static_cast<QAbstractButton*>(oggetto)->click();
        return true;
    }
};

class GruppoOpzioni final : public QObject {
public:
    GruppoOpzioni(std::span<QRadioButton* const> opzioni, QObject* genitore)
        : QObject(genitore), m_opzioni(opzioni.begin(), opzioni.end())
    {
        for (QRadioButton* opzione : opzioni) {
            opzione->installEventFilter(this);
            connect(opzione, &QAbstractButton::toggled, this, [this] { aggiornaTappe(); });
        }
        aggiornaTappe();
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() == QEvent::FocusIn) {
            // Qt makes whichever option takes the focus the group's Tab stop, even an unchecked one
            // (a mouse press let go elsewhere): once it is done, the checked option is the stop again.
            QTimer::singleShot(0, this, [this] { aggiornaTappe(); });
            return false;
        }
        if (evento->type() != QEvent::KeyPress)
            return false;
        const auto* tasto = static_cast<QKeyEvent*>(evento);
        if (!tastoSemplice(tasto))
            return false;
        const bool daDestra = static_cast<QWidget*>(oggetto)->layoutDirection() == Qt::RightToLeft;
        switch (tasto->key()) {
        case Qt::Key_Up:
            sposta(oggetto, false);
            return true;
        case Qt::Key_Down:
            sposta(oggetto, true);
            return true;
        case Qt::Key_Left:
            sposta(oggetto, daDestra);
            return true;
        case Qt::Key_Right:
            sposta(oggetto, !daDestra);
            return true;
        default:
            return false;
        }
    }

private:
    static bool sceglibile(const QRadioButton* opzione)
    {
        return opzione && opzione->isVisible() && opzione->isEnabled();
    }

    // Chooses the option after (or before) `da`, as a click on it does, and gives it the focus.
    void sposta(QObject* da, bool avanti)
    {
        const auto n = m_opzioni.size();
        std::size_t k = 0;
        while (k < n && m_opzioni[k] != da)
            ++k;
        if (k == n)
            return;
        for (std::size_t passi = 1; passi < n; ++passi) {
            QPointer<QRadioButton> opzione = m_opzioni[(avanti ? k + passi : k + n - passi) % n];
            if (sceglibile(opzione)) {
                opzione->click();
                if (opzione)
                    opzione->setFocus(avanti ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                return;
            }
        }
    }

    // The checked option takes Tab and a click; the others a click only.
    void aggiornaTappe()
    {
        bool qualcunaScelta = false;
        for (const QPointer<QRadioButton>& opzione : m_opzioni)
            qualcunaScelta = qualcunaScelta || (opzione && opzione->isChecked());
        bool prima = true;
        for (const QPointer<QRadioButton>& opzione : m_opzioni) {
            if (!opzione)
                continue;
            const bool tappa = qualcunaScelta ? opzione->isChecked() : prima;
            opzione->setFocusPolicy(tappa ? Qt::StrongFocus : Qt::ClickFocus);
            prima = false;
        }
    }

    std::vector<QPointer<QRadioButton>> m_opzioni;
};

} // namespace

void premiConInvio(QAbstractButton* pulsante)
{
    pulsante->installEventFilter(new PremiConInvio(pulsante));
}

void gruppoDiOpzioni(std::span<QRadioButton* const> opzioni)
{
    if (!opzioni.empty())
        new GruppoOpzioni(opzioni, opzioni.front()->parentWidget());
}

QShortcut* scorciatoia(QWidget* finestra, const QKeySequence& tasto, QAbstractButton* pulsante)
{
    auto* scorciatoia = new QShortcut(tasto, finestra);
    // The default context: the key works while its window is the active one.
    scorciatoia->setContext(Qt::WindowShortcut);
    scorciatoia->setAutoRepeat(false);
    QObject::connect(scorciatoia, &QShortcut::activated, pulsante, [pulsante] {
        if (pulsante->isVisible() && pulsante->isEnabled())
            pulsante->click();
    });
    return scorciatoia;
}

void preparaTastiera(Finestra& finestra, std::span<const DisegnoControllo> disegno)
{
    // The option groups by the frame that holds them, in the order the frames were built.
    std::vector<std::pair<const char*, std::vector<QRadioButton*>>> gruppi;
    for (const DisegnoControllo& d : disegno) {
        if (d.tipo == TipoControllo::Pulsante) {
            auto* pulsante = finestra.widget<QPushButton>(d.nome, d.indice);
            premiConInvio(pulsante);
            // The table's key names are Qt's portable ones, whatever language Qt's own texts are in.
            if (d.tasto)
                scorciatoia(
                    &finestra,
                    QKeySequence::fromString(QString::fromLatin1(d.tasto), QKeySequence::PortableText),
                    pulsante);
        } else if (d.tipo == TipoControllo::Opzione) {
            auto gruppo = std::find_if(gruppi.begin(), gruppi.end(),
                                       [&](const auto& g) { return qstrcmp(g.first, d.contenitore) == 0; });
            if (gruppo == gruppi.end())
                gruppo = gruppi.insert(gruppi.end(), {d.contenitore, {}});
            gruppo->second.push_back(finestra.widget<QRadioButton>(d.nome, d.indice));
        }
    }
    for (const auto& [cornice, opzioni] : gruppi)
        gruppoDiOpzioni(opzioni);
}

} // namespace restolino
