#include "recovery/fs/cloud/ForensicCloudParser.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/fs/cloud/CloudZip.h"

#include "platform/Endian.h"

using platform::LoadLE16;
using platform::LoadLE32;
using platform::LoadLE64;

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamReader>
#include <QtDebug>

#include <lz4.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>

using namespace cloud;

namespace {

// Largest index member read (entries of 12 bytes): 16 MiB, about 44 GB of
// stream per bevy.
constexpr uint32_t kMaxIndexBytes = 16u << 20;

bool IsDigits(const QByteArray& s, int from, int count)
{
    if (from < 0 || from + count > s.size())
        return false;
    for (int i = from; i < from + count; ++i)
        if (s.at(i) < '0' || s.at(i) > '9')
            return false;
    return true;
}

// Member name as a stream path: separators as backslashes, no leading
// ones, %XX escapes decoded except those of separators and NUL (which stay
// as text), then read as UTF-8.
QString StreamName(const QByteArray& raw)
{
    QByteArray out;
    out.reserve(raw.size());
    for (int i = 0; i < raw.size(); ++i) {
        char c = raw.at(i);
        if (c == '%' && i + 2 < raw.size()) {
            bool ok = false;
            const int v = raw.mid(i + 1, 2).toInt(&ok, 16);
            if (ok && v != 0 && v != '/' && v != '\\') {
                out.append(char(v));
                i += 2;
                continue;
            }
        }
        out.append(c == '/' ? '\\' : c);
    }
    int skip = 0;
    while (skip < out.size() && out.at(skip) == '\\')
        ++skip;
    return QString::fromUtf8(out.mid(skip));
}

QByteArray Normalized(const QByteArray& name)
{
    QByteArray n = name;
    n.replace('/', '\\');
    return n;
}

bool IsMetadataName(const QByteArray& n)
{
    return n.startsWith("container.description") || n.startsWith("information.turtle") || n.startsWith("version.txt");
}

struct CloudIndexPart {
    uint32_t bevy = 0;
    uint64_t offset = 0;
    uint32_t length = 0;
};
struct CloudIndexRecord {
    QString name;
    std::vector<CloudIndexPart> parts;
};

// The chunk index of a segment, bounded by its member.
bool ReadIndex(ImageFile& file, const CloudSegment& seg, QByteArray* index)
{
    MemberData m;
    if (seg.indexOffset == 0 || seg.indexLength == 0 || seg.indexLength > kMaxIndexBytes
        || !LocateMemberData(file, seg.indexOffset, seg.indexLength, &m))
        return false;
    index->resize(int(seg.indexLength));
    return file.Read(m.dataOffset, index->data(), seg.indexLength);
}

// One chunk expanded: true with the bytes in out (at most 32768), false
// when it cannot be read or expanded.
bool ReadChunk(ImageFile& file, const MemberData& data, uint64_t offset, uint32_t length, std::vector<char>& stored,
               std::vector<char>& out, int* produced)
{
    *produced = 0;
    if (length == 0 || length > kCloudChunkBytes || offset > data.length || length > data.length - offset)
        return false;
    stored.assign(length, 0);
    if (!file.Read(data.dataOffset + offset, stored.data(), length))
        return false;
    if (length == kCloudChunkBytes) {
        std::memcpy(out.data(), stored.data(), length);
        *produced = int(length);
        return true;
    }
    const int n = LZ4_decompress_safe(stored.data(), out.data(), int(length), int(kCloudChunkBytes));
    if (n < 0) {
        qWarning("LZ4 decompression failed");
        return false;
    }
    *produced = n;
    return true;
}

// Bytes of a chunked stream: every chunk but the last is whole; the last
// one is expanded to learn its length. Falls back on whole chunks.
uint64_t ChunkedSize(ImageFile& file, const CloudStreamRecord& s)
{
    uint64_t entries = 0;
    const CloudSegment* last = nullptr;
    for (const CloudSegment& seg : s.segments)
        if (seg.indexOffset) {
            entries += seg.indexLength / 12;
            if (seg.indexLength / 12)
                last = &seg;
        }
    if (!last)
        return 0;
    uint64_t size = entries * kCloudChunkBytes;
    QByteArray index;
    MemberData data;
    if (ReadIndex(file, *last, &index) && LocateMemberData(file, last->dataOffset, last->dataLength, &data)) {
        const auto* e = reinterpret_cast<const uint8_t*>(index.constData()) + (index.size() / 12 - 1) * 12;
        std::vector<char> stored, out(kCloudChunkBytes);
        int produced = 0;
        if (ReadChunk(file, data, LoadLE64(e), LoadLE32(e + 8), stored, out, &produced))
            size -= kCloudChunkBytes - uint64_t(produced);
    }
    return size;
}

} // namespace

