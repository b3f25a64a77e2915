// ambergleam-probe find-volumes IMAGE [--advanced] [--sector-size=N]:
// runs the lost-volume search headless over a disk image and prints a
// header line, then one line per volume found, in the order found:
//   start sectors fs name
// (start and sectors in 512-byte sectors; fs the file-system name the
// search gives the volume; name the found volume's name).
#include "tests/tools/ambergleam-probe/ProbeCommand.h"

#include "recovery/disk/DriveRecords.h"
#include "recovery/disk/SectorReader.h"
#include "recovery/scanthreads/LostVolumeSearch.h"

#include <atomic>

namespace {

class PrintingObserver final : public lostvol::LostVolumeObserver {
public:
    void VolumeFound(DriveNode* node, const QString& name) override
    {
        const VolumeRecord* v = VolumeOf(node);
        const uint64_t unit = v->sectorSizeFactor ? v->sectorSizeFactor : 1;
        const uint64_t start = v->firstSector, count = v->sectorCount;
        ProbeOut(QStringLiteral("%1 %2 %3 %4")
                     .arg(start * unit)
                     .arg(count * unit)
                     .arg(Text16(v->fileSystemName, sizeof v->fileSystemName), name));
        AppendDriveNode(list, node);
    }
    DriveList list;
};

int RunFindVolumes(const QStringList& args)
{
    QString image;
    bool advanced = false;
    uint32_t factor = 1;
    for (const QString& a : args) {
        if (a == QLatin1String("--advanced"))
            advanced = true;
        else if (a.startsWith(QLatin1String("--sector-size=")))
            factor = a.mid(14).toUInt() / 512;
        else if (a.startsWith(QLatin1String("--")) || !image.isEmpty()) {
            ProbeErr(QStringLiteral("usage: find-volumes IMAGE [--advanced] [--sector-size=N]"));
            return 2;
        } else
            image = a;
    }
    if (image.isEmpty() || factor == 0 || factor > 8) {
        ProbeErr(QStringLiteral("usage: find-volumes IMAGE [--advanced] [--sector-size=N]"));
        return 2;
    }
    QString error;
    lostvol::SearchSetup setup;
    setup.source = SharedFileSource(image, &error);
    if (!setup.source) {
        ProbeErr(QStringLiteral("find-volumes: %1: %2").arg(image, error));
        return 1;
    }
    setup.sourceIsFile = true;
    setup.sourcePath = image;
    setup.sectorFactor = factor;
    PrintingObserver observer;
    std::atomic<uint8_t> stop{0};
    lostvol::LostVolumeSearch search(setup, &observer, &stop);
    ProbeOut(QStringLiteral("start sectors fs name"));
    if (advanced)
        search.SearchAdvanced();
    else
        search.SearchStandard();
    FreeDriveList(observer.list);
    return 0;
}

} // namespace

const ProbeCommand kProbeFindVolumes{"find-volumes", "IMAGE [--advanced] [--sector-size=N]  volumes found by the lost-volume search (start sectors fs name)", RunFindVolumes};
