/*
 * Opens a set of EWF segment files as one image and decodes its chunks on demand. Open gathers the
 * files of a set in the order of their header numbers, and OpenSources walks the sections of each
 * one with ParseSegmentV1 or ParseSegmentV2, which collect geometry, header text, hashes and chunk
 * tables. Finish then checks the geometry and fixes the image size. After that, a read goes from
 * ReadInBlock through the block cache to DecodeBlock, which asks LocateChunk for the stored place
 * of the chunk. Table entries are read from the file at that moment and not kept in memory.
 */
#include "recovery/images/EwfImage.h"

#include "platform/BlockIo.h"
#include "platform/Endian.h"
#include "recovery/images/Inflate.h"

#include <zlib.h>

#include <QDir>
#include <QFileInfo>
#include <QTextCodec>
#include <algorithm>
#include <cstring>
#include <map>

using platform::LoadLE16;
using platform::LoadLE32;
using platform::LoadLE64;

namespace images {

namespace {

const uint8_t kEvf1[8] = {'E', 'V', 'F', 0x09, 0x0D, 0x0A, 0xFF, 0x00};
const uint8_t kEvf2[8] = {'E', 'V', 'F', '2', 0x0D, 0x0A, 0x81, 0x00};
// Sizes in bytes of the section descriptors and file headers. The first layout is walked forwards
// from just after its 13-byte header, the second backwards from the 64-byte descriptor at the end
// of the file.
constexpr uint32_t kDescV1 = 76;
constexpr uint32_t kDescV2 = 64;
constexpr uint32_t kFileHeaderV1 = 13;
constexpr uint32_t kFileHeaderV2 = 32;
constexpr uint32_t kMaxSections = 1u << 20;     // per segment file
constexpr uint32_t kEwfImageMaxTableEntries = 1u << 24; // per table
// Finish refuses larger chunks; the limit also keeps the int casts for QByteArray sizes in
// DecodeBlock in range.
constexpr uint64_t kMaxChunkSize = 64u << 20;
constexpr int kMaxHeaderText = 8 << 20;

// The byte after the name must be zero, so "table" does not match a "table2" section, nor "header"
// a "header2" one.
bool TypeIs(const uint8_t* desc, const char* name)
{
    const size_t n = std::strlen(name);
    // Type fields are zero-padded to 16 bytes.
    return std::memcmp(desc, name, n) == 0 && (n == 16 || desc[n] == 0);
}

// EWF2 stores the number in 32 bits at byte 12, the older layout in 16 bits at byte 9, so the
// layout must be known before the call.
uint32_t SegmentNumberOf(const uint8_t* head, bool v2)
{
    return v2 ? LoadLE32(head + 12) : LoadLE16(head + 9);
}

} // namespace

bool EwfImage::HasSignature(const uint8_t* head, size_t len)
{
    return len >= 8 && (std::memcmp(head, kEvf1, 8) == 0 || std::memcmp(head, kEvf2, 8) == 0);
}

QString EwfImage::FormatName() const
{
    if (m_info.ewf2) return QStringLiteral("Ex01");
    return m_info.smart ? QStringLiteral("S01") : QStringLiteral("E01");
}

// Any segment of a set may be given as path. Its neighbours are found by name, but their place in
// the set comes from the number in their headers. A gap or an unreadable later file shortens the
// set with a warning; without segment 1 nothing can be opened.
std::unique_ptr<EwfImage> EwfImage::Open(const QString& path, QString* error)
{
    QString err;
    auto first = OpenFileByteSource(path, &err);
    if (!first) {
        if (error) *error = err;
        return nullptr;
    }
    uint8_t head[32] = {};
    if (!first->ReadExact(0, head, sizeof head) || !HasSignature(head, sizeof head)) {
        if (error) *error = QStringLiteral("%1 is not an EWF segment file").arg(path);
        return nullptr;
    }
    // The two signatures differ at byte 3, so once HasSignature has passed, this byte tells the
    // layouts apart.
    const bool v2 = head[3] == '2';
    const QFileInfo fi(path);
    const QString base = fi.completeBaseName();
    QDir dir = fi.absoluteDir();
    // Candidates: plain files of the same folder with the same base name
    // (no recursion); their own headers give the order.
    std::map<uint32_t, QString> byNumber;
    // The given file is entered first, so the emplace below cannot replace it with another file
    // that carries the same number.
    byNumber[SegmentNumberOf(head, v2)] = fi.absoluteFilePath();
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo& e : entries) {
        // The complete base name runs to the last dot, so "case.1.E01" and "case.1.E02" belong
        // together while "case.E01" does not.
        if (e.completeBaseName().compare(base, Qt::CaseInsensitive) != 0) continue;
        if (e.absoluteFilePath() == fi.absoluteFilePath()) continue;
        QFile f;
        if (!platform::OpenSourceFile(f, e.absoluteFilePath())) continue;
        uint8_t h[32] = {};
        if (f.read(reinterpret_cast<char*>(h), 32) != 32 || !HasSignature(h, 32) || (h[3] == '2') != v2) continue;
        // One set: the same extension series (E01…, S01…, Ex01…) and, for
        // EWF2, the same set identifier.
        if (e.suffix().left(1).compare(fi.suffix().left(1), Qt::CaseInsensitive) != 0) continue;
        if (v2 && std::memcmp(h + 16, head + 16, 16) != 0) continue;
        byNumber.emplace(SegmentNumberOf(h, v2), e.absoluteFilePath()); // the first one listed wins
    }
    std::vector<std::unique_ptr<ByteSource>> segments;
    QStringList warnings;
    // Numbers must run from 1 without a gap. For segments 1, 2 and 4, the first two are opened and
    // a warning names 3 as missing. A segment numbered 0 is passed over.
    uint32_t expect = 1;
    for (const auto& [number, p] : byNumber) {
        if (number == 0) continue;
        if (number != expect) {
            warnings << QStringLiteral("segment %1 is missing").arg(expect);
            break;
        }
        // The given file is already open, so its source is moved into the list and not opened a
        // second time.
        if (number == SegmentNumberOf(head, v2) && p == fi.absoluteFilePath()) {
            segments.push_back(std::move(first));
        } else {
            auto src = OpenFileByteSource(p, &err);
            if (!src) {
                warnings << err;
                break;
            }
            segments.push_back(std::move(src));
        }
        ++expect;
    }
    if (segments.empty()) {
        if (error) *error = QStringLiteral("segment 1 of %1 is missing").arg(path);
        return nullptr;
    }
    auto img = OpenSources(std::move(segments), error);
    // The warnings about the file set come first, before those found while parsing.
    if (img) img->m_warnings = warnings + img->m_warnings;
    return img;
}

