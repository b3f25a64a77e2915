#include "recovery/app/GlobalApp.h"

#include "platform/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

GlobalApp gApp;

namespace {

// Folders that the update check and the helper unpacking leave in the
// temporary folder; removed at every start.
const char* const kLeftoverTempFolders[] = {"updatetmp", "dlltmp"};
// The document-conversion script that the Office preview writes there.
const char kConversionScriptName[] = "scptres.vbs";

} // namespace

GlobalApp::GlobalApp()
    : QObject(nullptr)
{
    InitDefaults();
    // The forensic image parser is reset by the library that creates it.
}

GlobalApp::~GlobalApp()
{
    ReleaseGlobalResources();
}

void GlobalApp::InitDefaults()
{
    // Objects and pointers.
    pFatFileSys.Reset();
    pNtfsFileSys.Reset();
    pExFatFileSys.Reset();
    pLinuxFileSys.Reset();
    pMacFileSys.Reset();
    pApfsFileSys.Reset();
    pBtrfsFileSys.Reset();
    pCloudFileSys.Reset();
    pCurrentFileSys.Reset();
    pUdfFileSys.Reset();
    pHfsDiscFileSys.Reset();
    pCDInfo.Reset();
    pScanSummary.Reset();
    pWaitClass = nullptr;
    pMainWindow = nullptr;
    pSplashMainWindow = nullptr;
    pMainWindowTemp = nullptr;
    pScanResultPage = nullptr;
    pScanResultPageTemp = nullptr;

    // Drive list, NAS extent lists and found list.
    pDriveListHead = nullptr;
    pDriveListLast = nullptr;
    pSelectedDrive = nullptr;
    pNasExtents1 = nullptr;
    pNasExtents2 = nullptr;
    pNasExtents3 = nullptr;
    pNasExtentCursor = nullptr;
    pFoundRoot = nullptr;
    pFoundLast = nullptr;

    // Scan control.
    bStopScan = 0;
    bPauseScan = 0;
    bScanThreadRunning = 0;
    bStoppedForLowMemory = 0;
    bLowMemoryAccepted = 0;
    nEntryCounter = 0;

    fScaleFactor = 1.0f;

    const QString tempDir = platform::PrivateTempDir();
    if (!tempDir.isEmpty()) {
        for (const char* name : kLeftoverTempFolders)
            platform::RemoveTreeNoFollow(tempDir + QLatin1Char('/') + QLatin1String(name));
    }
}

void GlobalApp::ReleaseGlobalResources()
{
    pScanSummary.Reset();
    FreeDriveLists();
    if (pfnFreeFileTypeLists) pfnFreeFileTypeLists();

    pFatFileSys.Reset();
    pExFatFileSys.Reset();
    pNtfsFileSys.Reset();
    pLinuxFileSys.Reset();
    pApfsFileSys.Reset();
    pMacFileSys.Reset();
    pBtrfsFileSys.Reset();
    pCloudFileSys.Reset();

    // The optical scanners release their disc data in their destructors.
    pCurrentFileSys.Reset();
    pUdfFileSys.Reset();
    pHfsDiscFileSys.Reset();

    if (pfnFreeFoundList) pfnFreeFoundList();
    pFoundRoot = nullptr;
    pFoundLast = nullptr;
    const QString tempDir = platform::PrivateTempDir();
    if (!tempDir.isEmpty()) {
        const QString script = tempDir + QLatin1Char('/') + QLatin1String(kConversionScriptName);
        // A file or a link of that name is unlinked (never a link's target);
        // a folder of that name is left alone.
        const QFileInfo info(script);
        if (info.isSymLink() || info.isFile()) QFile::remove(script);
    }
}

// The hook frees the drive list with its records (the BitLocker contexts and
// disk identities hanging from them), the SMART record list, the three NAS
// extent lists and their layout hashes; all of them are laid out in
// recovery/disk, which installs it when it first builds a list.
void GlobalApp::FreeDriveLists()
{
    if (pfnFreeDriveLists) pfnFreeDriveLists();
    pSelectedDrive = nullptr;
    pDriveListLast = nullptr;
    pDriveListHead = nullptr;
    pNasExtents1 = nullptr;
    pNasExtents2 = nullptr;
    pNasExtents3 = nullptr;
    pNasExtentCursor = nullptr;
}

#include "moc_GlobalApp.cpp"

QLocale GlobalApp::InterfaceLocale() const
{
    const struct {
        uint8_t set;
        QLocale::Language language;
        QLocale::Country country;
    } order[] = {{bLangDE, QLocale::German, QLocale::Germany},
                 {bLangFR, QLocale::French, QLocale::France},
                 {bLangIT, QLocale::Italian, QLocale::Italy},
                 {bLangES, QLocale::Spanish, QLocale::Spain},
                 {bLangJA, QLocale::Japanese, QLocale::Japan},
                 {bLangCN, QLocale::Chinese, QLocale::China},
                 {bLangKO, QLocale::Korean, QLocale::SouthKorea},
                 {bLangDU, QLocale::Dutch, QLocale::Netherlands},
                 {bLangBR, QLocale::Portuguese, QLocale::Brazil},
                 {bLangHI, QLocale::Hindi, QLocale::India}};
    for (const auto& entry : order)
        if (entry.set)
            return QLocale(entry.language, entry.country);
    return QLocale(QLocale::English, QLocale::UnitedStates);
}
