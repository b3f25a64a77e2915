#include "recovery/ui/widgets/CustomAddFileListWidget.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

CustomAddFileListWidget::CustomAddFileListWidget(QWidget* parent) : QListWidget(parent)
{
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(false);
    setAccessibleName(tr("Sample files"));
}

void CustomAddFileListWidget::mousePressEvent(QMouseEvent* event)
{
    QListWidget::mousePressEvent(event);
    emit MousePressed();
}

// Whatever is dragged over the list is welcome; the drop sorts it out.
void CustomAddFileListWidget::dragEnterEvent(QDragEnterEvent* event)
{
    event->acceptProposedAction();
}

void CustomAddFileListWidget::dragMoveEvent(QDragMoveEvent* event)
{
    event->acceptProposedAction();
}

void CustomAddFileListWidget::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (!data || !data->hasUrls()) {
        event->ignore();
        return;
    }
    QStringList paths;
    const QList<QUrl> urls = data->urls();
    for (int i = 0; i < urls.size() && i < kMaxDroppedFiles; ++i)
        paths << urls[i].toLocalFile();
    if (paths.isEmpty()) {
        event->ignore();
        return;
    }
    emit DroppedList(paths);
    event->acceptProposedAction();
}

#include "moc_CustomAddFileListWidget.cpp"
