#pragma once
// The program's private temporary folder: one per process, mode 0700, below
// $XDG_RUNTIME_DIR or the system temporary folder, removed at exit. Fixed file
// names live inside it, never directly in /tmp.
#include <QString>

namespace platform {

QString PrivateTempDir();

// Removes a folder tree without following symbolic links (a link is removed,
// never its target). A missing path is no error. Returns false on failure.
bool RemoveTreeNoFollow(const QString& path);

} // namespace platform
