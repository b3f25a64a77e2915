#pragma once
// What the FAT reader lends the libraries below it, registered once at
// start-up by the program's main (and by the probe and the tests that need
// it). Calling it again does no harm.

namespace fatfs {

void RegisterFatReader();

} // namespace fatfs
