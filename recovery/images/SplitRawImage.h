#pragma once
// A raw image kept in numbered fragment files (disk.001, disk.002, … or
// starting at .000). Fragments may differ in size; each one's own size
// places the next.
#include "recovery/disk/SourceContainer.h"
#include "recovery/images/SiblingFiles.h"

#include <QStringList>
#include <memory>
#include <mutex>
#include <vector>

namespace images {

class SplitRawImage final : public SourceContainer {
public:
    // True when the path's extension is a fragment number (digits only).
    static bool LooksLikeFragment(const QString& path);
    // The fragment files of the set 'path' belongs to, in number order, from
    // the lowest number present; a gap ends the set (*gap set).
    static QStringList FragmentPaths(const QString& path, bool* gap = nullptr);

    static std::unique_ptr<SplitRawImage> Open(const QString& path, QString* error);
    static std::unique_ptr<SplitRawImage> OpenSources(std::vector<std::unique_ptr<ByteSource>> parts);

    uint64_t Size() const override { return m_size; }
    int64_t ReadAt(uint64_t offset, void* buffer, size_t len) override;
    QString FormatName() const override { return QStringLiteral("split raw"); }
    QString ErrorString() const override;
    const QStringList& Paths() const { return m_paths; }
    const QStringList& Warnings() const { return m_warnings; }

private:
    std::vector<std::unique_ptr<ByteSource>> m_parts;
    std::vector<uint64_t> m_starts; // byte offset of each fragment in the image
    uint64_t m_size = 0;
    QStringList m_paths;
    QStringList m_warnings;
    mutable std::mutex m_errorMutex;
    QString m_error;
};

} // namespace images
