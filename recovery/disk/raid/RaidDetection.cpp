#include "recovery/disk/raid/RaidDetection.h"

#include <QCoreApplication>

namespace {
QString Tr(const char* text) { return QCoreApplication::translate("RaidDetection", text); }

RaidDetection ListAfterApply(uint64_t sectors, const QString& why)
{
    RaidDetection d;
    if (sectors == 0) {
        d.why = why.isEmpty() ? Tr("No RAID Partitions found based on given parameters.") : why;
        return d;
    }
    d.raidFound = true;
    d.partitions = ListRaidPartitions();
    return d;
}
} // namespace

RaidDetection DetectRaidAutomatically(const RaidSearchChoices& c, const RaidCandidate& given,
                                      const std::atomic<bool>* stop)
{
    if (stop && stop->load()) {
        RaidDetection d;
        d.why = Tr("Stopped.");
        return d;
    }
    QString why;
    const uint64_t sectors = ApplyRaidParameters(c, given, &why);
    return ListAfterApply(sectors, why);
}

RaidDetection EvaluateRaidResult(const RaidSearchChoices& c, const RaidSearchResult& r)
{
    QString why;
    const uint64_t sectors = ApplyRaidResult(c, r, &why);
    return ListAfterApply(sectors, why);
}

DriveNode* ListRaidVolumes(const std::vector<RaidPartitionEntry>& partitions, bool diskOnly)
{
    // The drive-list nodes of the virtual RAID are made by the RAID drive
    // list; until then nothing is listed.
    (void)partitions;
    (void)diskOnly;
    return nullptr;
}
