// Details of an image for the image pages: the key/value maps of EWF, Ex01,
// AFF and raw images, the size texts, and the disk-or-volume analysis of raw
// images.
#include "platform/BlockIo.h"
#include "recovery/app/DateTime.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/images/AffImage.h"
#include "recovery/images/EwfImage.h"
#include "recovery/images/ForensicImageParser.h"
#include "recovery/images/ImageContent.h"
#include "platform/Endian.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <cstring>

QString ForensicImageParser::ImageSizeText(int64_t bytes)
{
    double value;
    QString unit;
    if (bytes / (int64_t(1) << 30) != 0) {
        value = double(bytes) / double(int64_t(1) << 30);
        unit = tr(" GB");
    } else if (bytes / (int64_t(1) << 20) != 0) {
        value = double(bytes) / double(int64_t(1) << 20);
        unit = tr(" MB");
    } else {
        value = double(bytes) / 1024.0;
        unit = tr(" KB");
    }
    QString text = QStringLiteral("%1").arg(value, 0, 'g', 8);
    const int dot = text.indexOf(QLatin1Char('.'));
    if (dot >= 0) text.truncate(std::min(text.size(), dot + 3)); // cut, not rounded
    return text + unit;
}

namespace {

QString Hex(const QByteArray& b) { return QString::fromLatin1(b.toHex().toUpper()); }

// Header dates: Unix seconds in UTF-16 header texts, six blank-separated
// numbers (year month day hour minute second) in 8-bit ones.
QString HeaderDateText(const QString& value, bool utf16)
{
    QDateTime dt;
    if (utf16) {
        bool ok = false;
        const uint32_t secs = value.trimmed().toUInt(&ok);
        if (!ok) return QString();
        dt = QDateTime::fromSecsSinceEpoch(qint64(secs), Qt::LocalTime);
    } else {
        const QStringList parts = value.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parts.size() < 6) return QString();
        dt = QDateTime(QDate(parts[0].toInt(), parts[1].toInt(), parts[2].toInt()),
                       QTime(parts[3].toInt(), parts[4].toInt(), parts[5].toInt()));
    }
    if (!dt.isValid()) return QString();
    // Shown on the image pages, in the interface language's form.
    return ShownDateTimeText(dt, gApp.InterfaceLocale());
}

void AddFragmentFigures(QMultiMap<QString, QString>& map, const QStringList& paths)
{
    if (paths.size() < 2) return;
    uint64_t total = 0;
    for (const QString& p : paths) total += ForensicImageParser::GetFileSizeByPath(p);
    map.insert(QStringLiteral("fragmentsCnt"), QString::number(paths.size()));
    map.insert(QStringLiteral("fragmentsSize"), QString::number(total));
}

} // namespace

void ForensicImageParser::ReadE01Details(const QString& path)
{
    mapEwfDetails.clear();
    QString err;
    auto ewf = images::EwfImage::Open(path, &err);
    if (!ewf) return;
    if (ewf->Info().ewf2) {
        ReadEx01Details(path);
        return;
    }
    const images::EwfInfo& info = ewf->Info();
    // The first header text met is kept (header2 before header).
    for (const auto& kv : info.headerValues) {
        QString v = kv.second;
        if (!info.headerUtf16) v = v.trimmed();
        if (kv.first == QLatin1String("m") || kv.first == QLatin1String("u")) v = HeaderDateText(v, info.headerUtf16);
        mapEwfDetails.insert(kv.first, v);
    }
    const uint64_t media = uint64_t(info.bytesPerSector) * info.sectorCount;
    mapEwfDetails.insert(QStringLiteral("bpsect"), QString::number(info.bytesPerSector));
    mapEwfDetails.insert(QStringLiteral("nsect"), QString::number(info.sectorCount));
    mapEwfDetails.insert(QStringLiteral("mdsize"), ImageSizeText(int64_t(media)));
    m_mediaSize = int64_t(media);
    // Hashes come from whichever segment holds them (usually the last).
    if (info.md5.size() == 16) mapEwfDetails.insert(QStringLiteral("MD5Hash"), Hex(info.md5));
    if (info.sha1.size() == 20) mapEwfDetails.insert(QStringLiteral("SHA1Hash"), Hex(info.sha1));
    AddFragmentFigures(mapEwfDetails, info.segmentPaths);
}

