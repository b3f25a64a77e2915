#pragma once
// What the NTFS reader's scans and its reads of found files share: limits,
// and the count of the votes that settle a volume's geometry.
#include <QHash>
#include <cstddef>
#include <cstdint>

namespace ntfs {

// Largest record number listed: ids above it belong to the result tree.
constexpr uint32_t kMaxRecordNumber = 0x7FFF0000;
// Records 0 to 15 hold the volume's metadata files and reserved slots.
constexpr uint32_t kFirstUserRecord = 16;
// The volume and a file's data are read in pieces of this size.
constexpr size_t kReadChunk = 1u << 20;

// The key with the most votes, a tie going to the smaller key; none when
// nothing was voted for. *votesOfBest (when given) gets its count (0 for
// none).
template <class Key, class Count> Key MostVoted(const QHash<Key, Count>& votes, Key none, Count* votesOfBest = nullptr)
{
    Key best = none;
    Count bestVotes = 0;
    for (auto it = votes.constBegin(); it != votes.constEnd(); ++it)
        if (it.value() > bestVotes || (it.value() == bestVotes && it.key() < best)) {
            bestVotes = it.value();
            best = it.key();
        }
    if (votesOfBest)
        *votesOfBest = bestVotes;
    return best;
}

} // namespace ntfs
