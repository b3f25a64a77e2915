// The loaded forensic image on the drive list: one disk node with the
// volumes its partition table lists, or one volume node for a bare volume.
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveListBuilder.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/disk/ImageDrives.h"
#include "recovery/disk/VolumeEnum.h"
#include "recovery/disk/VolumeProof.h"
#include "recovery/images/ForensicImageParser.h"
#include "recovery/images/ImageContent.h"

#include "platform/Endian.h"

#include <QFileInfo>
#include <cstring>
#include <vector>

namespace {

// Text into a fixed UTF-16 field of a packed record (possibly unaligned:
// written with memcpy only). Cut to fit, keeping a terminator.
uint32_t CopyTextTo(void* field, size_t fieldBytes, const QString& text)
{
    const size_t chars = fieldBytes / 2;
    const size_t n = std::min<size_t>(size_t(text.size()), chars - 1);
    std::memset(field, 0, fieldBytes);
    std::memcpy(field, text.utf16(), n * 2);
    return uint32_t(n * 2);
}

void SetNodePaths(DriveNode* node, const QString& path)
{
    node->pathLength = CopyTextTo(node->backingPath, sizeof node->backingPath, path);
    node->fileNameLength = CopyTextTo(node->fileName, sizeof node->fileName, QFileInfo(path).fileName());
}


} // namespace

uint32_t ForensicImageParser::DetectImageContentKind(const QString& path)
{
    uint8_t b[1024] = {};
    ReadImage(path, 0, b, sizeof b); // a failed read leaves zeros: a volume
    if (!(b[510] == 0x55 && b[511] == 0xAA)) return std::memcmp(b + 32, "NXSB", 4) == 0 ? kContentDisk : kContentVolume;
    return images::IsDiskImageStart(b) ? kContentDisk : kContentVolume;
}

void ForensicImageParser::AddImageVolumesToDriveList()
{
    // Drop the nodes of an earlier image.
    DriveNode* prev = nullptr;
    for (DriveNode* n = gApp.pDriveListHead; n;) {
        DriveNode* next = n->next;
        if (IsImageFileKind(KindOf(n))) {
            if (prev) prev->next = next; else gApp.pDriveListHead = next;
            n->next = nullptr;
            // A source that goes is no longer selected.
            if (gApp.pSelectedDrive == n) gApp.pSelectedDrive = nullptr;
            FreeDriveNodes(n);
        } else {
            prev = n;
        }
        n = next;
    }
    gApp.pDriveListLast = prev;
    if (!IsImageLoaded()) return;

    DriveList list;
    list.head = gApp.pDriveListHead;
    list.last = gApp.pDriveListLast;
    list.nextNodeNumber = gApp.wNextDriveNodeNo;
    uint32_t kind = DetectImageContentKind(strImagePath);
    const uint64_t sectors = nImageSize / 512;
    // A bare volume is listed with the file system its boot sector proves
    // (the drive list's own proof); an image that proves none is listed as
    // a disk and searched as one.
    VolumeProof proof;
    bool ext = false;
    if (kind == kContentVolume) {
        std::vector<uint8_t> head(kVolumeProofBytes, 0);
        size_t got = ReadImage(strImagePath, 0, head.data(), uint32_t(head.size())) ? head.size() : 0;
        for (; got < head.size() && ReadImage(strImagePath, int64_t(got / 512), head.data() + got, 512); got += 512) {
        }
        ext = got >= 2048 && head[1080] == 0x53 && head[1081] == 0xEF;
        if (!ProveVolume(head.data(), got, &proof) && !ext) kind = kContentDisk;
    }
    if (kind == kContentDisk) {
        DiskRecord* disk = NewDiskRecord();
        disk->sectorSizeFactor = 1;
        disk->sectorCount = sectors;
        SectorsToSizeText(1, int64_t(sectors), disk->sizeText);
        DriveNode* node = NewDriveNode(DriveNodeKind::ForensicDisk, gApp.wNextDriveNodeNo++, disk);
        SetNodePaths(node, strImagePath);
        AppendDriveNode(list, node);
        list.nextNodeNumber = gApp.wNextDriveNodeNo;
        gApp.nImageVolumeSectors = 0;
        // The image file reads through its container, so the listers of
        // image files see the imaged disk: the partition table's volumes
        // (with the HFS+ partitions of a Mac disk's GPT), then the volumes
        // of the GPT's APFS containers, else one raw volume over the image.
        // The APFS lister runs after a partition walk that found volumes
        // too: the walk lists no APFS container, and a Mac disk holds one
        // beside its HFS+ or Windows partitions.
        const bool partitions = AddImageFileVolumes(list, 1, strImagePath, 0, true);
        const uint64_t listedSectors = gApp.nImageVolumeSectors;
        if (!partitions) gApp.nImageVolumeSectors = 0;
        DriveNode* const beforeApfs = list.last;
        GetVol apple;
        const bool apfs = apple.ReadImageApplePartitionMap(list, 1, strImagePath) != 0;
        if (partitions) {
            // The APFS lister counts every GPT entry it walks; the walk has
            // counted the volumes it listed, so only the containers are added.
            gApp.nImageVolumeSectors = listedSectors;
            uint64_t lastContainer = UINT64_MAX;
            for (DriveNode* n = beforeApfs ? beforeApfs->next : list.head; n; n = n->next)
                if (const VolumeRecord* v = VolumeOf(n); v && v->firstSector != lastContainer) {
                    gApp.nImageVolumeSectors += v->sectorCount;
                    lastContainer = v->firstSector;
                }
        }
        if (!partitions && !apfs) AddImageFileDrive(list, strImagePath, 1);
    } else if (kind == kContentVolume) {
        VolumeRecord* vol = NewVolumeRecord();
        CopyTextTo(vol->name, sizeof vol->name, QFileInfo(strImagePath).fileName());
        vol->sectorSizeFactor = 1;
        QString fs = QStringLiteral("ext4");
        auto family = VolumeFamily::Ext;
        uint8_t sub = 0;
        if (!proof.fileSystemName.isEmpty()) {
            fs = proof.fileSystemName;
            family = proof.family;
            sub = proof.subCode;
            if (proof.family == VolumeFamily::ExFat) vol->sizeBytes = proof.sizeBytes;
        }
        CopyTextTo(vol->fileSystemName, sizeof vol->fileSystemName, fs);
        vol->family = uint8_t(family);
        vol->fileSystemSubCode = sub;
        vol->firstSector = 0;
        vol->sectorCount = sectors;
        vol->lastSector = sectors;
        const uint16_t number = list.last ? uint16_t(list.last->nodeNumber + 1) : 0;
        DriveNode* node = NewDriveNode(DriveNodeKind::ForensicVolume, number, vol);
        SetNodePaths(node, strImagePath);
        AppendDriveNode(list, node);
    }
    gApp.pDriveListHead = list.head;
    gApp.pDriveListLast = list.last;
}
