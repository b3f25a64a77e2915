#pragma once
// Dates in local time and the system's month names, the same on every
// machine: UTC and the C locale, set before the application object starts
// (from a test class's static initMain()).
#include <QtGlobal>
#include <ctime>

inline void PinTimeZoneAndLocale()
{
    qputenv("TZ", "UTC");
    qputenv("LC_ALL", "C");
    qputenv("LANG", "C");
    tzset();
}
