#pragma once
// The engine's settings, under "HKEY_CURRENT_USER\Software\Corvidane\Engine"
// (an INI file below the user's configuration folder): "WorkFileKey", the key
// of the log and work-file obfuscation, and "FfmpegProgram", the ffmpeg
// executable. Both are written with their defaults when missing.
#include <QString>
#include <cstdint>

namespace video_engine {

uint64_t WorkFileKey();
QString FfmpegProgramSetting();

} // namespace video_engine
