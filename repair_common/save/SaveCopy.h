#pragma once
// The copy both repair programs save a repaired file with: through a
// temporary file beside the destination, every write, the flush to the disk
// and the close checked, then renamed into place. A destination is replaced
// only when the caller says so; on failure nothing is left behind and the
// destination is as it was.
#include <QString>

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
// existing DESTINATION and fails with Exists. Any size: the bytes go across
// in pieces.
CopyResult CopyIntoPlace(const QString& source, const QString& destination, bool replace);

} // namespace repair
