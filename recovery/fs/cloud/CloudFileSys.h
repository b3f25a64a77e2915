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
#include "recovery/fs/shared/ScannerBase.h"
#include "recovery/fs/shared/TypeViewFiling.h"

#include <QString>
#include <memory>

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

    uint32_t nImageType = 0;
    QString strSourcePath;
    uint64_t nNextId = 3;

private:
    std::shared_ptr<CloudStreamList> m_list;
    std::unique_ptr<TypeViewFiler> m_typeView;
};
