/*
 * Computes several digests of one file in a single pass: the codes are first turned into hash
 * objects, then every block read goes through all of them, and the results are handed over once
 * the whole file has been read.
 */
#include "recovery/forensic/FileDigests.h"

#include "platform/BlockIo.h"
#include "recovery/app/FileHash.h"

#include <memory>

namespace forensic {

FileDigestOutcome DigestFile(const QString& path, const std::vector<int>& algorithms, uint8_t* buffer,
                             size_t bufferBytes, const std::function<bool()>& stopped,
                             std::vector<std::pair<int, QString>>* digests, QString* error)
{
    // hashes and codes grow together, so an unknown code leaves no gap and index k at the end
    // pairs each digest with its own code.
    std::vector<std::unique_ptr<FileHash>> hashes;
    std::vector<int> codes;
    for (int code : algorithms) {
        QCryptographicHash::Algorithm a;
        if (!HashAlgorithmOfCode(code, &a))
            continue;
        hashes.push_back(std::make_unique<FileHash>(a));
        codes.push_back(code);
    }
    platform::ReadOnlyFile file;
    if (!file.Open(path)) {
        *error = file.ErrorString();
        return FileDigestOutcome::Unreadable;
    }
    uint64_t offset = 0;
    for (;;) {
        if (stopped && stopped())
            return FileDigestOutcome::Stopped;
        const int64_t got = file.ReadAt(offset, buffer, bufferBytes);
        if (got < 0) {
            *error = file.ErrorString();
            return FileDigestOutcome::Unreadable;
        }
        if (got == 0)
            break;
        for (auto& h : hashes)
            h->AddData(reinterpret_cast<const char*>(buffer), size_t(got));
        offset += uint64_t(got);
        // A block shorter than the buffer is taken as the last one, which spares a further read.
        if (size_t(got) < bufferBytes)
            break;
    }
    if (stopped && stopped())
        return FileDigestOutcome::Stopped;
    digests->clear();
    for (size_t k = 0; k < hashes.size(); ++k)
        digests->emplace_back(codes[k], QString::fromLatin1(hashes[k]->Result().toHex().toUpper()));
    return FileDigestOutcome::Done;
}

} // namespace forensic
