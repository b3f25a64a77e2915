/*
 * Copies the repaired photos out of the work folder into a results folder under the place the user
 * chose, and reports what became of each one. A save first settles where the results go, asking
 * when a folder of that name is already there, then makes the subfolders, and only then copies
 * entry by entry. Answers to the questions travel through the shared pass state, so it is cleared
 * before the first question. One photo's failure is recorded and the rest still go ahead.
 */
#include "photo_repair/app/SaveRepaired.h"

#include "photo_repair/app/FileExistsDlg.h"
#include "photo_repair/engine/SaveFile.h"
#include "repair_common/save/SaveCopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace fennolite {

namespace {

// A repaired photo larger than this is not saved.
constexpr qint64 kMaxCopySize = 2LL * 1024 * 1024 * 1024 - 1;

QString Tr(const char* text)
{
    return QCoreApplication::translate("SaveRepaired", text);
}

// The name must be a single path component: "a/b" would nest folders, and "." or ".." would lead
// back to the chosen folder or its parent.
bool ValidFolderName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QLatin1String(".")
           && name != QLatin1String("..");
}

} // namespace

int SaveReport::Saved() const
{
    int n = 0;
    for (SaveOutcome o : outcomes)
        n += o == SaveOutcome::Saved ? 1 : 0;
    return n;
}

bool CopyIntoPlace(const QString& source, const QString& destination, bool replace, QString* error)
{
    QString local;
    // Callers may pass null for error; the reason then goes to a local string. On success the
    // caller's string is left untouched.
    QString& why = error ? *error : local;
    // The limit itself still passes: 2147483647 bytes is copied, one byte more is refused.
    if (QFileInfo(source).isFile() && QFileInfo(source).size() > kMaxCopySize) {
        why = Tr("the file is too large");
        return false;
    }
    const repair::CopyResult copy = repair::CopyIntoPlace(source, destination, replace);
    switch (copy.failure) {
    case repair::CopyFailure::None: return true;
    case repair::CopyFailure::Unreadable: why = Tr("the repaired file cannot be read"); break;
    case repair::CopyFailure::DestinationFull: why = Tr("the destination is full"); break;
    case repair::CopyFailure::Exists: why = Tr("a file of that name exists and was kept"); break;
    case repair::CopyFailure::Other: why = copy.detail.isEmpty() ? Tr("the copy failed") : copy.detail; break;
    }
    return false;
}

SaveReport RepairedFileSaver::Save(const QString& chosen, const QString& workFolder, const QVector<SaveEntry>& entries)
{
    SaveReport report;
    RepairPassState& p = PassState();
    p.nOverwriteOnce = p.nRenameOnce = p.nSkipOnce = p.nOverwriteAll = p.nRenameAll = p.nSkipAll = 0;
    p.nFolderCancel = p.nFolderRename = p.nFolderOverwrite = 0;
    // The work folder must come without a trailing slash, or this name would be empty.
    const QString folderName = QFileInfo(workFolder).fileName(); // "RepairedFiles"
    // The root becomes an empty base, so that joining gives "/RepairedFiles" and not
    // "//RepairedFiles"; the questions get "/" back.
    const QString base = chosen == QLatin1String("/") ? QString() : chosen;
    QString root = base;
    FolderAnswer answer = FolderAnswer::None;
    if (QFileInfo(base + QLatin1Char('/') + folderName).isDir()) {
        // The proposed name stands if the question answers Rename without changing it.
        QString renameTo = ProposeCopyName(base.isEmpty() ? QStringLiteral("/") : base, folderName);
        if (askFolderExists)
            answer = askFolderExists(base.isEmpty() ? QStringLiteral("/") : base, folderName, &renameTo);
        if (answer == FolderAnswer::Cancel) {
            report.cancelled = true;
            return report;
        }
        if (answer == FolderAnswer::Rename) {
            if (!ValidFolderName(renameTo)) {
                report.cancelled = true;
                return report;
            }
            p.nFolderRename = 1;
            p.strFolderRenameTo = renameTo;
            root = base + QLatin1Char('/') + renameTo;
        }
        p.nFolderOverwrite = answer == FolderAnswer::Overwrite ? 1 : 0;
    }
    // With base "/home/u" and the new name "Copy", the saved folder is "/home/u/Copy" and the
    // files go to "/home/u/Copy/RepairedFiles/". Without a rename both are
    // "/home/u/RepairedFiles".
    report.savedFolder = answer == FolderAnswer::Rename ? root : base + QLatin1Char('/') + folderName;
    const QString destination = root + QLatin1Char('/') + folderName + QLatin1Char('/');
    p.strSaveBaseFolder = base;
    p.strSaveFolder = destination;
    QDir().mkpath(destination + QStringLiteral("Thumbnail Repaired"));
    if (QFileInfo(workFolder + QStringLiteral("/HEIC_Repaired")).isDir())
        QDir().mkpath(destination + QStringLiteral("HEIC_Repaired"));
    FreeOutputRecords();

    SaveFile resolver;
    for (const SaveEntry& entry : entries) {
        const QString sub = SavedSubFolder(entry.name);
        QString target = destination + sub + entry.name;
        bool replace = false;
        // The results of mkpath are not looked at above; a folder that could not be made shows up
        // here. Each entry adds exactly one outcome, which keeps outcomes in step with entries.
        if (!QFileInfo(destination + sub).isDir()) {
            report.outcomes << SaveOutcome::Failed;
            report.failures << entry.name + QStringLiteral(": ") + Tr("the destination folder cannot be made");
            continue;
        }
        if (answer == FolderAnswer::Overwrite && QFileInfo::exists(target)) {
            p.strSaveName = entry.name;
            p.strSourceSuffix = QFileInfo(entry.name).suffix();
            // Set anew for each entry, because it holds references to the loop's current one.
            resolver.askFileExists = [this, &entry, &destination] {
                if (askFileExists)
                    askFileExists(entry.name, destination);
            };
            target = resolver.ResolveSaveFileName(target);
            if (target.isEmpty()) {
                report.outcomes << SaveOutcome::Skipped;
                continue;
            }
            // Stays false unless an overwrite flag was set since the clearing at the start.
            replace = p.nOverwriteOnce || p.nOverwriteAll;
        }
        QString why;
        if (CopyIntoPlace(entry.source, target, replace, &why)) {
            report.outcomes << SaveOutcome::Saved;
        } else {
            report.outcomes << SaveOutcome::Failed;
            // Names the target, which may differ from the entry's name after the question.
            report.failures << QFileInfo(target).fileName() + QStringLiteral(": ") + why;
        }
    }
    p.nFolderOverwrite = 0;
    return report;
}

} // namespace fennolite
