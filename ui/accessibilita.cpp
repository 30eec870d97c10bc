#include "accessibilita.h"

#include "form1.h"
#include "frminizio.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include <map>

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
    explicit AccessibileCasella(QWidget* cornice) : QAccessibleWidget(cornice, QAccessible::Grouping) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !widget()->accessibleName().isEmpty())
            return QAccessibleWidget::text(t);
        const auto* finestra = qobject_cast<const Finestra*>(widget()->parentWidget());
        if (!finestra)
            return QAccessibleWidget::text(t);
        // The slot's labels by the name of their control array; the index is the exercise's.
        std::map<QString, QString> testi;
        int indice = -1;
        for (int k = 0; k < finestra->Count(); ++k) {
            const Controllo& c = finestra->controllo(k);
            if (c.widget()->parentWidget() != widget())
                continue;
            if (const auto* etichetta = qobject_cast<const QLabel*>(c.widget())) {
                testi[c.nome()] = etichetta->text();
                indice = c.indice();
            }
        }
        if (indice < 0)
            return QAccessibleWidget::text(t);
        const QString esercizio = QStringLiteral("Esercizio %1: ").arg(indice + 1);
        const QString dividendo = senzaSpazi(testi[QStringLiteral("Label10")]);
        if (dividendo.isEmpty())
            return esercizio + QStringLiteral("vuoto");
        QString frase = esercizio + QStringLiteral("%1 diviso %2 uguale %3")
                                        .arg(dividendo, senzaSpazi(testi[QStringLiteral("Label9")]),
                                             senzaSpazi(testi[QStringLiteral("Label18")]));
        // The remainder is the number on the last step line that holds one.
        for (const char* riga : {"Label14", "Label13", "Label12", "Label11"}) {
            const QString resto = senzaSpazi(testi[QString::fromLatin1(riga)]);
            if (!resto.isEmpty())
                return frase + QStringLiteral(", resto ") + resto;
        }
        return frase;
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

// The program's interfaces, before Qt's own. Only controls of exactly these classes get them: the
// slots are the plain frames of the worksheet window, the groups its framed boxes.
QAccessibleInterface* fabbrica(const QString& classe, QObject* oggetto)
{
    auto* w = qobject_cast<QWidget*>(oggetto);
    if (!w || classe != QLatin1String(w->metaObject()->className()))
        return nullptr;
    if (classe == QLatin1String("QRadioButton") && qobject_cast<Finestra*>(w->window()))
        return new AccessibileOpzione(static_cast<QRadioButton*>(w));
    if (!qobject_cast<Form1*>(w->parentWidget()))
        return nullptr;
    if (classe == QLatin1String("QGroupBox"))
        return new AccessibileGruppo(static_cast<QGroupBox*>(w));
    if (classe == QLatin1String("QWidget"))
        return new AccessibileCasella(w);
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

void preparaAccessibilita(Form1& finestra)
{
    installaAccessibilita();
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

void preparaAccessibilita(frmInizio& finestra)
{
    installaAccessibilita();
    // The captions are spaced out letter by letter; the names are the words.
    finestra.Command1()->setAccessibleName(QStringLiteral("Entra"));
    finestra.Command2()->setAccessibleName(QStringLiteral("Esci"));
}

} // namespace restolino