// Takes ownership of the sources, which must be in set order. A source without an EWF signature
// fails the whole call, while damage inside a segment mostly ends up as a warning.
std::unique_ptr<EwfImage> EwfImage::OpenSources(std::vector<std::unique_ptr<ByteSource>> segments, QString* error)
{
    auto img = std::unique_ptr<EwfImage>(new EwfImage);
    bool v2 = false;
    for (size_t i = 0; i < segments.size(); ++i) {
        uint8_t head[32] = {};
        if (!segments[i]->ReadExact(0, head, sizeof head) || !HasSignature(head, sizeof head)) {
            if (error) *error = QStringLiteral("%1 is not an EWF segment file").arg(segments[i]->Name());
            return nullptr;
        }
        // The first source decides the layout in which the others are read.
        if (i == 0) v2 = head[3] == '2';
        Segment s;
        s.number = SegmentNumberOf(head, v2);
        s.src = std::move(segments[i]);
        img->m_segments.push_back(std::move(s));
    }
    img->m_info.ewf2 = v2;
    size_t used = 0;
    for (uint32_t i = 0; i < img->m_segments.size(); ++i) {
        used = i + 1;
        // Cleared for each segment; the parser sets it again only when it meets the section that
        // closes the segment.
        img->m_segmentComplete = false;
        const bool ok = v2 ? img->ParseSegmentV2(i, error) : img->ParseSegmentV1(i, error);
        if (!ok) return nullptr;
        // EWF tables carry no chunk numbers: after a segment whose walk broke
        // off, the chunks of later segments cannot be placed.
        if (!v2 && !img->m_segmentComplete && i + 1 < img->m_segments.size()) {
            img->m_warnings << QStringLiteral("segments after %1 are not used").arg(img->m_segments[i].number);
            break;
        }
        // A segment that ends the set ("done") has no successors.
        if (img->m_endedWithDone && i + 1 < img->m_segments.size()) {
            img->m_warnings << QStringLiteral("files after segment %1, which ends the set, are not used").arg(img->m_segments[i].number);
            break;
        }
    }
    img->m_segments.resize(used); // files left out of the set are closed
    for (const Segment& seg : img->m_segments) {
        img->m_info.segmentPaths << seg.src->Name();
        img->m_info.segmentBytes += seg.src->Size();
    }
    if (!img->Finish(error)) return nullptr;
    return img;
}

