/*
 * Opens the volumes of a Windows dynamic disk in three stages. A private header is found on each
 * disk and says where the database lies; the database area is read whole and its records are
 * sorted into volumes, components, partitions and disks; then each volume is assembled from its
 * components over the member disks. The link between the stages is the disk GUID: the database's
 * disk records and the private headers carry the same text, compared in lower case. The parsers
 * fill a local object and assign it to the output last, so a refused input leaves the output as it
 * was.
 */
#include "recovery/disk/raid/LdmDatabase.h"

#include "platform/Endian.h"
#include "recovery/disk/raid/RaidArray.h"

#include <algorithm>
#include <cstring>
#include <map>

using platform::LoadBE16;
using platform::LoadBE32;
using platform::LoadBE64;
using platform::LoadLE32;
using platform::LoadLE64;

namespace {

// Stops at the first zero byte or after max bytes, so a field filled to its full width needs no
// terminator.
QString FixedText(const uint8_t* p, int max)
{
    return QString::fromLatin1(reinterpret_cast<const char*>(p), int(qstrnlen(reinterpret_cast<const char*>(p), size_t(max))));
}

// A field of a record: a length byte and that many bytes, inside the record.
struct Reader {
    const uint8_t* data;
    size_t size;
    // Moves *pos past the field only on success. With size 100 and *pos 97, a length byte of 2
    // ends exactly at 100 and is accepted, while 3 would end at 101 and is refused. A length of
    // zero is valid and gives an empty field.
    bool Field(size_t* pos, const uint8_t** value, size_t* len) const
    {
        if (*pos >= size) return false;
        const size_t n = data[*pos];
        if (*pos + 1 + n > size) return false;
        *value = data + *pos + 1;
        *len = n;
        *pos += 1 + n;
        return true;
    }
    // A number field (most significant byte first, at most 8 bytes).
    bool Number(size_t* pos, uint64_t* out) const
    {
        const uint8_t* v = nullptr;
        size_t n = 0;
        // An over-long number fails after Field has already moved *pos, so a caller has to give up
        // the record instead of trying another reading.
        if (!Field(pos, &v, &n) || n > 8) return false;
        uint64_t x = 0;
        // The bytes 02 01 00 are a length of 2 and the value 0x0100, that is 256. An empty field
        // gives 0.
        for (size_t i = 0; i < n; ++i) x = (x << 8) | v[i];
        *out = x;
        return true;
    }
    bool Text(size_t* pos, QString* out) const
    {
        const uint8_t* v = nullptr;
        size_t n = 0;
        if (!Field(pos, &v, &n)) return false;
        *out = QString::fromLatin1(reinterpret_cast<const char*>(v), int(n));
        return true;
    }
    bool Skip(size_t* pos) const
    {
        const uint8_t* v = nullptr;
        size_t n = 0;
        return Field(pos, &v, &n);
    }
};

// Prints the bytes in stored order without swapping the leading groups. The result is a key
// matched against the text id of a private header, so its form must stay the same.
QString GuidText(const uint8_t* g)
{
    return QString::asprintf("%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", g[0], g[1], g[2], g[3],
                             g[4], g[5], g[6], g[7], g[8], g[9], g[10], g[11], g[12], g[13], g[14], g[15]);
}

// Compared byte for byte with the start of a GPT entry, so it is kept in on-disk order.
const uint8_t kLdmMetadataGuid[16] = {0xAA, 0xC8, 0x08, 0x58, 0x8F, 0x7E, 0xE0, 0x42,
                                      0x85, 0xD2, 0xE1, 0xE9, 0x04, 0x34, 0xCF, 0xB3};

} // namespace

// The sector must hold 512 bytes. headerSector stays 0 here, because only the caller knows where
// the sector came from; FindLdmPrivateHeader sets it afterwards.
bool ParseLdmPrivateHeader(const uint8_t* s, LdmPrivateHeader* out, QString* why)
{
    if (std::memcmp(s, "PRIVHEAD", 8) != 0) return RefuseWith(why, QStringLiteral("no LDM private header"));
    LdmPrivateHeader h;
    h.diskGuid = FixedText(s + 0x30, 64);
    h.groupGuid = FixedText(s + 0xB0, 64);
    h.groupName = FixedText(s + 0xF0, 32);
    h.dataStart = LoadBE64(s + 0x11B);
    h.dataSize = LoadBE64(s + 0x123);
    h.configStart = LoadBE64(s + 0x12B);
    h.configSize = LoadBE64(s + 0x133);
    // The disk id is what BuildLdmVolumes matches disks by, so a header without one could not be
    // used.
    if (h.diskGuid.isEmpty()) return RefuseWith(why, QStringLiteral("LDM private header without a disk id"));
    if (h.configSize == 0 || h.configSize * 512 > kLdmMaxDatabaseBytes || h.configStart > (uint64_t(1) << 48)
        || h.dataStart > (uint64_t(1) << 48) || h.dataSize > (uint64_t(1) << 48))
        return RefuseWith(why, QStringLiteral("LDM private header with a database of %1 sectors at %2").arg(h.configSize).arg(h.configStart));
    *out = h;
    return true;
}

