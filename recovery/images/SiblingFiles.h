#pragma once
// The files a container names beside itself (VMDK extents, segment sets),
// opened as byte sources (recovery/disk/ByteSource.h).
#include "recovery/disk/ByteSource.h"

#include <QString>
#include <memory>

namespace images {

// Opens the files that a container names (VMDK extents, segment sets). The
// default resolves names against one folder and refuses anything else; tests
// and fuzzers supply memory files instead.
class FileOpener {
public:
    virtual ~FileOpener() = default;
    virtual std::unique_ptr<ByteSource> OpenSibling(const QString& name, QString* error) = 0;
};

class FolderFileOpener final : public FileOpener {
public:
    explicit FolderFileOpener(QString folder) : m_folder(std::move(folder)) {}
    std::unique_ptr<ByteSource> OpenSibling(const QString& name, QString* error) override;

private:
    QString m_folder;
};

// A file named by an image may only be a plain name in the image's own
// folder: no separators, no "..", not absolute. Returns the full path, or an
// empty string with *error set.
QString ResolveSiblingPath(const QString& folder, const QString& name, QString* error);

} // namespace images
