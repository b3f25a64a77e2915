/*
 * Saves the found partitions of a drive list to a file and restores them as a new list. Writing
 * counts the partitions, fills the header and source block, then streams the records and commits
 * only if the file size matches the sum of the parts. Reading loads the file whole, parses it into
 * a private list, reopens a virtual disk if the file names one, and only then hands the result to
 * the caller. Both directions share the kind test, the title lookup and the record layout, so a
 * change to one side needs the same change to the other.
 */
#include "recovery/scanthreads/LostPartitionFile.h"

#include "platform/Endian.h"
#include "recovery/disk/DriveListBuilder.h"
#include "recovery/fs/shared/SavedScanRestore.h"
#include "recovery/scanthreads/ScanInfoFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cstdlib>
#include <cstring>

using platform::LoadLE16;
using platform::LoadLE32;
using platform::StoreLE16;
using platform::StoreLE32;

namespace lostpart {

namespace {

constexpr size_t kNodeBytes = sizeof(DriveNode);
constexpr size_t kVolumeBytes = sizeof(VolumeRecord);

QString PartitionFileTr(const char* text)
{
    return QCoreApplication::translate("LostPartitionText", text);
}

// Sets the translated reason and returns false, so a caller can fail with a single return
// statement.
bool LostPartitionFileDamaged(QString* error, const char* what)
{
    *error = PartitionFileTr("The lost partition file is damaged: %1").arg(PartitionFileTr(what));
    return false;
}

// Codes other than 16 and 32 give an empty title, which the reader then matches against a field
// that starts with a zero byte.
const char* TitleFor(uint8_t productCode)
{
    if (productCode == 16)
        return scaninfo::kScanInfoTitleData;
    if (productCode == 32)
        return scaninfo::kScanInfoTitlePhoto;
    return "";
}

void LostPartitionFilePutText8(char* field, size_t fieldBytes, const QByteArray& text)
{
    std::memset(field, 0, fieldBytes);
    // Copies at most fieldBytes - 1 bytes over the zeroed field, so the text always ends in a
    // zero: 40 bytes into a 32-byte field keep the first 31.
    std::memcpy(field, text.constData(), std::min(size_t(text.size()), fieldBytes - 1));
}

// UTF-16LE of at most maxChars characters, the rest zero (no terminator
// when the field is full).
void LostPartitionFilePutText16(uint8_t* field, size_t fieldBytes, const QString& text, int maxChars)
{
    std::memset(field, 0, fieldBytes);
    // The text, the caller's limit and the field each bound the count: a 300-character name in the
    // 520-byte field gives min(300, 260, 260) = 260, which fills it with no terminator.
    const int n = std::min({text.size(), maxChars, int(fieldBytes / 2)});
    for (int i = 0; i < n; ++i)
        StoreLE16(field + 2 * i, text.at(i).unicode());
}

QString GetText16(const uint8_t* field, size_t fieldBytes, int maxChars)
{
    QString text;
    // Stops at a zero, at maxChars or at the end of the field, so a full field without a
    // terminator is read within its bounds.
    for (size_t i = 0; i + 1 < fieldBytes && int(text.size()) < maxChars; i += 2) {
        const uint16_t c = LoadLE16(field + i);
        if (!c)
            break;
        text.append(QChar(c));
    }
    return text;
}

// A zero-terminated 8-bit text inside its field equals the expected text.
bool LostPartitionFileFieldIs(const char* field, size_t size, const char* expected)
{
    const size_t n = std::strlen(expected);
    // Comparing n + 1 bytes includes the terminator, so a longer text that merely begins with the
    // expected one does not match.
    return n < size && std::memcmp(field, expected, n + 1) == 0;
}

bool LostPartitionFileWriteBytes(QIODevice& out, const void* p, size_t n)
{
    // A partial write counts as a failure.
    return out.write(static_cast<const char*>(p), qint64(n)) == qint64(n);
}

uint32_t CountFoundPartitions(const DriveNode* head)
{
    uint32_t n = 0;
    // This condition must stay the same as the one in the write loop of WriteLostPartitionFile, or
    // the header's count would disagree with the records that follow.
    for (const DriveNode* p = head; p; p = p->next)
        if (IsFoundPartitionKind(p->kind) && p->record)
            ++n;
    return n;
}

// One record: the node and its volume record with their pointers zero,
// then the values of kinds 3 and 14 (when the record has them).
bool WritePartitionRecord(QIODevice& out, const DriveNode* n)
{
    DriveNode node;
    // Works on copies, so that clearing the pointers leaves the live drive list intact.
    std::memcpy(&node, n, sizeof node);
    ClearRecordPointers(&node);
    VolumeRecord volume;
    std::memcpy(&volume, n->record, sizeof volume);
    // Taken from the live record, because the copy loses its pointers on the next line.
    const uint32_t* values = VolumeOf(n)->valueArray;
    ClearRecordPointers(&volume);
    const bool withValues = (n->kind == 3 || n->kind == 14) && values;
    // A count left here without values would make the reader of a kind 3 or 14 record take the
    // following bytes as values.
    if (!withValues)
        volume.valueCount = 0;
    if (!LostPartitionFileWriteBytes(out, &node, sizeof node) || !LostPartitionFileWriteBytes(out, &volume, sizeof volume))
        return false;
    for (uint32_t i = 0; withValues && i < volume.valueCount; ++i) {
        uint8_t le[4];
        StoreLE32(le, values[i]);
        if (!LostPartitionFileWriteBytes(out, le, 4))
            return false;
    }
    return true;
}

// The node the found partitions were searched on: for partitions found in
// an image file (kinds 13, 14), the image node with the same file; for
// partitions on a disk (kinds 2, 3), the disk with their drive number.
const DriveNode* SearchedSource(const DriveNode* head)
{
    // The first found partition stands for the whole list: its kind, drive number and path decide
    // which source is looked up.
    const DriveNode* found = nullptr;
    for (const DriveNode* p = head; p && !found; p = p->next)
        if (IsFoundPartitionKind(p->kind) && p->record)
            found = p;
    if (!found)
        return nullptr;
    const bool inFile = found->kind == 13 || found->kind == 14;
    const uint8_t drive = VolumeOf(found)->driveNumber;
    const QString path = Text16(found->backingPath, sizeof found->backingPath);
    const DriveNode* anyFile = nullptr;
    for (const DriveNode* p = head; p; p = p->next) {
        // A file-backed source is known by its path, with or without a record.
        const bool fileSource = p->kind == 6 || p->kind == 9;
        // Disk nodes need a record, since the drive number is read from it below.
        if (!p->record && !fileSource)
            continue;
        if (inFile && fileSource) {
            if (Text16(p->backingPath, sizeof p->backingPath) == path)
                return p;
            // Remembers the first file source in case no path matches. It is set only for
            // partitions found in a file, so disk partitions without a matching disk give null.
            if (!anyFile)
                anyFile = p;
        } else if (!inFile && (p->kind == 0 || p->kind == 4) && DiskOf(p)->driveNumber == drive) {
            return p;
        }
    }
    return anyFile;
}

} // namespace

bool IsFoundPartitionKind(uint8_t kind)
{
    return kind == 2 || kind == 3 || kind == 13 || kind == 14;
}

LoadedLostPartitions::~LoadedLostPartitions()
{
    // Whoever takes the nodes over must empty this list first, as ReadLostPartitionFile does, or
    // they are freed here as well.
    FreeDriveList(nodes);
}

void BuildLostPartitionSourceBlock(const LostPartitionSaveInput& in, const QString& dateText,
                                   LostPartitionSourceBlock* out)
{
    // Also gives the reserved bytes their zeros, and leaves the source kind 0 and the size text
    // empty when no branch below sets them.
    std::memset(out, 0, sizeof *out);
    LostPartitionFilePutText16(out->dateText, sizeof out->dateText, dateText, 32);
    out->fileType = kLostPartitionFileType;
    QString name;
    // A virtual disk takes precedence over the drive list, and its path is stored as the name
    // because the reader needs it to open the disk again.
    if (in.virtualDiskType >= 1 && in.virtualDiskType <= 4) {
        name = in.virtualDiskPath;
    } else if (const DriveNode* src = SearchedSource(in.driveList)) {
        const DiskRecord* d = DiskOf(src);
        if (src->kind == 6 || src->kind == 9) {
            name = Text16(src->backingPath, sizeof src->backingPath);
        } else {
            // Kinds 0 and 4 both get "model (serial)" here, while VolumeDisplayName gives kind 4
            // the model alone.
            const DiskIdentity* id = d ? d->identity : nullptr;
            const QString model = id ? QString::fromLatin1(Text8(id->model, sizeof id->model)) : QString();
            QString serial = id ? QString::fromLatin1(Text8(id->serialNumber, sizeof id->serialNumber)) : QString();
            if (serial.isEmpty())
                serial = LostPartitionText::tr("Untitled Disk");
            name = (model.isEmpty() ? QStringLiteral("(") : model + QStringLiteral(" (")) + serial + QLatin1Char(')');
        }
        // The record's own size text comes first; a file source without a record gets the present
        // size of its file.
        if (d)
            LostPartitionFilePutText8(out->sizeText, sizeof out->sizeText, Text16(d->sizeText, sizeof d->sizeText).toLatin1());
        else if (src->kind == 6 || src->kind == 9)
            LostPartitionFilePutText8(out->sizeText, sizeof out->sizeText,
                     SizeText(uint64_t(QFileInfo(Text16(src->backingPath, sizeof src->backingPath)).size())).toLatin1());
        out->sourceKind = src->kind;
    }
    LostPartitionFilePutText16(out->sourceName, sizeof out->sourceName, name, kMaxSourceNameChars);
}

LostPartitionSaveResult WriteLostPartitionFile(const LostPartitionSaveInput& in, const QString& path)
{
    LostPartitionSaveResult result;
    const uint32_t count = CountFoundPartitions(in.driveList);
    // The header holds the count in 16 bits, where 65,536 would be stored as 0.
    if (count > 0xFFFF) {
        result.error = LostPartitionText::tr("Too many partitions to save.");
        return result;
    }
    scaninfo::ScanInfoHeader header;
    std::memset(&header, 0, sizeof header);
    StoreLE16(header.common.driveRecordCount, uint16_t(count));
    // The header is already zero and the last byte is never written, so the title stays
    // terminated.
    std::strncpy(header.common.title, TitleFor(in.productCode), sizeof header.common.title - 1);
    std::strncpy(header.common.makerText, scaninfo::kScanInfoMakerText, sizeof header.common.makerText - 1);
    header.common.virtualDiskType = in.virtualDiskType >= 1 && in.virtualDiskType <= 4 ? in.virtualDiskType : 0;
    if (in.productCode == 16)
        StoreLE32(header.versionData, scaninfo::ScanInfoVersionNumber());
    if (in.productCode == 32)
        StoreLE32(header.versionPhoto, scaninfo::ScanInfoVersionNumber());
    header.fileType = kLostPartitionFileType;

    LostPartitionSourceBlock block;
    BuildLostPartitionSourceBlock(in, in.dateText.isEmpty() ? scaninfo::ScanInfoDateText() : in.dateText, &block);

    // Written beside the chosen name and renamed over it at the end.
    // Unbuffered, so that each write reports how much reached the file: a
    // buffered write that the disk takes only in part is not reported by
    // the flush of the commit.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        result.error = LostPartitionText::tr("The lost partition file cannot be created: %1").arg(file.errorString());
        return result;
    }
    // Reads the error before cancelling. Without a device error the cause is a size mismatch or a
    // short write, hence the text about a partly taken file. Cancelling drops the temporary file,
    // so an older file at path stays.
    auto fail = [&]() {
        const QString why = file.error() == QFileDevice::NoError
                                ? LostPartitionText::tr("the disk took only part of it.")
                                : file.errorString();
        file.cancelWriting();
        result.error = LostPartitionText::tr("The lost partition file could not be written: %1").arg(why);
        result.records = 0;
        return result;
    };
    if (!LostPartitionFileWriteBytes(file, &header, sizeof header) || !LostPartitionFileWriteBytes(file, &block, sizeof block))
        return fail();
    // Tracks what WritePartitionRecord should have written: a kind 3 record with 5 values adds 968
    // + 709 + 20 = 1697 bytes.
    qint64 expected = qint64(sizeof header + sizeof block);
    for (const DriveNode* n = in.driveList; n; n = n->next) {
        if (!IsFoundPartitionKind(n->kind) || !n->record)
            continue;
        if (!WritePartitionRecord(file, n))
            return fail();
        expected += qint64(sizeof(DriveNode) + sizeof(VolumeRecord));
        if ((n->kind == 3 || n->kind == 14) && VolumeOf(n)->valueArray)
            expected += 4 * qint64(VolumeOf(n)->valueCount);
        ++result.records;
    }
    // The size is compared before the commit, because the commit is what replaces the older file.
    if (file.size() != expected || !file.commit())
        return fail();
    result.saved = true;
    return result;
}

