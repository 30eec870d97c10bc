// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibilita.h"

#include "finestra.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

namespace restolino {

namespace {

// A caption as it is read: without the '&' that marks a mnemonic, and without blanks at its ends.
QString comeSiLegge(const QString& testo)
{
    QString letto = testo;
    letto.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return letto.trimmed();
}

// The frames that read as one sentence, each with what makes it. A frame leaves when it is deleted.
QHash<const QWidget*, std::function<QString()>>& frasi()
{
    static QHash<const QWidget*, std::function<QString()>> registrate;
    return registrate;
}

// A frame that reads as one sentence, made when it is asked for.
class AccessibileFrase final : public QAccessibleWidget {
public:
    explicit AccessibileFrase(QWidget* cornice) : QAccessibleWidget(cornice, QAccessible::Grouping) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !widget()->accessibleName().isEmpty())
            return QAccessibleWidget::text(t);
        const auto frase = frasi().constFind(widget());
        return frase == frasi().constEnd() ? QString() : (*frase)();
    }
};

// An option group: its heading, then the option checked in it.
class AccessibileGruppo final : public QAccessibleWidget {
public:
    explicit AccessibileGruppo(QGroupBox* gruppo) : QAccessibleWidget(gruppo, QAccessible::Grouping) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const auto* gruppo = static_cast<const QGroupBox*>(widget());
        const QString titolo =
            comeSiLegge(gruppo->accessibleName().isEmpty() ? gruppo->title() : gruppo->accessibleName());
        for (const QRadioButton* opzione : gruppo->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
            if (opzione->isChecked())
                return titolo + QStringLiteral(": ") + comeSiLegge(opzione->text());
        }
        return titolo;
    }
};

// An option button whose accessible actions click it. Qt's own toggles it instead, which checks it
// without a click, so that the option's handler would not run.
class AccessibileOpzione final : public QAccessibleWidget {
public:
    explicit AccessibileOpzione(QRadioButton* opzione) : QAccessibleWidget(opzione, QAccessible::RadioButton)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return comeSiLegge(opzione()->text());
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State stato = QAccessibleWidget::state();
        stato.checkable = true;
        stato.checked = opzione()->isChecked();
        return stato;
    }

    QStringList actionNames() const override
    {
        QStringList nomi;
        if (widget()->isEnabled())
            nomi << toggleAction();
        return nomi + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& azione) override
    {
        if (azione == toggleAction() || azione == pressAction()) {
            if (widget()->isEnabled())
                opzione()->click();
            return;
        }
        QAccessibleWidget::doAction(azione);
    }

private:
    QRadioButton* opzione() const { return static_cast<QRadioButton*>(widget()); }
};

// The program's interfaces, before Qt's own: for the option buttons and the framed option groups of
// the program's windows, and for the frames a window has given a sentence. A window gives them as soon
// as its controls are built, before any event reaches them, and so before anyone can ask for their
// interfaces.
QAccessibleInterface* fabbrica(const QString& classe, QObject* oggetto)
{
    auto* w = qobject_cast<QWidget*>(oggetto);
    if (!w || classe != QLatin1String(w->metaObject()->className()) || !qobject_cast<Finestra*>(w->window()))
        return nullptr;
    if (auto* opzione = qobject_cast<QRadioButton*>(w))
        return new AccessibileOpzione(opzione);
    if (auto* gruppo = qobject_cast<QGroupBox*>(w))
        return new AccessibileGruppo(gruppo);
    if (frasi().contains(w))
        return new AccessibileFrase(w);
    return nullptr;
}

} // namespace

void installaAccessibilita()
{
    // Qt asks the factories installed last first; the application object installs Qt's own.
    static const bool installata = [] {
        QAccessible::installFactory(fabbrica);
        return true;
    }();
    (void)installata;
}

void leggiComeFrase(QWidget* cornice, std::function<QString()> frase)
{
    frasi().insert(cornice, std::move(frase));
    QObject::connect(cornice, &QObject::destroyed, [cornice] { frasi().remove(cornice); });
}

void preparaAccessibilita(Finestra& finestra)
{
    // A group's name tells its choice: say so when the choice changes.
    for (QGroupBox* gruppo : finestra.findChildren<QGroupBox*>()) {
        for (QRadioButton* opzione : gruppo->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
            QObject::connect(opzione, &QAbstractButton::toggled, gruppo, [gruppo](bool scelta) {
                if (scelta) {
                    QAccessibleEvent evento(gruppo, QAccessible::NameChanged);
                    QAccessible::updateAccessibility(&evento);
                }
            });
        }
    }
}

} // namespace restolino
