/*
 * Prepares a page window in two steps: Open names and sizes it, then Frame nests the ready content
 * grid in an outer grid on a label that becomes the central widget. The outer grid's widths go
 * through Sc and follow the UI scale at the time of the call, while the window's own size is in
 * plain pixels.
 */
#include "recovery/ui/widgets/PageFrame.h"

#include "recovery/app/GlobalApp.h"

#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <algorithm>

namespace pageframe {

namespace {

int Sc(int base)
{
    // The cast drops the fraction: a base of 30 at scale 1.25 gives 37, not 38.
    return int(float(base) * gApp.fScaleFactor);
}

void Tighten(QGridLayout* grid)
{
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
}

} // namespace

void Open(QMainWindow* page, const char* name)
{
    if (page->objectName().isEmpty())
        page->setObjectName(QLatin1String(name));
    page->resize(1050, 553);
    page->setMinimumSize(1050, 553);
    page->setWindowTitle(QString());
}

Parts Frame(QMainWindow* page, QGridLayout* content, const QList<QGridLayout*>& grids, const Look& look)
{
    auto* spacer = new QLabel(page);
    spacer->setFixedSize(Sc(30), std::max(1, Sc(1)));
    spacer->setAttribute(Qt::WA_TranslucentBackground);
    spacer->hide();
    auto* outer = new QGridLayout;
    outer->setColumnMinimumWidth(0, Sc(260));
    outer->addWidget(spacer, 0, 1);
    outer->addLayout(content, 0, 2);
    if (look.stretchContent)
        outer->setColumnStretch(2, 1);
    // Column 3 holds no widget, so this minimum width alone makes the right margin.
    outer->setColumnMinimumWidth(3, Sc(40));
    for (QGridLayout* grid : grids)
        Tighten(grid);
    Tighten(content);
    Tighten(outer);
    auto* background = new QLabel(page);
    if (look.backgroundName)
        background->setObjectName(QLatin1String(look.backgroundName));
    background->setScaledContents(true);
    background->setAttribute(Qt::WA_TranslucentBackground);
    background->setLayout(outer);
    page->setCentralWidget(background);
    page->setAttribute(Qt::WA_TranslucentBackground);
    return {spacer, background};
}

} // namespace pageframe