// Reads the tab-separated header table into id and value pairs. A byte order mark selects UTF-16
// in either byte order, and text without one is read as UTF-8.
void EwfImage::ParseHeaderText(const QByteArray& text)
{
    QString s;
    m_info.headerUtf16 = text.size() >= 2 && ((uint8_t(text[0]) == 0xFF && uint8_t(text[1]) == 0xFE)
                                              || (uint8_t(text[0]) == 0xFE && uint8_t(text[1]) == 0xFF));
    if (text.size() >= 2 && uint8_t(text[0]) == 0xFF && uint8_t(text[1]) == 0xFE) {
        s = QString::fromUtf16(reinterpret_cast<const char16_t*>(text.constData() + 2), (text.size() - 2) / 2);
    } else if (text.size() >= 2 && uint8_t(text[0]) == 0xFE && uint8_t(text[1]) == 0xFF) {
        QTextCodec* codec = QTextCodec::codecForName("UTF-16BE");
        s = codec ? codec->toUnicode(text.mid(2)) : QString();
    } else {
        s = QString::fromUtf8(text);
    }
    s.remove(QLatin1Char('\r'));
    const QStringList lines = s.split(QLatin1Char('\n'));
    // "count", "main", identifiers, values (further objects are ignored).
    QStringList nonEmpty;
    for (const QString& l : lines) {
        // Blank lines are skipped until three lines are held. The next one is taken even if it
        // looks blank, because a values line may consist of tabs alone when no value was filled
        // in.
        if (!l.trimmed().isEmpty() || nonEmpty.size() == 3) nonEmpty << l;
        if (nonEmpty.size() == 4) break;
    }
    if (nonEmpty.size() < 4) return;
    const QStringList ids = nonEmpty[2].split(QLatin1Char('\t'));
    const QStringList values = nonEmpty[3].split(QLatin1Char('\t'));
    // Ids and values are paired by position and an empty value keeps its place: ids a, c, n with
    // the values X, nothing, 7 give a=X, c empty and n=7. Surplus items on either side are
    // dropped.
    for (int i = 0; i < ids.size() && i < values.size(); ++i) {
        const QString id = ids[i].trimmed();
        if (!id.isEmpty()) m_info.headerValues.append({id, values[i]});
    }
}

