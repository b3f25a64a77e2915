#pragma once
// The recovery program's one process-wide state object, `gApp`. Every
// subsystem reads and writes it directly. Members are grouped by the
// subsystem that owns them; a subsystem adds its own members in its group.
//
// Rules that hold for every member here:
// - one writer thread per member; the flags that cross threads (stop, pause,
//   running, low-memory answers) are atomics;
// - the engines and scanners of libraries that link above this one are held
//   through EngineHandle (created where their class is known);
// - lists that a worker fills while the user-interface thread reads them have
//   one mutex per list, kept beside the list.
#include "recovery/app/EngineHandle.h"

#include <QHash>
#include <QList>
#include <QLocale>
#include <QMultiHash>
#include <QMutex>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QVector>
#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <memory>

// Engines and scanners, whose classes live in their own libraries.
class APFSVol;
class BTRFSVol;
class QNAPVol;
class ForensicImageParser;
class ForensicCreateCase;
class ForensicCloudParser;
class CDosPartition;      // FAT12/16/32
class NTFileSys;          // NTFS
class CexFAT;             // exFAT
class LinuxFileSys;       // ext2/3/4
class MacFileSys;         // HFS+/HFSX/HFS
class QAPFS;              // APFS
class BTRFS;              // Btrfs
class CloudFileSys;       // logical (cloud) images
class CDFilesys;
class UDFileSys;
class HFSFileSys;
class CCDInfo;
class QWaitClass;
class MainWindow;
class ScanResultPageWdgt;
struct ScanSummary;
struct DriveNode;
struct FoundFileRecord;
struct FileTypeRecord;
struct VmdkExtent;         // recovery/images
struct VirtualPartitionNode;
struct SelectedExtensionNode;
struct SaveFilterNode;
struct VideoHeaderPiece;
struct VideoDataPiece;
struct VideoMoovPiece;
struct FoundHashRecord;
namespace forensic {
struct CaseRecord; // recovery/forensic
}

// Translator slots: English, then German, French, Italian, Spanish, Japanese,
// Chinese, Korean, Dutch, Brazilian Portuguese, Hindi; per language the Qt
// translator first, then the program's own.
constexpr int kLanguageCount = 11;
constexpr int kTranslatorCount = 2 * kLanguageCount;
constexpr int kStyleSheetCount = 116;

// Product codes.
constexpr uint8_t kProductZudevOrorudod = 32;
constexpr uint8_t kProductDataRecovery = 16;

// Theme codes (GlobalApp::nThemeCode).
constexpr uint8_t kLight = 1, kDark = 2, kVibrant = 3;

struct OpenPopupEntry {
    QPointer<QObject> widget; // a QWidget; kept as QObject so this library needs no QtWidgets
    QPoint position;
};

class GlobalApp : public QObject {
    Q_OBJECT
public:
    GlobalApp();
    ~GlobalApp() override;

    void InitDefaults();
    void ReleaseGlobalResources();
    void FreeDriveLists();

    // Size texts (SizeText.cpp): units of 1024, at most two decimals, cut.
    QString FormatLargeSize(int64_t bytes) const;
    QString FormatSize(uint64_t bytes) const;
    QString FormatTotalFilesText(uint64_t bytes, uint32_t files, uint32_t folders) const;
    // The locale of the interface language (by the language bytes): month
    // and day names and the AM/PM texts of dates the program writes.
    QLocale InterfaceLocale() const;

    // ---- Engines and objects it owns ----------------------------------
    EngineHandle<APFSVol> apfsVol;
    EngineHandle<BTRFSVol> btrfsVol;
    EngineHandle<QNAPVol> qnapVol;
    EngineHandle<ForensicImageParser> forensicImageParser;
    EngineHandle<ForensicCreateCase> forensicCreateCase;
    EngineHandle<ForensicCloudParser> forensicCloudParser;
    QTranslator translators[kTranslatorCount];

    EngineHandle<CDosPartition> pFatFileSys;
    EngineHandle<NTFileSys> pNtfsFileSys;
    EngineHandle<CexFAT> pExFatFileSys;
    EngineHandle<LinuxFileSys> pLinuxFileSys;
    EngineHandle<MacFileSys> pMacFileSys;
    EngineHandle<QAPFS> pApfsFileSys;
    EngineHandle<BTRFS> pBtrfsFileSys;
    EngineHandle<CloudFileSys> pCloudFileSys;
    EngineHandle<CDFilesys> pCurrentFileSys;
    EngineHandle<UDFileSys> pUdfFileSys;
    EngineHandle<HFSFileSys> pHfsDiscFileSys;
    EngineHandle<CCDInfo> pCDInfo;
    EngineHandle<ScanSummary> pScanSummary;