bool ParseLostPartitionFile(const uint8_t* data, size_t size, uint8_t productCode, LoadedLostPartitions* out,
                            QString* error)
{
    savedscan::PartReader c(data, size);
    const uint8_t* rawHeader = c.Take(sizeof(scaninfo::ScanInfoHeader));
    // Taken only if the header was there, so the one null test below covers both parts.
    const uint8_t* rawBlock = rawHeader ? c.Take(sizeof(LostPartitionSourceBlock)) : nullptr;
    if (!rawBlock)
        return LostPartitionFileDamaged(error, "it is shorter than its header.");
    scaninfo::ScanInfoHeader header;
    std::memcpy(&header, rawHeader, sizeof header);
    LostPartitionSourceBlock block;
    std::memcpy(&block, rawBlock, sizeof block);
    if (!LostPartitionFileFieldIs(header.common.title, sizeof header.common.title, TitleFor(productCode))
        || !LostPartitionFileFieldIs(header.common.makerText, sizeof header.common.makerText, scaninfo::kScanInfoMakerText)) {
        *error = PartitionFileTr("The file is not a lost partition file of this program.");
        return false;
    }

    const uint32_t count = LoadLE16(header.common.driveRecordCount);
    // Dividing the bytes left avoids an overflowing product: with 1677 bytes per record, 16,770
    // bytes left allow at most 10 records. Values come on top, so they are checked again per
    // record.
    if (count > c.Left() / (kNodeBytes + kVolumeBytes))
        return LostPartitionFileDamaged(error, "it holds fewer partition records than its header counts.");

    DriveList list;
    // Every failure from here on must go through drop, which frees the nodes built so far.
    auto drop = [&](const char* what) {
        FreeDriveList(list);
        return LostPartitionFileDamaged(error, what);
    };
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* rawNode = c.Take(kNodeBytes);
        if (!rawNode)
            return drop("a partition record is cut short.");
        // Checked on the raw bytes, before anything is allocated for this record.
        const uint8_t kind = rawNode[offsetof(DriveNode, kind)];
        if (!IsFoundPartitionKind(kind))
            return drop("a partition record is of an unknown kind.");
        const uint8_t* rawVolume = c.Take(kVolumeBytes);
        if (!rawVolume)
            return drop("a partition record is cut short.");
        // The node is rebuilt from its number, kind and (file-backed kinds)
        // path; the record is taken whole, its pointers dropped.
        auto* v = static_cast<VolumeRecord*>(calloc(1, kVolumeBytes));
        if (!v)
            return drop("there is not enough memory.");
        std::memcpy(v, rawVolume, kVolumeBytes);
        ClearRecordPointers(v);
        DriveNode* node = NewDriveNode(static_cast<DriveNodeKind>(kind), LoadLE16(rawNode + 8), v);
        // Keeps the upper four bits from the file and sets the lower four to 1: 0xA7 becomes 0xA1.
        node->reserved10 = uint8_t((rawNode[offsetof(DriveNode, reserved10)] & 0xF0) | 0x01);
        // Appended before the path and values are read, so a later drop reaches this node too.
        AppendDriveNode(list, node);
        if (kind == 13 || kind == 14) {
            char16_t path[260];
            std::memcpy(path, rawNode + offsetof(DriveNode, backingPath), sizeof path);
            // SetBackingPath sets the path's length with it.
            SetBackingPath(node, Text16(path, sizeof path));
        }
        const uint32_t values = v->valueCount;
        // The count stays 0 until the array is attached, so it never promises values that are not
        // there, neither on a drop nor for kinds 2 and 13.
        v->valueCount = 0;
        if ((kind == 3 || kind == 14) && values != 0) {
            // Bounds the allocation by the file itself: 100 bytes left allow at most 25 values,
            // whatever the count says.
            if (values > c.Left() / 4)
                return drop("a partition's values are cut short.");
            const uint8_t* raw = c.Take(uint64_t(values) * 4);
            auto* array = static_cast<uint32_t*>(calloc(values, sizeof(uint32_t)));
            if (!array)
                return drop("there is not enough memory.");
            for (uint32_t k = 0; k < values; ++k)
                array[k] = LoadLE32(raw + 4 * size_t(k));
            v->valueArray = array;
            v->valueCount = values;
        }
    }

    // Reached only when every record has parsed; a failed parse returns earlier and leaves out as
    // it was.
    FreeDriveList(out->nodes);
    out->nodes = list;
    // Any type outside 1 to 4 becomes 0, so ReadLostPartitionFile does not try to reopen it.
    out->virtualDiskType =
        header.common.virtualDiskType >= 1 && header.common.virtualDiskType <= 4 ? header.common.virtualDiskType : 0;
    out->dateText = GetText16(block.dateText, sizeof block.dateText, 32);
    // Reads at most 255 characters, although the field can hold 260, so a longer saved name comes
    // back shortened.
    out->sourceName = GetText16(block.sourceName, sizeof block.sourceName, kMaxLoadedNameChars);
    out->sourceKind = block.sourceKind;
    // The length is bounded by the field, in case the stored text has no terminator.
    out->sizeText = QByteArray(block.sizeText, int(strnlen(block.sizeText, sizeof block.sizeText)));
    return true;
}

