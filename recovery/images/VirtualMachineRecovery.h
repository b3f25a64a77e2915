#pragma once
// Virtual-machine disks as sources: VMDK (single-file or split, flat or
// sparse), VDI, VHD (fixed or dynamic) and VHDX. Opening records in gApp
// what is needed to read the disk; afterwards the sector reader reaches the
// disk through VirtualMachineRecovery::ReadSectors. Reads go through the
// container readers of this library, opened once per image and shared by
// every reader object (no open and close per sector).
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

class SourceContainer;

#pragma pack(push, 1)
// One extent of a VMDK (gApp.lstVmdkExtents).
struct VmdkExtent {
    int64_t size;           // 512-byte sectors (bytes when gApp.bVmdkSizeInBytes)
    char16_t type[260];     // "FLAT", "SPARSE" or the descriptor's word
    char16_t fileName[260]; // name only, in the folder of gApp.strVmImagePath
};
static_assert(sizeof(VmdkExtent) == 8 + 520 + 520, "VmdkExtent size");

// One numbered piece of a split VMDK found in the image's folder.
struct VmdkPiece {
    uint32_t number;        // 1 to 476
    char16_t fileName[260];
    uint64_t fileSize;      // 0 when the file cannot be opened
    VmdkPiece* next;
};
static_assert(offsetof(VmdkPiece, fileName) == 4 && offsetof(VmdkPiece, fileSize) == 524
                  && offsetof(VmdkPiece, next) == 532 && sizeof(VmdkPiece) == 540,
              "VmdkPiece layout");

// A partition of a VHDX disk: the MBR entry as stored (start made absolute)
// and the file-system kind of its boot sector.
struct VhdxMbrPartition {
    uint8_t entry[16];
    uint8_t fileSystemKind;
};
static_assert(offsetof(VhdxMbrPartition, fileSystemKind) == 16 && sizeof(VhdxMbrPartition) == 17,
              "VhdxMbrPartition layout");
struct VhdxGptPartition {
    uint64_t firstLba;
    uint64_t lastLba;
    uint8_t fileSystemKind;
};
static_assert(offsetof(VhdxGptPartition, lastLba) == 8 && offsetof(VhdxGptPartition, fileSystemKind) == 16
                  && sizeof(VhdxGptPartition) == 17,
              "VhdxGptPartition layout");
#pragma pack(pop)

// File-system kinds of VHDX partitions.
enum VhdxFsKind : uint8_t { kVhdxFsNone = 0, kVhdxFat16 = 1, kVhdxFat32 = 2, kVhdxExFat = 3, kVhdxGptHeader = 5, kVhdxNtfs = 7 };

class VirtualMachineRecovery : public QObject {
    Q_OBJECT
public:
    VirtualMachineRecovery();
    ~VirtualMachineRecovery() override;

    // VMDK.
    int OpenSparseVmdk(const QString& path);
    int ParseVmdkDescriptor(const QString& path);
    int OpenVmdk(const QString& path);
    // VDI, VHD, VHDX.
    int OpenVdi(const QString& path);
    int OpenVhd(const QString& path);
    bool OpenVhdx(const QString& path);

    // Reads byteCount bytes at 512-byte sector 'first' of the open virtual
    // disk. Non-zero when every byte was read; unallocated parts read as
    // zeros; a damaged or missing part fails (0).
    int ReadSectors(int64_t first, void* buffer, uint32_t byteCount);

    // Drops the shared open reader (after the image changed).
    static void CloseSharedReader();
    // Size in bytes of the open virtual disk (0 when it cannot be read).
    static uint64_t OpenDiskSize();

    uint64_t nVhdDiskSize = 0;
    uint8_t vdiHeaderCopy[512] = {};
    QList<VhdxMbrPartition> lstVhdxMbrPartitions;
    QList<VhdxGptPartition> lstVhdxGptPartitions;
    uint32_t nVhdxLogicalSectorSize = 512;
    uint32_t nVhdxPhysicalSectorSize = 512;
    uint64_t nVhdxTotalSectors = 0;

    // Split-image helpers (public for the tests).
    int CountVmdkPieces();
    void AssembleSplitExtents(const QString& createType);
    const QStringList& PieceNames() const { return m_pieceNames; }

private:
    void AddSingleExtent(const QString& createType, const QString& path, uint64_t size, bool descriptorParsed);
    void ListVhdxPartitions(SourceContainer* disk);

    QStringList m_pieceNames;
    uint32_t m_embeddedDescriptor = 0;
    QString m_openPath;
};

extern VirtualMachineRecovery gVirtualMachineRecovery;
