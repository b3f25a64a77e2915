/*
 * Turns candidate areas into arrays that can be read, or into entries that carry the reason they
 * can't be. AssembleMdArrays reads a superblock from each candidate, groups the hits by uuid, and
 * lets the member with the highest event count supply name, version and geometry through
 * MdGeometry. It then fills one slot per role, evens out the member sizes and hands the slots to
 * RaidArraySource::Create. A refused set still appears in the result, with error set and source
 * left null.
 */
#include "recovery/disk/raid/MdAssembly.h"

#include <algorithm>
#include <map>

// Works on a local geometry, so *out stays untouched on failure. memberDataBytes is left for
// AssembleMdArrays, which knows the sizes of the members it found.
bool MdGeometry(const MdMemberInfo& m, RaidGeometry* out, QString* why)
{
    RaidGeometry g;
    g.memberCount = m.raidDisks;
    g.chunkBytes = m.chunkBytes;
    switch (m.level) {
    case -1: g.level = RaidLevel::Linear; break;
    case 0: g.level = RaidLevel::Raid0; break;
    case 1: g.level = RaidLevel::Raid1; break;
    case 4: g.level = RaidLevel::Raid4; break;
    case 5: g.level = RaidLevel::Raid5; break;
    case 6: g.level = RaidLevel::Raid6; break;
    case 10:
        g.level = RaidLevel::Raid10;
        g.raid10Layout = m.layout;
        break;
    default:
        if (why) *why = QStringLiteral("md level %1 is not read").arg(m.level);
        return false;
    }
    // Only levels 5 and 6 take their parity rotation from the superblock. The cast relies on
    // ParityLayout's values matching md's layout numbers, so the bound has to come first.
    if (g.level == RaidLevel::Raid5 || g.level == RaidLevel::Raid6) {
        if (m.layout > uint32_t(ParityLayout::ParityLast)) {
            if (why) *why = QStringLiteral("md layout %1 is not read").arg(m.layout);
            return false;
        }
        g.layout = ParityLayout(m.layout);
    }
    *out = g;
    return true;
}

std::vector<MdArray> AssembleMdArrays(const std::vector<MdCandidate>& candidates)
{
    struct Found {
        const MdCandidate* where;
        MdMemberInfo info;
    };
    // The map sorts by uuid, so this list keeps the arrays in the order in which their first
    // member was seen.
    std::vector<QByteArray> order;
    std::map<QByteArray, std::vector<Found>> byUuid;
    for (const MdCandidate& c : candidates) {
        if (!c.source) continue;
        Found f{&c, {}};
        if (!FindMdSuperblock(*c.source, &f.info, nullptr)) continue;
        // Has to run before the push below, because operator[] creates the key and count would
        // then never be 0.
        if (!byUuid.count(f.info.arrayUuid)) order.push_back(f.info.arrayUuid);
        byUuid[f.info.arrayUuid].push_back(f);
    }
    std::vector<MdArray> out;
    for (const QByteArray& uuid : order) {
        std::vector<Found>& members = byUuid[uuid];
        // The newest superblock describes the set.
        const Found* newest = &members.front();
        for (const Found& f : members)
            if (f.info.events > newest->info.events) newest = &f;
        MdArray a;
        a.uuid = uuid;
        a.name = newest->info.arrayName;
        a.version = newest->info.version;
        a.nasType = newest->where->nasType;
        QString why;
        if (!MdGeometry(newest->info, &a.geometry, &why)) {
            a.error = why;
            out.push_back(a);
            continue;
        }
        const uint32_t n = a.geometry.memberCount;
        if (n == 0 || n > kRaidMaxMembers) {
            a.error = QStringLiteral("md set of %1 members").arg(n);
            out.push_back(a);
            continue;
        }
        std::vector<const Found*> slot(n, nullptr);
        // Slots point into members, which no longer grows here. With a newest event count of 120,
        // a member at 119 still gets its slot and one at 118 does not.
        for (const Found& f : members) {
            if (f.info.role < 0 || uint32_t(f.info.role) >= n) continue; // spare or faulty
            // A member whose superblock is older than the set's missed
            // writes: it counts as missing.
            if (f.info.events + 1 < newest->info.events) continue;
            const Found*& s = slot[size_t(f.info.role)];
            // A member seen both through its partition and through the whole
            // disk (a 1.0 or 0.90 superblock at the end of the last
            // partition is also at the end of the disk): the partition
            // places the data right.
            if (!s || f.info.events > s->info.events
                || (f.info.events == s->info.events && s->where->wholeDisk && !f.where->wholeDisk))
                s = &f;
        }
        std::vector<RaidMemberSource> sources(n);
        uint64_t smallest = UINT64_MAX;
        a.memberDisks.assign(n, -1);
        a.memberAreas.assign(n, nullptr);
        for (uint32_t i = 0; i < n; ++i) {
            if (!slot[i]) continue;
            // A plain pointer that owns nothing: it stays valid only while something holds the
            // candidate's source.
            a.memberAreas[i] = slot[i]->where->source.get();
            sources[i].source = slot[i]->where->source;
            sources[i].dataOffset = slot[i]->info.dataOffset;
            sources[i].dataBytes = slot[i]->info.dataBytes;
            smallest = std::min(smallest, slot[i]->info.dataBytes);
            a.memberDisks[i] = slot[i]->where->diskNumber;
        }
        a.geometry.memberDataBytes = smallest == UINT64_MAX ? 0 : smallest;
        // Striped and mirrored levels can use only what every member has: members of 1000 and 900
        // bytes both count as 900. Linear members are joined end to end, so each keeps its own
        // size.
        if (a.geometry.level != RaidLevel::Linear)
            for (RaidMemberSource& s : sources) s.dataBytes = a.geometry.memberDataBytes;
        auto s = RaidArraySource::Create(a.geometry, std::move(sources),
                                         a.name.isEmpty() ? QStringLiteral("md") : a.name, &why);
        if (s) a.source = std::move(s);
        else a.error = why;
        out.push_back(a);
    }
    return out;
}
