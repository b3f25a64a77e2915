#include "video_repair/app/WindowParts.h"

#include "video_repair/app/VideoDialogs.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>

#include <climits>

namespace corvidane {

bool NonEmptyFile(const QString& path)
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.isFile() && info.size() > 0;
}

QString EngineCopyName(const QString& fileName)
{
    if (QFileInfo(fileName).suffix().compare(QLatin1String("dat"), Qt::CaseInsensitive) == 0) {
        const QString base = fileName.section(QLatin1Char('.'), 0, 0, QString::SectionSkipEmpty);
        return (base.isEmpty() ? QStringLiteral("video") : base) + QStringLiteral(".mov");
    }
    return fileName;
}

void FitFont(QWidget* w, const QString& text, int margin)
{
    QFont f = w->font();
    while (f.pointSize() > 8 && QFontMetrics(f).horizontalAdvance(text) > w->width() - margin)
        f.setPointSize(f.pointSize() - 1);
    w->setFont(f);
}

void SetHeaderFont(QHeaderView* header, const QFont& font)
{
    header->setFont(font);
    header->viewport()->setFont(font);
}

QString FittedText(const QLabel* label, const QString& message, QString reason)
{
    const QFontMetrics metrics(label->font());
    const int margin = 2 * label->margin();
    const QRect room(0, 0, label->width() - margin, INT_MAX);
    const int height = label->height() - margin;
    QString text = message.arg(reason);
    while (reason.size() > 1 && metrics.boundingRect(room, Qt::TextWordWrap, text).height() > height) {
        reason.chop(2);
        text = message.arg(reason.trimmed() + QChar(0x2026));
    }
    return text;
}

void FitColumnsInList(QTreeWidget* list, int yielding, int lastWidth)
{
    QHeaderView* header = list->header();
    int total = 0;
    int last = -1;
    for (int i = 0; i < header->count(); ++i)
        if (!header->isSectionHidden(i)) {
            total += header->sectionSize(i);
            last = i;
        }
    if (last >= 0)
        total += qMax(0, lastWidth - header->sectionSize(last));
    const int excess = total - (list->contentsRect().width() - list->verticalScrollBar()->sizeHint().width());
    if (excess > 0)
        header->resizeSection(yielding,
                              qMax(header->sectionSizeHint(yielding), header->sectionSize(yielding) - excess));
}

QString ListSheet(float s)
{
    const int header = s >= 1.75f ? 40 : 20;
    QString sheet =
        QStringLiteral("QHeaderView::section{background-color:rgb(185,185,185);color:black;border:none;margin:1px;"
                       "height:%1px;}"
                       "QHeaderView::down-arrow{image:url(:/images/96-DPI/img_down_arrow.png);}"
                       "QHeaderView::up-arrow{image:url(:/images/96-DPI/img_up_arrow.png);}"
                       "QTreeView::indicator:checked{image:url(:/images/96-DPI/img_SelectCheckBox.png);}"
                       "QTreeView::indicator:unchecked{image:url(:/images/96-DPI/img_UnSelectCheckBox.png);}"
                       "QTreeView::indicator:indeterminate{image:url(:/images/96-DPI/img_PartiallyCheckBox.png);}"
                       "QTreeView::item:selected,QTreeView::item:pressed{background:#3399ff;color:white;}");
    return PictureSheet(sheet.arg(header).toLatin1().constData());
}

} // namespace corvidane