// Walks the sections forwards, each descriptor giving the offset of the next. Damage ends the walk
// with a warning and what was read so far is kept, so the result is true in any case.
bool EwfImage::ParseSegmentV1(uint32_t index, QString* error)
{
    Segment& seg = m_segments[index];
    ByteSource& src = *seg.src;
    const uint64_t fileSize = src.Size();
    uint64_t offset = kFileHeaderV1;
    bool sawHeader2 = false;
    QByteArray headerText;
    for (uint32_t guard = 0; guard < kMaxSections; ++guard) {
        uint8_t desc[kDescV1];
        if (offset + kDescV1 > fileSize || !src.ReadExact(offset, desc, kDescV1)) {
            m_warnings << QStringLiteral("segment %1 is truncated at offset %2").arg(seg.number).arg(offset);
            break;
        }
        // Recorded before the type is looked at, so the closing section also counts as a border
        // where the last chunk before it can end.
        seg.sectionStarts.push_back(offset);
        const uint64_t next = LoadLE64(desc + 16);
        const uint64_t size = LoadLE64(desc + 24);
        const uint64_t dataOff = offset + kDescV1;
        // The section size includes the descriptor: a size of 100 leaves 24 data bytes. The length
        // is also cut at the end of the file, and a size of 76 or less means no data.
        const uint64_t dataLen = size > kDescV1 ? std::min<uint64_t>(size - kDescV1, fileSize - std::min(fileSize, dataOff)) : 0;
        if (TypeIs(desc, "done") || TypeIs(desc, "next")) {
            m_endedWithDone = TypeIs(desc, "done");
            m_segmentComplete = true;
            break;
        }
        // A "header2" section has priority: it clears the values of an earlier "header", and later
        // "header" sections are then ignored. Of several "header" sections the first that yields
        // values is kept.
        if (TypeIs(desc, "header2") || (TypeIs(desc, "header") && !sawHeader2)) {
            if (dataLen > 0 && dataLen < uint64_t(kMaxHeaderText)) {
                QByteArray packed(int(dataLen), '\0');
                QByteArray text;
                if (src.ReadExact(dataOff, packed.data(), size_t(dataLen))
                    && InflateBounded(packed.constData(), size_t(dataLen), &text, size_t(kMaxHeaderText))) {
                    if (TypeIs(desc, "header2")) {
                        sawHeader2 = true;
                        m_info.headerValues.clear();
                    }
                    if (m_info.headerValues.isEmpty()) ParseHeaderText(text);
                }
            }
        } else if ((TypeIs(desc, "volume") || TypeIs(desc, "disk") || TypeIs(desc, "data")) && !m_haveGeometry) {
            uint8_t vol[1052] = {};
            const size_t n = size_t(std::min<uint64_t>(dataLen, sizeof vol));
            if (n >= 24 && src.ReadExact(dataOff, vol, n)) {
                // Data shorter than 1052 bytes is read as the short layout, with a 32-bit sector
                // count and without the media, compression and GUID fields.
                const bool smartLayout = n < 1052;
                m_info.chunkCount = LoadLE32(vol + 4);
                m_info.sectorsPerChunk = LoadLE32(vol + 8);
                m_info.bytesPerSector = LoadLE32(vol + 12);
                m_info.sectorCount = smartLayout ? LoadLE32(vol + 16) : LoadLE64(vol + 16);
                if (!smartLayout) {
                    m_info.mediaType = vol[0];
                    m_info.mediaFlags = vol[36];
                    m_info.compressionLevel = vol[52];
                    m_info.errorGranularity = LoadLE32(vol + 56);
                    m_info.guid = QByteArray(reinterpret_cast<const char*>(vol + 64), 16);
                }
                // The SMART layout ends with its mark 9 bytes before the end.
                if (n >= 9 && std::memcmp(vol + n - 9, "SMART", 5) == 0) m_info.smart = true;
                if (smartLayout && !m_info.smart && n == 94) m_info.smart = true;
                m_haveGeometry = true;
            }
        } else if (TypeIs(desc, "table")) {
            uint8_t th[24];
            if (dataLen >= 24 && src.ReadExact(dataOff, th, sizeof th)) {
                Table t;
                t.segment = index;
                t.count = LoadLE32(th);
                // Added to each entry's own offset in LocateChunk.
                t.baseOffset = LoadLE64(th + 8);
                t.entriesOffset = dataOff + 24;
                // The entries that fit after the 24-byte table header: 424 data bytes hold 100. A
                // larger count is cut to this, so a table does not claim chunks whose entries lie
                // outside its section.
                const uint64_t room = (dataLen - 24) / 4;
                if (t.count > room || t.count > kEwfImageMaxTableEntries) {
                    m_warnings << QStringLiteral("table at offset %1 of segment %2 lists %3 entries; %4 fit")
                                      .arg(offset).arg(seg.number).arg(t.count).arg(std::min<uint64_t>(room, kEwfImageMaxTableEntries));
                    t.count = uint32_t(std::min<uint64_t>(room, kEwfImageMaxTableEntries));
                }
                // Chunks are numbered by running on from table to table: after a first table of
                // 1000 entries the next one starts with chunk 1000. Tables must therefore be met
                // in image order.
                t.firstChunk = m_nextChunk;
                m_nextChunk += t.count;
                if (t.count) m_tables.push_back(t);
            }
        } else if (TypeIs(desc, "hash")) {
            QByteArray md5(16, '\0');
            if (dataLen >= 16 && src.ReadExact(dataOff, md5.data(), 16)) m_info.md5 = md5;
        } else if (TypeIs(desc, "digest")) {
            QByteArray d(36, '\0');
            if (dataLen >= 36 && src.ReadExact(dataOff, d.data(), 36)) {
                // The first 16 bytes are the MD5 and the next 20 the SHA-1. An MD5 from a "hash"
                // section is replaced if this section comes later.
                m_info.md5 = d.left(16);
                m_info.sha1 = d.mid(16, 20);
            }
        }
        // A chain that does not move forward ends the walk.
        if (next <= offset || next >= fileSize) {
            m_warnings << QStringLiteral("the section chain of segment %1 breaks off at offset %2").arg(seg.number).arg(offset);
            break;
        }
        offset = next;
    }
    // The file size serves as the last border. LocateChunk does a binary search on this list,
    // hence the sort.
    seg.sectionStarts.push_back(fileSize);
    std::sort(seg.sectionStarts.begin(), seg.sectionStarts.end());
    (void)error;
    return true;
}

