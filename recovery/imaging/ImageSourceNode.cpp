/*
 * Turns an accepted image file into a drive-list node and swaps it into the list in place of the
 * image nodes already there. NewImageNode rebuilds the record from the blocks that AcceptImageFile
 * read, then lays the tail's values over it. The node owns its record, and once appended by
 * ReplaceImageNodes it belongs to the list.
 */
#include "recovery/imaging/ImageSourceNode.h"

#include "recovery/disk/DriveListBuilder.h"

#include <QFileInfo>
#include <cstring>

namespace diskimage {

namespace {

// Clears the whole field first, so no older text remains behind a shorter one. bytesOut receives
// the stored length in bytes without the zeros: "a.img" gives 10.
void ImageSourceNodePutUtf16(uint8_t* field, size_t fieldBytes, const QString& text, uint32_t* bytesOut = nullptr)
{
    std::memset(field, 0, fieldBytes);
    const size_t units = std::min<size_t>(size_t(text.size()), fieldBytes / 2);
    for (size_t i = 0; i < units; ++i) {
        const char16_t c = text.at(int(i)).unicode();
        field[2 * i] = uint8_t(c);
        field[2 * i + 1] = uint8_t(c >> 8);
    }
    if (bytesOut) *bytesOut = uint32_t(units * 2);
}

bool IsImageNodeKind(uint8_t k) { return IsImageFileKind(static_cast<DriveNodeKind>(k)); }

} // namespace

DriveNode* NewImageNode(const AcceptedImage& image, uint16_t nodeNumber, bool diskSectorsFromTail)
{
    const uint32_t kind = image.tail.kind;
    // A path the node cannot hold whole would name another file.
    if (image.path.isEmpty() || image.path.size() > 259) return nullptr;
    void* record = nullptr;
    const uint32_t unit = image.tail.SectorUnit();
    if ((kind == kPhysicalDisk || kind == kRemovableDisk) && image.hasDisk) {
        // One block holds the disk record and its identity: the list frees
        // an image node's record whole, and a reader that takes the record of
        // a kind-9 node for a volume record stays inside the block.
        static_assert(sizeof(DiskRecord) + sizeof(DiskIdentity) <= sizeof(VolumeRecord), "image disk block");
        auto* block = static_cast<uint8_t*>(calloc(1, sizeof(VolumeRecord)));
        if (!block) return nullptr;
        auto* d = reinterpret_cast<DiskRecord*>(block);
        auto* id = reinterpret_cast<DiskIdentity*>(block + sizeof(DiskRecord));
        std::memcpy(d, &image.disk, sizeof *d);
        std::memcpy(id, &image.identity, sizeof *id);
        id->attributeList = nullptr;
        // The identity lies inside the record's own block, so it must never be freed separately.
        d->identity = id;
        d->sectorSizeFactor = unit;
        // An image may cover only part of its disk: with 1000 sectors taken from a disk of
        // 2,000,000, the record says 2,000,000 and the tail 1000.
        if (diskSectorsFromTail) d->sectorCount = image.tail.sectorCount;
        record = d;
    } else if (kind == kVolumeImage && image.hasVolume) {
        VolumeRecord* v = NewVolumeRecord();
        if (!v) return nullptr;
        // Overwrites the whole record, including whatever NewVolumeRecord had set in it; the
        // tail's values must therefore follow this copy.
        std::memcpy(v, &image.volume, sizeof *v);
        ClearRecordPointers(v);
        auto* r = reinterpret_cast<uint8_t*>(v);
        // Stores little-endian bytes one at a time, since an offset such as 468 is not aligned for
        // a 64-bit write.
        auto put = [r](size_t at, uint64_t value, size_t bytes) {
            for (size_t i = 0; i < bytes; ++i) r[at + i] = uint8_t(value >> (8 * i));
        };
        put(468, image.tail.objectMapId, 8);
        put(476, image.tail.rootTreeId, 8);
        put(484, image.tail.allocatedBlockCount, 8);
        put(464, image.tail.volumeObjectId, 4);
        put(460, image.tail.fileSystemIndexCopy, 4);
        r[492] = image.tail.rawVolumeMarker;
        v->sectorSizeFactor = unit;
        if (image.tail.rawVolumeMarker == 16) {
            v->fileSystemSubCode = 2;
            v->fatPreset1 = 1;
            v->fatPreset2 = 1;
            v->fatPreset3 = 0;
            v->fatPreset4 = 1;
            v->fatPreset5 = 1;
        }
        record = v;
    } else if (kind != kOpticalDrive) {
        // Kinds 6, 7 and 9 also end here when their blocks were not read. Kind 8 passes on with a
        // null record.
        return nullptr;
    }
    DriveNode* node = NewDriveNode(static_cast<DriveNodeKind>(kind), nodeNumber, record);
    if (!node) {
        // No node has taken the record over yet, so it is released here; for kind 8 this is free
        // on null, which does nothing.
        free(record);
        return nullptr;
    }
    SetBackingPath(node, image.path);
    auto* n = reinterpret_cast<uint8_t*>(node);
    uint32_t nameBytes = 0;
    // The file name gets only the first 128 bytes of the name field, 64 units; the date and size
    // texts have their own places further on.
    ImageSourceNodePutUtf16(n + offsetof(DriveNode, fileName), 128, QFileInfo(image.path).fileName(), &nameBytes);
    node->fileNameLength = nameBytes;
    uint32_t dateBytes = 0;
    ImageSourceNodePutUtf16(n + kNodeDateText, 64, image.tail.dateText, &dateBytes);
    std::memcpy(n + kNodeDateLength, &dateBytes, 4);
    const uint64_t sizeBytes = image.tail.sectorCount * 512u * unit;
    // At most 31 characters are kept, so the 32-byte field always ends with a zero.
    const QByteArray size = SizeText(sizeBytes).toLatin1().left(31);
    std::memset(n + kNodeSizeText, 0, 32);
    std::memcpy(n + kNodeSizeText, size.constData(), size_t(size.size()));
    return node;
}

// The node given must not be in the list yet: as an image node it would be freed by the loop and
// then appended.
void ReplaceImageNodes(DriveList& list, DriveNode* node, DriveNode** selected)
{
    // link is the address of the pointer that leads to the current node, so the head is unlinked
    // like any other node. The last pointer is rebuilt from the nodes that stay, because the old
    // last one may be freed.
    DriveNode** link = &list.head;
    list.last = nullptr;
    while (DriveNode* cur = *link) {
        if (IsImageNodeKind(cur->kind)) {
            *link = cur->next;
            // Cut off before it is freed, so that it no longer leads to the nodes that stay.
            cur->next = nullptr;
            if (selected && *selected == cur) *selected = nullptr;
            FreeDriveNodes(cur);
        } else {
            list.last = cur;
            link = &cur->next;
        }
    }
    if (node) AppendDriveNode(list, node);
}

QString NodeDateText(const DriveNode* node)
{
    if (!node) return {};
    const auto* n = reinterpret_cast<const uint8_t*>(node);
    uint32_t bytes = 0;
    std::memcpy(&bytes, n + kNodeDateLength, 4);
    // The stored length is limited to the 64 bytes of the field, and an odd last byte is dropped
    // by the loop.
    bytes = std::min<uint32_t>(bytes, 64);
    QString s;
    for (uint32_t i = 0; i + 1 < bytes; i += 2) s.append(QChar(char16_t(n[kNodeDateText + i] | n[kNodeDateText + i + 1] << 8)));
    return s;
}

} // namespace diskimage