bool ReadLostPartitionFile(const QString& path, const LostPartitionLoadOptions& options, LoadedLostPartitions* out,
                           QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = PartitionFileTr("The lost partition file cannot be opened: %1").arg(file.errorString());
        return false;
    }
    // The largest file this program writes: 65,535 records with their values
    // are far below this bound.
    constexpr qint64 kMaxFileBytes = qint64(1) << 31;
    // Checked before readAll, so that a huge file picked by mistake is not loaded into memory.
    if (file.size() > kMaxFileBytes) {
        *error = PartitionFileTr("The file is not a lost partition file of this program.");
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (bytes.size() != file.size()) {
        *error = PartitionFileTr("The lost partition file cannot be read: %1").arg(file.errorString());
        return false;
    }
    // Owns the parsed nodes until the end, so each early return below frees them.
    LoadedLostPartitions parsed;
    if (!ParseLostPartitionFile(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()),
                                options.productCode, &parsed, error))
        return false;
    if (parsed.virtualDiskType) {
        QString why;
        if (!options.reopenVirtualDisk) {
            *error = PartitionFileTr("The virtual disk %1 cannot be opened again.").arg(parsed.sourceName);
            return false;
        }
        // Reopening comes before out is touched, so a virtual disk that does not open leaves the
        // caller's earlier list in place.
        if (!options.reopenVirtualDisk(parsed.virtualDiskType, parsed.sourceName, &why)) {
            *error = PartitionFileTr("The virtual disk %1 cannot be opened again: %2").arg(parsed.sourceName, why);
            return false;
        }
    }
    FreeDriveList(out->nodes);
    out->nodes = parsed.nodes;
    // Without this reset the destructor of parsed would free the nodes that out now holds.
    parsed.nodes = DriveList{};
    out->virtualDiskType = parsed.virtualDiskType;
    out->dateText = parsed.dateText;
    out->sourceName = parsed.sourceName;
    out->sourceKind = parsed.sourceKind;
    out->sizeText = parsed.sizeText;
    return true;
}

} // namespace lostpart