// Walks the sections backwards, because here a descriptor follows its data and points to the
// previous descriptor. A file too short for one header and one descriptor yields only a warning.
bool EwfImage::ParseSegmentV2(uint32_t index, QString* error)
{
    Segment& seg = m_segments[index];
    ByteSource& src = *seg.src;
    const uint64_t fileSize = src.Size();
    if (fileSize < kFileHeaderV2 + kDescV2) {
        m_warnings << QStringLiteral("segment %1 is truncated").arg(seg.number);
        return true;
    }
    uint64_t offset = fileSize - kDescV2;
    std::vector<Table> tables;
    QByteArray deviceText, caseText;
    for (uint32_t guard = 0; guard < kMaxSections; ++guard) {
        uint8_t desc[kDescV2];
        if (!src.ReadExact(offset, desc, kDescV2)) break;
        const uint32_t type = LoadLE32(desc);
        const uint64_t prev = LoadLE64(desc + 8);
        const uint64_t dataSize = LoadLE64(desc + 16);
        if (type == 0 || (type > 16 && (type < 0x20 || type > 0x23))) break;
        const bool dataFits = dataSize <= offset - kFileHeaderV2;
        // The data ends where the descriptor begins: 200 bytes before a descriptor at 1000 start
        // at 800. If they do not fit behind the file header, the contents are skipped and the walk
        // goes on.
        const uint64_t dataOff = dataFits ? offset - dataSize : 0;
        seg.sectionStarts.push_back(dataFits ? dataOff : offset);
        if (dataFits && dataSize > 0) {
            // The two texts are only stored here, since the backward walk meets them in reverse;
            // they are parsed after it.
            if (type == 1 || type == 2) {
                if (dataSize < uint64_t(kMaxHeaderText)) {
                    QByteArray packed(int(dataSize), '\0');
                    QByteArray text;
                    if (src.ReadExact(dataOff, packed.data(), size_t(dataSize))
                        && InflateBounded(packed.constData(), size_t(dataSize), &text, size_t(kMaxHeaderText)))
                        (type == 1 ? deviceText : caseText) = text;
                }
            } else if (type == 4 && dataSize >= 32) {
                uint8_t th[32];
                if (src.ReadExact(dataOff, th, sizeof th)) {
                    Table t;
                    t.segment = index;
                    // Unlike the older layout, a table names its first chunk itself, so a lost
                    // table leaves a gap but does not shift the chunks after it.
                    t.firstChunk = LoadLE64(th);
                    t.count = LoadLE32(th + 8);
                    t.entriesOffset = dataOff + 32;
                    // Entries take 16 bytes after the 32-byte table header, so 1632 data bytes
                    // hold 100.
                    const uint64_t room = (dataSize - 32) / 16;
                    if (t.count > room || t.count > kEwfImageMaxTableEntries) {
                        m_warnings << QStringLiteral("sector table at offset %1 of segment %2 is too short").arg(dataOff).arg(seg.number);
                        t.count = uint32_t(std::min<uint64_t>(room, kEwfImageMaxTableEntries));
                    }
                    // Empty tables are dropped, as they cover no chunk. The limit on the first
                    // chunk keeps firstChunk + count far from overflowing.
                    if (t.count && t.firstChunk < (uint64_t(1) << 40)) tables.push_back(t);
                }
            } else if (type == 8 && dataSize >= 16) {
                QByteArray h(16, '\0');
                if (src.ReadExact(dataOff, h.data(), 16)) m_info.md5 = h;
            } else if (type == 9 && dataSize >= 20) {
                QByteArray h(20, '\0');
                if (src.ReadExact(dataOff, h.data(), 20)) m_info.sha1 = h;
            }
        }
        if (type == 15) m_endedWithDone = true;
        // Both types close the segment, but only 15 also closes the set.
        if (type == 13 || type == 15) m_segmentComplete = true;
        // The offset has to fall with each step, so a damaged link cannot send the walk round in a
        // loop.
        if (prev == 0 || prev >= offset) break;
        offset = prev;
    }
    // The first segment that yields values supplies them; texts repeated in later segments are not
    // appended again.
    if (m_info.headerValues.isEmpty()) {
        if (!deviceText.isEmpty()) ParseHeaderText(deviceText);
        if (!caseText.isEmpty()) ParseHeaderText(caseText);
    }
    seg.sectionStarts.push_back(fileSize);
    std::sort(seg.sectionStarts.begin(), seg.sectionStarts.end());
    // The tables were met from back to front; this puts those of the segment into file order.
    // Finish sorts the whole list once more by first chunk.
    std::sort(tables.begin(), tables.end(), [](const Table& a, const Table& b) { return a.entriesOffset < b.entriesOffset; });
    m_tables.insert(m_tables.end(), tables.begin(), tables.end());
    (void)error;
    return true;
}

