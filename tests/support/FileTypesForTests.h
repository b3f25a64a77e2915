#pragma once
// The file-type database built beside the executables, loaded into gApp for
// tests that carve. Header-only: the tests that use it link the carving
// library themselves.
#include "tests/support/TestSupport.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/carving/FileTypeDatabase.h"

#include <QFile>

namespace AgTest {

// What a test that carves reports when the database is missing: it is made
// by the build (target headerfile64), so its absence is a build fault and
// the test fails rather than skips.
inline const char* FileTypesMissing()
{
    return "the file-type database HeaderFile64.cfg beside the executables is missing or unreadable "
           "(a build fault: the headerfile64 target makes it)";
}

// False when the database is missing or cannot be opened. keepLoaded: a
// database already in gApp is kept as it is.
inline bool LoadBuiltFileTypes(bool keepLoaded = false)
{
    if (keepLoaded && gApp.pFileTypeList)
        return true;
    const QString db = BinDir() + QStringLiteral("/HeaderFile64.cfg");
    if (!QFile::exists(db))
        return false;
    gApp.nProductCode = kProductDataRecovery;
    gApp.strHeaderFilePath = db;
    FileTypeLoadReport report;
    LoadFileTypeSignatures(gApp, &report);
    return report.opened;
}

} // namespace AgTest
