#pragma once
// Extension groups of the deleted-entry search: a deleted file whose first
// cluster lost its high half is looked for at candidate clusters whose first
// sector carries the signature its extension promises.
#include <QString>
#include <cstddef>
#include <cstdint>

namespace fatfs {

// -1 when the extension (without dot, any case) belongs to no group.
int SignatureGroupOfExtension(const QString& extension);
// True when the first sector of a candidate cluster matches the group.
bool SectorMatchesSignatureGroup(int group, const uint8_t* sector, size_t len);

} // namespace fatfs