// Turns what the segments yielded into the image geometry. It must run after the last segment was
// parsed, since it needs the full table list. Missing chunks or a missing end mark only give
// warnings, but without a usable chunk size or any media data the image is refused.
bool EwfImage::Finish(QString* error)
{
    if (m_info.ewf2) {
        uint64_t ts = 0;
        uint32_t bp = 0, sb = 0;
        // In EWF2 the geometry is part of the header text: bp and sb give the bytes per sector and
        // sectors per chunk, ts and tb the number of sectors and chunks.
        for (const auto& kv : m_info.headerValues) {
            if (kv.first == QLatin1String("bp")) bp = kv.second.toUInt();
            else if (kv.first == QLatin1String("ts")) ts = kv.second.toULongLong();
            else if (kv.first == QLatin1String("sb")) sb = kv.second.toUInt();
            else if (kv.first == QLatin1String("tb")) m_info.chunkCount = kv.second.toULongLong();
        }
        // Absent or unreadable values become 512 bytes and 64 sectors, a chunk of 32768 bytes.
        m_info.bytesPerSector = bp ? bp : 512;
        m_info.sectorsPerChunk = sb ? sb : 64;
        m_info.sectorCount = ts;
        // LocateChunk's binary search needs this order. In the older layout it arises by itself,
        // as the tables are numbered while they are read.
        std::sort(m_tables.begin(), m_tables.end(), [](const Table& a, const Table& b) { return a.firstChunk < b.firstChunk; });
    } else if (!m_haveGeometry) {
        if (error) *error = QStringLiteral("the EWF image has no volume section");
        return false;
    }
    const uint64_t chunkSize = uint64_t(m_info.sectorsPerChunk) * m_info.bytesPerSector;
    if (m_info.bytesPerSector == 0 || m_info.bytesPerSector > 65536 || chunkSize == 0 || chunkSize > kMaxChunkSize) {
        if (error) *error = QStringLiteral("the EWF image declares an invalid chunk size (%1 sectors of %2 bytes)")
                                .arg(m_info.sectorsPerChunk).arg(m_info.bytesPerSector);
        return false;
    }
    uint64_t tableChunks = 0;
    // The highest chunk number covered by a table, plus one; gaps between tables do not show in
    // it.
    for (const Table& t : m_tables) tableChunks = std::max(tableChunks, t.firstChunk + t.count);
    uint64_t size = 0;
    // The sector count gives the exact size. If it is 0 or the product would overflow, the size is
    // taken from the larger of the two chunk counts and is then a multiple of the chunk size.
    if (m_info.sectorCount && m_info.sectorCount <= UINT64_MAX / m_info.bytesPerSector)
        size = m_info.sectorCount * m_info.bytesPerSector;
    else
        size = std::max<uint64_t>(m_info.chunkCount, tableChunks) * chunkSize;
    if (size == 0) {
        if (error) *error = QStringLiteral("the EWF image holds no media data");
        return false;
    }
    // Rounded up so that a partial last chunk counts: 100000 bytes in chunks of 32768 make 4.
    if (m_info.chunkCount == 0) m_info.chunkCount = (size + chunkSize - 1) / chunkSize;
    if (tableChunks * chunkSize < size)
        m_warnings << QStringLiteral("the chunk tables cover %1 of %2 bytes").arg(tableChunks * chunkSize).arg(size);
    if (!m_endedWithDone) m_warnings << QStringLiteral("the last segment does not end the set");
    // Where each table's chunk area ends: the first section start after
    // the table's entries' own chunks is found per chunk (see LocateChunk).
    SetGeometry(size, chunkSize);
    return true;
}

