#include "recovery/disk/raid/NasVolumes.h"

#include "platform/Endian.h"
#include "recovery/disk/AssembledSources.h"
#include "recovery/disk/DiskCensus.h"
#include "recovery/disk/DriveListBuilder.h"
#include "recovery/disk/SectorReader.h"
#include "recovery/disk/raid/LdmDatabase.h"
#include "recovery/disk/raid/LvmMetadata.h"
#include "recovery/disk/raid/MdAssembly.h"
#include "recovery/disk/raid/NasMembers.h"
#include "recovery/disk/raid/RaidExtent.h"

#include <QCoreApplication>
#include <QDebug>
#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <set>

using platform::LoadLE32;
using platform::LoadLE64;

namespace {

std::mutex g_refusalMutex;
QStringList g_refusals;
BtrfsSubvolumeLister g_subvolumeLister = nullptr;

// Arrays made of arrays (RAID 1+0 built from two md mirrors, and the like)
// are assembled level by level, at most this deep.
constexpr int kMaxNestedArrays = 4;

void RefuseDrive(const QString& line)
{
    qWarning().noquote() << "drive list:" << line;
    std::lock_guard<std::mutex> lock(g_refusalMutex);
    g_refusals << line;
}

QString ListTr(const char* text) { return QCoreApplication::translate("CCreateDiskDriveList", text); }

QString NasLabel(uint8_t nasType)
{
    switch (nasType) {
    case 1: return ListTr("Synology Disk");
    case 2: return ListTr("QNAP Disk");
    case 3: return ListTr("Asustor Disk");
    default: return ListTr("Linux Disk");
    }
}

// One area of a disk that may hold a set's member or a physical volume.
// An area of a disk knows where it lies there; an array (a member of an
// array above it) does not.
struct Area {
    std::shared_ptr<ByteSource> source;
    int disk = -1;
    uint8_t nasType = 0;
    bool wholeDisk = false;
    bool onDisk = false;
    uint64_t startByte = 0;
    uint64_t bytes = 0;
};

// Notes the disk areas among the sources a listed set is made of.
void NoteMemberAreas(const std::vector<Area>& areas, const std::set<const ByteSource*>& used,
                     std::vector<SetMemberArea>* out)
{
    if (!out) return;
    for (const Area& a : areas)
        if (a.onDisk && used.count(a.source.get())) out->push_back({a.disk, a.startByte, a.bytes});
}

constexpr int kMaxLogicalPartitions = 128;
constexpr uint32_t kMaxGptEntries = 256;

// The partitions of a disk (MBR with its extended chain, or GPT), as
// windows of its source.
void ListPartitions(const std::shared_ptr<ByteSource>& disk, uint32_t sectorBytes, std::vector<std::pair<uint64_t, uint64_t>>* out)
{
    std::vector<uint8_t> s(sectorBytes);
    if (!disk->ReadExact(0, s.data(), s.size()) || s[510] != 0x55 || s[511] != 0xAA) return;
    const uint64_t size = disk->Size();
    auto add = [&](uint64_t first, uint64_t count) {
        if (count == 0 || first > size / sectorBytes || count > size / sectorBytes - first) return;
        out->emplace_back(first * sectorBytes, count * sectorBytes);
    };
    bool gpt = false;
    uint64_t extended = 0;
    for (int i = 0; i < 4; ++i) {
        const uint8_t* e = s.data() + 446 + 16 * i;
        const uint8_t type = e[4];
        if (type == 0xEE) gpt = true;
        else if (type == 0x05 || type == 0x0F || type == 0x85) extended = LoadLE32(e + 8);
        else if (type) add(LoadLE32(e + 8), LoadLE32(e + 12));
    }
    if (gpt) {
        std::vector<uint8_t> h(sectorBytes);
        if (!disk->ReadExact(sectorBytes, h.data(), h.size()) || std::memcmp(h.data(), "EFI PART", 8) != 0) return;
        const uint64_t entryLba = LoadLE64(h.data() + 0x48);
        const uint32_t count = std::min(LoadLE32(h.data() + 0x50), kMaxGptEntries);
        const uint32_t esize = LoadLE32(h.data() + 0x54);
        if (esize < 128 || esize > 1024 || entryLba > size / sectorBytes) return;
        std::vector<uint8_t> table(size_t(count) * esize);
        if (!disk->ReadExact(entryLba * sectorBytes, table.data(), table.size())) return;
        for (uint32_t i = 0; i < count; ++i) {
            const uint8_t* e = table.data() + size_t(i) * esize;
            const uint64_t first = LoadLE64(e + 32), last = LoadLE64(e + 40);
            static const uint8_t zero[16] = {};
            if (std::memcmp(e, zero, 16) == 0 || last < first) continue;
            add(first, last - first + 1);
        }
        return;
    }
    // Logical partitions: each EBR names one and links the next; a link
    // that points back or too many of them end the chain.
    std::set<uint64_t> seen;
    uint64_t ebr = extended;
    for (int n = 0; ebr && n < kMaxLogicalPartitions && seen.insert(ebr).second; ++n) {
        if (!disk->ReadExact(ebr * sectorBytes, s.data(), s.size()) || s[510] != 0x55 || s[511] != 0xAA) break;
        const uint8_t* e = s.data() + 446;
        if (e[4]) add(ebr + LoadLE32(e + 8), LoadLE32(e + 12));
        const uint8_t* link = e + 16;
        ebr = (link[4] == 0x05 || link[4] == 0x0F || link[4] == 0x85) && LoadLE32(link + 8) ? extended + LoadLE32(link + 8) : 0;
    }
}

struct FileSystemGuess {
    QString name;
    VolumeFamily family = VolumeFamily::None;
    uint8_t subCode = 0;
    DriveNodeKind kind = DriveNodeKind::Volume;
    QString label;
};

FileSystemGuess GuessFileSystem(ByteSource& s)
{
    FileSystemGuess g;
    uint8_t b[512];
    if (s.ReadExact(0, b, sizeof b)) {
        if (std::memcmp(b + 3, "NTFS    ", 8) == 0) return {QStringLiteral("NTFS"), VolumeFamily::Ntfs, 7, DriveNodeKind::Volume, {}};
        if (std::memcmp(b + 3, "EXFAT   ", 8) == 0) return {QStringLiteral("exFAT"), VolumeFamily::ExFat, 3, DriveNodeKind::Volume, {}};
        if (b[510] == 0x55 && b[511] == 0xAA) {
            if (std::memcmp(b + 82, "FAT32", 5) == 0) return {QStringLiteral("FAT32"), VolumeFamily::Fat, 2, DriveNodeKind::Volume, {}};
            if (std::memcmp(b + 54, "FAT1", 4) == 0)
                return {b[58] == '2' ? QStringLiteral("FAT12") : QStringLiteral("FAT16"), VolumeFamily::Fat, uint8_t(b[58] == '2' ? 0 : 1),
                        DriveNodeKind::Volume, {}};
        }
    }
    uint8_t sb[1024];
    if (s.ReadExact(1024, sb, sizeof sb) && platform::LoadLE16(sb + 56) == 0xEF53) {
        g = {QStringLiteral("EXTx"), VolumeFamily::Ext, 131, DriveNodeKind::LinuxVolume, {}};
        if (sb[136] == '/') g.label = QString::fromLatin1(reinterpret_cast<const char*>(sb + 136), int(qstrnlen(reinterpret_cast<const char*>(sb + 136), 16)));
        else if (sb[120]) g.label = QString::fromLatin1(reinterpret_cast<const char*>(sb + 120), int(qstrnlen(reinterpret_cast<const char*>(sb + 120), 16)));
        return g;
    }
    uint8_t bt[512];
    if (s.ReadExact(65536, bt, sizeof bt) && std::memcmp(bt + 64, "_BHRfS_M", 8) == 0)
        return {QStringLiteral("BTRFS"), VolumeFamily::Btrfs, 0, DriveNodeKind::LinuxVolume, {}};
    g.name = QStringLiteral("RAW");
    return g;
}

void NasVolumesAppendNode(DriveList& list, const std::shared_ptr<ByteSource>& source, const QString& name, const QString& label,
                uint8_t nasKind, int firstDisk)
{
    const uint32_t id = RegisterAssembledSource(source);
    if (!id) return;
    const FileSystemGuess fs = GuessFileSystem(*source);
    VolumeRecord* v = NewVolumeRecord();
    v->assembledSourceId = id;
    v->nasKind = nasKind;
    v->sectorSizeFactor = 1;
    v->firstSector = 0;
    v->sectorCount = source->Size() / 512;
    v->lastSector = v->sectorCount;
    v->sizeBytes = v->sectorCount * 512;
    v->driveNumber = firstDisk >= 0 && firstDisk <= kMaxDiskNumber ? uint8_t(128 + firstDisk) : 0;
    v->family = uint8_t(fs.family);
    v->fileSystemSubCode = fs.subCode;
    SetText16(v->fileSystemName, sizeof v->fileSystemName, fs.name);
    SetText16(v->name, sizeof v->name, (fs.label.isEmpty() ? name : fs.label).left(31));
    SetText16(v->label, sizeof v->label, label);
    SetText16(v->driveTypeText, sizeof v->driveTypeText, QStringLiteral("FIXED"));
    SetText16(v->sizeText, sizeof v->sizeText, SizeText(v->sizeBytes).left(31));
    AppendDriveNode(list, NewDriveNode(fs.kind, list.nextNodeNumber++, v));
    if (fs.family != VolumeFamily::Btrfs || !g_subvolumeLister) return;
    // Each subvolume of a Btrfs volume is a node of its own, read from the
    // same set; the scanner lists the tree whose root the record names.
    for (const NasSubvolume& sv : g_subvolumeLister(*source)) {
        VolumeRecord* s = NewVolumeRecord();
        std::memcpy(s, v, sizeof *s);
        s->btrfsStart = 0;
        s->btrfsVolumeKey = sv.rootNode;
        SetText16(s->name, sizeof s->name, sv.name.left(31));
        AppendDriveNode(list, NewDriveNode(DriveNodeKind::BtrfsNasVolume, list.nextNodeNumber++, s));
    }
}

QString LevelName(const RaidGeometry& g)
{
    return g.level == RaidLevel::Linear ? QStringLiteral("linear") : QStringLiteral("RAID %1").arg(int(g.level));
}

// The partitions of an array that holds a partition table. A FAT or NTFS
// boot sector also ends in 55 AA, and its boot code is no table: an array
// that starts with a file system has no partitions.
std::vector<std::pair<uint64_t, uint64_t>> ArrayPartitions(const std::shared_ptr<ByteSource>& array)
{
    std::vector<std::pair<uint64_t, uint64_t>> parts;
    if (GuessFileSystem(*array).family == VolumeFamily::None) ListPartitions(array, 512, &parts);
    return parts;
}

} // namespace

