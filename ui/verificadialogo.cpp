// SPDX-License-Identifier: GPL-3.0-or-later
#include "verificadialogo.h"

#include "traduzione.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace restolino {

// Lets a person tick the kinds of a test in a list and says in words what the ticks amount to. The
// constructor turns the incoming bit mask into check marks, and tipi() turns the marks back into a
// mask. The list itself holds the choice, so each change to an item rebuilds the sentence under it
// from the marks.
QString descrizioneVerifica(TipiVerifica tipi)
{
    const std::vector<TipoDivisione> ordinati = tipiInOrdine(tipi);
    if (static_cast<int>(ordinati.size()) < MinimoTipiVerifica)
        return QStringLiteral("Nessuna verifica: la scheda ha un tipo solo di divisioni.");
    QStringList nomi;
    for (const TipoDivisione t : ordinati)
        nomi << testo(descrizione(t).nome);
    // The names go in last, so a percent sign in one of them could not be taken for a place
    // marker.
    return QStringLiteral("Verifica di %1 tipi, dal più facile: %2.")
        .arg(ordinati.size())
        .arg(nomi.join(QStringLiteral(", ")));
}

DialogoVerifica::DialogoVerifica(TipiVerifica tipi, QWidget* genitore)
    : QDialog(genitore), m_elenco(new QListWidget(this)), m_esito(new QLabel(this))
{
    setObjectName(QStringLiteral("DialogoVerifica"));
    setWindowTitle(QStringLiteral("Verifica"));
    setAccessibleName(windowTitle());
    auto* spiegazione = new QLabel(
        QStringLiteral("Scegli due o più tipi: una scheda con le divisioni di ognuno, dal più facile al più "
                       "difficile, come in questo elenco. Con un tipo solo, la scheda è di quel tipo."),
        this);
    spiegazione->setWordWrap(true);
    m_elenco->setObjectName(QStringLiteral("tipiVerifica"));
    m_elenco->setAccessibleName(QStringLiteral("Tipi della verifica"));
    for (const TipoDivisione t : tipiInOrdine(TuttiITipi)) {
        auto* voce = new QListWidgetItem(testo(descrizione(t).nome), m_elenco);
        // The row follows the order of difficulty, so the item carries its kind's value for tipi()
        // to read back.
        voce->setData(Qt::UserRole, static_cast<int>(t));
        voce->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        voce->setCheckState((tipi & bitDelTipo(t)) != 0 ? Qt::Checked : Qt::Unchecked);
    }
    m_elenco->setCurrentRow(0);
    m_esito->setObjectName(QStringLiteral("esito"));
    m_esito->setWordWrap(true);
    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(spiegazione);
    colonna->addWidget(m_elenco, 1);
    colonna->addWidget(m_esito);
    colonna->addWidget(pulsanti);
    // Connected only once the list is filled, since setting up each item would fire itemChanged
    // too; hence the direct call below for the first text.
    connect(m_elenco, &QListWidget::itemChanged, this, [this] { mostraEsito(); });
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Cancel leaves the marks as they are and tipi() still returns them, so the dialog's result
    // tells whether to use them.
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    mostraEsito();
}

// Starts from 0 and adds one bit for each checked row: none checked gives 0, two checked give both
// bits together.
TipiVerifica DialogoVerifica::tipi() const
{
    TipiVerifica scelti = 0;
    for (int k = 0; k < m_elenco->count(); ++k) {
        const QListWidgetItem* voce = m_elenco->item(k);
        if (voce->checkState() == Qt::Checked)
            scelti |= bitDelTipo(static_cast<TipoDivisione>(voce->data(Qt::UserRole).toInt()));
    }
    return scelti;
}

void DialogoVerifica::mostraEsito()
{
    m_esito->setText(descrizioneVerifica(tipi()));
}

} // namespace restolino
