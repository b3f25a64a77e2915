#pragma once
// What the NTFS reader lends to other libraries, installed once at start-up
// by the program, the probe and the tests that need it (never by a static
// initializer). Calling it twice is harmless.
namespace ntfs {
void RegisterNtfsReader();
} // namespace ntfs