bool FindLdmPrivateHeader(ByteSource& disk, LdmPrivateHeader* out, QString* why)
{
    uint8_t s[512];
    // The signature is required for GPT disks too, since they are recognised by the 0xEE entry of
    // their protective partition table.
    if (!disk.ReadExact(0, s, 512) || s[510] != 0x55 || s[511] != 0xAA) return RefuseWith(why, QStringLiteral("no partition table"));
    bool dynamic = false, gpt = false;
    for (int i = 0; i < 4; ++i) {
        // The four entries of 16 bytes begin at 446 with the type at byte 4 of each, so the bytes
        // read are 450, 466, 482 and 498.
        const uint8_t type = s[446 + 16 * i + 4];
        dynamic = dynamic || type == 0x42;
        gpt = gpt || type == 0xEE;
    }
    uint8_t h[512];
    // A 0x42 entry settles the matter: when sector 6 fails, the GPT path is not tried.
    if (dynamic) {
        if (disk.ReadExact(6 * 512, h, 512) && ParseLdmPrivateHeader(h, out, why)) {
            out->headerSector = 6;
            return true;
        }
        return RefuseWith(why, QStringLiteral("dynamic disk without a private header at sector 6"));
    }
    if (gpt && disk.ReadExact(512, h, 512) && std::memcmp(h, "EFI PART", 8) == 0) {
        const uint64_t entryLba = LoadLE64(h + 0x48);
        const uint32_t count = std::min<uint32_t>(LoadLE32(h + 0x50), 256);
        const uint32_t size = LoadLE32(h + 0x54);
        // Sizes that divide 512 (128, 256 or 512) keep an entry within one sector, which lets the
        // loop below read a single sector for each entry.
        if (size < 128 || size > 512 || 512 % size) return RefuseWith(why, QStringLiteral("GPT entry size %1").arg(size));
        for (uint32_t i = 0; i < count; ++i) {
            uint8_t sec[512];
            // Entry 5 of 128 bytes in a table at sector 2 lies at 1024 + 640 = 1664: the sector at
            // 1536 is read and the entry starts 128 bytes into it.
            const uint64_t at = entryLba * 512 + uint64_t(i) * size;
            if (!disk.ReadExact(at - at % 512, sec, 512)) break;
            const uint8_t* e = sec + at % 512;
            if (std::memcmp(e, kLdmMetadataGuid, 16) != 0) continue;
            const uint64_t last = LoadLE64(e + 0x28);
            // The bound keeps last * 512 from overflowing. The buffer s is reused here, as the
            // partition table in it is no longer needed.
            if (last < (UINT64_MAX >> 9) && disk.ReadExact(last * 512, s, 512) && ParseLdmPrivateHeader(s, out, why)) {
                out->headerSector = last;
                return true;
            }
            return RefuseWith(why, QStringLiteral("LDM metadata partition without a private header"));
        }
    }
    return RefuseWith(why, QStringLiteral("not a dynamic disk"));
}

