#pragma once
// Qt 5.15's offscreen platform plugin never deletes its screen object. Qt's
// libraries are built without frame pointers, so the leak checker sees only
// the Qt function that allocated; these patterns name the allocations of
// that screen. An object this program leaks is still reported through its
// own allocation site. The tests of a folder share one executable, and so
// these patterns: the definition is inline, kept even where no call names it.
#define AG_OFFSCREEN_LEAK_PATTERNS                                                                  \
    "leak:libqoffscreen.so\n"                                                                        \
    "leak:QScreen::QScreen\n"                                                                        \
    "leak:QPlatformScreen::QPlatformScreen\n"                                                        \
    "leak:QWindowSystemInterface::handleScreenAdded\n"                                               \
    "leak:QtSharedPointer::ExternalRefCountData::getAndRef\n"                                        \
    "leak:QObject::QObject\n"

extern "C" __attribute__((used)) inline const char* __lsan_default_suppressions()
{
    return AG_OFFSCREEN_LEAK_PATTERNS;
}
