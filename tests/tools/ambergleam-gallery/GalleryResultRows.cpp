// Gallery pages of the details rows of the result page: a memory card's
// root folder after a scan (folders, files, deleted entries, dates and
// sizes), and the same rows with two hash columns.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/theme/ScrollBarStyleSheet.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/fs/shared/FoundFileHashes.h"
#include "recovery/foundlist/ResultSink.h"
#include "recovery/ui/results/ScanResultPageWdgt.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "tests/tools/ambergleam-gallery/GalleryPages.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QTreeWidget>
#include <cstring>

namespace {

// A FAT volume as the chosen source, for the pages' dates.
DriveNode& SampleSource()
{
    static VolumeRecord volume{};
    static DriveNode node{};
    volume.family = uint8_t(VolumeFamily::Fat);
    volume.fileSystemSubCode = uint8_t(VolumeSubCode::Fat32);
    node.kind = uint8_t(DriveNodeKind::Volume);
    node.record = &volume;
    return node;
}

void FillRowSampleCard()
{
    FreeFoundList();
    FoundFileRecord* root = ResultSink::Instance().CreateRootItem(ScannerCode::Fat, QStringLiteral("CARD (E:)"));
    if (!root)
        return;
    struct Entry {
        const char* name;
        int64_t size;
        uint8_t attributes;
        uint8_t flags;
        uint16_t date;
        uint16_t time;
    };
    // DOS date and time words.
    const Entry entries[] = {
        {"DCIM", 0, 0x10, 0, 0x526F, 0x53CA},
        {"MISC", 0, 0x10, 0, 0x4E21, 0x6000},
        {"OLD PHOTOS", 0, 0x10, 1, 0x4A8C, 0x4800},
        {"IMG_0001.JPG", 3355443, 0x20, 0, 0x526F, 0x53CA},
        {"IMG_0002.JPG", 2988211, 0x20, 0, 0x526F, 0x53E0},
        {"MVI_0003.MOV", 187904819, 0x20, 0, 0x5270, 0x7A10},
        {"Holiday plan.docx", 48123, 0x20, 0, 0x5101, 0x9C40},
        {"track01.mp3", 5242880, 0x20, 1, 0x4F3A, 0x8000},
        {"README", 1024, 0x20, 0, 0x5265, 0x6800},
        {"backup.tar.gz", 73400320, 0x20, 1, 0x4E55, 0xA000},
    };
    uint32_t id = 100;
    for (const Entry& e : entries) {
        FoundFileRecord rec;
        std::memset(&rec, 0, sizeof rec);
        rec.dwOwnId = id++;
        rec.dwParentId = root->dwOwnId;
        rec.nSize = e.size;
        rec.bAttributes = e.attributes;
        rec.bFlags = e.flags;
        rec.bFileSystemCode = uint8_t(FoundFsCode::Fat);
        rec.bCheckClassic = (id % 3) ? kCheckChecked : kCheckUnchecked;
        rec.dwCreatedLow = rec.dwModifiedLow = e.time;
        rec.dwCreatedHigh = rec.dwModifiedHigh = e.date;
        AppendFoundFile(rec, QString::fromUtf8(e.name));
    }
}

std::unique_ptr<QWidget> Rows(const GalleryContext& c, bool hashes)
{
    Q_UNUSED(c);
    { ScrollBarStyleSheet sheets; }
    gApp.pSelectedDrive = &SampleSource();
    auto page = std::make_unique<ScanResultPageWdgt>();
    page->resize(int(1100 * gApp.fScaleFactor), int(620 * gApp.fScaleFactor));
    page->OnInitScanningPage();
    FillRowSampleCard();

    ResultSink::Instance().Flush();
    QCoreApplication::processEvents();
    // The folder tree's top item, as the tree builders make it.
    auto* top = new QTreeWidgetItem(page->pFolderTree);
    top->setText(0, QStringLiteral("CARD (E:)"));
    top->setText(1, QStringLiteral("1"));
    top->setText(8, QStringLiteral("1"));

    if (hashes) {
        // The header a confirmed Generate Hash builds, and the digests of the
        // files as a hash run stores them (sample values: the names' digests).
        gApp.lstHashAlgorithms = {2, 5};
        page->BuildHashColumns(true);
        for (FoundFileRecord* r = FoundListHead(); r; r = NextFoundRecord(r)) {
            if (r->bAttributes & kFoundAttrFolder)
                continue;
            const QByteArray name = FoundRecordName(*r).toUtf8();
            StoreFoundFileDigest(*r, 2, QCryptographicHash::hash(name, QCryptographicHash::Md5).toHex().toUpper());
            StoreFoundFileDigest(*r, 5,
                                 QCryptographicHash::hash(name, QCryptographicHash::Sha256).toHex().toUpper());
        }
    } else {
        page->InitHeaderTextAlignment();
        page->InitSectionSizesForView();
    }
    page->DisplayRootChildItems();
    gApp.lstHashAlgorithms.clear();
    gApp.pSelectedDrive = nullptr;
    FreeFoundHashes();
    FreeFoundList(); // the rows keep their own texts
    return page;
}

static const GalleryPageList kRowPages({
    {"resultrows-details", [](const GalleryContext& c) { return Rows(c, false); }},
    {"resultrows-hashes", [](const GalleryContext& c) { return Rows(c, true); }},
});

} // namespace
