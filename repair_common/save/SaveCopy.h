#pragma once
// The copy both repair programs save a repaired file with: through a
// temporary file beside the destination, every write, the flush to the disk
// and the close checked, then renamed into place. A destination is replaced
// only when the caller says so; on failure nothing is left behind and the
// destination is as it was.
#include <QString>

#include <cstdint>

namespace repair {

enum class CopyFailure {
    None,
    Unreadable,      // the source is not a file, cannot be opened or read to its end
    DestinationFull, // a write found the destination full
    Exists,          // not to replace, and something of that name exists (kept)
    Other            // the system's words in detail (empty when it gave none)
};

struct CopyResult {
    CopyFailure failure = CopyFailure::None;
    QString detail;
    bool Ok() const { return failure == CopyFailure::None; }
};

// Copies SOURCE to DESTINATION (its folder exists); REPLACE false keeps an
// existing DESTINATION and fails with Exists. Any size: the file is cloned
// where the file system shares blocks, else copied by the kernel, and what
// the kernel declines (another file system, a short copy) goes across
// through memory in pieces.
CopyResult CopyIntoPlace(const QString& source, const QString& destination, bool replace);

// Tests only: the quicker ways a copy may take (the copy through memory is
// always there), and the bytes the kernel copies at most before it is taken
// to decline the rest. A copy takes both, with no cap, unless told here.
enum CopyWay : unsigned {
    kCloneCopy = 1,
    kKernelCopy = 2
};
void SetCopyWaysForTests(unsigned ways, uint64_t kernelBytes = ~uint64_t(0));

} // namespace repair
