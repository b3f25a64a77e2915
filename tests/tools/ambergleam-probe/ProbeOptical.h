#pragma once
// Optical disc images in ambergleam-probe: an ISO file, a cue sheet with
// its raw image, or a drive node (/dev/sr*), read through the disc readers'
// stand-in or the drive.
#include <QString>

// Whether path is a disc image or drive the optical readers take.
bool ProbeIsOpticalSource(const QString& path);
// "scan": the disc's found list as a dump on standard output.
int ProbeScanOptical(const QString& path, bool deep);
// "recover": every file of the disc below dest (audio tracks as WAV files).
int ProbeRecoverOptical(const QString& path, const QString& dest);
