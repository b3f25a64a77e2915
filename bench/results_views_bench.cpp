// Fills the result page's views from one million synthetic found records
// (offscreen), filed through the program's record intake: 100 folders of
// 10,000 files each, every folder with two nested sub-folders.
//   results_views_bench [FOLDERS [FILES_PER_FOLDER]]   (default: 100 10000)
// Prints the seconds of the headless intake, of the views' fill up to the
// first paint of the page, of opening one folder of FILES_PER_FOLDER files
// and showing its rows, the resident memory per found record the views add,
// and the process's peak resident size; beside each time, the processor
// time it took.
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultSink.h"
#include "recovery/ui/results/ScanResultPageWdgt.h"
#include "recovery/ui/widgets/ResultViews.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <cstdio>
#include <ctime>

namespace {

// Processor seconds of the process: on a busy machine the wall-clock
// times grow with the load, these do not.
double CpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

long StatusKiB(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray wanted(key);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(wanted))
            return line.mid(wanted.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

constexpr uint32_t kFirstFolderId = 1000;
constexpr uint32_t kFirstFileId = 10000000;

FoundFileRecord FolderRecord(uint32_t ownId, uint32_t parentId)
{
    FoundFileRecord rec{};
    rec.bAttributes = kFoundAttrFolder;
    rec.dwOwnId = ownId;
    rec.dwParentId = parentId;
    rec.bFileSystemCode = uint8_t(FoundFsCode::Fat);
    return rec;
}

// The records, as a scanner files them (folders before their contents).
uint32_t FileRecords(uint32_t folders, uint32_t filesPerFolder)
{
    ResultSink& sink = ResultSink::Instance();
    FoundFileRecord* root = sink.CreateRootItem(ScannerCode::Fat, QStringLiteral("BENCH"));
    if (!root)
        return 0;
    sink.SetFolderTreeTop(ScannerRootId(ScannerCode::Fat));
    const uint32_t rootId = root->dwOwnId;
    const char* extensions[] = {"jpg", "png", "docx", "mp4", "txt", "pdf"};
    uint32_t fileId = kFirstFileId;
    for (uint32_t f = 0; f < folders; ++f) {
        const uint32_t id = kFirstFolderId + 3 * f;
        FoundFileRecord folder = FolderRecord(id, rootId);
        sink.InsertFoundRecord(&folder, QStringLiteral("folder %1").arg(f));
        FoundFileRecord inner = FolderRecord(id + 1, id);
        sink.InsertFoundRecord(&inner, QStringLiteral("inner"));
        FoundFileRecord deep = FolderRecord(id + 2, id + 1);
        sink.InsertFoundRecord(&deep, QStringLiteral("deep"));
        for (uint32_t i = 0; i < filesPerFolder; ++i) {
            FoundFileRecord rec{};
            rec.dwOwnId = fileId++;
            rec.dwParentId = id;
            rec.nSize = int64_t((i * 7919u) % 100000u) * 37;
            rec.bAttributes = 0x20;
            rec.bFlags = (i % 9 == 0) ? kFoundDeleted : 0;
            rec.bFileSystemCode = uint8_t(FoundFsCode::Fat);
            rec.dwModifiedLow = 0x53CA;
            rec.dwModifiedHigh = 0x5200 + (i % 300);
            AppendFoundFile(rec, QStringLiteral("file %1.%2").arg(i).arg(extensions[i % 6]));
        }
    }
    return FoundRecordCount();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const uint32_t folders = argc > 1 ? uint32_t(QByteArray(argv[1]).toULong()) : 100;
    const uint32_t filesPerFolder = argc > 2 ? uint32_t(QByteArray(argv[2]).toULong()) : 10000;

    static VolumeRecord volume{};
    static DriveNode node{};
    volume.family = uint8_t(VolumeFamily::Fat);
    node.kind = uint8_t(DriveNodeKind::Volume);
    node.record = &volume;
    gApp.pSelectedDrive = &node;

    ScanResultPageWdgt page;
    page.resize(1100, 620);
    page.show();
    QCoreApplication::processEvents();
    const long baseKiB = StatusKiB("VmRSS:");

    QElapsedTimer clock;
    clock.start();
    double cpu = CpuSeconds();
    const uint32_t records = FileRecords(folders, filesPerFolder);
    const double intake = clock.nsecsElapsed() / 1e9;
    const double intakeCpu = CpuSeconds() - cpu;
    const long afterIntakeKiB = StatusKiB("VmRSS:");

    // The views take the sink's batches on this thread; then the page paints.
    clock.restart();
    cpu = CpuSeconds();
    ResultSink::Instance().Flush();
    while (page.RecordsShown() < records)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // The page paints into its window, as on a screen (a picture of it, as
    // grab() makes, would be the bench's own memory, not the program's).
    page.repaint();
    const double fill = clock.nsecsElapsed() / 1e9;
    const double fillCpu = CpuSeconds() - cpu;
    const long afterFillKiB = StatusKiB("VmRSS:");

    // Opening a folder of filesPerFolder files and showing its rows.
    const uint32_t middle = kFirstFolderId + 3 * (folders / 2);
    clock.restart();
    cpu = CpuSeconds();
    QTreeWidgetItem* folder = page.FolderTreeItem(middle, uint8_t(FoundFsCode::Fat));
    if (!folder) {
        std::fprintf(stderr, "no item for folder %u\n", middle);
        return 1;
    }
    page.pFolderTree->expandItem(folder);
    page.pFolderTree->setCurrentItem(folder);
    page.ShowRightTreeWidgetItems(folder);
    QCoreApplication::processEvents();
    page.repaint();
    const double open = clock.nsecsElapsed() / 1e9;
    const double openCpu = CpuSeconds() - cpu;

    int items = 0;
    for (QTreeWidgetItemIterator it(page.pFolderTree); *it; ++it)
        ++items;
    std::printf("records %u (%u folders x %u files, nested): intake %.3f s (cpu %.3f s, %.1f bytes/record)\n",
                records, folders, filesPerFolder, intake, intakeCpu,
                records ? (afterIntakeKiB - baseKiB) * 1024.0 / records : 0.0);
    std::printf("views filled and first paint: %.3f s (cpu %.3f s); folder-tree items made %d; views add %.1f "
                "bytes/record\n",
                fill, fillCpu, items, records ? (afterFillKiB - afterIntakeKiB) * 1024.0 / records : 0.0);
    std::printf("open a folder of %u files and show its rows: %.3f s (cpu %.3f s, %d rows)\n", filesPerFolder, open,
                openCpu, page.pRightTree->topLevelItemCount());
    std::printf("peak resident %ld KiB (found record: %zu bytes)\n", StatusKiB("VmHWM:"),
                sizeof(FoundFileRecord));
    page.pRightTree->clear();
    gApp.pSelectedDrive = nullptr;
    FreeFoundList();
    return 0;
}
