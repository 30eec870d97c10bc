// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibilita.h"

#include "form1.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

namespace restolino {

namespace {

QString senzaSpazi(const QString& testo)
{
    QString compatto = testo;
    compatto.remove(u' ');
    return compatto;
}

// A caption as it is read: without the '&' that marks a mnemonic, and without blanks at its ends.
QString comeSiLegge(const QString& testo)
{
    QString letto = testo;
    letto.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return letto.trimmed();
}

// A slot of the worksheet window: one sentence, read from the texts of its labels.
class AccessibileCasella final : public QAccessibleWidget {
public:
    AccessibileCasella(QWidget* cornice, const Casella& casella)
        : QAccessibleWidget(cornice, QAccessible::Grouping), m_casella(casella)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !widget()->accessibleName().isEmpty())
            return QAccessibleWidget::text(t);
        const QString esercizio = QStringLiteral("Esercizio %1: ").arg(m_casella.indice() + 1);
        const QString dividendo = senzaSpazi(m_casella.dividendo()->text());
        if (dividendo.isEmpty())
            return esercizio + QStringLiteral("vuoto");
        QString frase = esercizio + QStringLiteral("%1 diviso %2 uguale %3")
                                        .arg(dividendo, senzaSpazi(m_casella.divisore()->text()),
                                             senzaSpazi(m_casella.quoziente()->text()));
        // The remainder is the number on the last step line that holds one.
        for (int riga = Casella::RighePasso; riga >= 1; --riga) {
            const QString resto = senzaSpazi(m_casella.riga(riga)->text());
            if (!resto.isEmpty())
                return frase + QStringLiteral(", resto ") + resto;
        }
        return frase;
    }

private:
    // The window and its slots outlive every interface of its controls: Qt drops a control's
    // interface when the control is deleted.
    const Casella& m_casella;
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
// the program's windows, and for the frames the worksheet window knows as its slots. Its slots are
// resolved as soon as its controls are built, before any event reaches them, and so before anyone
// can ask for their interfaces.
QAccessibleInterface* fabbrica(const QString& classe, QObject* oggetto)
{
    auto* w = qobject_cast<QWidget*>(oggetto);
    if (!w || classe != QLatin1String(w->metaObject()->className()) || !qobject_cast<Finestra*>(w->window()))
        return nullptr;
    if (auto* opzione = qobject_cast<QRadioButton*>(w))
        return new AccessibileOpzione(opzione);
    if (auto* gruppo = qobject_cast<QGroupBox*>(w))
        return new AccessibileGruppo(gruppo);
    if (const auto* finestra = qobject_cast<const Form1*>(w->parentWidget())) {
        if (const Casella* casella = finestra->casellaDellaCornice(w))
            return new AccessibileCasella(w, *casella);
    }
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