void ForensicImageParser::ReadEx01Details(const QString& path)
{
    mapEwfDetails.clear();
    QString err;
    auto ewf = images::EwfImage::Open(path, &err);
    if (!ewf || !ewf->Info().ewf2) {
        mapEwfDetails.insert(QStringLiteral("auth"), tr("Partial corrupted"));
        return;
    }
    const images::EwfInfo& info = ewf->Info();
    uint32_t bp = 0;
    int64_t ts = 0;
    for (const auto& kv : info.headerValues) {
        QString v = kv.second;
        if (kv.first == QLatin1String("tt") || kv.first == QLatin1String("at")) v = HeaderDateText(v, info.headerUtf16);
        mapEwfDetails.insert(kv.first, v);
        if (kv.first == QLatin1String("bp") && !v.isEmpty()) bp = v.toUInt();
        if (kv.first == QLatin1String("ts") && !v.isEmpty()) ts = v.toLongLong();
        if (bp && ts) {
            mapEwfDetails.insert(QStringLiteral("mdsize"), ImageSizeText(int64_t(bp) * ts));
            m_mediaSize = int64_t(bp) * ts;
        }
    }
    if (info.md5.size() == 16) mapEwfDetails.insert(QStringLiteral("MD5Hash"), Hex(info.md5));
    if (info.sha1.size() == 20) mapEwfDetails.insert(QStringLiteral("SHA1Hash"), Hex(info.sha1));
    // A set whose end was not found, or that stores no hash, is flagged.
    if (!ewf->Warnings().isEmpty() || (info.md5.isEmpty() && info.sha1.isEmpty()))
        mapEwfDetails.insert(QStringLiteral("auth"), tr("Partial corrupted"));
    AddFragmentFigures(mapEwfDetails, info.segmentPaths);
}

// ---- AFF ----------------------------------------------------------------------

bool ForensicImageParser::ReadAffMetadata(const QString& path)
{
    mapAffDetails.clear();
    auto src = OpenFileByteSource(path, nullptr);
    uint8_t head[8] = {};
    if (!src || !src->ReadExact(0, head, 8) || !images::AffImage::HasSignature(head, 8)) return false;
    static const QList<QPair<QString, QString>> keys = {
        {QStringLiteral("acquisition_device"), QStringLiteral("ov")},
        {QStringLiteral("creator"), QStringLiteral("av")},
        {QStringLiteral("acquisition_date"), QStringLiteral("m")},
        {QStringLiteral("acquisition_notes"), QStringLiteral("t")},
        {QStringLiteral("acquisition_tecnician"), QStringLiteral("e")},
        {QStringLiteral("ad_unique_desc"), QStringLiteral("a")},
        {QStringLiteral("ad_evidence_num"), QStringLiteral("n")},
        {QStringLiteral("case_num"), QStringLiteral("c")},
    };
    bool sawCase = false;
    for (const images::AffSegmentInfo& s : images::AffImage::WalkSegments(*src)) {
        if (s.name == QLatin1String("imagesize") && s.dataLength == 8) {
            uint8_t q[8];
            if (!src->ReadExact(s.dataOffset, q, 8)) continue;
            const uint64_t size = platform::LoadBE32(q) | (uint64_t(platform::LoadBE32(q + 4)) << 32);
            nImageSize = size;
            mapAffDetails.insert(QStringLiteral("mdsize"), ImageSizeText(int64_t(size)));
            mapAffDetails.insert(QStringLiteral("md"), QStringLiteral("Fixed Disk"));
            mapAffDetails.insert(QStringLiteral("bpsect"), QStringLiteral("512"));
            mapAffDetails.insert(QStringLiteral("nsect"), QString::number(size / 512));
            continue;
        }
        for (const auto& k : keys) {
            if (s.name != k.first) continue;
            QByteArray d(int(std::min<uint32_t>(s.dataLength, 1u << 20)), '\0');
            if (!src->ReadExact(s.dataOffset, d.data(), size_t(d.size()))) break;
            mapAffDetails.insert(k.second, QString::fromUtf8(d.constData(), int(qstrnlen(d.constData(), uint(d.size())))));
            if (k.second == QLatin1String("c")) sawCase = true;
        }
    }
    return sawCase;
}

