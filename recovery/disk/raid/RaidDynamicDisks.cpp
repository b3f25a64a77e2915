/*
 * Builds a virtual disk from the dynamic-disk database found on the RAID members and keeps the
 * installed volumes with the current selection. Members are opened first, then BuildRaidDynamicSet
 * reads one database copy, matches its disk records to members and joins the usable volumes into
 * one linear disk. InstallRaidDynamicSet makes that set the active RAID; a non-null dynamicDisk in
 * RaidSet() is what marks the mode. The volume list and selection live in one static state without
 * a lock, so installing, clearing and selecting must not overlap.
 */
#include "recovery/disk/raid/RaidDynamicDisks.h"

#include "recovery/disk/SectorReader.h"
#include "recovery/disk/raid/RaidArray.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>

namespace {

QString DynamicTr(const char* text)
{
    return QCoreApplication::translate("RaidDetection", text);
}

// The number of a disk record's name ("Disk12" gives 12); -1 when none.
int64_t NameNumber(const QString& name)
{
    // Only digits at the end of the name count, nine at most, so the value fits easily. A name
    // such as Disk2a has no number.
    static const QRegularExpression digits(QStringLiteral("(\\d{1,9})$"));
    const QRegularExpressionMatch m = digits.match(name);
    return m.hasMatch() ? m.captured(1).toLongLong() : -1;
}

// These numbers are one above the orders MakeLayoutRows takes: left-asymmetric is 2 here and 1
// there.
ParityLayout LayoutOfParityOrder(uint32_t parityOrder)
{
    switch (parityOrder) {
    case 2: return ParityLayout::LeftAsymmetric;
    case 3: return ParityLayout::RightSymmetric;
    case 4: return ParityLayout::RightAsymmetric;
    default: return ParityLayout::LeftSymmetric; // 1, Left Synchronous, and Windows's own
    }
}

// The selected index and its start sector are changed together, so volumeStart belongs to
// volumes[current] whenever the list is not empty.
struct DynamicState {
    std::vector<RaidDynamicVolume> volumes;
    uint32_t current = 0;
    uint64_t volumeStart = 0;
};
DynamicState& RaidDynamicDisksState()
{
    static DynamicState state;
    return state;
}

} // namespace

// Gives one entry per member in the same order, even for a missing or unreadable one, because
// AssignLdmMembers works with positions in this list.
std::vector<RaidDynamicMember> OpenRaidDynamicMembers(const std::vector<RaidMember>& members)
{
    std::vector<RaidDynamicMember> out;
    for (const RaidMember& m : members) {
        RaidDynamicMember d;
        d.drive = m.drive;
        d.startSector = m.startSector;
        if (!IsMissingRaidDrive(m.drive) && m.drive <= uint32_t(INT32_MAX)) {
            std::shared_ptr<ByteSource> disk = SharedDiskSource(int(m.drive));
            // A start sector at or past the end of the disk leaves the member without a source.
            // The limit before it keeps the byte offset from wrapping.
            if (disk && m.startSector <= (UINT64_MAX >> 10) && m.startSector * 512u < disk->Size()) {
                d.source = m.startSector ? std::make_shared<ByteWindow>(disk, m.startSector * 512u, 0) : disk;
                QString why;
                // A member without a header is an ordinary case, so the reason is dropped and only
                // hasHeader records the outcome.
                d.hasHeader = FindLdmPrivateHeader(*d.source, &d.header, &why);
            }
        }
        out.push_back(std::move(d));
    }
    return out;
}

bool AnyLdmPrivateHeader(const std::vector<RaidDynamicMember>& members)
{
    return std::any_of(members.begin(), members.end(), [](const RaidDynamicMember& m) { return m.hasHeader; });
}

// The result points into db.disks and is valid only while that list stays unchanged. The stable
// sort keeps database order for equal numbers and for names without one.
std::vector<const LdmObject*> SortLdmDisksByName(const LdmDatabase& db)
{
    std::vector<const LdmObject*> out;
    for (const LdmObject& d : db.disks)
        out.push_back(&d);
    std::stable_sort(out.begin(), out.end(), [](const LdmObject* a, const LdmObject* b) {
        const int64_t x = NameNumber(a->name), y = NameNumber(b->name);
        if ((x < 0) != (y < 0))
            return y < 0; // numbered names first
        return x < y;
    });
    return out;
}

