#include "recovery/images/AffImage.h"

#include "platform/Endian.h"
#include "recovery/images/Inflate.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <cstring>

using platform::LoadBE32;

namespace images {

namespace {
const uint8_t kFileMagic[8] = {'A', 'F', 'F', '1', '0', '\r', '\n', 0};
constexpr uint32_t kMaxNameLen = 1024;
constexpr uint32_t kMaxSegments = 1u << 22;
constexpr uint32_t kMaxPageSize = 256u << 20;
constexpr uint32_t kCompressed = 0x0001;
constexpr uint32_t kAlgMask = 0x00F0;
constexpr uint32_t kAlgZlib = 0x0000;
constexpr uint32_t kAlgLzma = 0x0020;
constexpr uint32_t kAlgZero = 0x0030;

// "page123" or the older "seg123"; "pagesize" and others are not pages.
bool PageNumber(const QString& name, uint64_t* number)
{
    QString digits;
    if (name.startsWith(QLatin1String("page"))) digits = name.mid(4);
    else if (name.startsWith(QLatin1String("seg"))) digits = name.mid(3);
    else return false;
    if (digits.isEmpty() || digits.size() > 12) return false;
    for (QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    *number = digits.toULongLong();
    return true;
}
} // namespace

bool AffImage::HasSignature(const uint8_t* head, size_t len)
{
    return len >= 8 && std::memcmp(head, kFileMagic, 8) == 0;
}

std::vector<AffSegmentInfo> AffImage::WalkSegments(ByteSource& src, QStringList* warnings)
{
    std::vector<AffSegmentInfo> out;
    const uint64_t size = src.Size();
    uint64_t off = 8;
    for (uint32_t guard = 0; guard < kMaxSegments && off + 16 <= size; ++guard) {
        uint8_t head[16];
        if (!src.ReadExact(off, head, 16) || std::memcmp(head, "AFF\0", 4) != 0) {
            if (warnings) warnings->append(QStringLiteral("no segment head at offset %1").arg(off));
            break;
        }
        const uint32_t nameLen = LoadBE32(head + 4);
        const uint32_t dataLen = LoadBE32(head + 8);
        AffSegmentInfo s;
        s.arg = LoadBE32(head + 12);
        const uint64_t end = off + 16 + uint64_t(nameLen) + dataLen + 8;
        if (nameLen > kMaxNameLen || end > size) {
            if (warnings) warnings->append(QStringLiteral("segment at offset %1 runs past the file end").arg(off));
            break;
        }
        QByteArray name(int(nameLen), '\0');
        if (nameLen && !src.ReadExact(off + 16, name.data(), nameLen)) break;
        s.name = QString::fromLatin1(name.constData(), int(qstrnlen(name.constData(), uint(nameLen))));
        s.dataOffset = off + 16 + nameLen;
        s.dataLength = dataLen;
        out.push_back(s);
        uint8_t tail[8];
        if (!src.ReadExact(off + 16 + nameLen + dataLen, tail, 8) || std::memcmp(tail, "ATT\0", 4) != 0) {
            if (warnings) warnings->append(QStringLiteral("segment at offset %1 has no tail").arg(off));
            break;
        }
        off = end;
    }
    return out;
}

std::unique_ptr<AffImage> AffImage::Open(const QString& path, QString* error)
{
    const QFileInfo fi(path);
    QStringList paths{fi.absoluteFilePath()};
    static const QRegularExpression setName(QStringLiteral("^file_\\d+$"));
    if (setName.match(fi.completeBaseName()).hasMatch()) {
        paths.clear();
        const QFileInfoList entries = fi.absoluteDir().entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
        for (const QFileInfo& e : entries)
            if (setName.match(e.completeBaseName()).hasMatch() && e.suffix().compare(fi.suffix(), Qt::CaseInsensitive) == 0)
                paths << e.absoluteFilePath();
    }
    std::vector<std::unique_ptr<ByteSource>> files;
    for (const QString& p : paths) {
        auto src = OpenFileByteSource(p, error);
        if (!src) return nullptr;
        files.push_back(std::move(src));
    }
    return OpenSources(std::move(files), error);
}

std::unique_ptr<AffImage> AffImage::OpenSources(std::vector<std::unique_ptr<ByteSource>> files, QString* error)
{
    auto img = std::unique_ptr<AffImage>(new AffImage);
    uint32_t pageSize = 0;
    uint64_t imageSize = 0;
    for (uint32_t f = 0; f < files.size(); ++f) {
        uint8_t head[8] = {};
        if (!files[f]->ReadExact(0, head, 8) || !HasSignature(head, 8)) {
            if (error) *error = QStringLiteral("%1 is not an AFF file").arg(files[f]->Name());
            return nullptr;
        }
        for (const AffSegmentInfo& s : WalkSegments(*files[f], &img->m_warnings)) {
            uint64_t number = 0;
            if (s.name == QLatin1String("pagesize") || s.name == QLatin1String("segsize")) {
                pageSize = s.arg;
            } else if (s.name == QLatin1String("imagesize") && s.dataLength == 8) {
                uint8_t q[8];
                if (files[f]->ReadExact(s.dataOffset, q, 8)) imageSize = LoadBE32(q) | (uint64_t(LoadBE32(q + 4)) << 32);
            } else if (PageNumber(s.name, &number)) {
                img->m_pages.emplace(number, Page{f, s.dataOffset, s.dataLength, s.arg});
            } else if (s.dataLength > 0 && s.dataLength < 65536 && s.arg == 0) {
                QByteArray d(int(s.dataLength), '\0');
                if (files[f]->ReadExact(s.dataOffset, d.data(), s.dataLength))
                    img->m_metadata.insert(s.name, d.left(int(qstrnlen(d.constData(), uint(d.size())))));
            }
        }
        img->m_paths << files[f]->Name();
    }
    if (pageSize == 0 || pageSize > kMaxPageSize) {
        if (error) *error = QStringLiteral("the AFF image declares no usable page size (%1)").arg(pageSize);
        return nullptr;
    }
    if (imageSize == 0 && !img->m_pages.empty()) {
        // Without an imagesize segment the pages give the size; the last
        // page is taken as full unless stored uncompressed and shorter.
        const auto& last = *img->m_pages.rbegin();
        imageSize = last.first * pageSize
            + (((last.second.flags & kCompressed) == 0) ? last.second.dataLength : pageSize);
    }
    if (imageSize == 0) {
        if (error) *error = QStringLiteral("the AFF image holds no pages");
        return nullptr;
    }
    img->m_files = std::move(files);
    img->SetGeometry(imageSize, pageSize);
    return img;
}

bool AffImage::ReadInBlock(uint64_t block, uint64_t within, uint8_t* out, size_t n, QString* why)
{
    auto it = m_pages.find(block);
    if (it == m_pages.end()) {
        *why = QStringLiteral("page %1 is missing").arg(block);
        return false;
    }
    const Page& p = it->second;
    if (p.flags & kCompressed) return CopyDecoded(block, within, out, n, why);
    // Stored pages are read in place.
    if (within + n > p.dataLength || !m_files[p.file]->ReadExact(p.dataOffset + within, out, n)) {
        *why = QStringLiteral("page %1 is stored with %2 bytes").arg(block).arg(p.dataLength);
        return false;
    }
    return true;
}

bool AffImage::DecodeBlock(uint64_t block, QByteArray* data, QString* why)
{
    const Page& p = m_pages.at(block);
    const uint64_t expected = std::min<uint64_t>(BlockSize(), Size() - block * BlockSize());
    switch (p.flags & kAlgMask) {
    case kAlgZero:
        data->fill('\0', int(expected));
        return true;
    case kAlgZlib: {
        QByteArray packed(int(p.dataLength), '\0');
        if (!m_files[p.file]->ReadExact(p.dataOffset, packed.data(), p.dataLength)
            || !InflateBounded(packed.constData(), packed.size(), data, size_t(BlockSize()))
            || uint64_t(data->size()) < expected) {
            *why = QStringLiteral("page %1 does not inflate").arg(block);
            return false;
        }
        return true;
    }
    case kAlgLzma:
        *why = QStringLiteral("page %1 is LZMA-compressed, which is not supported").arg(block);
        return false;
    default:
        *why = QStringLiteral("page %1 uses an unknown compression (flags %2)").arg(block).arg(p.flags, 0, 16);
        return false;
    }
}

} // namespace images
