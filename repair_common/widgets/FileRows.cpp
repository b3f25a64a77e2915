#include "repair_common/widgets/FileRows.h"

#include <QDateTime>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFrame>
#include <QPushButton>
#include <QTreeWidget>

namespace repair {

QString DateText(const QDateTime& t)
{
    return t.isValid() ? t.toString(QStringLiteral("ddd MMM dd yyyy hh:mm:ss")) : QString();
}

QTreeWidgetItem* AddFileRow(QTreeWidget* list, const QFileInfo& info, const QString& path, const QString& sizeText,
                            const QDateTime& created, unsigned number, const QFileIconProvider& icons)
{
    auto* item = new QTreeWidgetItem(list);
    item->setText(0, info.fileName());
    item->setToolTip(0, path); // the list cuts long names
    item->setIcon(0, icons.icon(info));
    item->setText(1, path);
    item->setText(6, path);
    item->setText(2, sizeText);
    item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    item->setText(5, QString::number(info.size()));
    item->setText(7, DateText(info.lastModified()));
    item->setText(8, DateText(created));
    item->setCheckState(0, Qt::Checked);
    item->setText(3, QString::number(number));
    item->setText(4, QStringLiteral("1"));
    return item;
}

void SetFileListLooks(QTreeWidget* list, std::initializer_list<int> hidden)
{
    list->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    list->setAlternatingRowColors(true);
    list->setTextElideMode(Qt::ElideMiddle);
    list->setRootIsDecorated(false);
    for (int c : hidden)
        list->setColumnHidden(c, true);
}

void SetButtonTextColour(QPushButton* b, const QColor& c)
{
    QPalette p = b->palette();
    p.setBrush(QPalette::All, QPalette::ButtonText, c);
    b->setPalette(p);
}

} // namespace repair
