#include "recovery/fs/shared/FileSystemReader.h"

bool FileSystemReader::ReadFoundFileChecked(const FoundFileRecord& rec, const CheckedDataConsumer& consume,
                                            bool* complete, const StopTest& stopped)
{
    // Damage is known only at the end: every piece goes as read well.
    return ReadFoundFile(
        rec,
        [&](const char* data, size_t size) { return !(stopped && stopped()) && consume(data, size, true); },
        complete, nullptr);
}

#include "moc_FileSystemReader.cpp"
