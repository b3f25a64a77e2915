// The optical part of "ambergleam-probe recover": the disc is scanned as
// the optical scan thread scans it, the scanner becomes the program's
// current disc scanner and the saving engine saves every entry.
#include "tests/tools/ambergleam-probe/ProbeOptical.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/fs/optical/CDFilesys.h"
#include "recovery/foundlist/FoundList.h"
#include "tests/tools/ambergleam-probe/ProbeCommand.h"

int ProbeRecoverOptical(const QString& path, const std::function<int()>& saveEverything)
{
    QString error;
    std::unique_ptr<optical::DiscMedium> medium = optical::OpenDiscMedium(path, &error);
    if (!medium) {
        ProbeErr(QStringLiteral("recover: cannot open %1: %2").arg(path, error));
        return 1;
    }
    CCDInfo info;
    optical::OpticalDriveRecord* rec = info.AddMedium(*medium, path);
    info.ChooseDrive(rec);
    FreeFoundList();
    optical::FoundListOpticalBuilder builder(QStringLiteral("Disc"));
    auto* scanner = new CDFilesys(&info, medium.get(), &builder);
    gApp.pCurrentFileSys.Reset(scanner);
    if (rec->noReadableMedium)
        scanner->StartRawScan();
    else if (rec->discContent == 1)
        scanner->ReadAudioTracks(0, 0, 0);
    else
        scanner->ScanDisc();
    gApp.bOpticalDriveSelected = 1;
    gApp.pSelectedDrive = nullptr;
    const int rc = gApp.pFoundRoot ? saveEverything() : 1;
    if (!gApp.pFoundRoot)
        ProbeErr(QStringLiteral("recover: nothing was found on %1").arg(path));
    gApp.bOpticalDriveSelected = 0;
    gApp.pCurrentFileSys.Reset();
    FreeFoundList();
    return rc;
}
