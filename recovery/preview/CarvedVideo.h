#pragma once
// A playable copy of a carved movie of a recognised camera model: such
// cameras write the media data first and the header atoms behind it, so the
// copy is the header atoms followed by the media-data atom (and a "skip"
// atom right behind it) found backwards from the header. Runs on a worker
// thread; the walk is the one the hashing and the saving use.
#include "recovery/preview/FoundFileData.h"

#include <QString>
#include <atomic>

namespace preview {

// Rebuilds rec (a camera-movie record: IsCameraMovieRecord) into a new file
// of the private temporary folder named with foundName's extension. *path
// names it when the outcome is Complete or Incomplete (nothing is left
// behind otherwise). A record whose media data is not where its header says
// is copied as its own run.
DataOutcome RebuildCarvedVideoToTemp(const FoundFileRecord& rec, const QString& foundName, QString* path,
                                     const std::atomic<bool>* stop = nullptr);

} // namespace preview
