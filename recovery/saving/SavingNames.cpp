// Destination names of saved files and the file-exists question.
#include "recovery/saving/QSavingFilesThread.h"

#include "platform/BlockIo.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/saving/DestinationNames.h"

namespace {

void ClearSingleAnswers()
{
    gApp.bFileExistSkip = gApp.bFileExistRename = gApp.bFileExistOverwrite = 0;
}

bool AnyAnswer()
{
    return gApp.bFileExistSkip || gApp.bFileExistSkipAll || gApp.bFileExistRename || gApp.bFileExistRenameAll ||
           gApp.bFileExistOverwrite || gApp.bFileExistOverwriteAll;
}

// Anything at the name, a dangling link too (one look, no link followed).
bool Taken(const QString& path)
{
    return platform::LookAtPathEntry(path) != platform::PathEntry::None;
}

} // namespace

bool QSavingFilesThread::DestinationNameTaken(const QString& name) const
{
    if (Taken(strCurrentFolder + name))
        return true;
    // An archive of its own per file is created as the name + ".zip".
    return bCreateZip && !bZipSingleFile && Taken(strCurrentFolder + name + QLatin1String(".zip"));
}

bool QSavingFilesThread::DestinationNameReplaceable(const QString& name) const
{
    auto replaceable = [](const QString& path) {
        // A link is replaced itself, never followed.
        const platform::PathEntry entry = platform::LookAtPathEntry(path);
        return entry == platform::PathEntry::None || entry == platform::PathEntry::File
               || entry == platform::PathEntry::Link;
    };
    if (!replaceable(strCurrentFolder + name))
        return false;
    return !(bCreateZip && !bZipSingleFile) || replaceable(strCurrentFolder + name + QLatin1String(".zip"));
}

uint32_t QSavingFilesThread::MakeDestinationName(QString& out, const QString& foundName, uint64_t)
{
    // Room for the ".zip" of an archive of its own.
    const int maxBytes = kMaxDestinationNameBytes - (bCreateZip && !bZipSingleFile ? 4 : 0);
    gApp.bFileExistSkip = 0;
    QString name = SafeDestinationName(foundName, maxBytes);
    out = name;
    strFreeDestPath.clear();
    if (!DestinationNameTaken(name)) {
        strFreeDestPath =
            strCurrentFolder + name + (bCreateZip && !bZipSingleFile ? QStringLiteral(".zip") : QString());
        return 0;
    }

    // The first free "CopyN_" name; the file is skipped when none is free.
    auto copyName = [&]() {
        for (uint32_t n = 1; n <= kMaxCopyNumber; ++n) {
            const QString candidate = CopyNumberName(name, n, maxBytes);
            if (!DestinationNameTaken(candidate)) {
                out = candidate;
                return;
            }
        }
        gApp.bFileExistSkip = 1;
    };

    for (int asks = 0;; ++asks) {
        if (ClosingDown()) {
            gApp.bFileExistSkip = 1;
            return 1;
        }
        if (gApp.bFileExistSkipAll)
            return 1;
        if (gApp.bFileExistRenameAll) {
            copyName();
            return 1;
        }
        if (gApp.bFileExistOverwriteAll) {
            // What is not a file (a folder, a pipe, a device) is never
            // written over: it keeps its name and the file gets a copy name.
            if (DestinationNameReplaceable(name))
                out = name;
            else
                copyName();
            return 1;
        }
        if (asks >= kMaxRenameAsks) {
            gApp.bFileExistSkip = 1;
            return 1;
        }
        ClearSingleAnswers();
        QString typed;
        emit FileExistAction(&typed, name);
        if (ClosingDown()) {
            gApp.bFileExistSkip = 1;
            return 1;
        }
        if (!AnyAnswer()) {
            // Nobody answered: keep both files, as "Rename All" would.
            copyName();
            return 1;
        }
        if (gApp.bFileExistSkip)
            return 1;
        if (gApp.bFileExistOverwrite) {
            if (DestinationNameReplaceable(name))
                out = name;
            else
                copyName();
            return 1;
        }
        if (gApp.bFileExistRename) {
            // A typed name is made safe and tested like the found one; an
            // existing one asks again.
            name = SafeDestinationName(typed, maxBytes);
            out = name;
            if (!DestinationNameTaken(name))
                return 1;
            continue;
        }
        // An "All" answer: the loop applies it.
    }
}

bool QSavingFilesThread::SkipByExistAnswer(uint32_t existed)
{
    return gApp.bFileExistSkip || (gApp.bFileExistSkipAll && existed);
}
