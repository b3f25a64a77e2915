#pragma once
// The unlock of a saved scan's BitLocker source while the scan-information
// file is read: the key asked on the Resume Recovery page (a password or
// recovery password, or the path of a startup-key file) opens the restored
// volume again, its unlock context goes into its record and its file system
// is taken from the decrypted boot sector. Runs on the load's thread.
#include <QString>
#include <cstdint>

struct DriveNode;

namespace scaninfo {

// keyKind 0: keyText is a password or a recovery password (a text of the
// recovery password's shape is tried as one and then as a password);
// 1: keyText names a startup-key file. A volume that carries a clear key
// opens with any key, also an empty one. On success the sector reader's
// BitLocker route is turned on; on failure the record keeps no context.
bool ReadScanInfoBootData(DriveNode* node, const QString& keyText, uint8_t keyKind, QString* error);

} // namespace scaninfo
