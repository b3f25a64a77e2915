/*
 * Creates, classifies, links and frees the nodes and records of the drive list, and installs a
 * finished list as the global one in gApp. Nodes and records come from calloc and are owned by the
 * chain, so FreeDriveNodes can release both with free. A node's kind decides which record type its
 * untyped record pointer is read as, so the kind must match the record. The text helpers at the
 * end convert between Qt strings and the fixed-size, zero-padded fields of the records.
 */
#include "recovery/disk/DriveRecords.h"

#include "recovery/app/GlobalApp.h"

#include <QByteArray>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <vector>

// Stays null until set elsewhere; FreeDriveNodes then skips the BitLocker release.
void (*pfnFreeBitLockerContext)(uint8_t* context) = nullptr;

// The next pointer is read before the free, and the bound ends the walk after 4096 entries.
void FreeSmartAttributes(SmartAttribute* head)
{
    for (int guard = 0; head && guard < 4096; ++guard) {
        SmartAttribute* next = head->next;
        free(head);
        head = next;
    }
}

bool IsDiskKind(uint8_t kind)
{
    switch (static_cast<DriveNodeKind>(kind)) {
    case DriveNodeKind::FixedDisk: case DriveNodeKind::RemovableDisk: case DriveNodeKind::DiskRecordImage:
    case DriveNodeKind::ForensicDisk:
        return true;
    default:
        return false;
    }
}

// Differs from IsDiskKind in two kinds: RemovableDiskImage counts here, DiskRecordImage does not.
bool IsWholeDiskSource(uint8_t kind)
{
    switch (static_cast<DriveNodeKind>(kind)) {
    case DriveNodeKind::FixedDisk: case DriveNodeKind::RemovableDisk: case DriveNodeKind::ForensicDisk:
    case DriveNodeKind::RemovableDiskImage:
        return true;
    default:
        return false;
    }
}

// IsVirtualDiskNode relies on this list to know that a record is a VolumeRecord, so a kind with
// another record type must not be added.
bool IsVolumeSource(uint8_t kind)
{
    switch (static_cast<DriveNodeKind>(kind)) {
    case DriveNodeKind::Volume: case DriveNodeKind::LostVolume2: case DriveNodeKind::LostVolume3:
    case DriveNodeKind::ForensicVolume: case DriveNodeKind::ImageVolume: case DriveNodeKind::LostVolume13:
    case DriveNodeKind::LostVolume14: case DriveNodeKind::RaidSetVolume17: case DriveNodeKind::LostVolume18:
    case DriveNodeKind::LostVolume19: case DriveNodeKind::LinuxVolume: case DriveNodeKind::AppleVolume:
    case DriveNodeKind::ApfsVolume: case DriveNodeKind::BtrfsNasVolume:
        return true;
    default:
        return false;
    }
}

// The node takes over the record, which must come from the C allocator because FreeDriveNodes
// passes it to free. When the allocation fails the result is null and the record still belongs to
// the caller.
DriveNode* NewDriveNode(DriveNodeKind kind, uint16_t nodeNumber, void* record)
{
    auto* n = static_cast<DriveNode*>(calloc(1, sizeof(DriveNode)));
    if (!n) return nullptr;
    n->kind = static_cast<uint8_t>(kind);
    n->nodeNumber = nodeNumber;
    n->record = record;
    return n;
}

// Zeroed memory matters here: the release code tests the pointers and flags inside a record, so a
// partly filled record can still be freed.
DiskRecord* NewDiskRecord() { return static_cast<DiskRecord*>(calloc(1, sizeof(DiskRecord))); }
DiskIdentity* NewDiskIdentity() { return static_cast<DiskIdentity*>(calloc(1, sizeof(DiskIdentity))); }
VolumeRecord* NewVolumeRecord() { return static_cast<VolumeRecord*>(calloc(1, sizeof(VolumeRecord))); }