bool ParseLdmRecord(const uint8_t* rec, size_t size, LdmObject* out)
{
    // 0x19 bytes are the 24 fixed bytes and at least the length byte of the id field at 0x18.
    if (size < 0x19 || std::memcmp(rec, "VBLK", 4) != 0) return false;
    const Reader r{rec, size};
    LdmObject o;
    // The low half of the byte is the type and the high half the version: 0x34 is a disk record
    // with its GUID as text, 0x44 one with a binary GUID.
    o.type = rec[0x13] & 0x0F;
    const uint8_t flags = rec[0x12];
    size_t pos = 0x18;
    if (!r.Number(&pos, &o.id) || !r.Text(&pos, &o.name)) return false;
    const size_t e = pos; // first byte after the name
    switch (o.type) {
    case LdmObject::Volume: {
        if (!r.Text(&pos, &o.volumeType)) return false;
        break;
    }
    case LdmObject::Component: {
        QString state;
        if (!r.Text(&pos, &state) || pos >= size) return false;
        o.componentType = rec[pos];
        // Fixed skips like this one need no check of their own, because the next Number call
        // refuses a position at or past the end.
        pos += 5; // type byte, four zero bytes
        uint64_t children = 0;
        if (!r.Number(&pos, &children)) return false;
        pos += 16; // log commit id and zeros
        if (!r.Number(&pos, &o.parentId)) return false;
        // The stripe fields are stored only when this flag is set; otherwise both keep their zero
        // defaults.
        if (flags & 0x10) {
            pos += 1;
            if (!r.Number(&pos, &o.stripeSectors) || !r.Number(&pos, &o.columns)) return false;
        }
        break;
    }
    case LdmObject::Partition: {
        // The fixed part is 28 bytes: 12 that are passed over, then two 8-byte numbers. It is
        // checked as a whole because these loads bypass Reader.
        if (e + 28 > size) return false;
        o.start = LoadBE64(rec + e + 12);
        o.volumeOffset = LoadBE64(rec + e + 20);
        pos = e + 28;
        if (!r.Number(&pos, &o.size) || !r.Number(&pos, &o.parentId) || !r.Number(&pos, &o.diskId)) return false;
        // Without the flag index stays 0, and partitions that tie on it keep their database order
        // in ComponentSource.
        if (flags & 0x08) {
            if (!r.Number(&pos, &o.index)) return false;
        }
        break;
    }
    case LdmObject::Disk: {
        if ((rec[0x13] >> 4) == 4) { // version 4: 16 bytes of GUID
            if (e + 16 > size) return false;
            o.diskGuid = GuidText(rec + e);
        } else if (!r.Text(&pos, &o.diskGuid)) {
            return false;
        }
        break;
    }
    default: return false;
    }
    *out = o;
    return true;
}

// Returns a pointer into the disks vector, valid only while that vector is unchanged. Null means
// that no disk record has this id.
const LdmObject* LdmDatabase::Disk(uint64_t id) const
{
    for (const LdmObject& d : disks)
        if (d.id == id) return &d;
    return nullptr;
}