// ---- Reading a stream ------------------------------------------------------------

const CloudStreamRecord* FindCloudStream(const CloudStreamList& list, uint32_t ownId, uint32_t parentId)
{
    for (const CloudStreamRecord& s : list)
        if (s.ownId == ownId && s.parentId == parentId && ownId != 0)
            return &s;
    return nullptr;
}

bool ReadCloudStream(const QString& imagePath, const CloudStreamRecord& s, const CloudChunkConsumer& consume,
                     bool* complete, const std::function<bool()>& stop)
{
    bool whole = true;
    if (complete)
        *complete = false;
    ImageFile file(imagePath);
    if (!file.IsOpen())
        return false;
    uint64_t left = s.size; // the output is cut at the file's size
    // What cannot be read at the end stands as zeros, so that the file
    // keeps its size and is told as not read well.
    auto padMissing = [&]() {
        if (left == 0)
            return true;
        whole = false;
        std::vector<char> zeros(size_t(std::min<uint64_t>(left, 1u << 20)), 0);
        while (left > 0) {
            const size_t n = size_t(std::min<uint64_t>(left, zeros.size()));
            if ((stop && stop()) || !consume(zeros.data(), n, false))
                return false;
            left -= n;
        }
        return true;
    };
    if (s.kind != CloudStreamKind::Chunked) {
        MemberData m;
        const bool located = s.kind != CloudStreamKind::Unreadable && LocateMemberData(file, s.memberOffset, s.memberLength, &m);
        if (located && s.kind == CloudStreamKind::Stored) {
            std::vector<char> buf;
            for (uint64_t done = 0; done < m.length && left > 0;) {
                if (stop && stop())
                    return false;
                const uint64_t n = std::min<uint64_t>({m.length - done, 1u << 20, left});
                buf.assign(size_t(n), 0);
                const bool ok = file.Read(m.dataOffset + done, buf.data(), n);
                whole = whole && ok;
                if (!consume(buf.data(), size_t(n), ok))
                    return false;
                done += n;
                left -= n;
            }
        } else if (located) {
            // Inflated piece by piece: neither the packed nor the plain
            // member is held whole.
            z_stream z{};
            if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
                return false;
            std::vector<char> in(1u << 20), out(1u << 20);
            uint64_t read = 0;
            int rc = Z_OK;
            bool ended = false;
            while (rc != Z_STREAM_END && left > 0 && !ended) {
                if (stop && stop()) {
                    inflateEnd(&z);
                    return false;
                }
                if (z.avail_in == 0) {
                    const uint64_t n = std::min<uint64_t>(in.size(), m.length - read);
                    if (n == 0 || !file.Read(m.dataOffset + read, in.data(), n))
                        break;
                    read += n;
                    z.next_in = reinterpret_cast<Bytef*>(in.data());
                    z.avail_in = uInt(n);
                }
                z.next_out = reinterpret_cast<Bytef*>(out.data());
                z.avail_out = uInt(out.size());
                rc = inflate(&z, Z_NO_FLUSH);
                if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR)
                    ended = true;
                const size_t got = size_t(std::min<uint64_t>(out.size() - z.avail_out, left));
                if (got > 0 && !consume(out.data(), got, true)) {
                    inflateEnd(&z);
                    return false;
                }
                left -= got;
                if (rc == Z_BUF_ERROR && z.avail_in != 0)
                    ended = true;
            }
            inflateEnd(&z);
        }
        if (!padMissing())
            return false;
        if (complete)
            *complete = whole && located;
        return located;
    }
    std::vector<char> stored, out(kCloudChunkBytes);
    for (const CloudSegment& seg : s.segments) {
        if (stop && stop())
            return false;
        QByteArray index;
        MemberData data;
        if (!ReadIndex(file, seg, &index) || !LocateMemberData(file, seg.dataOffset, seg.dataLength, &data)) {
            whole = false;
            continue;
        }
        const int entries = index.size() / 12;
        for (int i = 0; i < entries && left > 0; ++i) {
            if (stop && stop())
                return false;
            const auto* e = reinterpret_cast<const uint8_t*>(index.constData()) + i * 12;
            int produced = 0;
            const bool ok = ReadChunk(file, data, LoadLE64(e), LoadLE32(e + 8), stored, out, &produced);
            if (!ok) {
                // What cannot be read stands as zeros of a whole chunk.
                std::fill(out.begin(), out.end(), 0);
                produced = int(kCloudChunkBytes);
                whole = false;
            }
            const size_t n = size_t(std::min<uint64_t>(uint64_t(produced), left));
            if (!consume(out.data(), n, ok))
                return false;
            left -= n;
        }
    }
    if (!padMissing())
        return false;
    if (complete)
        *complete = whole;
    return true;
}