// Finds the segment, offset, stored size and flags of a chunk from its table entry. In the
// returned flags bit 0 means compressed for both layouts; the other bits are set only from EWF2
// entries. In a pattern-filled EWF2 chunk the offset is no file position, so the caller must check
// the flags first.
bool EwfImage::LocateChunk(uint64_t chunk, uint32_t* segment, uint64_t* offset, uint32_t* stored, uint32_t* flags,
                           QString* why)
{
    // The search finds the first table that starts after the chunk, so the one before it is the
    // candidate. With tables starting at 0, 100 and 250, chunk 120 leads to the table at 100,
    // index 20.
    auto it = std::upper_bound(m_tables.begin(), m_tables.end(), chunk,
                               [](uint64_t c, const Table& t) { return c < t.firstChunk; });
    if (it == m_tables.begin()) {
        *why = QStringLiteral("chunk %1 is in no chunk table (missing segment?)").arg(chunk);
        return false;
    }
    const Table& t = *(it - 1);
    // The candidate may end before the chunk, when the tables leave a gap or the chunk lies after
    // the last one.
    if (chunk >= t.firstChunk + t.count) {
        *why = QStringLiteral("chunk %1 is in no chunk table (missing segment?)").arg(chunk);
        return false;
    }
    const uint64_t i = chunk - t.firstChunk;
    Segment& seg = m_segments[t.segment];
    *segment = t.segment;
    if (m_info.ewf2) {
        uint8_t e[16];
        if (!seg.src->ReadExact(t.entriesOffset + i * 16, e, 16)) {
            *why = QStringLiteral("the table entry of chunk %1 cannot be read").arg(chunk);
            return false;
        }
        *offset = LoadLE64(e);
        *stored = LoadLE32(e + 8);
        *flags = LoadLE32(e + 12);
        return true;
    }
    uint8_t e[8] = {};
    // The following entry is read along with this one because its offset ends this chunk. The
    // table's last entry has no successor, so only its own 4 bytes are read.
    const size_t n = i + 1 < t.count ? 8 : 4;
    if (!seg.src->ReadExact(t.entriesOffset + i * 4, e, n)) {
        *why = QStringLiteral("the table entry of chunk %1 cannot be read").arg(chunk);
        return false;
    }
    // The top bit marks a compressed chunk and the other 31 bits are the offset from the table's
    // base. With base 0, 0x80001000 is a compressed chunk at 4096; if the next entry is
    // 0x80002000, its stored size is 4096.
    const uint32_t raw = LoadLE32(e);
    *flags = (raw & 0x80000000u) ? 1u : 0u;
    *offset = t.baseOffset + (raw & 0x7FFFFFFFu);
    // The stored size runs to the next chunk, or for the table's last chunk
    // (and out-of-order entries) to the next section start.
    uint64_t end = 0;
    if (n == 8) {
        const uint64_t nextOff = t.baseOffset + (LoadLE32(e + 4) & 0x7FFFFFFFu);
        if (nextOff > *offset) end = nextOff;
    }
    if (end == 0) {
        // Takes the first section start beyond the chunk. The file size in that list gives the end
        // for a chunk in the last section.
        auto s = std::upper_bound(seg.sectionStarts.begin(), seg.sectionStarts.end(), *offset);
        end = s != seg.sectionStarts.end() ? *s : seg.src->Size();
    }
    // Reached when the offset lies at or past the end of the file, so that no border follows it.
    if (end <= *offset) {
        *why = QStringLiteral("chunk %1 lies past the end of segment %2").arg(chunk).arg(seg.number);
        return false;
    }
    *stored = uint32_t(std::min<uint64_t>(end - *offset, UINT32_MAX));
    return true;
}

