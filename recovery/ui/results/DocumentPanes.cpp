#include "recovery/ui/results/DocumentPanes.h"

#include "recovery/app/DateTime.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/app/SizeOfDrive.h"
#include "recovery/preview/ArchiveListing.h"
#include "recovery/ui/widgets/ResultViews.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTreeWidget>

#include <algorithm>

namespace {

QString DocumentPanesTr(const char* text)
{
    return QCoreApplication::translate("ScanResultPageWdgt", text);
}

} // namespace

QString ArchiveDateText(const QDateTime& when)
{
    if (!when.isValid())
        return QString();
    return ShownDateTimeText(when, gApp.InterfaceLocale());
}

void FillArchiveRows(QTreeWidget* tree, const preview::ArchiveListing& listing,
                     const std::function<QIcon(const QString& name, uint8_t attribute)>& iconFor)
{
    const int icon = int(16 * gApp.fScaleFactor);
    const int height = int(18 * gApp.fScaleFactor);
    tree->setIconSize(QSize(icon, icon));
    tree->setSelectionMode(QAbstractItemView::NoSelection);
    QFont font(QStringLiteral("Roboto"));
    font.setPointSize(9);
    const QString dashes = QStringLiteral("--");
    const bool sorting = tree->isSortingEnabled();
    tree->setSortingEnabled(false); // rows go in the archive's order; the tree sorts once at the end
    const QFontMetrics metrics(font);
    int widest[5] = {};
    QList<QTreeWidgetItem*> rows;
    rows.reserve(listing.entries.size());
    for (const preview::ArchiveEntry& entry : listing.entries) {
        auto* item = new MyRightTreeWidgetItem;
        item->setText(0, entry.name);
        item->setToolTip(0, entry.name);
        const QString size = SizeOfDrive(entry.size);
        const QString packed = entry.packed >= 0 ? SizeOfDrive(entry.packed) : dashes;
        uint8_t attribute = 32;
        switch (entry.kind) {
        case preview::ArchiveEntry::Kind::Folder:
            attribute = 16;
            item->setText(1, DocumentPanesTr("Folder"));
            item->setText(2, dashes);
            item->setText(3, dashes);
            break;
        case preview::ArchiveEntry::Kind::File:
            item->setText(1, DocumentPanesTr("File"));
            item->setText(2, size);
            item->setText(3, packed);
            break;
        case preview::ArchiveEntry::Kind::Other:
            item->setText(1, entry.size != 0 || entry.packed > 0 ? DocumentPanesTr("File") : DocumentPanesTr("--"));
            item->setText(2, entry.size != 0 ? size : dashes);
            item->setText(3, entry.packed > 0 ? packed : dashes);
            break;
        }
        QString last = entry.name;
        while (last.endsWith(QLatin1Char('/')))
            last.chop(1);
        last = last.mid(last.lastIndexOf(QLatin1Char('/')) + 1);
        const QIcon picture = iconFor ? iconFor(last, attribute) : QIcon();
        if (!picture.isNull())
            item->setIcon(0, picture);
        item->setText(4, ArchiveDateText(entry.modified));
        for (int c = 0; c < 5; ++c) {
            item->setTextAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
            item->setFont(c, font);
            item->setSizeHint(c, QSize(height, height));
            if (c > 0)
                widest[c] = std::max(widest[c], metrics.horizontalAdvance(item->text(c)));
        }
        rows.append(item);
    }
    tree->addTopLevelItems(rows);
    tree->setSortingEnabled(sorting);
    // Type, sizes and date, and their headers, are never cut; the name
    // column elides instead.
    const QFontMetrics headerMetrics(tree->header()->font());
    for (int c = 1; c < 5; ++c) {
        const int header = tree->headerItem() ? headerMetrics.horizontalAdvance(tree->headerItem()->text(c)) : 0;
        const int need = std::max(widest[c], header) + int(12 * gApp.fScaleFactor);
        if (tree->columnWidth(c) < need)
            tree->setColumnWidth(c, need);
    }
    // The name column gives up what the others took, down to a readable
    // width, so that the date column still fits without scrolling.
    const int view = tree->viewport()->width();
    if (view > 0) {
        int others = 0;
        for (int c = 1; c < 5; ++c)
            others += tree->columnWidth(c);
        const int room = view - others;
        const int least = int(220 * gApp.fScaleFactor);
        if (room < tree->columnWidth(0))
            tree->setColumnWidth(0, std::max(room, least));
    }
}

void PreparePdfPageLabel(QLabel* label)
{
    const int theme = gApp.nThemeCode;
    const QColor back = theme == 2 ? QColor(50, 49, 49) : theme == 3 ? QColor(70, 125, 168) : QColor(230, 230, 230);
    label->setAttribute(Qt::WA_TranslucentBackground, false);
    label->setAutoFillBackground(true);
    // A sheet, since the scroll area's own sheet reaches the label.
    const QString sheet = QStringLiteral("background-color:%1;").arg(back.name());
    label->setStyleSheet(sheet);
    if (QWidget* viewport = label->parentWidget()) // the scroll area's viewport around a narrow page
        viewport->setStyleSheet(sheet);
}