// ---- The parser --------------------------------------------------------------------

ForensicCloudParser::ForensicCloudParser() : m_streams(std::make_shared<CloudStreamList>()) {}

ForensicCloudParser::~ForensicCloudParser() = default;

std::shared_ptr<CloudStreamList> ForensicCloudParser::Streams() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_streams;
}

void ForensicCloudParser::FreeStreamLists()
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_streams = std::make_shared<CloudStreamList>();
    m_walked = 0;
}

void ForensicCloudParser::Reset()
{
    nImageType = 0;
    FreeStreamLists();
}

void ForensicCloudParser::SetImage(uint32_t imageType, const QString& path)
{
    nImageType = imageType;
    strImagePath = path;
}

void ForensicCloudParser::AdoptStreams(const QString& path, std::shared_ptr<CloudStreamList> list)
{
    nImageType = kCloudImageType;
    strImagePath = path;
    std::lock_guard<std::mutex> lock(m_lock);
    m_streams = list ? std::move(list) : std::make_shared<CloudStreamList>();
}

void ForensicCloudParser::ParseCloudImage()
{
    if (nImageType == kCloudImageType)
        BuildStreamLists(strImagePath);
}

void ForensicCloudParser::BuildStreamLists(const QString& path)
{
    auto list = std::make_shared<CloudStreamList>();
    std::vector<CloudIndexRecord> indexes;
    ImageFile file(path);
    bool described = false; // the archive names itself a container
    struct Plain {
        CentralEntry e;
    };
    std::vector<Plain> plain;
    const WalkResult walk = WalkCentralDirectory(file, [&](const CentralEntry& e) {
        const QByteArray& raw = e.name;
        if (raw.startsWith("container.description") || raw.startsWith("information.turtle"))
            described = true;
        const QByteArray n = Normalized(raw);
        if (n.endsWith("\\map") || n.endsWith("\\idx") || IsMetadataName(raw) || n.isEmpty() || n.endsWith('\\'))
            return true;
        const int len = n.size();
        if (n.endsWith(".index")) {
            CloudIndexPart part;
            part.offset = e.localHeaderOffset;
            part.length = uint32_t(std::min<uint64_t>(e.compressedSize, 0xFFFFFFFFu));
            if (len >= 20 && n.mid(len - 20, 6) == "\\data\\" && IsDigits(n, len - 14, 8)) {
                part.bevy = n.mid(len - 14, 8).toUInt();
                const QString name = StreamName(n.left(len - 20));
                auto it = std::find_if(indexes.begin(), indexes.end(), [&](const CloudIndexRecord& r) { return r.name == name; });
                if (it != indexes.end())
                    it->parts.push_back(part);
                else
                    indexes.push_back({name, {part}});
                return true;
            }
            if (len >= 15 && n.at(len - 15) == '\\' && IsDigits(n, len - 14, 8)) {
                part.bevy = n.mid(len - 14, 8).toUInt();
                indexes.push_back({StreamName(n.left(len - 15)), {part}});
                return true;
            }
        }
        CloudSegment seg;
        seg.dataOffset = e.localHeaderOffset;
        seg.dataLength = e.compressedSize;
        if (len >= 14 && n.mid(len - 14, 6) == "\\data\\" && IsDigits(n, len - 8, 8)) {
            seg.bevyNumber = n.right(8).toUInt();
            const QString name = StreamName(n.left(len - 14));
            auto it = std::find_if(list->begin(), list->end(), [&](const CloudStreamRecord& r) {
                return r.kind == CloudStreamKind::Chunked && r.name == name;
            });
            if (it != list->end()) {
                it->segments.push_back(seg);
                it->fragmented = 1;
            } else {
                CloudStreamRecord r;
                r.name = name;
                r.fragmented = 1;
                r.segments.push_back(seg);
                list->push_back(std::move(r));
            }
            return true;
        }
        if (len >= 9 && n.at(len - 9) == '\\' && IsDigits(n, len - 8, 8)) {
            seg.bevyNumber = n.right(8).toUInt();
            CloudStreamRecord r;
            r.name = StreamName(n.left(len - 9));
            r.segments.push_back(seg);
            list->push_back(std::move(r));
            return true;
        }
        plain.push_back({e});
        return true;
    });
    m_walked = walk.walked;
    // Members named by their path are files when the archive is a
    // container of that layout (or holds no chunked streams at all).
    if (walk.containerOk && (walk.firstMemberIsBevy || described)) {
        for (const Plain& p : plain) {
            CloudStreamRecord r;
            r.name = StreamName(p.e.name);
            r.kind = p.e.method == 0 ? CloudStreamKind::Stored
                     : p.e.method == 8 ? CloudStreamKind::Deflated
                                       : CloudStreamKind::Unreadable;
            r.memberOffset = p.e.localHeaderOffset;
            r.memberLength = p.e.compressedSize;
            r.size = r.kind == CloudStreamKind::Stored ? p.e.compressedSize : p.e.uncompressedSize;
            list->push_back(std::move(r));
        }
    } else {
        list->clear();
    }
    // Index matching and sizes.
    for (CloudStreamRecord& s : *list) {
        if (s.kind != CloudStreamKind::Chunked)
            continue;
        if (!s.fragmented) {
            for (const CloudIndexRecord& r : indexes)
                if (r.name == s.name && !r.parts.empty() && r.parts.front().bevy == s.segments.front().bevyNumber) {
                    s.segments.front().indexOffset = r.parts.front().offset;
                    s.segments.front().indexLength = r.parts.front().length;
                    break;
                }
        } else {
            auto r = std::find_if(indexes.begin(), indexes.end(), [&](const CloudIndexRecord& x) { return x.name == s.name; });
            if (r != indexes.end())
                for (CloudSegment& seg : s.segments)
                    for (const CloudIndexPart& p : r->parts)
                        if (p.bevy == seg.bevyNumber) {
                            seg.indexOffset = p.offset;
                            seg.indexLength = p.length;
                            break;
                        }
        }
        s.size = ChunkedSize(file, s);
    }
    std::lock_guard<std::mutex> lock(m_lock);
    m_streams = list;
}

