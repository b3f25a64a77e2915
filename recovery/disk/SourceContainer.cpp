/*
 * Finds the reader for a source file. Openers are kept in one mutex-guarded list and asked in the
 * order they were registered: the first to return a container ends the search, and so does the
 * first to recognise the file and fail. A file that none of them claims is wrapped as raw bytes,
 * with each call passed on to the wrapped byte source.
 */
#include "recovery/disk/SourceContainer.h"

#include <mutex>
#include <vector>

namespace {

std::mutex g_openersMutex;
std::vector<SourceContainerOpener>& Openers()
{
    // Built on first use, so an opener registered during static initialisation elsewhere finds the
    // list ready.
    static std::vector<SourceContainerOpener> openers;
    return openers;
}

// A file or device with no container format: its bytes are the content.
class RawFileContainer final : public SourceContainer {
public:
    RawFileContainer(std::unique_ptr<ByteSource> file, const QString& formatName)
        : m_file(std::move(file)), m_formatName(formatName) {}
    uint64_t Size() const override { return m_file->Size(); }
    int64_t ReadAt(uint64_t offset, void* buffer, size_t len) override { return m_file->ReadAt(offset, buffer, len); }
    QString FormatName() const override { return m_formatName; }
    QString Name() const override { return m_file->Name(); }
    QString ErrorString() const override { return m_file->ErrorString(); }
    bool ReadsFromSeveralThreads() const override { return m_file->ReadsFromSeveralThreads(); }

private:
    std::unique_ptr<ByteSource> m_file;
    QString m_formatName;
};

} // namespace

void RegisterSourceContainerOpener(SourceContainerOpener opener)
{
    std::lock_guard<std::mutex> lock(g_openersMutex);
    for (auto o : Openers())
        if (o == opener) return;
    Openers().push_back(opener);
}

std::unique_ptr<SourceContainer> OpenSourceContainer(const QString& path, QString* error)
{
    // The openers run on a copy, outside the lock; one that registered another opener while the
    // mutex was held would deadlock.
    std::vector<SourceContainerOpener> openers;
    {
        std::lock_guard<std::mutex> lock(g_openersMutex);
        openers = Openers();
    }
    for (auto opener : openers) {
        bool recognised = false;
        QString err;
        auto c = opener(path, &recognised, &err);
        if (c) return c;
        // No raw fallback here: it would present the container's own bytes as disk sectors.
        if (recognised) {
            if (error) *error = err;
            return nullptr;
        }
    }
    return OpenRawSourceContainer(path, error);
}

std::unique_ptr<SourceContainer> OpenRawSourceContainer(const QString& path, QString* error,
                                                        const QString& formatName)
{
    auto file = OpenFileByteSource(path, error);
    if (!file) return nullptr;
    return std::make_unique<RawFileContainer>(std::move(file), formatName);
}