// Plain chunks go through the cache too, because their checksum covers the whole chunk and can
// only be tested when all of it is read.
bool EwfImage::ReadInBlock(uint64_t block, uint64_t within, uint8_t* out, size_t n, QString* why)
{
    return CopyDecoded(block, within, out, n, why);
}

// Produces the media bytes of one chunk from its pattern, compressed or plain form. On success the
// data has exactly the expected length, so CopyDecoded can serve a range up to the end of the
// image.
bool EwfImage::DecodeBlock(uint64_t chunk, QByteArray* data, QString* why)
{
    const uint64_t chunkSize = BlockSize();
    // The last chunk may be short: with 100000 bytes in chunks of 32768, chunk 3 has 1696. The
    // chunk must start inside the image or the subtraction wraps; ReadAt asks for no other.
    const uint64_t expected = std::min<uint64_t>(chunkSize, Size() - chunk * chunkSize);
    uint32_t segment = 0, stored = 0, flags = 0;
    uint64_t offset = 0;
    if (!LocateChunk(chunk, &segment, &offset, &stored, &flags, why)) return false;
    ByteSource& src = *m_segments[segment].src;
    if (m_info.ewf2 && (flags & 1) && (flags & 4)) { // pattern fill: the offset field is the pattern
        data->resize(int(expected));
        uint8_t pattern[8];
        platform::StoreLE64(pattern, offset);
        // The 8 pattern bytes repeat from the start of the chunk, so byte 10 is pattern byte 2.
        for (uint64_t i = 0; i < expected; ++i) (*data)[int(i)] = char(pattern[i % 8]);
        return true;
    }
    if (flags & 1) {
        // Bounds the buffer by the chunk size, so a damaged entry cannot ask for gigabytes: a
        // chunk of 32768 bytes may take at most 66560 stored.
        if (stored == 0 || stored > chunkSize * 2 + 1024) {
            *why = QStringLiteral("chunk %1 has an impossible stored size %2").arg(chunk).arg(stored);
            return false;
        }
        QByteArray packed(int(stored), '\0');
        // A short read is accepted, since a derived size can reach beyond the stream; whether
        // enough was there shows when inflating.
        const int64_t got = src.ReadAt(offset, packed.data(), stored);
        if (got <= 0) {
            *why = QStringLiteral("chunk %1 lies past the end of segment %2").arg(chunk).arg(m_segments[segment].number);
            return false;
        }
        // A stored size taken from the next section may include padding after
        // the stream; zlib stops at the stream end.
        if (!InflateBounded(packed.constData(), size_t(got), data, size_t(chunkSize)) || uint64_t(data->size()) < expected) {
            *why = QStringLiteral("chunk %1 does not inflate").arg(chunk);
            return false;
        }
        data->resize(int(expected));
        return true;
    }
    if (m_info.ewf2 && stored < expected) {
        *why = QStringLiteral("chunk %1 is stored with %2 of %3 bytes").arg(chunk).arg(stored).arg(expected);
        return false;
    }
    // A plain chunk is followed by the Adler-32 of its bytes (EWF2: when
    // flagged); when it is there it must match.
    const bool checked = m_info.ewf2 ? (flags & 2) != 0 : stored >= expected + 4;
    // The 4 checksum bytes are read together with the data.
    data->resize(int(expected + (checked ? 4 : 0)));
    if (!src.ReadExact(offset, data->data(), size_t(data->size()))) {
        *why = QStringLiteral("chunk %1 lies past the end of segment %2").arg(chunk).arg(m_segments[segment].number);
        return false;
    }
    if (checked) {
        const uint32_t want = LoadLE32(data->constData() + expected);
        // The inner call with a null buffer returns the start value of the checksum.
        const uint32_t have = uint32_t(adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(data->constData()), uInt(expected)));
        if (want != have) {
            *why = QStringLiteral("chunk %1 fails its checksum").arg(chunk);
            return false;
        }
        // Drops the checksum, so the cached block holds media bytes only.
        data->resize(int(expected));
    }
    return true;
}

} // namespace images
