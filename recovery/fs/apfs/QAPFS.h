#pragma once
// The scanner of one APFS volume of a container. The quick scan reads the
// volume's current file-system tree (through the newest readable checkpoint
// and the volume's object map); the deep scan also sweeps every block of the
// container for file-system leaf nodes, so that records of older versions
// and of deleted files are found. Both file folders and files into a found
// sink; a found file's data is read back through ReadFileData (extents,
// holes as zeros, compressed files decompressed).
#include "recovery/fs/apfs/ApfsContainer.h"
#include "recovery/fs/apfs/ApfsCrypto.h"
#include "recovery/fs/shared/FoundSink.h"
#include "recovery/fs/shared/SavedScanRestore.h"
#include "recovery/fs/shared/FileSystemReader.h"
#include "recovery/fs/shared/TypeViewFiling.h"

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class ByteSource;
class QIODevice;

namespace apfs {

struct ApfsScanStats {
    ReadStats read;
    uint32_t leafNodesFound = 0;   // deep sweep: file-system leaf nodes found
    uint32_t orphans = 0;          // entries whose folder was not found
    uint32_t unreadableFiles = 0;  // compressed in a form not read here
    // Deep scan: the free space the space manager gives, and what was
    // carved from it.
    uint64_t freeBlocks = 0;        // blocks in the free extents read
    uint64_t spaceManagerFree = 0;  // the free count the space manager states
    uint32_t carvedFiles = 0;
};

// Everything the records of one volume say, merged over the nodes they came
// from (the newest version of each record wins).
struct VolumeRecords {
    struct Versioned {
        uint64_t xid = 0;
    };
    struct Inode : Versioned {
        InodeRecord r;
    };
    struct Dir : Versioned {
        DirRecord r;
        bool current = false;      // found in the current tree
    };
    struct Xattr : Versioned {
        XattrRecord r;
    };
    struct Extent : Versioned {
        FileExtentRecord r;
    };
    QHash<uint64_t, Inode> inodes;                       // object id -> inode
    QMap<QPair<uint64_t, QString>, Dir> dirs;            // (parent, name) -> record
    QHash<uint64_t, QHash<QString, Xattr>> xattrs;       // object id -> name -> attribute
    QHash<uint64_t, QMap<uint64_t, Extent>> extents;     // stream id -> logical offset -> extent
    uint32_t skipped = 0;

    // Takes one leaf record (bytes of its node); current: the record lies in
    // the current tree.
    void Add(const uint8_t* node, const NodeEntry& e, uint64_t xid, bool current);
    void Clear();
};

} // namespace apfs

class QAPFS : public FileSystemReader {
    Q_OBJECT
public:
    QAPFS();
    ~QAPFS() override;

    void InitMembers() override;
    void ClearScanData() override;
    // Opens the container at volumeStart (bytes) of source and picks the
    // volume (SelectVolume; the first one when none was chosen). False when
    // there is no container, no such volume, or the volume is encrypted
    // (LastError says which).
    bool InitScanSource(ByteSource* source, uint64_t volumeStart, uint64_t volumeBytes);
    // The volume to scan: the one whose index in the container is index
    // (-1: the first listed).
    void SelectVolume(int index) { m_wantedVolume = index; }
    QString LastError() const { return m_error; }
    // The password of an encrypted volume, used (and wiped) by the next
    // InitScanSource; an empty text keeps an earlier one.
    void SetPassword(const QString& password);
    // Where the unlock's diagnostic lines go (default: standard output and
    // error).
    void SetCryptoDiagnostics(apfs::ApfsDiagnostics sink) { m_cryptoDiagnostics = std::move(sink); }
    // Whether the scanned volume is encrypted and its key is loaded.
    bool VolumeUnlocked() const;

    size_t StartQuickScan(FoundSink& sink) override;
    size_t StartDeepScan(FoundSink& sink) override;

    // Reads a found file's data (its data fork; compressed files
    // decompressed). complete: every byte came from the volume (holes of
    // sparse files count as read). False when consume refused more or the
    // file's data cannot be read at all.
    bool ReadFileData(uint32_t ownId, const std::function<bool(const char*, size_t)>& consume, bool* complete = nullptr);
    bool ReadFoundFile(const FoundFileRecord& rec, const DataConsumer& consume, bool* complete,
                       const std::atomic<bool>* stop) override
    {
        return ReadFileData(rec.dwOwnId, consume, complete);
    }
    // The same, each run of bytes with whether it was read well (false: zeros for
    // an unreadable part or data that is missing).
    using CheckedConsume = std::function<bool(const char*, size_t, bool readWell)>;
    bool ReadFileDataChecked(uint32_t ownId, const CheckedConsume& consume, bool* complete = nullptr);
    // Whether the last scan listed (or carved) a file of that id.
    bool KnowsFile(uint32_t ownId) const { return m_container && (m_files.contains(ownId) || m_carved.contains(ownId)); }
    // The free extents of the container (blocks [first, end)) that the last
    // deep scan carved in.
    const std::vector<std::pair<uint64_t, uint64_t>>& FreeExtents() const { return m_freeExtents; }

