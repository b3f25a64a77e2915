#pragma once
// What kind of file a name stands for, as the preview decides it: each test
// takes the text after the last "." of the name, upper-cases it and looks
// for it, whole, in its own fixed list. A name without "." (or ending in
// ".") is of no kind. The tests touch no state and may run on any thread.
#include <QString>

namespace preview {

bool IsVideoFile(const QString& name);
bool IsAudioFile(const QString& name);
bool IsDocumentFile(const QString& name);
// Pictures the preview shows as they are.
bool IsDisplayableImageFile(const QString& name);
// Copies that may carry a picture embedded in them (tried when the copy
// itself does not load).
bool IsEmbeddedPreviewImageFile(const QString& path);
bool IsCameraRawFile(const QString& name);
// Pictures that may be converted before they are loaded; also what the
// thumbnails read at all.
bool IsConvertibleImageFile(const QString& name);
// The same list, tested on a bare extension (the whole argument).
bool IsConvertibleImageExtension(const QString& extension);

// Number of UTF-16 units of a zero-ended name, at most 255; 0 for null.
int GetWideNameLength(const char16_t* name);

} // namespace preview
