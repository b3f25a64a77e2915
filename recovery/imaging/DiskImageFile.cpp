/*
 * Writes and reads the trailer that turns raw sector data into one of the program's image files.
 * BuildDescriptionAndTail copies the source's records with their pointers cleared and puts the
 * 512-byte tail behind them. AcceptImageFile goes the other way, from the end of the file: tail,
 * magic, kind, then as many block bytes as that kind calls for. Both sides must agree on the tail
 * offsets and block lengths, since no field says where the blocks begin. The functions share no
 * state; the caller's product code picks the magic on both sides.
 */
#include "recovery/imaging/DiskImageFile.h"

#include "platform/BlockIo.h"

#include <QCoreApplication>
#include <QLocale>
#include <cstring>

namespace diskimage {

namespace {

QString DiskImageFileTr(const char* text) { return QCoreApplication::translate("ImageCreationWdgt", text); }

// The Put and Get helpers work byte by byte, which keeps the file little-endian on any machine and
// lets fields sit at odd offsets, such as 443 for the sector size.
void Put16(uint8_t* p, uint16_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
void Put32(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}
void Put64(uint8_t* p, uint64_t v)
{
    for (int i = 0; i < 8; ++i) p[i] = uint8_t(v >> (8 * i));
}
uint32_t Get32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint64_t Get64(const uint8_t* p) { return uint64_t(Get32(p)) | uint64_t(Get32(p + 4)) << 32; }

// UTF-16LE text into a fixed field: cut at the field, zero bytes after it,
// no terminator when it fills the field.
void DiskImageFilePutUtf16(uint8_t* field, size_t fieldBytes, const QString& text)
{
    // Only the text's own units are written; the zeros after it must already be in the buffer, as
    // in the cleared tail of BuildDescriptionAndTail. A 128-byte field takes 64 units, so a name
    // of 70 loses its last 6.
    const int units = int(std::min<size_t>(size_t(text.size()), fieldBytes / 2));
    for (int i = 0; i < units; ++i) Put16(field + 2 * i, text.at(i).unicode());
}
// UTF-16LE text of a field, up to its first zero unit or its end.
QString GetUtf16(const uint8_t* field, size_t fieldBytes)
{
    QString s;
    for (size_t i = 0; i + 1 < fieldBytes; i += 2) {
        const char16_t c = char16_t(field[i] | field[i + 1] << 8);
        if (!c) break;
        s.append(QChar(c));
    }
    return s;
}

// A record as stored: its bytes with every pointer field zeroed. A
// BitLocker volume's unlock context is left out whole: the image keeps no
// key material.
DiskRecord StoredDisk(const DiskRecord& d)
{
    DiskRecord c;
    std::memcpy(&c, &d, sizeof c);
    ClearRecordPointers(&c);
    return c;
}
DiskIdentity StoredIdentity(const DiskIdentity* id)
{
    DiskIdentity c;
    // A disk without an identity is stored as zeros, so the blocks keep their full length and the
    // reader's count back from the tail still fits.
    std::memset(&c, 0, sizeof c);
    if (id) std::memcpy(&c, id, sizeof c);
    c.attributeList = nullptr;
    return c;
}
VolumeRecord StoredVolume(const VolumeRecord& v)
{
    VolumeRecord c;
    std::memcpy(&c, &v, sizeof c);
    ClearRecordPointers(&c);
    std::memset(c.bitLockerContext, 0, sizeof c.bitLockerContext);
    return c;
}

bool IsVolumeKind(uint8_t k)
{
    return IsDiskVolumeKind(static_cast<DriveNodeKind>(k));
}

} // namespace

// AcceptImageFile compares these bytes exactly, so an image written with one spelling is refused
// once the spelling here changes.
QByteArray ImageMagic(uint8_t productCode)
{
    switch (productCode) {
    case 32:
        return QByteArrayLiteral("MEDIAIMAGEUSINGVELTRANTWINDOWSPHOTORECOVRY");
    case 16:
        return QByteArrayLiteral("MEDIAIMAGEUSINGVELTRANHALVORNWINDATARECVRY");
    default:
        return {};
    }
}

QString NotOursText(uint8_t productCode)
{
    return productCode == 16 ? DiskImageFileTr("Image is not created by Veltran Data Recovery")
                             : DiskImageFileTr("Image is not created by Veltran Zudev Ororudod");
}

uint32_t ImageKindOfNode(uint8_t nodeKind)
{
    switch (static_cast<DriveNodeKind>(nodeKind)) {
    case DriveNodeKind::FixedDisk:
        return kPhysicalDisk;
    case DriveNodeKind::RemovableDisk:
        return kRemovableDisk;
    case DriveNodeKind::DiskRecordImage:
        return kOpticalDrive;
    default:
        return IsVolumeKind(nodeKind) ? kVolumeImage : kOtherSource;
    }
}

// For kinds 6, 7 and 9 these lengths must equal what BuildDescriptionAndTail appends, because
// AcceptImageFile subtracts them from the end of the file to find the blocks.
size_t DescriptionBytesForReader(uint32_t imageKind)
{
    switch (imageKind) {
    case kPhysicalDisk:
    case kRemovableDisk:
        return kDiskBlocksBytes;
    case kVolumeImage:
        return kVolumeBlocksBytes;
    default:
        return 0;
    }
}

uint32_t SourceSectorSize(const DriveNode* source)
{
    if (!source || !source->record) return 0;
    const uint8_t k = source->kind;
    if (static_cast<DriveNodeKind>(k) == DriveNodeKind::DiskRecordImage) return 2048;
    uint32_t unit = 0;
    if (IsPhysicalDiskKind(static_cast<DriveNodeKind>(k)))
        unit = DiskOf(source)->sectorSizeFactor;
    else if (IsVolumeKind(k))
        unit = VolumeOf(source)->sectorSizeFactor;
    else
        return 0;
    // A unit of 8 gives 4096 bytes; a unit of 0 counts as 1 and gives 512.
    return 512u * (unit ? unit : 1u);
}

QString SourceDisplayName(const DriveNode* source)
{
    if (!source) return {};
    // The file name is tried before the record is tested, so a node without a record can still
    // have a name.
    const QString file = Text16(source->fileName, sizeof source->fileName);
    if (!file.isEmpty()) return file;
    if (!source->record) return {};
    if (IsVolumeKind(source->kind)) return Text16(VolumeOf(source)->name, sizeof VolumeOf(source)->name);
    if (IsDiskKind(source->kind) && DiskOf(source)->identity)
        return QString::fromLatin1(Text8(DiskOf(source)->identity->model, sizeof DiskOf(source)->identity->model))
            .trimmed();
    return {};
}

QString CreationDateText(const QDateTime& when)
{
    const QDate d = when.date();
    // The tail's date field holds 32 units. With a four-digit year, everything but the day name
    // takes at most 20, which leaves 12 for it; a longer one would cost the end of the time.
    return QStringLiteral("%1/%2/%3 %4 %5")
        .arg(d.year())
        .arg(d.month())
        .arg(d.day())
        .arg(QLocale::system().dayName(d.dayOfWeek(), QLocale::ShortFormat), when.time().toString(QStringLiteral("HH:mm:ss")));
}

QByteArray BuildDescriptionAndTail(const DriveNode* source, uint64_t sectorsDone, uint8_t productCode,
                                   const QDateTime& when)
{
    const uint8_t nodeKind = source ? source->kind : 0xFF;
    // A source without a record falls to kOtherSource, so the cases below only dereference a
    // record that exists. Such an image ends with the tail alone.
    const uint32_t kind = source && source->record ? ImageKindOfNode(nodeKind) : kOtherSource;
    QByteArray out;
    switch (kind) {
    case kPhysicalDisk:
    case kRemovableDisk: {
        const DiskRecord d = StoredDisk(*DiskOf(source));
        // The identity is reached through the source's own record, because the pointers in the
        // copy d are already cleared.
        const DiskIdentity id = StoredIdentity(DiskOf(source)->identity);
        out.append(reinterpret_cast<const char*>(&d), sizeof d);
        out.append(reinterpret_cast<const char*>(&id), sizeof id);
        break;
    }
    case kVolumeImage: {
        const VolumeRecord v = StoredVolume(*VolumeOf(source));
        out.append(reinterpret_cast<const char*>(&v), sizeof v);
        break;
    }
    case kOpticalDrive: {
        const DiskRecord d = StoredDisk(*DiskOf(source));
        out.append(reinterpret_cast<const char*>(&d), sizeof d);
        break;
    }
    default:
        break;
    }

    uint8_t t[kTailBytes] = {};
    // An optical sector is 2048 bytes, four units of 512, so 1000 sectors done are stored as 4000.
    Put64(t + tail::kSectorCount, kind == kOpticalDrive ? sectorsDone * 4 : sectorsDone);
    Put32(t + tail::kKind, kind);
    DiskImageFilePutUtf16(t + tail::kSourceName, tail::kSourceNameBytes, SourceDisplayName(source));
    const QByteArray magic = ImageMagic(productCode);
    std::memcpy(t + tail::kMagic, magic.constData(), size_t(magic.size()));
    // The saved values of a volume's record. An optical drive's record is a
    // DiskRecord, which holds nothing at those offsets: they stay zero.
    if (kind == kVolumeImage) {
        const auto* r = reinterpret_cast<const uint8_t*>(source->record);
        // These offsets must match the ones in ParseTail, and the record offsets those in
        // NewImageNode, which puts the values back.
        std::memcpy(t + 402, r + 468, 8);
        std::memcpy(t + 410, r + 476, 8);
        std::memcpy(t + 418, r + 484, 8);
        std::memcpy(t + 426, r + 464, 4);
        std::memcpy(t + 430, r + 460, 4);
        t[434] = r[492];
        t[tail::kFamily] = VolumeOf(source)->family;
    }
    Put32(t + tail::kSectorSize, kind == kOtherSource ? 0 : SourceSectorSize(source));
    DiskImageFilePutUtf16(t + tail::kDate, tail::kDateBytes, CreationDateText(when));
    t[tail::kEndByte] = 1;
    out.append(reinterpret_cast<const char*>(t), sizeof t);
    return out;
}

ImageTail ParseTail(const uint8_t* t)
{
    ImageTail r;
    r.sectorCount = Get64(t + tail::kSectorCount);
    r.kind = Get32(t + tail::kKind);
    r.sourceName = GetUtf16(t + tail::kSourceName, tail::kSourceNameBytes);
    const auto* m = reinterpret_cast<const char*>(t + tail::kMagic);
    // Reads up to the first zero byte, at most 42 bytes. A shorter text stays shorter and fails
    // the comparison in AcceptImageFile.
    r.magic = QByteArray(m, int(strnlen(m, tail::kMagicLength)));
    r.objectMapId = Get64(t + 402);
    r.rootTreeId = Get64(t + 410);
    r.allocatedBlockCount = Get64(t + 418);
    r.volumeObjectId = Get32(t + 426);
    r.fileSystemIndexCopy = Get32(t + 430);
    r.rawVolumeMarker = t[434];
    r.family = t[tail::kFamily];
    r.sectorSize = Get32(t + tail::kSectorSize);
    r.dateText = GetUtf16(t + tail::kDate, tail::kDateBytes);
    return r;
}

uint64_t AcceptedImage::DataBytes() const
{
    const uint64_t meta = kTailBytes + DescriptionBytesForReader(tail.kind);
    // A disk image of 1,049,677 bytes has 512 + 589 = 1,101 bytes of trailer and so 1,048,576
    // bytes of sectors. A file no longer than its trailer gives 0 instead of wrapping around.
    return fileSize > meta ? fileSize - meta : 0;
}

AcceptResult AcceptImageFile(const QString& path, uint8_t productCode)
{
    if (path.isEmpty()) return AcceptResult::Failure(Rejection::EmptyPath, QString());
    platform::ReadOnlyFile file;
    if (!file.Open(path) || !path.endsWith(QLatin1String(".img")))
        return AcceptResult::Failure(Rejection::UndefinedFormat, DiskImageFileTr("Undefined Image Format"));
    const uint64_t size = file.Size();
    uint8_t t[kTailBytes];
    // The size is tested first because size - kTailBytes is unsigned and would wrap for a file
    // shorter than the tail.
    if (size < kTailBytes || file.ReadAt(size - kTailBytes, t, kTailBytes) != int64_t(kTailBytes))
        return AcceptResult::Failure(Rejection::NotOurs, NotOursText(productCode));
    AcceptedImage img;
    img.path = path;
    img.fileSize = size;
    img.tail = ParseTail(t);
    const QByteArray magic = ImageMagic(productCode);
    // An unknown product code has an empty magic, which would equal the empty magic of a zeroed
    // tail; the first test refuses that case.
    if (magic.isEmpty() || img.tail.magic != magic)
        return AcceptResult::Failure(Rejection::NotOurs, NotOursText(productCode));
    // The kind byte decides the blocks (the tail's first kind byte, as
    // every reader takes it).
    img.tail.kind = t[tail::kKind];
    const size_t blocks = DescriptionBytesForReader(img.tail.kind);
    // Keeps the block offset below from wrapping. The smallest accepted volume image is 512 + 709
    // = 1,221 bytes, with no sector data at all.
    if (size < kTailBytes + blocks) return AcceptResult::Failure(Rejection::NotOurs, NotOursText(productCode));
    if (blocks) {
        QByteArray b(int(blocks), '\0');
        if (file.ReadAt(size - kTailBytes - blocks, b.data(), blocks) != int64_t(blocks))
            return AcceptResult::Failure(Rejection::NotOurs, NotOursText(productCode));
        // The length alone tells the two layouts apart: 589 bytes are a disk record followed by
        // its identity, 709 a volume record.
        if (blocks == kDiskBlocksBytes) {
            std::memcpy(&img.disk, b.constData(), sizeof img.disk);
            std::memcpy(&img.identity, b.constData() + sizeof img.disk, sizeof img.identity);
            // Pointer bytes that come from a file are no addresses in this process, so they are
            // cleared again whatever the file holds.
            ClearRecordPointers(&img.disk);
            img.identity.attributeList = nullptr;
            img.hasDisk = true;
        } else {
            std::memcpy(&img.volume, b.constData(), sizeof img.volume);
            ClearRecordPointers(&img.volume);
            img.hasVolume = true;
        }
    }
    return img;
}

} // namespace diskimage