QStringList LastAssemblyRefusals()
{
    std::lock_guard<std::mutex> lock(g_refusalMutex);
    return g_refusals;
}

void AddAssembledVolumes(DriveList& list, std::vector<SetMemberArea>* memberAreas)
{
    {
        std::lock_guard<std::mutex> lock(g_refusalMutex);
        g_refusals = NasMemberRefusals();
    }
    std::vector<Area> areas;
    std::vector<Area> disks;
    for (const PhysicalDiskEntry& e : physicalDiskList) {
        if (!e.readable) continue;
        auto disk = SharedDiskSource(e.driveIndex);
        if (!disk) continue;
        disks.push_back({disk, e.driveIndex, e.nasType, true, true, 0, disk->Size()});
        areas.push_back(disks.back());
        std::vector<std::pair<uint64_t, uint64_t>> parts;
        ListPartitions(disk, e.bytesPerSector >= 512 ? e.bytesPerSector : 512, &parts);
        for (const auto& p : parts)
            areas.push_back({std::make_shared<ByteWindow>(disk, p.first, p.second), e.driveIndex, e.nasType, false,
                             true, p.first, p.second});
    }

    // 1. md arrays, level by level: the arrays of one level and their
    // partitions are the candidates of the next (an array of arrays).
    std::set<const ByteSource*> members; // areas and arrays that belong to a set
    std::vector<Area> volumes;           // where physical volumes may lie
    std::vector<Area> level = areas;
    int number = 0;
    struct Listed {
        MdArray array;
        QString name;
        int firstDisk = -1;
    };
    std::vector<Listed> listed;
    for (int depth = 0; depth < kMaxNestedArrays && !level.empty(); ++depth) {
        std::vector<MdCandidate> candidates;
        for (const Area& a : level) candidates.push_back({a.source, a.disk, 0, a.nasType, a.wholeDisk});
        const std::vector<MdArray> arrays = AssembleMdArrays(candidates);
        for (const Area& a : level) {
            MdMemberInfo info;
            if (FindMdSuperblock(*a.source, &info, nullptr)) members.insert(a.source.get());
        }
        std::vector<Area> next;
        for (const MdArray& a : arrays) {
            ++number;
            const QString name = a.name.isEmpty() ? QStringLiteral("md%1").arg(number - 1) : a.name.section(QLatin1Char(':'), -1);
            if (!a.source) {
                RefuseDrive(QStringLiteral("md set %1: %2").arg(name, a.error));
                continue;
            }
            NoteMemberAreas(areas, std::set<const ByteSource*>(a.memberAreas.begin(), a.memberAreas.end()), memberAreas);
            int first = -1;
            for (int d : a.memberDisks)
                if (d >= 0) {
                    first = d;
                    break;
                }
            next.push_back({a.source, first, a.nasType, false});
            for (const auto& p : ArrayPartitions(a.source)) next.push_back({std::make_shared<ByteWindow>(a.source, p.first, p.second), first, a.nasType, false});
            listed.push_back({a, name, first});
        }
        level = next;
    }
    for (const Listed& l : listed) {
        const MdArray& a = l.array;
        if (members.count(a.source.get())) continue; // a member of an array above it
        // An array that holds a partition table lists its partitions.
        const std::vector<std::pair<uint64_t, uint64_t>> parts = ArrayPartitions(a.source);
        if (!parts.empty()) {
            int index = 0;
            for (const auto& p : parts) {
                ++index;
                auto window = std::make_shared<ByteWindow>(a.source, p.first, p.second);
                MdMemberInfo info;
                if (FindMdSuperblock(*window, &info, nullptr)) continue; // taken by the next level
                volumes.push_back({window, l.firstDisk, a.nasType, false});
                LvmLabel label;
                if (ReadLvmLabel(*window, &label, nullptr)) continue;
                NasVolumesAppendNode(list, window, QStringLiteral("%1p%2").arg(l.name).arg(index), NasLabel(a.nasType),
                           a.nasType ? a.nasType : 4, l.firstDisk);
            }
            continue;
        }
        volumes.push_back({a.source, l.firstDisk, a.nasType, false});
        LvmLabel label;
        if (ReadLvmLabel(*a.source, &label, nullptr)) continue; // its logical volumes are listed instead
        NasVolumesAppendNode(list, a.source, QStringLiteral("%1 (%2)").arg(l.name, LevelName(a.geometry)), NasLabel(a.nasType),
                   a.nasType ? a.nasType : 4, l.firstDisk);
    }
    for (const Area& a : areas)
        if (!members.count(a.source.get())) volumes.push_back(a);

    // 2. LVM2 volume groups over the arrays and the plain areas.
    struct Group {
        LvmVolumeGroup vg;
        int64_t seqno = -1;
        std::map<QByteArray, std::shared_ptr<ByteSource>> pvs;
        int firstDisk = -1;
        uint8_t nasType = 0;
    };
    std::map<QString, Group> groups;
    std::vector<QString> groupOrder;
    for (const Area& a : volumes) {
        LvmLabel label;
        QByteArray text;
        QString why;
        if (!ReadLvmLabel(*a.source, &label, &why)) continue;
        LvmSection root;
        LvmVolumeGroup vg;
        if (!ReadLvmMetadataText(*a.source, label, &text, &why) || !ParseLvmText(text, &root, &why)
            || !ReadLvmVolumeGroup(root, &vg, &why)) {
            RefuseDrive(QStringLiteral("LVM2 physical volume on disk %1: %2").arg(a.disk).arg(why));
            continue;
        }
        int64_t seqno = 0;
        for (const LvmSection& s : root.sections)
            if (s.name == vg.name) s.Number(QStringLiteral("seqno"), &seqno);
        const QString key = vg.uuid.isEmpty() ? vg.name : vg.uuid;
        if (!groups.count(key)) groupOrder.push_back(key);
        Group& g = groups[key];
        if (seqno > g.seqno) {
            g.vg = vg;
            g.seqno = seqno;
        }
        g.pvs[label.pvUuid] = a.source;
        if (g.firstDisk < 0) {
            g.firstDisk = a.disk;
            g.nasType = a.nasType;
        }
    }
    for (const QString& key : groupOrder) {
        const Group& g = groups[key];
        bool listedOne = false;
        for (const LvmLogicalVolume& lv : g.vg.lvs) {
            // The parts of a thin pool and the pool itself hold no file system.
            if (!lv.visible || (lv.segments.size() == 1 && lv.segments[0].type == QLatin1String("thin-pool"))) continue;
            QString why;
            std::shared_ptr<ByteSource> s = OpenLvmLogicalVolume(g.vg, lv, g.pvs, &why);
            if (!s) {
                RefuseDrive(QStringLiteral("logical volume %1/%2: %3").arg(g.vg.name, lv.name, why));
                continue;
            }
            NasVolumesAppendNode(list, s, lv.name, NasLabel(g.nasType), g.nasType ? g.nasType : 4, g.firstDisk);
            listedOne = true;
        }
        if (listedOne) {
            std::set<const ByteSource*> used;
            for (const auto& pv : g.pvs) used.insert(pv.second.get());
            NoteMemberAreas(volumes, used, memberAreas);
        }
    }

    // 3. Dynamic disks, by disk group.
    std::map<QString, std::vector<LdmDiskSource>> ldmGroups;
    std::map<QString, int> ldmFirstDisk;
    std::map<QString, int> diskOfGuid;
    std::vector<QString> ldmOrder;
    for (const Area& d : disks) {
        LdmDiskSource s;
        s.source = d.source;
        if (!FindLdmPrivateHeader(*d.source, &s.header, nullptr)) continue;
        if (!ldmGroups.count(s.header.groupGuid)) {
            ldmOrder.push_back(s.header.groupGuid);
            ldmFirstDisk[s.header.groupGuid] = d.disk;
        }
        diskOfGuid[s.header.diskGuid.toLower()] = d.disk;
        ldmGroups[s.header.groupGuid].push_back(s);
    }
    for (const QString& guid : ldmOrder) {
        const std::vector<LdmDiskSource>& members = ldmGroups[guid];
        LdmDatabase db;
        QString why;
        bool read = false;
        for (const LdmDiskSource& m : members)
            if ((read = ReadLdmDatabase(*m.source, m.header, &db, &why))) break;
        if (!read) {
            RefuseDrive(QStringLiteral("dynamic disk group %1: %2").arg(guid, why));
            continue;
        }
        bool listedOne = false;
        for (const LdmVolumeInfo& v : BuildLdmVolumes(db, members)) {
            if (!v.source) {
                RefuseDrive(QStringLiteral("dynamic volume %1: %2").arg(v.name, v.error));
                continue;
            }
            int first = ldmFirstDisk[guid];
            if (!v.diskGuids.empty() && diskOfGuid.count(v.diskGuids.front().toLower()))
                first = diskOfGuid[v.diskGuids.front().toLower()];
            NasVolumesAppendNode(list, v.source, v.name, ListTr("Dynamic Volume"), 5, first);
            listedOne = true;
        }
        // The data area of each member disk (the partition of type 0x42 on
        // an MBR disk) holds the group's volumes only.
        if (listedOne && memberAreas)
            for (const LdmDiskSource& m : members)
                if (m.header.dataStart <= UINT64_MAX / 512 && m.header.dataSize <= UINT64_MAX / 512)
                    memberAreas->push_back({diskOfGuid[m.header.diskGuid.toLower()], m.header.dataStart * 512,
                                            m.header.dataSize * 512});
    }
}

void SetBtrfsSubvolumeLister(BtrfsSubvolumeLister lister) { g_subvolumeLister = lister; }

void RegisterNasDriveList()
{
    InstallRaidSectorRoutes();
    DriveListHooks& hooks = DriveListBuildHooks();
    hooks.freeNasLists = [] {
        ClearAssembledSources();
        FreeNasExtentLists();
        ClearNasMemberState();
    };
    hooks.readNasMembers = &ReadNasMembersOfDisk;
    hooks.buildNasLayout = &BuildNasLayouts;
    hooks.addNasVolumes = [](DriveList& list, uint8_t, std::vector<SetMemberArea>* memberAreas) {
        AddAssembledVolumes(list, memberAreas);
    };
}
