#pragma once
// What the FAT and exFAT reader lends to other libraries, installed once at
// start-up by the program, the probe and the tests that need it (never by a
// static initializer). Calling it twice is harmless.
namespace fatfs {
void RegisterFatReader();
} // namespace fatfs
