/*
 * Reads the ZIP structure of a cloud image: range-checked reads, a walk over the central
 * directory, and the position of a member's data. WalkCentralDirectory tests the first member,
 * finds the end record, turns to the ZIP64 records where the short fields are full, and hands
 * entries to the visitor. The local header offset of such an entry is what LocateMemberData takes
 * to find the data behind that header. Members are not unpacked here.
 */
#include "recovery/fs/cloud/CloudZip.h"

#include "platform/Endian.h"

using platform::LoadLE16;
using platform::LoadLE32;
using platform::LoadLE64;

#include <algorithm>
#include <cstring>

namespace cloud {

// Opens the file anew on each call; for many reads from one file, a kept ImageFile saves that. If
// the file cannot be opened, the buffer is zeroed.
bool ReadFileAtOffset(const QString& path, uint64_t offset, void* buffer, uint32_t count)
{
    ImageFile file(path);
    if (!file.IsOpen()) {
        std::memset(buffer, 0, count);
        return false;
    }
    return file.Read(offset, buffer, count);
}

ImageFile::ImageFile(const QString& path) : m_file(path)
{
    if (m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        m_size = uint64_t(m_file.size());
}

bool ImageFile::Read(uint64_t offset, void* buffer, uint64_t count)
{
    auto* out = static_cast<char*>(buffer);
    // Reading nothing succeeds at any offset, which the directory walk relies on for entries with
    // an empty name or extra field.
    if (count == 0)
        return true;
    // After a failed read the buffer holds zeros behind whatever bytes did arrive, not its old
    // contents.
    std::memset(out, 0, count);
    // Testing offset first keeps the subtraction from wrapping. A range that runs over the end is
    // refused whole: with size 100 and offset 90, a count of 20 exceeds the 10 bytes left.
    if (!m_file.isOpen() || offset > m_size || count > m_size - offset || !m_file.seek(qint64(offset)))
        return false;
    uint64_t done = 0;
    while (done < count) {
        // One call may deliver fewer bytes than asked for, so the loop goes on until all are
        // there.
        const qint64 got = m_file.read(out + done, qint64(count - done));
        if (got <= 0)
            return false;
        done += uint64_t(got);
    }
    return true;
}

namespace {

bool EndsWithBevyDigits(const QByteArray& name)
{
    // A separator and eight "0" digits: the first bevy of a stream.
    if (name.size() < 9)
        return false;
    // In "x/00000000", ten characters long, the separator is looked for at index 1.
    const char sep = name.at(name.size() - 9);
    return (sep == '\\' || sep == '/') && name.endsWith("00000000");
}

// The ZIP64 extra block of a central entry: only the fields whose 32-bit
// form is all ones are present, in the order of the format.
void ApplyZip64Extra(const QByteArray& extra, uint32_t comp32, uint32_t uncomp32, uint32_t offset32, CentralEntry* e)
{
    int at = 0;
    while (at + 4 <= extra.size()) {
        const auto* p = reinterpret_cast<const uint8_t*>(extra.constData()) + at;
        const uint16_t id = LoadLE16(p);
        const uint16_t len = LoadLE16(p + 2);
        // A block that claims more than the extra field holds ends the search, and the entry keeps
        // its 32-bit values.
        if (at + 4 + len > extra.size())
            return;
        if (id == 0x0001) {
            const uint8_t* f = p + 4;
            int left = len;
            // The values are packed without gaps, so the order of the three calls below matters:
            // if only offset32 is all ones, the offset is the first 8 bytes. A block that is too
            // short leaves the 32-bit value in place.
            auto take = [&](uint64_t* v) {
                if (left < 8)
                    return;
                *v = LoadLE64(f);
                f += 8;
                left -= 8;
            };
            if (uncomp32 == 0xFFFFFFFFu)
                take(&e->uncompressedSize);
            if (comp32 == 0xFFFFFFFFu)
                take(&e->compressedSize);
            if (offset32 == 0xFFFFFFFFu)
                take(&e->localHeaderOffset);
            return;
        }
        at += 4 + len;
    }
}

} // namespace

// While containerOk is false, the start of the file or its end record did not fit; firstName and
// firstMemberIsBevy may be filled even so.
WalkResult WalkCentralDirectory(ImageFile& file, const std::function<bool(const CentralEntry&)>& visit)
{
    WalkResult r;
    uint8_t head[30];
    if (!file.IsOpen() || !file.Read(0, head, sizeof head) || LoadLE32(head) != kLocalHeaderSignature)
        return r;
    const uint16_t firstNameLength = LoadLE16(head + 26);
    if (firstNameLength == 0 || firstNameLength > kMaxMemberName)
        return r;
    r.firstName.resize(firstNameLength);
    if (!file.Read(30, r.firstName.data(), firstNameLength))
        return r;
    if (r.firstName.startsWith("container.description"))
        return r;
    r.firstMemberIsBevy = EndsWithBevyDigits(r.firstName);

    // The end record closes the file, followed only by the archive comment
    // its own length field gives (containers name themselves there).
    const uint64_t size = file.Size();
    if (size < 22 + 30)
        return r;
    // The first 30 bytes are the local header read above. The tail is at most 65557 bytes, the end
    // record plus the longest comment; a file of 1000 bytes gives 970.
    const uint64_t tailLength = std::min<uint64_t>(size - 30, 22 + 0xFFFF);
    QByteArray tail(int(tailLength), '\0');
    if (!file.Read(size - tailLength, tail.data(), tailLength))
        return r;
    int endAt = -1;
    // Searching backwards, a signature counts only if its comment length reaches exactly to the
    // end of the file. In a tail of 100 bytes, a record at 70 must give a comment of 8 bytes. This
    // passes over signature bytes that merely occur in a comment or in data.
    for (int at = int(tailLength) - 22; at >= 0; --at) {
        const auto* p = reinterpret_cast<const uint8_t*>(tail.constData()) + at;
        if (LoadLE32(p) == kEndRecordSignature && uint64_t(LoadLE16(p + 20)) == tailLength - uint64_t(at) - 22) {
            endAt = at;
            break;
        }
    }
    if (endAt < 0)
        return r;
    uint8_t end[22];
    std::memcpy(end, tail.constData() + endAt, sizeof end);
    const uint64_t endOffset = size - tailLength + uint64_t(endAt);
    r.containerOk = true;
    uint64_t cdOffset = LoadLE32(end + 16);
    uint64_t cdEnd = endOffset;
    r.entryCount = LoadLE16(end + 10);
    // Full short fields mean that the real values are in the ZIP64 end record. Its offset stands
    // in the 20-byte locator directly before the end record, and the directory then ends where
    // that record begins.
    if (cdOffset == 0xFFFFFFFFu || r.entryCount == 0xFFFF) {
        uint8_t loc[20];
        uint8_t rec[56];
        if (endOffset < 20 || !file.Read(endOffset - 20, loc, sizeof loc) || LoadLE32(loc) != kZip64LocatorSignature
            || !file.Read(LoadLE64(loc + 8), rec, sizeof rec) || LoadLE32(rec) != kZip64EndSignature) {
            r.endedEarly = true;
            return r;
        }
        cdOffset = LoadLE64(rec + 48);
        r.entryCount = LoadLE64(rec + 24);
        cdEnd = LoadLE64(loc + 8);
    }
    if (cdOffset > cdEnd) {
        r.endedEarly = true;
        return r;
    }
    uint64_t at = cdOffset;
    while (at + 46 <= cdEnd) {
        uint8_t fixed[46];
        // The signatures and cdEnd bound the walk, not entryCount; comparing walked with
        // entryCount shows whether all announced entries were met.
        if (!file.Read(at, fixed, sizeof fixed) || LoadLE32(fixed) != kCentralHeaderSignature)
            break;
        if (r.walked >= kMaxEntries) {
            r.endedEarly = true;
            break;
        }
        const uint16_t nameLength = LoadLE16(fixed + 28);
        const uint16_t extraLength = LoadLE16(fixed + 30);
        const uint16_t commentLength = LoadLE16(fixed + 32);
        // Checked against cdEnd before the name and extra field are read. An entry at 1000 with a
        // 20-byte name and 28 extra bytes puts the next one at 1094.
        const uint64_t next = at + 46 + nameLength + extraLength + commentLength;
        if (nameLength > kMaxMemberName || next > cdEnd) {
            r.endedEarly = true;
            break;
        }
        CentralEntry e;
        e.name.resize(nameLength);
        QByteArray extra(extraLength, '\0');
        if (!file.Read(at + 46, e.name.data(), nameLength) || !file.Read(at + 46 + nameLength, extra.data(), extraLength)) {
            r.endedEarly = true;
            break;
        }
        e.method = LoadLE16(fixed + 10);
        const uint32_t comp32 = LoadLE32(fixed + 20);
        const uint32_t uncomp32 = LoadLE32(fixed + 24);
        const uint32_t offset32 = LoadLE32(fixed + 42);
        e.compressedSize = comp32;
        e.uncompressedSize = uncomp32;
        e.localHeaderOffset = offset32;
        if (comp32 == 0xFFFFFFFFu || uncomp32 == 0xFFFFFFFFu || offset32 == 0xFFFFFFFFu)
            ApplyZip64Extra(extra, comp32, uncomp32, offset32, &e);
        // Counts entries that are not handed on as well, and the one at which the visitor stops
        // the walk.
        ++r.walked;
        // A member whose header or data would lie past the file is not handed on.
        if (e.localHeaderOffset < size && e.compressedSize <= size && visit && !visit(e))
            break;
        at = next;
    }
    return r;
}

bool LocateMemberData(ImageFile& file, uint64_t localHeaderOffset, uint64_t length, MemberData* out)
{
    uint8_t head[30];
    if (!file.Read(localHeaderOffset, head, sizeof head) || LoadLE32(head) != kLocalHeaderSignature)
        return false;
    // The lengths come from the local header because its extra field may differ from the one in
    // the central directory. A header at 1000 with a 20-byte name and 12 extra bytes puts the data
    // at 1062.
    const uint64_t data = localHeaderOffset + 30 + LoadLE16(head + 26) + LoadLE16(head + 28);
    // The caller's length must fit into the file as a whole; on failure out stays untouched.
    if (data > file.Size() || length > file.Size() - data)
        return false;
    out->dataOffset = data;
    out->length = length;
    return true;
}

} // namespace cloud
