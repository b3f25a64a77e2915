// The recovery program's start-up: screen scale and Qt attributes before the
// application object, then fonts, start values, language and theme,
// translators, the single-instance check and the splash window, which loads
// the devices and opens the main window.
#include "platform/Settings.h"
#include "platform/SingleInstance.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/AccessibleControls.h"
#include "recovery/ui/main/MainWindow.h"
#include "recovery/ui/startup/Startup.h"
#include "recovery/ui/startup/WaitClass.h"
#include "recovery/fs/fat/FatRegistration.h"
#include "recovery/fs/ntfs/NtfsRegistration.h"
#include "recovery/fs/ext/ExtRegistration.h"
#include "recovery/fs/apfs/ApfsRegistration.h"
#include "recovery/fs/cloud/CloudRegistration.h"
#include "recovery/images/ImageContainers.h"
#include "recovery/disk/raid/NasVolumes.h"
#include "recovery/fs/btrfs/BtrfsNasLister.h"
#include "recovery/disk/crypto/BitLockerVolume.h"
#include "recovery/fs/optical/CCDInfo.h"
#include "recovery/report/CasePdfReport.h"
#include "recovery/report/ForensicReport.h"
#include "recovery/ui/startup/MainWindowSeam.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QSettings>

// Start-up trace, off unless QT_LOGGING_RULES enables "ambergleam.startup.debug".
Q_LOGGING_CATEGORY(lcStartup, "ambergleam.startup", QtWarningMsg)

int main(int argc, char** argv)
{
    const QString productKey = QStringLiteral(
        "HKEY_LOCAL_MACHINE\\Software\\Wow6432Node\\Veltran Data Recovery\\Zudev Ororudod\\"
        "Veltran Zudev Ororudod for Windows");
    PrepareScreenScaling(productKey);
    SetApplicationAttributes();

    QApplication app(argc, argv);
    // Push buttons as assistive technology and UI tests should see them.
    InstallAccessibleControls();
    InitProgramResources();
    RegisterProgramFonts();

    const QString appDir = QCoreApplication::applicationDirPath();
    SetStartupValues(appDir);
    // Disk images and virtual disks become sources of the sector reader, and
    // the forensic image parser exists before the first device load.
    RegisterImageContainers();
    EnsureForensicImageParser();
    // RAID sets, LVM2 logical volumes and dynamic volumes join the drive list.
    RegisterNasDriveList();
    btrfs::RegisterNasSubvolumeLister();
    // Unlocked BitLocker volumes are read (and their keys released) through it.
    RegisterBitLockerReader();
    // The readers lend each other (and the drive list) what they register.
    fatfs::RegisterFatReader();
    ntfs::RegisterNtfsReader();
    extfs::RegisterExtReader();
    apfs::RegisterApfsReader();
    // Cloud (logical) images are parsed by their own reader.
    cloud::RegisterCloudImageReader();
    // The device loading re-reads the optical drives after the drive list.
    pfnRecreateOpticalDriveInfo = &optical::RecreateOpticalDriveInfo;
    // So do the source pages' refreshes (a disc inserted later shows up).
    optical::RegisterOpticalDriveReload();
    // A save in the forensic modes ends with the PDF report.
    forensicreport::RegisterForensicReport();
    casereport::RegisterCasePdfReport();
    {
        auto settings = platform::OpenRegistryKey(gApp.strProductKey);
        ReadLanguageAndTheme(*settings);
    }
    LoadTranslators(appDir);

    platform::SingleInstanceLock instance(QString::fromLatin1(kSingleInstanceKey));
    if (!instance.TryLock()) {
        ShowAlreadyRunning();
        return 0;
    }

    MainWindow::InstallAsProgramMainWindow();
    QWaitClass splash(nullptr);
    splash.show();
    splash.raise();
    qCDebug(lcStartup) << "splash shown";
    return app.exec();
}
