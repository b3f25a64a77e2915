#pragma once
// Names read from a volume are data. Before a name reaches the result tree
// (and from there a folder on the destination) it is made safe: control
// characters, path separators, '%' and unpaired UTF-16 surrogates are written
// as %XX / %uXXXX escapes, and the names "." and ".." have their dots escaped.
// The result never contains '/', '\\' or NUL and is never "." or "..", so a
// later save cannot leave the folder it writes into.
#include <QString>
#include <cstddef>

QString SafeNameFromUtf16(const char16_t* units, size_t count);
QString SafeNameFromLatin1(const char* bytes, size_t count);
// True when a name can be used as one path component as it stands: not
// empty, not "." or "..", no separator, control character or unpaired
// surrogate.
bool IsSafeName(const QString& name);
// The name as it stands when it is safe, else its escaped form.
QString SafeName(const QString& name);