    // ---- Windows and pages -------------------------------------------
    QWaitClass* pWaitClass = nullptr;
    MainWindow* pMainWindow = nullptr;
    MainWindow* pSplashMainWindow = nullptr;
    MainWindow* pMainWindowTemp = nullptr;
    ScanResultPageWdgt* pScanResultPage = nullptr;
    ScanResultPageWdgt* pScanResultPageTemp = nullptr;
    QList<OpenPopupEntry> lstOpenPopups;
    uint8_t bMainWindowCreated = 0; // set once the splash has opened the main window
    uint8_t bPageSwitching = 0;

    // ---- Drive list and sources (records: recovery/disk) --------------
    DriveNode* pDriveListHead = nullptr;
    DriveNode* pDriveListLast = nullptr;
    DriveNode* pSelectedDrive = nullptr;
    uint16_t wNextDriveNodeNo = 0;
    uint64_t nImageVolumeSectors = 0;
    uint8_t bSourceIsFile = 0;
    QString strSourceFilePath;
    // The chosen source's range and the segment of it to image, in sectors
    // (the segment dialog counts in its own units while it is open).
    int64_t nSourceFirstSector = 0;
    int64_t nSourceLastSector = 0;
    int64_t nSegmentFirstSector = 0;
    int64_t nSegmentLastSector = 0;
    int64_t nSegmentRangeMin = 0;
    int64_t nSegmentRangeMax = 0;
    uint32_t nSegmentUnitFactor = 1;
    uint8_t bSegmentScaled = 0;
    uint8_t bSegmentRangeStale = 0;
    uint32_t bOpticalDriveSelected = 0;
    uint32_t bRemovablePromptAnswered = 0; // the removable-media prompt was answered since the last refresh
    int hOpticalDevice = -1; // descriptor of the opened optical device
    uint8_t bOpticalSource = 0;
    void* pNasExtents1 = nullptr;
    void* pNasExtents2 = nullptr;
    void* pNasExtents3 = nullptr;
    void* pNasExtentCursor = nullptr;
    uint8_t bNasExtentMode1 = 0;
    uint8_t bNasExtentMode2 = 0;
    uint8_t bNasExtentMode3 = 0;
    uint8_t bRaidMode = 0;
    uint8_t bVmMode = 0;
    uint8_t bBitLockerMode = 0;
    uint32_t bDynamicVolumeMode = 0;
    uint32_t nVmImageType = 0;
    QString strVmImagePath;
    std::atomic<uint8_t> bDevicesChanged{0};
    // Frees the drive list with its records; installed by recovery/disk when
    // it first builds a list (the records are laid out there).
    void (*pfnFreeDriveLists)() = nullptr;

    // ---- Disk images and virtual disks (readers: recovery/images) -----
    // The open virtual-machine disk (nVmImageType, strVmImagePath and
    // bVmMode above say which); each open rewrites the members of its type.
    uint32_t nVmdkReadMode = 0;     // 0 the chosen file raw, 1 through the extents
    QString strVmdkCreateType;
    QList<std::shared_ptr<VmdkExtent>> lstVmdkExtents;
    uint32_t bVmdkSizeInBytes = 0;
    uint32_t bVmdkSingleSparseFile = 0;
    uint32_t nVdiType = 0;          // VDI header image type
    uint32_t nVhdType = 0;          // 2 fixed, 3 dynamic
    uint32_t bVhdxGpt = 0;
    uint32_t bVhdxInvalid = 0;
    uint32_t bVirtualDynamicDisk = 0;
    VirtualPartitionNode* pVirtualPartitionHead = nullptr; // partitions of the open virtual disk
    VirtualPartitionNode* pVirtualPartitionTail = nullptr;

    // ---- Scan control (UI thread writes, workers poll) ----------------
    std::atomic<uint8_t> bStopScan{0};
    std::atomic<uint8_t> bPauseScan{0};
    std::atomic<uint8_t> bScanThreadRunning{0};
    std::atomic<uint8_t> bStoppedForLowMemory{0};
    std::atomic<uint8_t> bLowMemoryAccepted{0};
    uint32_t nEntryCounter = 0;
    uint8_t bDeepScan = 0;
    uint8_t nScanLocation = 0;
    std::array<uint8_t, 6> bDataTypeChoice{};
    std::array<uint8_t, 8> bScanCategory{};
    QList<int> lstHashAlgorithms;
    uint8_t bNoByteSwap = 0;

