#pragma once
// One read of a file for every chosen algorithm: the digests of the hash
// pages (Create Hash and Find File by Hash).
#include <QString>
#include <functional>
#include <utility>
#include <vector>

namespace forensic {

enum class FileDigestOutcome { Done, Unreadable, Stopped };

// Reads the file at path read-only, in blocks of bufferBytes into buffer,
// and feeds each block to every algorithm code known to the catalogue (the
// others are left out). stopped (may be empty) is asked before each block.
// On Done, digests holds (code, upper-case hex) in the order of the codes;
// on Unreadable, error says why.
FileDigestOutcome DigestFile(const QString& path, const std::vector<int>& algorithms, uint8_t* buffer,
                             size_t bufferBytes, const std::function<bool()>& stopped,
                             std::vector<std::pair<int, QString>>* digests, QString* error);

} // namespace forensic
