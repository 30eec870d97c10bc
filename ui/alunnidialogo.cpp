// SPDX-License-Identifier: GPL-3.0-or-later
#include "alunnidialogo.h"

#include "documento.h"
#include "traduzione.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace restolino {

// Turns pasted or file text into a checked vector of pupils and gates the OK button on the result.
// Control always comes back to leggi(): the constructor calls it once, each edit of the text calls
// it through textChanged, and apriFile() reaches it by replacing the text. leggi() owns m_alunni,
// the status label and the button's state, and parses through alunniDaStampare(), which adds the
// glyph check to leggiAlunni(). apriFile() parses only to rewrite the file as editable lines, so
// it never stores pupils itself.
std::variant<std::vector<Alunno>, ElencoNonValido> alunniDaStampare(const std::string& byte)
{
    auto letto = leggiAlunni(byte);
    if (const auto* alunni = std::get_if<std::vector<Alunno>>(&letto))
        if (const Alunno* a = alunnoSenzaGlifi(*alunni))
            return ElencoNonValido{a->riga, MotivoNomeSenzaGlifi};
    return letto;
}

QString quantiAlunni(std::size_t quanti)
{
    if (quanti == 0)
        return QString::fromUtf8(MessaggioNessunAlunno);
    return quanti == 1 ? QStringLiteral("1 alunno") : QStringLiteral("%1 alunni").arg(quanti);
}

DialogoAlunni::DialogoAlunni(const QString& testo, bool ricorda, QWidget* genitore)
    : QDialog(genitore), m_elenco(new QPlainTextEdit(this)), m_esito(new QLabel(this)),
      m_ricorda(new QCheckBox(QStringLiteral("&Ricorda l'elenco"), this)),
      m_apri(new QPushButton(QStringLiteral("&Apri un file…"), this)), m_ok(nullptr)
{
    setObjectName(QStringLiteral("DialogoAlunni"));
    setWindowTitle(QStringLiteral("Alunni della classe"));
    setAccessibleName(windowTitle());
    auto* spiegazione =
        new QLabel(QStringLiteral("Un alunno per riga, o una tabella con le colonne Cognome e Nome (da un "
                                  "registro elettronico o da un foglio di calcolo). Un * dopo il nome: la "
                                  "versione facilitata."),
                   this);
    spiegazione->setWordWrap(true);
    m_elenco->setObjectName(QStringLiteral("elenco"));
    m_elenco->setAccessibleName(QStringLiteral("Elenco degli alunni"));
    m_elenco->setPlainText(testo);
    m_esito->setObjectName(QStringLiteral("esito"));
    m_esito->setWordWrap(true);
    m_ricorda->setObjectName(QStringLiteral("ricordaAlunni"));
    m_ricorda->setChecked(ricorda);
    m_ricorda->setToolTip(QStringLiteral("I nomi sono dati personali: senza questa scelta l'elenco si "
                                         "dimentica alla chiusura del programma."));
    m_ricorda->setAccessibleDescription(m_ricorda->toolTip());
    m_apri->setObjectName(QStringLiteral("apriElenco"));
    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // leggi() dereferences m_ok, which is null until this point. Hence textChanged is connected
    // only further down, after setPlainText has filled the list, and the first reading is the
    // explicit call at the end.
    m_ok = pulsanti->button(QDialogButtonBox::Ok);
    pulsanti->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annulla"));
    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(spiegazione);
    colonna->addWidget(m_elenco, 1);
    colonna->addWidget(m_esito);
    colonna->addWidget(m_ricorda);
    colonna->addWidget(m_apri);
    colonna->addWidget(pulsanti);
    connect(m_elenco, &QPlainTextEdit::textChanged, this, [this] { leggi(); });
    connect(m_apri, &QPushButton::clicked, this, [this] {
        const QString percorso =
            QFileDialog::getOpenFileName(this, QStringLiteral("Apri l'elenco della classe"));
        // The path is empty when the user cancels; the list and its message then stay as they
        // were.
        if (!percorso.isEmpty())
            apriFile(percorso);
    });
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    leggi();
}

// Every failure here changes only the message: the text in the list, the pupils read from it and
// the OK button keep their state, and the next edit replaces the message through leggi().
void DialogoAlunni::apriFile(const QString& percorso)
{
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) {
        m_esito->setText(QStringLiteral("Il file non si apre: %1").arg(file.errorString()));
        return;
    }
    // Decoded as the command line decodes it, then shown as text to mend; as large a file as the
    // command line takes.
    constexpr qint64 Massimo = 1 << 20;
    // One byte beyond the limit is requested so that an oversized file shows itself without being
    // read whole: 1048576 bytes pass, while 1048577 or more yield 1048577 and are refused.
    const QByteArray byte = file.read(Massimo + 1);
    if (byte.size() > Massimo) {
        m_esito->setText(QStringLiteral("Il file è troppo grande per un elenco della classe."));
        return;
    }
    // Plain leggiAlunni, without the glyph check: a list with an unprintable name still reaches
    // the editor, where leggi() reports it and the user can correct it.
    const auto letto = leggiAlunni(byte.toStdString());
    if (const auto* alunni = std::get_if<std::vector<Alunno>>(&letto)) {
        QStringList righe;
        for (const Alunno& a : *alunni)
            righe << QString::fromStdString(a.nome) + (a.facilitata ? QStringLiteral(" *") : QString());
        // Emits textChanged, so leggi() parses these lines again and sets m_alunni, the count and
        // the OK button. The " *" added above must therefore stay a form that leggiAlunni reads as
        // the mark.
        m_elenco->setPlainText(righe.join(u'\n'));
        return;
    }
    m_esito->setText(testo(std::get<ElencoNonValido>(letto).testo()));
}

void DialogoAlunni::leggi()
{
    // Cleared before any return, so that alunni() cannot hand out pupils of an earlier text when
    // the new one is blank or refused.
    m_alunni.clear();
    const QString testoElenco = m_elenco->toPlainText();
    // A blank list, even one of spaces and newlines only, is a valid choice meaning sheets without
    // names, so it skips the parser and leaves OK enabled.
    if (testoElenco.trimmed().isEmpty()) {
        m_esito->setText(quantiAlunni(0));
        m_ok->setEnabled(true);
        return;
    }
    const auto letto = alunniDaStampare(testoElenco.toStdString());
    if (const auto* e = std::get_if<ElencoNonValido>(&letto)) {
        m_esito->setText(testo(e->testo()));
        m_ok->setEnabled(false);
        return;
    }
    m_alunni = std::get<std::vector<Alunno>>(letto);
    // The participle agrees with the number: "1 alunno letto.", "25 alunni letti."
    m_esito->setText(quantiAlunni(m_alunni.size()) +
                     (m_alunni.size() == 1 ? QStringLiteral(" letto.") : QStringLiteral(" letti.")));
    m_ok->setEnabled(true);
}

} // namespace restolino
