#pragma once
// Optical disc images in ambergleam-probe: an ISO file, a cue sheet with
// its raw image, or a drive node (/dev/sr*), read through the disc readers'
// stand-in or the drive.
#include <QString>
#include <functional>

// Whether path is a disc image or drive the optical readers take.
bool ProbeIsOpticalSource(const QString& path);
// "scan": the disc's found list as a dump on standard output.
int ProbeScanOptical(const QString& path, bool deep);
// "recover": scans the disc and runs saveEverything over what was found
// (audio tracks become WAV files).
int ProbeRecoverOptical(const QString& path, const std::function<int()>& saveEverything);