// Links in exactly one node: its next pointer is cleared, so anything chained behind it is cut
// off.
void AppendDriveNode(DriveList& list, DriveNode* node)
{
    if (!node) return;
    node->next = nullptr;
    if (list.last)
        list.last->next = node;
    else
        list.head = node;
    list.last = node;
}

bool IsVirtualDiskNode(const DriveNode* node)
{
    if (!node || !node->record)
        return false;
    // The marker lies in a different record type for disks and volumes, so the kind is settled
    // before the record is read.
    const auto kind = static_cast<DriveNodeKind>(node->kind);
    if (IsPhysicalDiskKind(kind))
        return DiskOf(node)->virtualDiskMarker == kVirtualDiskMarker;
    // Only the kinds whose record is a VolumeRecord.
    return IsVolumeSource(node->kind) && VolumeOf(node)->virtualDiskMarker == kVirtualVolumeMarker;
}

bool IsRaidDriveNode(const DriveNode* node)
{
    if (!node)
        return false;
    switch (KindOf(node)) {
    case DriveNodeKind::RaidSetVolume16: case DriveNodeKind::RaidSetVolume17: case DriveNodeKind::LostVolume18:
    case DriveNodeKind::LostVolume19:
        return true;
    default:
        return false;
    }
}

// An empty list gives 0 and numbers 0, 1 and 5 give 6. Once 65535 is taken there is no room above,
// so 0, 1 and 65535 give 2.
uint16_t UnusedNodeNumber(const DriveNode* head)
{
    // Above every number in use when there is room; else the lowest free one.
    uint32_t highest = 0;
    bool any = false;
    std::vector<bool> used(65536, false);
    size_t guard = 0;
    for (const DriveNode* n = head; n && guard++ < 65536; n = n->next) {
        used[n->nodeNumber] = true;
        highest = std::max<uint32_t>(highest, n->nodeNumber);
        any = true;
    }
    if (!any)
        return 0;
    if (highest < 65535)
        return uint16_t(highest + 1);
    for (uint32_t k = 0; k < 65536; ++k)
        if (!used[k])
            return uint16_t(k);
    return uint16_t(highest);
}

// Frees what a record owns first, then the record, then the node. The next pointer and kind are
// copied out beforehand because the node is gone by the end of each round.
void FreeDriveNodes(DriveNode* head)
{
    // A damaged list could close on itself; a bound keeps the walk finite.
    size_t guard = 0;
    while (head && guard++ < (1u << 24)) {
        DriveNode* next = head->next;
        const DriveNodeKind kind = KindOf(head);
        if (head->record) {
            if (IsPhysicalDiskKind(kind)) {
                DiskRecord* d = DiskOf(head);
                if (d->identity) {
                    FreeSmartAttributes(d->identity->attributeList);
                    free(d->identity);
                }
            } else if (!IsDiskKind(head->kind)) {
                VolumeRecord* v = VolumeOf(head);
                if ((kind == DriveNodeKind::LostVolume3 || kind == DriveNodeKind::LostVolume14 || kind == DriveNodeKind::LostVolume19)
                    && v->valueArray)
                    free(v->valueArray);
                // The context is stored inside the record, so it must be released before the
                // record itself is freed.
                if ((kind == DriveNodeKind::Volume || kind == DriveNodeKind::ForensicVolume || kind == DriveNodeKind::ImageVolume)
                    && v->bitLockerFlag == 1 && pfnFreeBitLockerContext)
                    pfnFreeBitLockerContext(v->bitLockerContext);
            }
            free(head->record);
        }
        free(head);
        head = next;
    }
}

void FreeDriveList(DriveList& list)
{
    FreeDriveNodes(list.head);
    list.head = nullptr;
    list.last = nullptr;
}

namespace {
// Clears the selection too, since it may point into the chain just freed.
void ReleaseGlobalDriveList()
{
    FreeDriveNodes(gApp.pDriveListHead);
    gApp.pDriveListHead = nullptr;
    gApp.pDriveListLast = nullptr;
    gApp.pSelectedDrive = nullptr;
}
} // namespace