// Locates the VMDB, then walks the fixed-size slots behind it. A record in one slot is parsed at
// once; fragments wait in groups until the last one arrives, in whatever order they come. Damaged
// slots, records that do not parse and groups that stay incomplete are dropped without failing the
// database.
bool ParseLdmDatabaseArea(const uint8_t* area, size_t size, LdmDatabase* out, QString* why)
{
    // The table of contents (sector 1 or 2) names the VMDB's place; else
    // the first sector that begins "VMDB".
    uint64_t vmdb = UINT64_MAX;
    for (uint64_t s = 1; s <= 2 && vmdb == UINT64_MAX; ++s) {
        if ((s + 1) * 512 > size) break;
        const uint8_t* t = area + s * 512;
        if (std::memcmp(t, "TOCBLOCK", 8) == 0 && std::memcmp(t + 0x24, "config", 6) == 0) {
            const uint64_t at = LoadBE64(t + 0x2E);
            // The place is a sector number counted from the start of the area. Requiring at < size
            // / 512 ensures a whole sector there, which the VMDB loads below rely on.
            if (at < size / 512 && std::memcmp(area + at * 512, "VMDB", 4) == 0) vmdb = at;
        }
    }
    for (uint64_t s = 0; vmdb == UINT64_MAX && (s + 1) * 512 <= size; ++s)
        if (std::memcmp(area + s * 512, "VMDB", 4) == 0) vmdb = s;
    if (vmdb == UINT64_MAX) return RefuseWith(why, QStringLiteral("LDM database without a VMDB"));
    const uint8_t* v = area + vmdb * 512;
    const uint32_t vblkSize = LoadBE32(v + 8);
    const uint32_t first = LoadBE32(v + 12);
    // The lower bound also keeps vblkSize - 16 from wrapping; a 128-byte slot carries 112 bytes of
    // record data.
    if (vblkSize < 128 || vblkSize > 4096 || vblkSize % 128)
        return RefuseWith(why, QStringLiteral("LDM VBLK size %1").arg(vblkSize));
    // The offset of the first slot is in bytes from the VMDB, not from the area. Zero would make
    // the VMDB itself the first slot.
    const uint64_t start = vmdb * 512 + first;
    if (first == 0 || start >= size) return RefuseWith(why, QStringLiteral("LDM VBLKs start past the database"));
    const size_t body = vblkSize - 16;
    struct Group {
        uint16_t count = 0;
        std::vector<bool> have;
        QByteArray bytes;
    };
    std::map<uint32_t, Group> groups;
    LdmDatabase db;
    size_t records = 0;
    auto add = [&](const uint8_t* rec, size_t len) {
        LdmObject o;
        if (!ParseLdmRecord(rec, len, &o)) return;
        // Records past the limit are left out while the walk goes on, so the result may be partial
        // but still counts as success.
        if (++records > kLdmMaxRecords) return;
        switch (o.type) {
        case LdmObject::Volume: db.volumes.push_back(o); break;
        case LdmObject::Component: db.components.push_back(o); break;
        case LdmObject::Partition: db.partitions.push_back(o); break;
        case LdmObject::Disk: db.disks.push_back(o); break;
        default: break;
        }
    };
    for (uint64_t at = start; at + vblkSize <= size; at += vblkSize) {
        const uint8_t* b = area + at;
        if (std::memcmp(b, "VBLK", 4) != 0) continue;
        const uint32_t group = LoadBE32(b + 8);
        const uint16_t index = LoadBE16(b + 12);
        const uint16_t count = LoadBE16(b + 14);
        if (count == 0 || count > kLdmMaxFragments || index >= count) continue; // a damaged slot
        if (count == 1) {
            add(b, vblkSize);
            continue;
        }
        Group& g = groups[group];
        // A count of 0 marks a group that operator[] has just created, since slots with a count of
        // 0 were skipped above.
        if (g.count == 0) {
            g.count = count;
            g.have.assign(count, false);
            // Room for one header and all bodies: three fragments in 128-byte slots need 16 + 3 *
            // 112 = 352 bytes.
            g.bytes = QByteArray(int(16 + body * count), '\0');
        }
        if (g.count != count || g.have[index]) continue; // fragments that disagree, or a repeated one
        g.have[index] = true;
        // The joined record takes the 16-byte header of fragment 0 alone, so it begins with "VBLK"
        // as ParseLdmRecord demands.
        if (index == 0) std::memcpy(g.bytes.data(), b, 16);
        std::memcpy(g.bytes.data() + 16 + body * index, b + 16, body);
        if (std::all_of(g.have.begin(), g.have.end(), [](bool x) { return x; })) {
            add(reinterpret_cast<const uint8_t*>(g.bytes.constData()), size_t(g.bytes.size()));
            // This ends the life of g, so nothing below may use it. A later fragment with the same
            // group number starts a new group.
            groups.erase(group);
        }
        // Limits the memory held by groups that never become complete.
        if (groups.size() > kLdmMaxRecords) break;
    }
    if (db.volumes.empty() && db.partitions.empty()) return RefuseWith(why, QStringLiteral("the LDM database holds no volumes"));
    *out = std::move(db);
    return true;
}

bool ReadLdmDatabase(ByteSource& disk, const LdmPrivateHeader& header, LdmDatabase* out, QString* why)
{
    const uint64_t bytes = header.configSize * 512;
    if (bytes == 0 || bytes > kLdmMaxDatabaseBytes) return RefuseWith(why, QStringLiteral("LDM database of %1 bytes").arg(bytes));
    std::vector<uint8_t> area(size_t(bytes), 0);
    if (!disk.ReadExact(header.configStart * 512, area.data(), area.size()))
        return RefuseWith(why, QStringLiteral("the LDM database cannot be read"));
    return ParseLdmDatabaseArea(area.data(), area.size(), out, why);
}

