#pragma once
// The listing of a loaded cloud image: every folder that the stream names
// contain becomes a folder entry, every stream a file entry, below the
// scan's root (own id 2). Folders are numbered from 3 by increasing depth,
// then the files in stream order; the stream records take the ids of their
// files, so that the saving, the preview and the hashes find them again.
// Nothing is read from the image while listing: names and sizes come from
// the parser's stream list.
#include "recovery/fs/cloud/ForensicCloudParser.h"
#include "recovery/fs/shared/FoundSink.h"
#include "recovery/fs/shared/SavedScanRestore.h"
#include "recovery/fs/shared/ScannerBase.h"
#include "recovery/fs/shared/TypeViewFiling.h"

#include <QString>
#include <memory>

class QIODevice;
struct ScanSourceEnvironment;

class CloudFileSys : public ScannerBase {
    Q_OBJECT
public:
    CloudFileSys();
    ~CloudFileSys() override;

    void ResetForScan();
    void SetSource(const QString& path, uint32_t imageType);
    // Lists the streams of list (the program's parser when null) into sink;
    // returns the entries filed. Does nothing unless the image type is 8.
    size_t BuildCloudTree(FoundSink& sink, std::shared_ptr<CloudStreamList> list = nullptr);
    void Clear();

    // Reads a listed file's data; complete: every byte read well.
    bool ReadFileData(const FoundFileRecord& rec, const CloudChunkConsumer& consume, bool* complete = nullptr) const;
    bool KnowsFile(const FoundFileRecord& rec) const;
    QString SourcePath() const { return strSourcePath; }
    const TypeViewFiler& TypeView() const { return *m_typeView; }

    // ---- saved scans (CloudScanRestore.cpp) ----
    // Header fields of a cloud scan: 3 u32 image type, 7 u32 saved streams,
    // 72 source is a file, 1267 scan mode (1 quick, 2 deep); the source path
    // (368), the source kind (1157) are the common ones.
    // Part: per listed stream u32 own id, u32 parent id, u64 size, u8
    // fragmented, u16 name characters, the name (UTF-16LE).
    void FillScanInfoHeader(uint8_t* header, bool deep) const;
    bool WriteScanInfoPart(QIODevice& out) const;
    static bool ScanInfoPartBytes(const uint8_t* header, const uint8_t* data, size_t size, size_t* bytes);
    // Takes the header of a saved scan back: scan mode, counters cleared,
    // source path and image type. Source kind 5 is present at once, 6 to 10
    // when the image file exists (else in.env.notifyMissing is told the
    // path); any other kind names no source: missing as well.
    savedscan::RestoreResult RestoreScanInfo(uint8_t* header, size_t len, const savedscan::RestoreInput& in);
    // Reads the stream list of the restored image again and gives its
    // streams the ids of the saved part (matched by name and size), so that
    // the loaded files can be read. False, with the reason, when the image
    // cannot be listed, the part is damaged or no saved stream is found.
    bool RestoreStreams(const uint8_t* header, const uint8_t* part, size_t partBytes, QString* error);
    std::shared_ptr<CloudStreamList> Streams() const { return m_list; }
    // ---- end of saved scans ----

    char16_t szSourcePath[260] = {}; // the image path, zero-filled
    uint32_t nImageType = 0;
    QString strSourcePath;
    uint64_t nNextId = 3;

private:
    std::shared_ptr<CloudStreamList> m_list;
    std::unique_ptr<TypeViewFiler> m_typeView;
};