void ForensicImageParser::ReadAffDetails(const QString& path)
{
    QString err;
    auto aff = images::AffImage::Open(path, &err);
    const QStringList files = aff ? aff->Paths() : QStringList{path};
    bool found = false;
    for (const QString& f : files)
        if ((found = ReadAffMetadata(f))) break;
    if (!found && !files.isEmpty()) ReadAffMetadata(files.last());
    AddFragmentFigures(mapAffDetails, files);
}

// ---- raw images -----------------------------------------------------------------

void ForensicImageParser::ReadDdDetails(const QString& path) { ReadRawDetails(path, kImageDd, mapDdDetails); }
void ForensicImageParser::ReadImgDetails(const QString& path) { ReadRawDetails(path, kImageImg, mapImgDetails); }
void ForensicImageParser::ReadBinDetails(const QString& path) { ReadRawDetails(path, kImageBin, mapBinDetails); }

void ForensicImageParser::ReadRawDetails(const QString& path, uint32_t type, QMultiMap<QString, QString>& map)
{
    map.clear();
    mapRawFragmentFiles.clear();
    m_mediaSize = 0;
    QList<uint32_t> numbers;
    const QStringList paths = RawFragmentPaths(type, path, &numbers);
    for (int i = 0; i < paths.size(); ++i) {
        mapRawFragmentFiles.insert(numbers[i], paths[i]);
        m_mediaSize += int64_t(GetFileSizeByPath(paths[i]) / 512);
    }
    const QStringList first = mapRawFragmentFiles.values(1);
    if (!first.isEmpty())
        AnalyzeImageContent(first.front(), map); // the one recorded last among equal numbers
    else
        m_mediaSize *= 512;
    AddFragmentFigures(map, paths);
    mapRawFragmentFiles.clear();
}

void ForensicImageParser::AnalyzeImageContent(const QString& firstFragment, QMultiMap<QString, QString>& map)
{
    const int64_t n = m_mediaSize;
    uint8_t b[4096] = {};
    {
        QFile f;
        if (platform::OpenSourceFile(f, firstFragment)) f.read(reinterpret_cast<char*>(b), sizeof b);
    }
    auto write = [&](const QString& fs, bool disk) {
        if (!disk) map.insert(QStringLiteral("filesystem"), fs);
        map.insert(QStringLiteral("stsect"), QStringLiteral("0"));
        map.insert(QStringLiteral("endsect"), QString::number(n));
        map.insert(QStringLiteral("path"), firstFragment);
        map.insert(QStringLiteral("name"), QFileInfo(firstFragment).fileName());
        map.insert(QStringLiteral("type"), disk ? tr("Disk Image") : tr("Volume Image"));
        map.insert(QStringLiteral("bpsect"), QStringLiteral("512"));
        map.insert(QStringLiteral("nsect"), QString::number(n));
        map.insert(QStringLiteral("mdsize"), ImageSizeText(n * 512));
    };
    m_mediaSize = n * 512;
    const bool boot = b[510] == 0x55 && b[511] == 0xAA;
    if (!boot && std::memcmp(b + 32, "NXSB", 4) == 0) return;
    if (boot && images::IsDiskImageStart(b)) {
        write(QString(), true);
        return;
    }
    // Volume tests.
    if (std::memcmp(b + 3, "NTFS", 4) == 0) return write(QStringLiteral("NTFS"), false);
    if (std::memcmp(b + 3, "EXFAT", 5) == 0) return write(QStringLiteral("ExFAT"), false);
    const uint32_t fat = images::FatTypeFromJumpField(b);
    if (fat == 32) return write(QStringLiteral("FAT32"), false);
    if (fat == 16) return write(QStringLiteral("FAT16"), false);
    uint8_t hfs[512] = {};
    if (ReadImage(strImagePath, 2, hfs, sizeof hfs) && hfs[0] == 0x48 && (hfs[1] == 0x2B || hfs[1] == 0x58))
        return write(QStringLiteral("HFS+"), false);
}
