#pragma once
// What the APFS reader lends the drive list, registered once at start-up by
// the program's main (and by the probe and the tests that need it): the
// container check of the volume proof and the volume listing of APFS
// containers. Calling it again does no harm.

namespace apfs {

void RegisterApfsReader();

} // namespace apfs