    // ---- Scan starts (the result page) --------------------------------
    // The kind of scan that runs, set by every start: quick scans 1 and 0;
    // deep, optical and raw scans 0 and 1. A quick scan that goes on as a
    // deep scan sets the second from its worker; the end-of-scan texts read
    // them. The folder chosen on the source page (scan location 3).
    std::atomic<uint8_t> bScanKindQuick{0};
    std::atomic<uint8_t> bScanKindDeep{0};
    QString strChosenFolder;

    // ---- Progress display (the action bar's round gauge reads them) ---
    uint32_t nProgressColour = 0;  // arc gradient 1-6; the scanners and the action bar set it
    uint8_t bRestoredSource = 0;   // set by the restores of saved APFS, Btrfs, HFS+ and cloud scans
    uint8_t bResultRootShown = 0;  // a scan's root item is in the result trees
    // Display mode of the scan progress gauge; the end of a scan on the
    // result page sets 2.
    uint32_t nProgressDisplayMode = 0;

    // ---- FAT and exFAT readers ----------------------------------------
    // Set by a reader's final phase when it met a stop request: the tree of
    // what was found is still built, and the worker reports the scan stopped.
    std::atomic<uint8_t> bScanAborted{0};

    // ---- Result page and preview busy bytes ---------------------------
    // Set by the saving thread, the result page, the preview readers and the
    // check propagation; the result views, the archive tree, the search box
    // and the main window only read them and do nothing, or less, meanwhile.
    std::atomic<uint8_t> bSavingFiles{0};    // the saving thread writes files
    std::atomic<uint8_t> bResultPageBusy{0}; // the result page fills its views
    std::atomic<uint8_t> bPreviewBusy{0};    // a preview or thumbnail reads a file
    std::atomic<uint8_t> bCheckingItems{0};  // check states are being spread
    uint8_t bTreeListView = 0;               // the detailed file list is shown
    uint32_t nSearchCount = 0;               // searches since the text last changed (search box)

    // ---- NTFS reader ---------------------------------------------------
    // The scan mode that runs: the quick scan sets the first; its switch to
    // the deep scan clears it and sets the second with nDeepScanRunning.
    std::atomic<uint8_t> bQuickScanMode{0};
    std::atomic<uint8_t> bDeepScanMode{0};
    std::atomic<uint8_t> nDeepScanRunning{0};

    // ---- Settings copies ----------------------------------------------
    uint8_t bLowMemoryWarning = 0;
    uint32_t nMemoryLoadLimit = 90;
    uint32_t nBadSectorLimit = 2000;
    uint8_t bLabService = 0;
    uint8_t bPartnerBuild = 0; // the partner editions of the lab-service dialogs; this build stores 0
    uint8_t bCompanyLogo = 0;
    uint8_t bResizeForDpi = 1;

    // ---- Found results (records and tables: recovery/foundlist) ------------
    // A worker appends while the user-interface thread reads: the list links,
    // the found list's tables (recovery/foundlist/FoundIndex, owned there),
    // the table below and the counters are changed only under mtxFoundList,
    // and every reader of the tables takes it too. A record is complete
    // before it is linked; the next link is published with release order.
    // (A standard mutex: the thread checker sees its hand-overs.)
    std::mutex mtxFoundList;
    FoundFileRecord* pFoundRoot = nullptr;
    FoundFileRecord* pFoundLast = nullptr;
    QHash<uint32_t, uint32_t> hashIdOfPieceKey; // video piece key -> own id
    uint32_t nResultViewMode = 0;
    std::atomic<uint32_t> nFoundEntries{0};
    std::atomic<uint32_t> nFoundFolders{0};
    std::atomic<uint32_t> nFoundFiles{0};
    std::atomic<uint64_t> nFoundBytes{0};
    // Frees the found list and its tables; installed by recovery/foundlist.
    void (*pfnFreeFoundList)() = nullptr;

    // ---- Result lists: the Deleted List and the tag list ---------------
    // Working sets of the last build of either list, used on the
    // user-interface thread only: the ids of the records it marked, and one
    // entry per marked file naming its folder (parent id -> file-system code).
    QHash<uint32_t, uint32_t> hashMarkedIds;
    QMultiHash<uint32_t, uint32_t> hashDeletedParents;
    // What the shown results come from; the scan starts and the loading of a
    // saved scan set them. The empty Deleted List offers a deep scan only
    // after a quick scan whose results were not loaded from a file.
    uint8_t bQuickScanDone = 0;
    uint8_t bScanLoadedFromFile = 0;
    // ---- Result page: check states and marked totals -----------------------
    // One entry per list (Classic List, File List, Deleted List, tag list):
    // the marked size, file count and checked or partly checked folder items,
    // as the status line shows them; written by the check-state code.
    std::array<uint64_t, 4> nMarkedBytes{};
    std::array<uint32_t, 4> nMarkedFiles{};
    std::array<uint32_t, 4> nMarkedFolders{};