    const apfs::ApfsScanStats& Stats() const { return m_stats; }
    const apfs::Container* ContainerRead() const { return m_container.get(); }
    const apfs::VolumeInfo* Volume() const { return m_volume; }
    const TypeViewFiler& TypeView() const { return *m_typeView; }

    // ---- saved scans (ApfsScanRestore.cpp) ----
    // The APFS fields of a scan-information header record (2033 bytes);
    // containerSector: where the container starts on the saved source.
    void FillScanInfoHeader(uint8_t* header, uint64_t containerSector) const;
    // The APFS part: one file-extent record per found file whose data is
    // not compressed (u32 own id, u32 extents, per extent u64 start block,
    // u64 length in bytes, u8 flag).
    bool WriteScanInfoPart(QIODevice& out) const;
    static bool ScanInfoPartBytes(const uint8_t* header, const uint8_t* data, size_t size, size_t* bytes);
    // Takes a saved scan back: the source found and opened again, the
    // container, its checkpoint and the volume's object map re-read from
    // it, each file's extents from the saved records.
    // An encrypted volume is unlocked with the password given by
    // SetPassword before the call (wiped by it); without the right one the
    // scan is refused.
    savedscan::RestoreResult RestoreScanInfo(uint8_t* header, size_t len, const savedscan::RestoreInput& in) override;
    // Whether the header of a saved scan says that its volume is encrypted.
    static bool SavedVolumeEncrypted(const uint8_t* header);
    // ---- end of saved scans ----
    // Whether the listing makes an entry of a directory record (the root,
    // the private folder and what lies in it are the system's own).
    static bool IsListedDirRecord(const apfs::DirRecord& r);

private:
    struct FileRef {
        uint64_t inodeOid = 0;
        uint64_t streamId = 0;
        uint64_t size = 0;
        bool compressed = false;
    };
    bool ReadCurrentTree();
    void SweepContainer();
    size_t FileEntries(FoundSink& sink);
    bool ReadStream(uint64_t streamId, uint64_t size, const CheckedConsume& consume, bool* complete);
    bool ReadCompressed(const FileRef& f, const CheckedConsume& consume, bool* complete);
    bool StreamBytes(uint64_t streamId, uint64_t size, QByteArray* out);
    uint64_t FileSize(const apfs::InodeRecord& ino) const;
    void FileFoundFilesIntoTypeView();
    bool CompressionReadable(uint64_t oid) const;
    // Saved scans: the compressed files of the given own ids (and saved
    // sizes), found again on the volume.
    void RestoreCompressedFiles(const QHash<uint32_t, int64_t>& sizes, bool deep);

    ByteSource* m_source = nullptr;
    std::unique_ptr<apfs::Container> m_container;
    const apfs::VolumeInfo* m_volume = nullptr;
    apfs::ObjectMap m_volumeMap;
    apfs::VolumeRecords m_records;
    QHash<uint32_t, FileRef> m_files;
    apfs::ApfsScanStats m_stats;
    int m_wantedVolume = -1;
    QString m_error;
    QByteArray m_password;
    // The last InitScanSource found the volume encrypted and could not unlock it.
    bool m_volumeLocked = false;
    // The keys of an encrypted volume (null for other volumes).
    std::unique_ptr<apfs::ApfsCryptoContext> m_crypto;
    apfs::ApfsDiagnostics m_cryptoDiagnostics;
    // Reads len bytes of an extent at offset inExtent, decrypted when the
    // volume is encrypted.
    bool ReadExtentBytes(const apfs::FileExtentRecord& x, uint64_t inExtent, char* out, size_t len);
    bool m_deep = false;
    uint32_t m_sweepReadErrors = 0;
    std::unique_ptr<TypeViewFiler> m_typeView;

    // ---- carving of the container's free blocks (deep scan) ----
    struct Carving;
    // Offers the 512-byte sectors of one free block (container bytes at) to
    // the signature search.
    void CarveFreeBlock(const uint8_t* block, uint64_t blockNumber);
    bool IsFreeBlock(uint64_t block);
    bool ReadCarved(uint32_t ownId, const CheckedConsume& consume, bool* complete);
    struct CarvedFile {
        uint64_t offset = 0; // container bytes
        uint64_t length = 0;
    };
    std::vector<std::pair<uint64_t, uint64_t>> m_freeExtents;
    size_t m_freeIndex = 0;
    QHash<uint32_t, CarvedFile> m_carved;
    uint32_t m_nextCarvedId = 0;
    std::unique_ptr<Carving> m_carving;
    // ---- end of carving ----
};
