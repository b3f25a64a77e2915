// Times the details fill of the result page for one folder of N synthetic
// files (offscreen), filed through the program's found list:
//   details_rows_bench [N ...]      (default: 1000 10000 100000)
// Prints per N the seconds of the fill (and the processor time it took), of
// a re-sort by size and of one by name, and the process's peak resident size.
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
#include <cstdio>
#include <ctime>
#include <cstring>

namespace {

// Processor seconds of the process: on a busy machine the wall-clock
// times grow with the load, these do not.
double CpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

long PeakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

void FillFolder(uint32_t n)
{
    FreeFoundList();
    FoundFileRecord* root = ResultSink::Instance().CreateRootItem(ScannerCode::Fat, QStringLiteral("CARD"));
    if (!root)
        return;
    const char* extensions[] = {"jpg", "JPG", "png", "docx", "mp4", "txt", "pdf", "tar.gz"};
    for (uint32_t i = 0; i < n; ++i) {
        FoundFileRecord rec;
        std::memset(&rec, 0, sizeof rec);
        rec.dwOwnId = 100 + i;
        rec.dwParentId = root->dwOwnId;
        rec.nSize = int64_t((i * 7919u) % 100000u) * 37;
        rec.bAttributes = (i % 50 == 0) ? 0x10 : 0x20;
        rec.bFlags = (i % 9 == 0) ? kFoundDeleted : 0;
        rec.bFileSystemCode = uint8_t(FoundFsCode::Fat);
        rec.bCheckClassic = kCheckChecked;
        rec.dwModifiedLow = 0x53CA;
        rec.dwModifiedHigh = 0x5200 + (i % 300);
        AppendFoundFile(rec, QStringLiteral("file %1.%2").arg((i * 2654435761u) % 1000003u).arg(extensions[i % 8]));
    }
    ResultSink::Instance().Flush();
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QList<uint32_t> sizes;
    for (int i = 1; i < argc; ++i)
        sizes << uint32_t(QByteArray(argv[i]).toULong());
    if (sizes.isEmpty())
        sizes = {1000, 10000, 100000};

    static VolumeRecord volume{};
    static DriveNode node{};
    volume.family = uint8_t(VolumeFamily::Fat);
    node.kind = uint8_t(DriveNodeKind::Volume);
    node.record = &volume;
    gApp.pSelectedDrive = &node;

    ScanResultPageWdgt page;
    page.resize(1100, 620);
    page.show();
    for (uint32_t n : sizes) {
        FillFolder(n);
        // The folder as a left item of its own: the page's trees are its own
        // business (they follow the found list).
        QTreeWidgetItem root;
        root.setText(1, QStringLiteral("1"));
        root.setText(8, QStringLiteral("1"));
        QElapsedTimer clock;
        clock.start();
        const double cpu = CpuSeconds();
        page.ShowRightTreeWidgetItems(&root);
        QCoreApplication::processEvents();
        const double fill = clock.nsecsElapsed() / 1e9;
        const double fillCpu = CpuSeconds() - cpu;
        clock.restart();
        page.pRightTree->sortByColumn(4, Qt::DescendingOrder);
        QCoreApplication::processEvents();
        const double sort = clock.nsecsElapsed() / 1e9;
        clock.restart();
        page.pRightTree->sortByColumn(0, Qt::DescendingOrder);
        QCoreApplication::processEvents();
        const double byName = clock.nsecsElapsed() / 1e9;
        std::printf("rows %d of %u records: fill %.3f s (cpu %.3f s), re-sort by size %.3f s, by name %.3f s, "
                    "peak %ld KiB\n",
                    page.pRightTree->topLevelItemCount(), n, fill, fillCpu, sort, byName, PeakResidentKiB());
        page.pRightTree->sortByColumn(0, Qt::AscendingOrder);
    }
    page.pRightTree->clear();
    gApp.pSelectedDrive = nullptr;
    FreeFoundList();
    return 0;
}