    // ---- File types and signatures (recovery/carving) -----------------
    // Built on the user-interface thread before a scan; scans only read them.
    FileTypeRecord* pFileTypeList = nullptr;        // every record of HeaderFile64.cfg
    FileTypeRecord* pFileTypeListLast = nullptr;
    FileTypeRecord* pProductFileTypes = nullptr;    // working list of the product's groups
    FileTypeRecord* pProductFileTypesLast = nullptr;
    // start table, offset-4 table, offset-8 table, two-byte table
    std::array<QMultiHash<uint32_t, FileTypeRecord*>, 4> hashSignatureByHeader;
    QMultiHash<uint16_t, FileTypeRecord*> hashFileTypeById;
    FileTypeRecord* pOtherOffsetFileTypes = nullptr;
    FileTypeRecord* pOtherOffsetFileTypesLast = nullptr;
    SelectedExtensionNode* pSelectedExtensions = nullptr;
    SelectedExtensionNode* pSelectedExtensionsLast = nullptr;
    // Extensions outside the catalogue and the ids they were given; filled by
    // the thread that files found items, read by the page: guarded.
    std::mutex mtxDynamicExtensionId;
    QHash<QString, uint32_t> hashDynamicExtensionId;
    // Frees the file-type lists and lookup tables; installed by recovery/carving.
    void (*pfnFreeFileTypeLists)() = nullptr;

    // ---- Carving (recovery/carving): per-hit details of the size finders
    // and the movie pieces of one signature pass. One finder works with the
    // per-hit details at a time (the carving library's mutex).
    QString strRawFoundName;                 // name proposed by a finder, without extension
    std::array<uint8_t, 29> carvedDocKind{}; // document-kind marks of the container finders
    uint8_t bPdfMetadataFound = 0;
    VideoHeaderPiece* pVideoHeaderFirst = nullptr;
    VideoHeaderPiece* pVideoHeaderLast = nullptr;
    QHash<uint32_t, VideoHeaderPiece*> hashVideoHeaderByIndex; // completed header pieces
    struct { VideoDataPiece* first = nullptr; VideoDataPiece* last = nullptr; } lstVideoDataPieces;
    struct { VideoMoovPiece* first = nullptr; VideoMoovPiece* last = nullptr; } lstVideoMoovPieces;
    std::atomic<uint32_t> nBadSectorCount{0}; // sectors the carving could not read
    // Digests of found files (hashing during the scan): list and own id -> record.
    FoundHashRecord* pFoundHashFirst = nullptr;
    FoundHashRecord* pFoundHashLast = nullptr;
    QMultiHash<uint32_t, FoundHashRecord*> hashFoundHashOfId;
    // File-type view filled by the readers' filing (ids from the extension catalogue).
    QList<uint32_t> lstTypeViewIds;                            // extension ids with files
    QMultiHash<uint32_t, uint32_t> hashTypeViewIdsByCategory;  // category id -> extension id
    QHash<uint32_t, uint32_t> hashTypeViewCategories;          // category ids that hold files
    // (The records of each extension folder: TypeFolderRecords in FoundList.h.)
    uint32_t bSignatureRootMade = 0;
    uint8_t bHashDuringScanning = 0;
    uint8_t bIgnoreSystemFilesHash = 0;
    uint8_t bLoadingSavedScan = 0;

    // ---- Result page: details rows and item icons ----------------------
    uint64_t nCurrentFolderId = 0;             // id of the left item whose rows the right side shows
    uint8_t bThumbView = 0;                    // the thumbnail view is shown (large fixed icons)
    // ---- Result page: view modes (with bThumbView above; one of them is 1 after a switch)
    uint8_t bDetailsView = 0;                  // the details rows are shown
    uint8_t bColumnView = 0;                   // the column list (small icons in columns) is shown
    std::atomic<uint8_t> bClearingResults{0};  // the results are being cleared: fills stop
    // ---- Result trees (the result page's folder and file-type trees) --
    // Signature scans: entries handed over under each parent id, in order of
    // first appearance (the labels "Name (n)" of the folder tree read them),
    // and where each parent stands in that list. User-interface thread only.
    struct ParentCount {
        uint32_t parentId = 0;
        uint32_t count = 0;
    };
    QVector<ParentCount> lstParentCounts;
    QHash<uint32_t, int> hashCountedParents;
    // A top item was made while a deep scan ran (the round gauge reads it).
    uint8_t bListingStarted = 0;

