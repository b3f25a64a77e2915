#pragma once
// What the NTFS reader lends the other readers, registered once at start-up
// by the program's main (and by the probe and the tests that need it).
// Calling it again does no harm.

namespace ntfs {

void RegisterNtfsReader();

} // namespace ntfs
