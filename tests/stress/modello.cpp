// SPDX-License-Identifier: GPL-3.0-or-later
#include "modello.h"

#include "form1_disegno.h"
#include "frminizio.h"
#include "frminizio_disegno.h"
#include "scheda.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <malloc.h>

#include <cmath>
#include <optional>

namespace restolino::prova {

namespace {

// Compares the live windows with what the design tables and the current worksheet say they should
// show, and gives back the first mismatch as text. The worksheet check walks the controls in step
// with the design table: parteDi finds which part of a slot a label is, testoCasella works out the
// text it should hold and testoDi reads the text it does hold. The place check makes the same walk
// for geometry alone. Expected texts are read from scheda() at the moment of the check, not from a
// saved copy.
QString testoDi(const QWidget* w)
{
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (const auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title();
    return {};
}

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

// What the label showing `parte` of slot `i` shows, for a slot filled from a worksheet of `cifre`
// digits.
QString testoCasella(ParteCasella parte, int i, int cifre)
{
    const Scheda& s = scheda();
    switch (parte) {
    case ParteCasella::Dividendo:
        return q(s.Dividendo(i));
    case ParteCasella::Divisore:
        return q(s.DivisoreTesto(i));
    case ParteCasella::Diviso:
        return QStringLiteral(":");
    case ParteCasella::Uguale:
        return QStringLiteral("=");
    case ParteCasella::Quoziente:
        return QString::number(s.Quoziente(i).valore());
    case ParteCasella::Riga1:
        return q(s.Riga(i, 1));
    case ParteCasella::Riga2:
        return q(s.Riga(i, 2));
    case ParteCasella::Riga3:
        // A third row needs at least 3 digits; with 2 the label has to be empty, whatever the
        // tables hold.
        return cifre >= 3 ? q(s.Riga(i, 3)) : QString();
    case ParteCasella::Riga4:
        // Built here from Resto(i, 4) instead of read through Riga: a value of 7 gives two spaces
        // and then 7.
        return cifre == 4 ? QStringLiteral("  %1").arg(s.Resto(i, 4).valore()) : QString();
    }
    return QStringLiteral("?");
}

// Which part of slot `i` a label of the window shows, through the window's own slot.
std::optional<ParteCasella> parteDi(const Form1& f, int i, const QWidget* etichetta)
{
    // Matches by widget address, so the answer follows how the window wired its slot, not the
    // control's name.
    for (const ArrayCasella& array : ArrayDellaCasella) {
        if (f.casella(i).etichetta(array.parte) == etichetta)
            return array.parte;
    }
    return std::nullopt;
}

} // namespace

QString differenzaScheda(const Form1& f, const VistaScheda& v)
{
    const std::vector<DisegnoControllo> disegno = disegnoForm1();
    // Sizes must agree first, because the loop below uses k as an index into both lists.
    if (f.Count() != static_cast<int>(disegno.size()))
        return QStringLiteral("%1 controls, not %2").arg(f.Count()).arg(disegno.size());
    for (int k = 0; k < f.Count(); ++k) {
        const Controllo& c = f.controllo(k);
        const DisegnoControllo& d = disegno[static_cast<std::size_t>(k)];
        const QString nome = QString::fromUtf8(d.nome);
        // Position k must hold the same control in both lists, since everything below trusts d to
        // describe c.
        if (c.nome() != nome || c.indice() != d.indice)
            return QStringLiteral("control %1 is %2(%3)").arg(k).arg(c.nome()).arg(c.indice());
        QString testo = QString::fromUtf8(d.testo);
        bool visibile = d.visibile;
        if (d.tipo == TipoControllo::Etichetta && d.indice >= 0) {
            const std::optional<ParteCasella> parte = parteDi(f, d.indice, c.widget());
            if (!parte)
                return QStringLiteral("%1(%2) is in no part of its slot").arg(nome).arg(d.indice);
            // Slots fill from index 0: with caselleRiempite at 10, slots 0 to 9 are filled and
            // slot 10 is empty.
            const bool piena = d.indice < v.caselleRiempite;
            const bool simbolo = *parte == ParteCasella::Diviso || *parte == ParteCasella::Uguale;
            // In an empty slot the ":" and "=" labels keep their design text but must be hidden,
            // while the other labels stay visible and blank.
            testo = piena ? testoCasella(*parte, d.indice, v.cifreMostrate) : simbolo ? testo : QString();
            visibile = piena || !simbolo;
        }
        if (nome == u"cmdStampa")
            visibile = v.stampaVisibile;
        const QWidget* w = c.widget();
        const QString chi = QStringLiteral("%1(%2)").arg(nome).arg(d.indice);
        // isVisibleTo leaves the window's own state out, so a control counts as visible even while
        // the window is not shown.
        if (w->isVisibleTo(&f) != visibile)
            return chi + (visibile ? " hidden" : " shown");
        // The text of a hidden control is not compared.
        if (visibile && testoDi(w) != testo)
            return QStringLiteral("%1 shows \"%2\", not \"%3\"").arg(chi, testoDi(w), testo);
    }
    for (int k = 0; k < 3; ++k) {
        // Option k stands for k + 2 digits: with cifre at 3, only Opt1(1) may be checked.
        if (f.Opt1(k)->isChecked() != (k == v.cifre - 2))
            return QStringLiteral("Opt1(%1) %2").arg(k).arg(f.Opt1(k)->isChecked() ? "checked" : "unchecked");
    }
    // ultima is a last index, so 9 means ten exercises and 19 means twenty; any other value
    // requires both options to be unchecked.
    if (f.Opt5()->isChecked() != (v.ultima == 9) || f.Opt10()->isChecked() != (v.ultima == 19))
        return QStringLiteral("count options do not say %1").arg(v.ultima + 1);
    if (scheda().NumeroCifre.comeInt16().valore() != v.cifre ||
        scheda().UltimaOperazione.valore() != v.ultima)
        return QStringLiteral("settings %1 digits, last %2")
            .arg(scheda().NumeroCifre.comeInt16().valore())
            .arg(scheda().UltimaOperazione.valore());
    return {};
}

QString differenzaPosti(const Finestra& finestra)
{
    const bool inizio = qobject_cast<const frmInizio*>(&finestra) != nullptr;
    const std::vector<DisegnoControllo> disegno = inizio ? disegnoInizio() : disegnoForm1();
    if (finestra.Count() != static_cast<int>(disegno.size()))
        return QStringLiteral("%1 controls").arg(finestra.Count());
    for (int k = 0; k < finestra.Count(); ++k) {
        const RettangoloTwips& r = disegno[static_cast<std::size_t>(k)].rettangolo;
        const QRect g = finestra.controllo(k).widget()->geometry();
        // Design places are in twips, 15 to a pixel. Division in double keeps the fraction: 100
        // twips is 6.67, so both 6 and 7 pass the one pixel limit.
        const double atteso[] = {r.left / 15.0, r.top / 15.0, r.width / 15.0, r.height / 15.0};
        const int reale[] = {g.x(), g.y(), g.width(), g.height()};
        for (int j = 0; j < 4; ++j) {
            if (std::abs(reale[j] - atteso[j]) > 1.0)
                return QStringLiteral("%1(%2) at %3,%4 %5x%6")
                    .arg(finestra.controllo(k).nome())
                    .arg(finestra.controllo(k).indice())
                    .arg(g.x())
                    .arg(g.y())
                    .arg(g.width())
                    .arg(g.height());
        }
    }
    return {};
}

double memoriaInUso()
{
    // Blocks that malloc maps separately are counted in hblkhd, not in uordblks, so both are
    // needed to notice large allocations. As doubles, two readings can be subtracted even when the
    // heap has shrunk.
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd);
}

} // namespace restolino::prova
