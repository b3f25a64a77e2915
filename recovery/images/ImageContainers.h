#pragma once
// The container formats of this library as SourceContainer openers, and the
// routes by which the sector reader reaches the loaded forensic image and
// the open virtual-machine disk.
#include "recovery/disk/SourceContainer.h"

#include <QString>
#include <memory>

class ForensicImageParser;

namespace images {

// Recognises the file by its content (and, for numbered raw fragments, by
// its extension) and opens it. *recognised is false for a file of no
// container format; it is true with *error set when a container was
// recognised but could not be opened.
std::unique_ptr<SourceContainer> OpenImageContainer(const QString& path, bool* recognised, QString* error);

} // namespace images

// Registers OpenImageContainer with the disk library's container openers
// and installs the forensic-image and virtual-disk routes of the sector
// reader. Safe during static initialisation (touches no gApp member);
// further calls do nothing. Called by the program's start-up and the probe.
void RegisterImageContainers();

// The parser in gApp.forensicImageParser, created (and reset) on first use.
ForensicImageParser* EnsureForensicImageParser();