void InstallDriveListRelease()
{
    gApp.pfnFreeDriveLists = &ReleaseGlobalDriveList;
}

// Takes ownership of the chain. The source is emptied afterwards, so a later FreeDriveList on it
// frees nothing. The previous global list is freed first and the selection ends up null.
void InstallDriveList(DriveList&& list)
{
    InstallDriveListRelease();
    ReleaseGlobalDriveList();
    gApp.pDriveListHead = list.head;
    gApp.pDriveListLast = list.last;
    gApp.wNextDriveNodeNo = list.nextNodeNumber;
    list.head = nullptr;
    list.last = nullptr;
}

// The three overloads drop pointers without freeing them, so whatever they point to needs another
// owner.
void ClearRecordPointers(DriveNode* node)
{
    if (!node) return;
    node->next = nullptr;
    node->record = nullptr;
}

void ClearRecordPointers(DiskRecord* disk)
{
    if (disk) disk->identity = nullptr;
}

void ClearRecordPointers(VolumeRecord* volume)
{
    if (!volume) return;
    volume->valueArray = nullptr;
    // The id of an assembled set is as local to this process as a pointer.
    volume->assembledSourceId = 0;
    static const uint8_t zero[8] = {};
    // The BitLocker pointers are cleared by byte offset within the record; the rest of the context
    // keeps its values.
    auto* bytes = reinterpret_cast<uint8_t*>(volume);
    memcpy(bytes + kBitLockerMetadataPtrOffset, zero, 8);
    memcpy(bytes + kBitLockerKeyPtrOffset, zero, 8);
    memcpy(bytes + kBitLockerTweakKeyPtrOffset, zero, 8);
    // The fourth pointer of the context: the dataset of a startup-key file.
    memcpy(bytes + offsetof(VolumeRecord, bitLockerContext) + 144, zero, 8);
}

// Stores UTF-16 units low byte first on any host. One unit is kept back for the terminator, so a
// 64-byte field holds at most 31 units and longer text is cut.
void SetText16(void* field, size_t fieldBytes, const QString& text)
{
    if (!field || fieldBytes < 2) return;
    auto* out = static_cast<uint8_t*>(field);
    memset(out, 0, fieldBytes);
    const size_t n = std::min<size_t>(size_t(text.size()), fieldBytes / 2 - 1);
    const ushort* u = text.utf16();
    for (size_t i = 0; i < n; ++i) {
        out[2 * i] = uint8_t(u[i]);
        out[2 * i + 1] = uint8_t(u[i] >> 8);
    }
}

// Stops at the first zero unit or the end of the field, so an unterminated field is still read
// within its bounds; an odd last byte is ignored.
QString Text16(const void* field, size_t fieldBytes)
{
    const auto* in = static_cast<const uint8_t*>(field);
    QString s;
    for (size_t i = 0; i + 1 < fieldBytes; i += 2) {
        const ushort c = ushort(in[i] | (in[i + 1] << 8));
        if (c == 0) break;
        s.append(QChar(c));
    }
    return s;
}

// Cuts the text to leave at least one zero byte at the end.
void SetText8(void* field, size_t fieldBytes, const QByteArray& text)
{
    if (!field || fieldBytes == 0) return;
    memset(field, 0, fieldBytes);
    const size_t n = std::min<size_t>(size_t(text.size()), fieldBytes - 1);
    memcpy(field, text.constData(), n);
}

QByteArray Text8(const void* field, size_t fieldBytes)
{
    const auto* in = static_cast<const char*>(field);
    size_t n = 0;
    while (n < fieldBytes && in[n] != 0) ++n;
    return QByteArray(in, int(n));
}

void SetBackingPath(DriveNode* node, const QString& path)
{
    SetText16(node->backingPath, sizeof node->backingPath, path);
    // Counted in bytes without the terminator: a path of 20 units gives 40, and the cap of 259
    // units gives 518.
    node->pathLength = uint32_t(std::min<int>(path.size(), 259)) * 2;
}
