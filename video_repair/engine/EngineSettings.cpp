/*
 * Reads the engine's two settings from the store at each call and keeps no copy in memory. Both go
 * through one helper, which stores and returns the fallback when a value is missing or empty.
 */
#include "video_repair/engine/EngineSettings.h"

#include "platform/Settings.h"

namespace video_engine {

namespace {
const char* const kEngineKey = "HKEY_CURRENT_USER\\Software\\Corvidane\\Engine";
const uint64_t kDefaultWorkFileKey = 0x3a9f1c27d84e6b05ULL;

QString ReadOrSeed(const char* name, const QString& fallback)
{
    auto settings = platform::OpenRegistryKey(QString::fromLatin1(kEngineKey));
    const QString value = settings->value(QLatin1String(name)).toString();
    if (!value.isEmpty())
        return value;
    settings->setValue(QLatin1String(name), fallback);
    platform::SyncSettings(*settings);
    return fallback;
}
} // namespace

uint64_t WorkFileKey()
{
    bool ok = false;
    // Text that is not hexadecimal, or is zero, gives the default but stays stored as it is.
    const uint64_t key = ReadOrSeed("WorkFileKey", QString::number(kDefaultWorkFileKey, 16)).toULongLong(&ok, 16);
    return ok && key != 0 ? key : kDefaultWorkFileKey;
}

QString FfmpegProgramSetting()
{
    return ReadOrSeed("FfmpegProgram", QStringLiteral("/usr/bin/ffmpeg"));
}

} // namespace video_engine
