#pragma once
// Re-encoding a temporary picture copy before the preview or a thumbnail
// loads it (for pictures that the loader reads badly in their own form):
// BMP, PNG and TIF become PNG, GIF stays GIF (where a GIF writer is
// installed; else the GIF is loaded as it is), JPG is written again as JPG.
#include <QString>

namespace preview {

// Converts the picture at input into a new file beside it (a name of its
// own, so that two conversions never meet) and returns that file's path;
// the input is deleted then. An extension outside the table, a picture
// that does not decode or an output that cannot be written converts
// nothing: input is returned unchanged and stays where it is. Never
// returns a folder and never deletes one.
QString ConvertImageFile(const QString& input);

} // namespace preview
