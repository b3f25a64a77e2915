// Registers the image container formats (EWF, AFF, split raw, VMDK, VDI, VHD,
// VHDX) with the disk library before any command runs, so that "read" and
// "drives" see the content of an image file rather than its raw bytes.
#include "recovery/images/ImageContainers.h"

namespace {
const bool g_imagesRegistered = (RegisterImageContainers(), true);
} // namespace
