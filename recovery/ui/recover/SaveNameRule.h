#pragma once
// Names that the file-exists question proposes and takes for a saved file.
#include <QString>

// The saving engine's rule for the characters of a saved name: the same rule
// the engine applies to the names it writes, so that a proposal is written
// as it was shown.
QString SaveNameRule(const QString& name);

// A saved name cut to what one folder entry can hold: at most 255 UTF-16
// units and 255 bytes in the file system's encoding, never in the middle of
// a character.
QString CutToNameLimit(const QString& name);

// Whether name can be the name of a new file in folder (absolute): not empty,
// not "." or "..", a single name without a separator, and nothing of that
// name (file, folder or link, even a dangling one) in the folder. With an
// empty folder only the form of the name is tested.
bool IsFreeSaveName(const QString& folder, const QString& name);