void ForensicCloudParser::AddCloudDriveNode()
{
    // The node of an earlier cloud image goes first.
    DriveNode* prev = nullptr;
    for (DriveNode* n = gApp.pDriveListHead; n;) {
        DriveNode* next = n->next;
        const auto* v = !IsDiskKind(n->kind) && n->record ? static_cast<const VolumeRecord*>(n->record) : nullptr;
        if (v && v->family == uint8_t(VolumeFamily::LogicalImage)) {
            if (prev)
                prev->next = next;
            else
                gApp.pDriveListHead = next;
            n->next = nullptr;
            // A source that goes is no longer selected.
            if (gApp.pSelectedDrive == n)
                gApp.pSelectedDrive = nullptr;
            FreeDriveNodes(n);
        } else {
            prev = n;
        }
        n = next;
    }
    gApp.pDriveListLast = prev;
    if (Streams()->empty())
        return;
    DriveList list;
    list.head = gApp.pDriveListHead;
    list.last = gApp.pDriveListLast;
    list.nextNodeNumber = gApp.wNextDriveNodeNo;
    VolumeRecord* vol = NewVolumeRecord();
    const QString fileName = QFileInfo(strImagePath).fileName();
    auto copyText = [](char16_t* field, size_t chars, const QString& text) {
        const size_t n = std::min<size_t>(size_t(text.size()), chars - 1);
        std::memset(field, 0, chars * 2);
        std::memcpy(field, text.utf16(), n * 2);
        return uint32_t(n * 2);
    };
    copyText(vol->name, 32, fileName);
    copyText(vol->fileSystemName, 32, QStringLiteral("Cloud"));
    vol->family = uint8_t(VolumeFamily::LogicalImage);
    vol->logicalImageType = uint8_t(kCloudImageType);
    vol->sectorSizeFactor = 1;
    vol->firstSector = 0;
    vol->sectorCount = uint64_t(QFileInfo(strImagePath).size()) / 512;
    vol->lastSector = vol->firstSector + vol->sectorCount;
    const uint16_t number = list.last ? uint16_t(list.last->nodeNumber + 1) : 0;
    DriveNode* node = NewDriveNode(DriveNodeKind::ForensicVolume, number, vol);
    node->pathLength = copyText(node->backingPath, 260, strImagePath);
    node->fileNameLength = copyText(node->fileName, 208, fileName);
    AppendDriveNode(list, node);
    gApp.pDriveListHead = list.head;
    gApp.pDriveListLast = list.last;
}