// Works in two passes, so that ids are settled before places are handed out. With Disk1 to Disk3
// and three members of which only the second has a header, naming Disk1, the result is 1, 0, 2.
std::vector<int> AssignLdmMembers(const std::vector<const LdmObject*>& disks,
                                  const std::vector<RaidDynamicMember>& members)
{
    std::vector<int> out(disks.size(), -1);
    std::vector<bool> taken(members.size(), false);
    // A member that says which disk it is.
    for (size_t i = 0; i < disks.size(); ++i) {
        for (size_t m = 0; m < members.size(); ++m) {
            if (taken[m] || !members[m].hasHeader)
                continue;
            if (members[m].header.diskGuid.compare(disks[i]->diskGuid, Qt::CaseInsensitive) == 0) {
                out[i] = int(m);
                taken[m] = true;
                break;
            }
        }
    }
    // The others by their place in the member order. A member whose header
    // names a disk that is not in this database takes no disk record.
    size_t next = 0;
    for (size_t i = 0; i < disks.size(); ++i) {
        if (out[i] >= 0)
            continue;
        // A missing member has no header either and so takes a record here; that keeps the members
        // after it at their proper places.
        while (next < members.size() && (taken[next] || members[next].hasHeader))
            ++next;
        if (next >= members.size())
            break;
        out[i] = int(next);
        taken[next++] = true;
    }
    return out;
}

bool BuildRaidDynamicSet(const std::vector<RaidDynamicMember>& members, uint32_t parityOrder, RaidDynamicSet* out,
                         QString* why)
{
    *out = RaidDynamicSet();
    auto fail = [why](const QString& text) {
        if (why)
            *why = text;
        return false;
    };
    // This test also guarantees that withHeader is found further down, where it is used without a
    // null check.
    if (!AnyLdmPrivateHeader(members))
        return fail(DynamicTr("No member holds a dynamic-disk header."));
    // Every disk of a group holds the whole database; the first copy that
    // reads whole is taken.
    LdmDatabase db;
    bool read = false;
    QString reason;
    for (const RaidDynamicMember& m : members) {
        if (!m.hasHeader || !m.source)
            continue;
        // Each attempt fills a fresh object, so a copy that fails halfway leaves nothing behind in
        // db. The reason of the last failed attempt is the one reported.
        LdmDatabase candidate;
        if (ReadLdmDatabase(*m.source, m.header, &candidate, &reason)) {
            db = std::move(candidate);
            read = true;
            break;
        }
    }
    if (!read)
        return fail(reason.isEmpty() ? DynamicTr("The dynamic-disk database cannot be read.") : reason);
    if (db.volumes.empty() || db.components.empty() || db.partitions.empty() || db.disks.empty())
        return fail(DynamicTr("The dynamic-disk database is incomplete."));
    if (db.disks.size() < members.size())
        return fail(
            DynamicTr("The dynamic-disk database lists %1 disks for %2 members.").arg(db.disks.size()).arg(members.size()));

    const std::vector<const LdmObject*> sorted = SortLdmDisksByName(db);
    out->assignment = AssignLdmMembers(sorted, members);
    for (const LdmObject* d : sorted)
        out->sortedDiskNames.push_back(d->name);
    // Each disk record is read through the member that stands for it; a
    // member without a header of its own reads with the data start of the
    // disks that have one (Windows starts the data area of every disk of a
    // group at the same sector).
    const RaidDynamicMember* withHeader = nullptr;
    for (const RaidDynamicMember& m : members)
        if (m.hasHeader && !withHeader)
            withHeader = &m;
    std::vector<LdmDiskSource> disks;
    for (size_t i = 0; i < sorted.size(); ++i) {
        const int m = out->assignment[i];
        // A record without a readable member is left out of the sources, and the volumes are built
        // from the remaining disks.
        if (m < 0 || !members[size_t(m)].source)
            continue;
        LdmDiskSource d;
        d.source = members[size_t(m)].source;
        d.header = members[size_t(m)].hasHeader ? members[size_t(m)].header : withHeader->header;
        // A borrowed header carries the id of another disk, so the record's own id is put in its
        // place; volumes find their disks by it.
        d.header.diskGuid = sorted[i]->diskGuid;
        disks.push_back(std::move(d));
    }

    std::vector<RaidMemberSource> parts;
    uint64_t start = 0;
    for (LdmVolumeInfo& v : BuildLdmVolumes(db, disks, LayoutOfParityOrder(parityOrder))) {
        // A volume skipped here or by the kind test takes no room, because start advances only for
        // volumes that are kept.
        if (!v.source || v.sizeSectors == 0)
            continue;
        if (v.kind != QLatin1String("spanned") && v.kind != QLatin1String("striped")
            && v.kind != QLatin1String("raid5"))
            continue;
        // Each kept volume becomes one member of the linear array below, so their count is held to
        // that array's limit.
        if (out->volumes.size() >= kRaidMaxMembers)
            break;
        RaidDynamicVolume r;
        r.name = v.name;
        r.kind = v.kind;
        // Volumes lie back to back in the virtual disk: sizes of 1000 and 500 sectors give starts
        // 0 and 1000 and a total of 1500.
        r.startSector = start;
        r.sectors = v.sizeSectors;
        r.partitionNames = v.partitionNames;
        r.source = v.source;
        if (const auto* a = dynamic_cast<const RaidArraySource*>(v.source.get()))
            r.blockSectors = a->Geometry().level == RaidLevel::Linear ? 0 : a->Geometry().chunkBytes / 512;
        parts.push_back({v.source, 0, v.sizeSectors * 512});
        start += v.sizeSectors;
        out->volumes.push_back(std::move(r));
    }
    out->sectors = start;
    // With no usable volume the call still succeeds, but disk stays null and sectors 0.
    if (!parts.empty()) {
        RaidGeometry g;
        g.level = RaidLevel::Linear;
        g.memberCount = uint32_t(parts.size());
        QString problem;
        out->disk = RaidArraySource::Create(g, std::move(parts), DynamicTr("Dynamic volumes"), &problem);
        if (!out->disk)
            return fail(problem);
    }
    return true;
}

