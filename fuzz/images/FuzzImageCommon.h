#pragma once
// Shared by the image fuzzers: wraps the input as a file in memory and reads
// a few ranges of whatever opens, so that the block maps are exercised too.
#include "recovery/disk/SourceContainer.h"
#include "recovery/images/SiblingFiles.h"

#include <QByteArray>
#include <memory>
#include <vector>

namespace fuzzimages {

inline QByteArray Input(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), int(size));
}

// Refuses every file an image names: only the input itself exists.
class NoSiblings final : public images::FileOpener {
public:
    std::unique_ptr<ByteSource> OpenSibling(const QString&, QString* error) override
    {
        if (error) *error = QStringLiteral("no such file");
        return nullptr;
    }
};

inline void Exercise(SourceContainer* c)
{
    if (!c) return;
    std::vector<uint8_t> buf(70000);
    const uint64_t size = c->Size();
    const uint64_t spots[] = {0, 512, 65536 - 100, size / 2, size > 4096 ? size - 4096 : 0};
    for (uint64_t at : spots) {
        const int64_t n = c->ReadAt(at, buf.data(), buf.size());
        if (n > int64_t(buf.size())) __builtin_trap();
    }
    (void)c->ErrorString();
}

} // namespace fuzzimages