    // ---- Saving (the saving thread and the recover dialogs) -----------
    // Stop and running bytes of a save: the progress dialog's stop and a
    // second start set bStopSaving; the saving thread polls it before every
    // unit and clears both at its end.
    std::atomic<uint8_t> bStopSaving{0};
    std::atomic<uint8_t> bSavingRunning{0};
    // Answer bytes of the file-exists question: exactly one is 1 after an
    // answer; the "All" answers hold for the rest of the run.
    uint8_t bFileExistSkip = 0, bFileExistSkipAll = 0, bFileExistRename = 0, bFileExistRenameAll = 0,
            bFileExistOverwrite = 0, bFileExistOverwriteAll = 0;
    uint8_t bSaveTopLevel = 0;        // the next folder the walk makes is "#Root"
    // Saving options of the saving settings dialog.
    uint8_t bCreateZip = 0;
    uint8_t bZipSingleFile = 0;
    uint32_t nRecoveryOption = 1;     // 0 no deleted, 1 all, 2 deleted only
    uint8_t bSelectionIsAll = 0;      // the selection covers every found byte
    // The saving filter: extensions and whether they are left out (1) or the
    // only ones saved (0). Empty: everything passes.
    SaveFilterNode* pSaveFilterList = nullptr;
    uint8_t bSaveExtensionsExclude = 1;
    // Product mode; 6 and 7 are the forensic modes (hash logs, report).
    uint32_t nProductMode = 0;
    uint8_t bHashDuringSaving = 0;
    // Ids of the checked and partly checked folder-tree items, filled by the
    // recover flow before a save.
    QHash<uint32_t, uint32_t> setCheckedTreeIds;
    // Forensic report: the case details that the evidence dialog of the
    // recover flow stored, and the details of the evidence source that the
    // forensic pages entered, as (label, value) pairs. Written on the
    // user-interface thread before a save starts; the report reads them.
    QList<QPair<QString, QString>> lstCaseDetails;
    QList<QPair<QString, QString>> lstEvidenceDetails;

    // ---- Forensic case: the new-case wizard ----------------------------
    // The record the wizard's pages fill and the case creation page hands to
    // the case thread; null while no case is prepared. User-interface thread
    // only (recovery/ui/casewizard owns it).
    forensic::CaseRecord* pCaseRecord = nullptr;

    // ---- Result page: search by name ------------------------------------
    // Folder listings of the found list that the walks since the last new search
    // have passed, the entry of the last hit included (user-interface thread).
    int32_t nFindPosition = 0;

    // ---- Interface, language and product ------------------------------
    float fScaleFactor = 1.0f;
    uint8_t nThemeCode = 0; // kLight, kDark or kVibrant
    uint8_t bLangDE = 0, bLangFR = 0, bLangIT = 0, bLangES = 0, bLangJA = 0,
            bLangCN = 0, bLangKO = 0, bLangBR = 0, bLangDU = 0, bLangHI = 0;
    std::array<uint8_t, kLanguageCount> bLanguageOffered{};
    uint8_t bLanguageListShown = 0;
    // Small-partition threshold of the lost-partition search in 512-byte
    // sectors; 0 hides no partition. The General page publishes it.
    int64_t nSmallDiskSectors = 0;
    // Volumes found by the current lost-volume search (they number the
    // names of the found volumes); written on the UI thread only.
    uint32_t nLostVolumeCount = 0;
    // 0 once a lost-volume search found something not yet saved to a file.
    uint8_t bLostVolumeScanSaved = 1;
    uint8_t bOnlineHelp = 0;
    uint8_t nProductCode = 0;
    QString strProductKey;
    QString strAppDir;
    QString strHeaderFilePath;
    std::array<QString, 4> strReportTemplatePaths;
    QStringList strSiblingExeNames;
    std::array<QString, 2> strWindowTitles;
    std::array<QString, kStyleSheetCount> strStyleSheets;
    // Id of the visible main-window page (1-28), 0 when none of the listed
    // pages is visible; installed by the main window, which knows its pages.
    int (*pfnVisiblePageId)() = nullptr;

signals:
    // nThemeCode has changed while the program runs (the General page's theme
    // switch): every open window re-applies its sheets, palettes and pictures.
    void ThemeChanged();
};

// The one instance, built during static initialisation.
extern GlobalApp gApp;
