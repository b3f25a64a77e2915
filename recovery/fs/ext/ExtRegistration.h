#pragma once
// What the ext reader lends the drive list: the superblock check that lists
// an ext volume with its file system. Registered once at start-up by the
// program's main (and by the probe and the tests that need it); calling it
// again does no harm.

namespace extfs {

void RegisterExtReader();

} // namespace extfs
