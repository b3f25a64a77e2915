/*
 * Keeps the single state object the RAID user interface shares and refreshes the drive list. A
 * refresh shows a progress dialog, clears the read mode flags, runs either the installed builder
 * or the system scan, and finally marks the virtual RAID as no longer listed.
 */
#include "recovery/ui/raid/RaidUiState.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DeviceLoad.h"
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/dialogs/ProgressDlg.h"
#include "recovery/ui/theme/StyleSheets.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QPointer>
#include <QProgressBar>
#include <QLabel>
#include <memory>
#include <thread>

namespace {
std::function<void()>& Builder()
{
    static std::function<void()> builder;
    return builder;
}

// The system's list, built on a worker while the dialog's loop runs.
void RebuildFromSystem()
{
    auto built = std::make_shared<DriveList>();
    QEventLoop loop;
    // The worker alone writes the list until join returns; only then does this thread read it. The
    // quit is queued, so even a scan that ends before exec starts isn't missed: the event waits
    // until the loop runs.
    std::thread worker([built, &loop] {
        *built = BuildDeviceLists();
        QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
    InstallDeviceLists(std::move(*built));
}
} // namespace

RaidUiState& RaidUi()
{
    static RaidUiState state;
    return state;
}

QRect RaidMainRect()
{
    // An unset callback or an empty rectangle falls through to the screen, and without a screen to
    // a fixed rectangle, so callers always get an area to centre in.
    if (RaidUi().mainWindowRect) {
        const QRect r = RaidUi().mainWindowRect();
        if (!r.isEmpty())
            return r;
    }
    if (QScreen* screen = QGuiApplication::primaryScreen())
        return screen->availableGeometry();
    return QRect(0, 0, 1050, 553);
}

QString RaidLevelText(int level)
{
    switch (level) {
    case 0: return QStringLiteral("RAID 0");
    case 5: return QStringLiteral("RAID 5");
    case 6: return QStringLiteral("RAID 6");
    default: return QString();
    }
}

QString RaidParityColumnText(int level, uint32_t parityOrder)
{
    if (level == 0)
        return QCoreApplication::translate("RAIDProcessDialog", "No Parity");
    return RaidParityOrderName(parityOrder);
}

void SetRaidDriveListBuilder(std::function<void()> rebuild)
{
    Builder() = std::move(rebuild);
}

void RefreshRaidDriveList(QWidget* parent)
{
    ProgressDlg progress(PageTheme::CurrentPageId(), parent);
    CenterWidgetInRect(&progress, RaidMainRect());
    progress.progressBar->reset();
    progress.progressBar->setRange(0, 3);
    progress.InfoLabel->setText(QCoreApplication::translate("RAIDRecovery", "Refreshing drive list, Please wait..."));
    progress.SetTitle(QCoreApplication::translate("RAIDRecovery", "Refreshing"));
    progress.StartAnimation();
    progress.show();
    progress.progressBar->setValue(1);
    // The flags are cleared before either builder runs, so a replacement builder starts from the
    // same modes as the system scan.
    gApp.bRaidMode = 0;
    gApp.bVmMode = 0;
    gApp.bSourceIsFile = 0;
    gApp.bBitLockerMode = 0;
    if (Builder())
        Builder()();
    else
        RebuildFromSystem();
    progress.progressBar->setValue(3);
    progress.StopAnimation();
    progress.hide();
    RaidUi().driveListed = false;
}