QString ForensicCloudParser::ExtractCloudImageFile(const FoundFileRecord& rec, const QString& destination, bool* complete)
{
    if (complete)
        *complete = false;
    QFile out(destination);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return destination;
    const auto list = Streams();
    const CloudStreamRecord* s = FindCloudStream(*list, rec.dwOwnId, rec.dwParentId);
    if (!s)
        return destination;
    bool writeOk = true;
    ReadCloudStream(strImagePath, *s, [&](const char* data, size_t n, bool) {
        writeOk = out.write(data, qint64(n)) == qint64(n);
        return writeOk;
    }, complete);
    if (!writeOk && complete)
        *complete = false;
    return destination;
}

ForensicCloudParser* EnsureForensicCloudParser()
{
    if (!gApp.forensicCloudParser)
        gApp.forensicCloudParser.Reset(new ForensicCloudParser);
    return gApp.forensicCloudParser.get();
}

// ---- Details ----------------------------------------------------------------------

namespace {

// The bytes of a member: its local header, then size bytes (the size the
// local header gives: uncompressed for texts, compressed for documents).
bool MemberBytes(const QString& path, uint64_t headerOffset, bool compressedSize, QByteArray* out)
{
    ImageFile file(path);
    uint8_t head[30];
    if (!file.Read(headerOffset, head, sizeof head) || LoadLE32(head) != kLocalHeaderSignature)
        return false;
    const uint32_t size = LoadLE32(head + (compressedSize ? 18 : 22));
    MemberData m;
    if (size > (1u << 24) || !LocateMemberData(file, headerOffset, size, &m))
        return false;
    out->resize(int(size));
    return file.Read(m.dataOffset, out->data(), size);
}

// A document member: one LZ4 block, or the document itself when it does not
// expand.
QByteArray DecodedDocument(const QByteArray& stored)
{
    QByteArray out(int(kCloudChunkBytes), '\0');
    const int n = LZ4_decompress_safe(stored.constData(), out.data(), stored.size(), out.size());
    if (n < 0)
        return stored;
    out.resize(n);
    return out;
}

QString Latin1UpToZero(const QByteArray& b)
{
    const int z = b.indexOf('\0');
    return QString::fromLatin1(z < 0 ? b : b.left(z));
}

bool EndsWith(const QByteArray& name, const char* suffix)
{
    return Normalized(name).endsWith(suffix);
}

} // namespace

void ForensicCloudParser::ReadCloudImageDetails(const QString& path)
{
    mapImageDetails.clear();
    m_exportRead = false;
    ImageFile file(path);
    unsigned long n = 0;
    bool maxSent = false;
    WalkCentralDirectory(file, [&](const CentralEntry& e) {
        if (!maxSent) {
            emit SetMaxProgress(0);
            maxSent = true;
        }
        emit SetProgress(++n);
        const QByteArray& name = e.name;
        if (name.startsWith("container.description")) {
            ReadContainerDescription(path, e.localHeaderOffset);
        } else if (name.startsWith("information.turtle")) {
            // not read
        } else if (name.startsWith("version.txt")) {
            ReadVersionText(path, e.localHeaderOffset);
        } else {
            if (!m_exportRead && EndsWith(name, "Accounts%20Information\\Export.xml\\00000000"))
                ReadExportXml(path, e.localHeaderOffset);
            if (EndsWith(name, "manifest.json\\00000000"))
                ReadManifest(path, e.localHeaderOffset);
        }
        return true;
    });
}