// Copying the set shares the sources, so the caller may drop its own set afterwards. The selection
// goes back to the first volume, which starts at sector 0. A set without a disk installs a size of
// 0 and leaves dynamic-disk mode off.
void InstallRaidDynamicSet(const RaidDynamicSet& set)
{
    RaidSetState& s = RaidSet();
    s.dynamicDisk = set.disk;
    s.nRaidTotalSectors = set.disk ? set.sectors : 0;
    DynamicState& d = RaidDynamicDisksState();
    d.volumes = set.volumes;
    d.current = 0;
    d.volumeStart = 0;
    InstallRaidSectorRoutes();
}

// Dropping the disk sends ReadRaidSet back to the parameter block and its rows. References from
// RaidDynamicVolumes() lose their contents here, and nRaidTotalSectors is not touched.
void ClearRaidDynamicSet()
{
    RaidSet().dynamicDisk.reset();
    RaidDynamicDisksState() = DynamicState();
}

bool RaidDynamicDiskMode()
{
    return RaidSet().dynamicDisk != nullptr;
}

const std::vector<RaidDynamicVolume>& RaidDynamicVolumes()
{
    return RaidDynamicDisksState().volumes;
}

bool SelectRaidDynamicVolume(uint32_t index)
{
    DynamicState& d = RaidDynamicDisksState();
    if (!RaidDynamicDiskMode() || index >= d.volumes.size())
        return false;
    d.current = index;
    d.volumeStart = d.volumes[index].startSector;
    return true;
}

uint32_t RaidCurrentDynamicVolume()
{
    return RaidDynamicDisksState().current;
}
uint64_t RaidDynamicVolumeStart()
{
    return RaidDynamicDisksState().volumeStart;
}
