#pragma once
// Cloud images ("Cloud Image (.AFF4-L)"): logical images kept in a ZIP
// container. Two layouts are read:
//  - the chunked layout: each collected file is a stream of bevies, a data
//    member "S\00000000" (or "S\data\00000000" for a stream in several
//    bevies) holding chunks of 32768 bytes stored plain or as one LZ4
//    block each, with an index member "...00000000.index" of 12-byte
//    entries (u64 offset, u32 length);
//  - the file layout of logical images: each file is one ZIP member named
//    by its path, stored or deflated, next to the container's
//    "container.description" and "information.turtle".
// The parser lists the streams (BuildStreamLists), makes the loaded image a
// scan source on the drive list (AddCloudDriveNode), reads a stream back
// (ReadCloudStream, ExtractCloudImageFile) and gathers the image's details
// (ReadCloudImageDetails). One instance lives in gApp.forensicCloudParser.
//
// The stream list is kept here (not in GlobalApp): readers on other
// threads take a shared snapshot, so a new image never frees a list that a
// save or a preview still reads.
#include "recovery/foundlist/FoundFileRecord.h"

#include <QMultiMap>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// Image type of a loaded cloud image.
constexpr uint32_t kCloudImageType = 8;
// Bytes of one expanded chunk.
constexpr uint32_t kCloudChunkBytes = 32768;

// One bevy of a chunked stream.
struct CloudSegment {
    uint32_t bevyNumber = 0;
    uint64_t dataOffset = 0;  // local file header of the data member
    uint64_t dataLength = 0;  // the data member's stored size
    uint64_t indexOffset = 0; // local file header of the index member; 0: none matched
    uint32_t indexLength = 0; // bytes of the index member
};

enum class CloudStreamKind : uint8_t {
    Chunked = 0,   // bevies of chunks
    Stored = 1,    // one member, stored
    Deflated = 2,  // one member, deflated
    Unreadable = 3 // one member in a compression this reader does not have
};

struct CloudStreamRecord {
    QString name;          // path with backslashes between its parts
    uint64_t size = 0;     // bytes of the file
    uint32_t parentId = 0; // ids of its found record, 0 until listed
    uint32_t ownId = 0;
    uint8_t fragmented = 0;
    CloudStreamKind kind = CloudStreamKind::Chunked;
    std::vector<CloudSegment> segments;
    uint64_t memberOffset = 0; // whole-member kinds: local file header
    uint64_t memberLength = 0; // stored bytes
};
using CloudStreamList = std::vector<CloudStreamRecord>;

// Gets a stream's bytes in order; readWell false for bytes that stand in
// (zeros) for a chunk that could not be read or expanded. Returns false to
// stop.
using CloudChunkConsumer = std::function<bool(const char* data, size_t size, bool readWell)>;

// Reads the stream s of the image at imagePath. *complete: every byte read
// well. False when consume or stop asked to end, or nothing could be read.
bool ReadCloudStream(const QString& imagePath, const CloudStreamRecord& s, const CloudChunkConsumer& consume,
                     bool* complete = nullptr, const std::function<bool()>& stop = {});

// The stream of a found record (its own and parent id); null when none.
const CloudStreamRecord* FindCloudStream(const CloudStreamList& list, uint32_t ownId, uint32_t parentId);

class ForensicCloudParser : public QObject {
    Q_OBJECT
public:
    ForensicCloudParser();
    ~ForensicCloudParser() override;

    uint32_t nImageType = 0;
    // Image details: a lookup (value()) gives the value added last.
    QMultiMap<QString, QString> mapImageDetails;
    QString strImagePath;

    void FreeStreamLists();
    void Reset();
    void SetImage(uint32_t imageType, const QString& path);
    // A loaded saved scan: the image at path, with the stream list read
    // from it again (its streams carry the saved ids), becomes the loaded
    // image. The drive list is left alone (the saved scan brings its own).
    void AdoptStreams(const QString& path, std::shared_ptr<CloudStreamList> list);
    void ParseCloudImage();
    void BuildStreamLists(const QString& path);
    // Appends the image's node (volume family 11, image type 8) to the drive
    // list when it has streams; an earlier cloud node is dropped first.
    void AddCloudDriveNode();

    // The stream list of the loaded image (never null).
    std::shared_ptr<CloudStreamList> Streams() const;
    // The archive's member count as the walk saw it, for the tests.
    uint64_t WalkedEntries() const { return m_walked; }

    // Writes the stream of rec into destination (created or truncated) and
    // returns destination; *complete: every byte was read well.
    QString ExtractCloudImageFile(const FoundFileRecord& rec, const QString& destination, bool* complete = nullptr);

    // ---- details ----------------------------------------------------------
    void ReadCloudImageDetails(const QString& path);
    void ReadContainerDescription(const QString& path, uint64_t headerOffset);
    void ReadVersionText(const QString& path, uint64_t headerOffset);
    void ReadExportXml(const QString& path, uint64_t headerOffset);
    void ReadManifest(const QString& path, uint64_t headerOffset);

signals:
    void SetMaxProgress(unsigned long value);
    void SetProgress(unsigned long value);

private:
    mutable std::mutex m_lock; // guards m_streams (the pointer)
    std::shared_ptr<CloudStreamList> m_streams;
    uint64_t m_walked = 0;
    bool m_exportRead = false;
};

// The program's parser (made on first use).
ForensicCloudParser* EnsureForensicCloudParser();