void ForensicCloudParser::ReadContainerDescription(const QString& path, uint64_t headerOffset)
{
    QByteArray b;
    if (MemberBytes(path, headerOffset, false, &b))
        mapImageDetails.insert(QStringLiteral("UUID"), Latin1UpToZero(b));
}

void ForensicCloudParser::ReadVersionText(const QString& path, uint64_t headerOffset)
{
    QByteArray b;
    if (!MemberBytes(path, headerOffset, false, &b))
        return;
    const QStringList parts = Latin1UpToZero(b).split(QLatin1Char('='), Qt::SkipEmptyParts);
    if (!parts.isEmpty())
        mapImageDetails.insert(QStringLiteral("av"), parts.last());
}

void ForensicCloudParser::ReadExportXml(const QString& path, uint64_t headerOffset)
{
    QByteArray b;
    if (!MemberBytes(path, headerOffset, true, &b))
        return;
    m_exportRead = true;
    const QString user = QStringLiteral("Username");
    const QString secret = QStringLiteral("TokenOrPassword");
    QXmlStreamReader xml(DecodedDocument(b));
    bool inHit = false, expectUser = false, expectSecret = false;
    while (!xml.atEnd() && !xml.hasError()) {
        if (mapImageDetails.contains(user) && mapImageDetails.contains(secret))
            break;
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (xml.name() == QLatin1String("Hit"))
                inHit = true;
            else if (xml.name() == QLatin1String("Fragment") && inHit) {
                for (const QXmlStreamAttribute& a : xml.attributes()) {
                    if (a.name() != QLatin1String("name"))
                        continue;
                    if (a.value() == user)
                        expectUser = true;
                    else if (a.value() == secret)
                        expectSecret = true;
                }
            }
        } else if (token == QXmlStreamReader::Characters && !xml.isWhitespace()) {
            // The texts of the document are not traced: one of them is a
            // credential.
            const QString text = xml.text().toString();
            if (expectUser) {
                if (!mapImageDetails.contains(user))
                    mapImageDetails.insert(user, text);
                expectUser = false;
            }
            if (expectSecret) {
                if (!mapImageDetails.contains(secret))
                    mapImageDetails.insert(secret, text);
                expectSecret = false;
            }
        }
    }
}

void ForensicCloudParser::ReadManifest(const QString& path, uint64_t headerOffset)
{
    QByteArray b;
    if (!MemberBytes(path, headerOffset, true, &b))
        return;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(DecodedDocument(b), &error);
    if (error.error != QJsonParseError::NoError) {
        qWarning() << "JSON parse error:" << error.errorString();
        return;
    }
    auto handle = [this](const QJsonObject& o) {
        for (const char* key : {"ImageId", "VersionCode"}) {
            const QJsonValue v = o.value(QLatin1String(key));
            if (v.isString())
                mapImageDetails.insert(QString::fromLatin1(key), v.toString());
        }
        const QJsonValue entries = o.value(QLatin1String("Entries"));
        if (!entries.isArray())
            return;
        for (const QJsonValue& el : entries.toArray()) {
            if (!el.isObject())
                continue;
            const QJsonObject eo = el.toObject();
            for (const char* key : {"Platform", "DataSource", "StartTime"}) {
                const QJsonValue v = eo.value(QLatin1String(key));
                const QString k = QString::fromLatin1(key);
                if (v.isString() && !mapImageDetails.contains(k))
                    mapImageDetails.insert(k, v.toString());
            }
        }
    };
    if (doc.isObject()) {
        handle(doc.object());
    } else if (doc.isArray()) {
        for (const QJsonValue& v : doc.array())
            if (v.isObject())
                handle(v.toObject());
    }
}

#include "moc_ForensicCloudParser.cpp"