namespace {

// A component's bytes: its partitions joined (spanned), striped or as a
// RAID-5 set.
std::shared_ptr<ByteSource> ComponentSource(const LdmDatabase& db, const LdmObject& c,
                                            const std::map<QString, const LdmDiskSource*>& byGuid,
                                            ParityLayout raid5Layout, QString* kind,
                                            std::vector<QString>* guids, std::vector<QString>* names, QString* why)
{
    std::vector<const LdmObject*> parts;
    for (const LdmObject& p : db.partitions)
        if (p.parentId == c.id) parts.push_back(&p);
    if (parts.empty()) {
        *why = QStringLiteral("component %1 has no partitions").arg(c.name);
        return nullptr;
    }
    const bool striped = c.componentType == 1 || c.componentType == 3;
    std::stable_sort(parts.begin(), parts.end(), [striped](const LdmObject* a, const LdmObject* b) {
        // Striped and RAID-5 members go by column number, the others by their place in the volume.
        // The wrong key would join the right partitions in the wrong order.
        return striped ? a->index < b->index : a->volumeOffset < b->volumeOffset;
    });
    std::vector<RaidMemberSource> members;
    uint64_t smallest = UINT64_MAX;
    for (const LdmObject* p : parts) {
        const LdmObject* d = db.Disk(p->diskId);
        // A disk that is not at hand gives a member without a source. It still takes its slot, so
        // the members after it keep their column.
        auto it = d ? byGuid.find(d->diskGuid.toLower()) : byGuid.end();
        RaidMemberSource m;
        if (it != byGuid.end()) {
            m.source = it->second->source;
            // Partition starts count from the disk's data area: with dataStart 63 and start 2048
            // the member begins at sector 2111, byte 1080832.
            m.dataOffset = (it->second->header.dataStart + p->start) * 512;
        }
        m.dataBytes = p->size * 512;
        guids->push_back(d ? d->diskGuid : QString());
        names->push_back(p->name);
        smallest = std::min(smallest, p->size);
        members.push_back(m);
    }
    RaidGeometry g;
    g.memberCount = uint32_t(members.size());
    if (c.componentType == 1) {
        *kind = QStringLiteral("striped");
        g.level = RaidLevel::Raid0;
    } else if (c.componentType == 3) {
        *kind = QStringLiteral("raid5");
        g.level = RaidLevel::Raid5;
        g.layout = raid5Layout;
    } else {
        *kind = parts.size() > 1 ? QStringLiteral("spanned") : QStringLiteral("simple");
        g.level = RaidLevel::Linear;
    }
    if (striped) {
        g.chunkBytes = c.stripeSectors * 512;
        // Each member of a striped set contributes the same length, so the smallest partition sets
        // it.
        g.memberDataBytes = smallest * 512;
    }
    for (size_t i = 0; i < members.size(); ++i)
        if (!members[i].source && g.level == RaidLevel::Linear) {
            *why = QStringLiteral("disk %1 of the volume is missing").arg((*guids)[i]);
            return nullptr;
        }
    auto s = RaidArraySource::Create(g, std::move(members), c.name, why);
    return std::shared_ptr<ByteSource>(std::move(s));
}

} // namespace

std::vector<LdmVolumeInfo> BuildLdmVolumes(const LdmDatabase& db, const std::vector<LdmDiskSource>& disks,
                                           ParityLayout raid5Layout)
{
    std::map<QString, const LdmDiskSource*> byGuid;
    // If two disks carry the same GUID, the later one in the list replaces the earlier.
    for (const LdmDiskSource& d : disks)
        if (d.source) byGuid[d.header.diskGuid.toLower()] = &d;
    std::vector<LdmVolumeInfo> out;
    for (const LdmObject& v : db.volumes) {
        LdmVolumeInfo info;
        info.name = v.name;
        std::vector<std::shared_ptr<ByteSource>> copies;
        QString kind, why;
        for (const LdmObject& c : db.components) {
            if (c.parentId != v.id) continue;
            QString reason;
            auto s = ComponentSource(db, c, byGuid, raid5Layout, &kind, &info.diskGuids, &info.partitionNames,
                                     &reason);
            if (s) copies.push_back(std::move(s));
            else if (why.isEmpty()) why = reason;
        }
        // A volume that cannot be opened is still listed, with the first reason met and a null
        // source.
        if (copies.empty()) {
            info.kind = kind.isEmpty() ? QStringLiteral("unknown") : kind;
            info.error = why.isEmpty() ? QStringLiteral("volume %1 has no components").arg(v.name) : why;
            out.push_back(info);
            continue;
        }
        // This is also the case of a mirror with just one component that opens: the volume is then
        // read from that copy and shows the component's kind.
        if (copies.size() == 1) {
            info.kind = kind;
            info.source = copies.front();
        } else {
            // A mirror: every copy holds the volume.
            info.kind = QStringLiteral("mirrored");
            RaidGeometry g;
            g.level = RaidLevel::Raid1;
            g.memberCount = uint32_t(std::min<size_t>(copies.size(), kRaidMaxMembers));
            // Starts at the highest value so that the loop can reduce it to the size of the
            // smallest copy.
            g.memberDataBytes = UINT64_MAX;
            std::vector<RaidMemberSource> members;
            for (size_t i = 0; i < g.memberCount; ++i) {
                g.memberDataBytes = std::min(g.memberDataBytes, copies[i]->Size());
                members.push_back({copies[i], 0, copies[i]->Size()});
            }
            QString reason;
            info.source = RaidArraySource::Create(g, std::move(members), v.name, &reason);
            if (!info.source) info.error = reason;
        }
        if (info.source) info.sizeSectors = info.source->Size() / 512;
        out.push_back(info);
    }
    return out;
}
