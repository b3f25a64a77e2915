#include "recovery/disk/SourceContainer.h"

#include "platform/BlockIo.h"

#include <mutex>
#include <vector>

namespace {

std::mutex g_openersMutex;
std::vector<SourceContainerOpener>& Openers()
{
    static std::vector<SourceContainerOpener> openers;
    return openers;
}

class RawFileContainer final : public SourceContainer {
public:
    explicit RawFileContainer(const QString& formatName) : m_formatName(formatName) {}
    bool Open(const QString& path, QString* error)
    {
        if (!m_file.Open(path)) {
            if (error) *error = m_file.ErrorString();
            return false;
        }
        m_size = m_file.Size();
        return true;
    }
    uint64_t Size() const override { return m_size; }
    int64_t ReadAt(uint64_t offset, void* buffer, size_t len) override
    {
        return m_file.ReadAt(offset, buffer, len);
    }
    QString FormatName() const override { return m_formatName; }
    QString ErrorString() const override { return m_file.ErrorString(); }

private:
    QString m_formatName;
    platform::ReadOnlyFile m_file;
    uint64_t m_size = 0;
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
    auto raw = std::make_unique<RawFileContainer>(formatName);
    if (!raw->Open(path, error)) return nullptr;
    return raw;
}
