// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "disegno.h"

#include <QWidget>

namespace restolino {

// A filled rounded rectangle with an outline in the standard window-text colour.
class Forma : public QWidget {
public:
    Forma(Rgb riempimento, int spessoreBordo, QWidget* parent);

    QColor riempimento() const { return m_riempimento; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_riempimento;
    int m_spessoreBordo;
};

} // namespace restolino
