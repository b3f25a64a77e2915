#include "recovery/ui/widgets/ThemedButtons.h"

#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/widgets/ControlTables.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

MouseReportingButton::MouseReportingButton(QWidget* parent) : QPushButton(parent)
{
    setMouseTracking(true);
    setFlat(true);
    setStyleSheet(QLatin1String(ControlTables::kPressedSheet));
}

void MouseReportingButton::enterEvent(QEvent* event)
{
    QPushButton::enterEvent(event);
    emit MouseEnter();
}

void MouseReportingButton::leaveEvent(QEvent* event)
{
    QPushButton::leaveEvent(event);
    emit MouseLeave();
}

void MouseReportingButton::mousePressEvent(QMouseEvent* event)
{
    QPushButton::mousePressEvent(event);
    emit MousePressed();
}

namespace {

void SetTitleIconSize(QPushButton* button)
{
    const int side = ScaledPixels(ControlTables::kTitleButtonIcon);
    button->setIconSize(QSize(side, side));
}

} // namespace

// Picture buttons: each is named by what it does (its window may rename it).
CloseTitleButton::CloseTitleButton(QWidget* parent) : MouseReportingButton(parent)
{
    SetTitleIconSize(this);
    setAccessibleName(tr("Close"));
}

MaximizeButton::MaximizeButton(QWidget* parent) : MouseReportingButton(parent)
{
    SetTitleIconSize(this);
    setAccessibleName(tr("Maximize"));
}

MinimizeButton::MinimizeButton(QWidget* parent) : MouseReportingButton(parent)
{
    SetTitleIconSize(this);
    setAccessibleName(tr("Minimize"));
}

MyButton::MyButton(QWidget* parent) : MouseReportingButton(parent) {}

MyOverrideButton::MyOverrideButton(QWidget* parent) : MouseReportingButton(parent) {}

MyLabel::MyLabel(QWidget* parent) : QLabel(parent)
{
    setMouseTracking(true);
    setAcceptDrops(true);
}

void MyLabel::enterEvent(QEvent* event)
{
    QLabel::enterEvent(event);
    emit MouseEnter();
}

void MyLabel::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    emit MouseLeave();
}

void MyLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    emit MousePressed();
}

void MyLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    emit MouseReleased();
}

void MyLabel::dragEnterEvent(QDragEnterEvent* event)
{
    emit MouseEnter();
    event->acceptProposedAction();
}

void MyLabel::dragLeaveEvent(QDragLeaveEvent* event)
{
    emit MouseLeave();
    event->accept();
}

void MyLabel::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (!data || !data->hasUrls()) {
        event->ignore();
        return;
    }
    // The receiver filters the paths; a URL that names no local file gives an
    // empty entry so that the order of the drag is kept.
    QStringList paths;
    for (const QUrl& url : data->urls()) {
        if (paths.size() == ControlTables::kDropListLimit)
            break;
        paths << url.toLocalFile();
    }
    if (paths.isEmpty()) {
        event->ignore();
        return;
    }
    emit DroppedList(paths);
    event->acceptProposedAction();
}

#include "moc_ThemedButtons.cpp"
