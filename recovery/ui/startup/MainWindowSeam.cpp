#include "recovery/ui/startup/MainWindowSeam.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/startup/PlaceholderMainWindow.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QScreen>

void (*pfnRecreateOpticalDriveInfo)() = nullptr;

PlaceholderMainWindow::PlaceholderMainWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PlaceholderMainWindow"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(tr("Veltran Zudev Ororudod"));
    const float scale = gApp.fScaleFactor > 0.0f ? gApp.fScaleFactor : 1.0f;
    resize(int(1050 * scale), int(690 * scale));
    QPalette pal = palette();
    const QColor background = gApp.nThemeCode == 1 ? QColor(244, 245, 248) : QColor(30, 34, 43);
    pal.setColor(QPalette::Window, background);
    setPalette(pal);
    setAutoFillBackground(true);
}

void PlaceholderMainWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

namespace {

QWidget* CreatePlaceholder()
{
    return new PlaceholderMainWindow;
}

void MoveToScreenCenter(QWidget* window, int screen)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (!window || screen < 0 || screen >= screens.size())
        return;
    const QRect area = screens.at(screen)->geometry();
    window->move(area.left() + (area.width() - window->width()) / 2,
                 area.top() + (area.height() - window->height()) / 2 - 25);
}

void Nothing(QWidget*) {}

MainWindowSeam& Seam()
{
    static MainWindowSeam seam{CreatePlaceholder, MoveToScreenCenter, Nothing, Nothing, Nothing, Nothing};
    return seam;
}

} // namespace

const MainWindowSeam& CurrentMainWindowSeam()
{
    return Seam();
}

void InstallMainWindowSeam(const MainWindowSeam& seam)
{
    MainWindowSeam& current = Seam();
    if (seam.create) current.create = seam.create;
    if (seam.moveToScreenCenter) current.moveToScreenCenter = seam.moveToScreenCenter;
    if (seam.setupFloatingPanels) current.setupFloatingPanels = seam.setupFloatingPanels;
    if (seam.runAutoUpdateCheck) current.runAutoUpdateCheck = seam.runAutoUpdateCheck;
    if (seam.applyWindowStateToPages) current.applyWindowStateToPages = seam.applyWindowStateToPages;
    if (seam.refreshVisiblePageDrives) current.refreshVisiblePageDrives = seam.refreshVisiblePageDrives;
}

#include "moc_PlaceholderMainWindow.cpp"
