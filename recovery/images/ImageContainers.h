#pragma once
// The container formats of this library as SourceContainer openers.
#include "recovery/disk/SourceContainer.h"

#include <QString>
#include <memory>

namespace images {

// Recognises the file by its content (and, for numbered raw fragments, by
// its extension) and opens it. *recognised is false for a file of no
// container format; it is true with *error set when a container was
// recognised but could not be opened.
std::unique_ptr<SourceContainer> OpenImageContainer(const QString& path, bool* recognised, QString* error);

} // namespace images

// Registers OpenImageContainer with the disk library's container openers.
// Called once at start-up (and by the probe); further calls do nothing.
void RegisterImageContainers();
