/*
 * Chooses the paths that repaired files are saved under, keeps the list of files written, and
 * empties the temporary work folders. The saving functions share one state object, PassState():
 * the question callbacks leave the user's choice there as flags, and the code reads them right
 * after the call. Its save folder must end in a slash, because sub-folder and file names are
 * appended to it directly. The deleting functions do not use that state; they walk down from a
 * folder to its single files.
 */
#include "photo_repair/engine/SaveFile.h"

#include "platform/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

RepairPassState& PassState()
{
    static RepairPassState state;
    return state;
}

void FreeOutputRecords()
{
    RepairPassState& st = PassState();
    for (OutputFileRecord* p = st.pOutputRecHead; p;) {
        // The successor is read before the delete, since the node's own pointer is gone
        // afterwards.
        st.pOutputRecNext = p->pNext;
        delete p;
        p = st.pOutputRecNext;
    }
    st.pOutputRecHead = st.pOutputRecTail = st.pOutputRecNext = nullptr;
}

QString RepairTempRoot()
{
    return platform::PrivateTempDir();
}

QString ProposeCopyName(const QString& folder, const QString& name, uint32_t* counter)
{
    const QDir parent(folder);
    for (uint32_t n = (counter ? *counter : 0) + 1; n <= 65535; ++n) {
        const QString candidate = QStringLiteral("Copy(%1)_").arg(n) + name;
        const QFileInfo info(parent.filePath(candidate));
        // exists() follows a link and is false for a dangling one, hence the second test.
        if (!info.exists() && !info.isSymLink()) {
            if (counter)
                *counter = n;
            return candidate;
        }
    }
    return QString();
}

void SaveFile::AddOutputRecord(OutputFileRecord*& head, OutputFileRecord*& tail, const QString& outputPath,
                               const QString& displayName, int number, uint16_t v0, uint16_t v1, uint16_t v2,
                               uint16_t v3)
{
    // A tail that already has a successor is not the end of the list; appending there would cut
    // off the nodes behind it.
    if (head && tail && tail->pNext)
        return;
    if (!QFileInfo(outputPath).isFile())
        return;
    auto* node = new OutputFileRecord;
    node->strOutputPath = outputPath;
    node->strDisplayName = displayName;
    node->nNumber = number;
    node->awValues[0] = v0;
    node->awValues[1] = v1;
    node->awValues[2] = v2;
    node->awValues[3] = v3;
    EngineState().lstOutputFiles << displayName;
    if (!head) {
        head = tail = node;
    } else {
        tail->pNext = node;
        tail = node;
    }
}

bool SaveFile::CreateSaveFolder(const QString& folder)
{
    RepairPassState& st = PassState();
    if (QFileInfo(folder).isDir()) {
        if (askFolderExists)
            askFolderExists();
        if (st.nFolderCancel != 1) {
            // The new folder replaces the one passed in: base "/p" and new name "B" give "/p/B/".
            // A cancel leaves the save folder as it was.
            st.strSaveFolder = st.strSaveBaseFolder + QLatin1Char('/') + st.strFolderRenameTo + QLatin1Char('/');
            QDir().mkdir(st.strSaveFolder);
        }
    } else {
        QDir().mkdir(folder);
    }
    return true;
}

QString SaveFile::FolderFor(const QString& name) const
{
    const RepairPassState& st = PassState();
    // Every thumbnail mark goes to the thumbnail folder, the third included.
    for (const char* mark : {"_[T1]", "_[T2]", "_[T3]"})
        if (name.contains(QLatin1String(mark), Qt::CaseInsensitive))
            return st.strSaveFolder + QStringLiteral("Thumbnail Repaired/");
    if (st.strSourceSuffix.toUpper() == QLatin1String("HEIC")
        || QFileInfo(name).suffix().compare(QLatin1String("HEIC"), Qt::CaseInsensitive) == 0)
        return st.strSaveFolder + QStringLiteral("HEIC_Repaired/");
    return st.strSaveFolder;
}

QString SaveFile::ResolveSaveFileName(const QString& destination)
{
    RepairPassState& st = PassState();
    if (!QFileInfo::exists(destination))
        return destination;
    if (!st.nOverwriteAll && !st.nRenameAll) {
        if (st.nSkipAll)
            return QString();
        if (askFileExists)
            askFileExists();
    }
    // Tested after the question, which may just have set these flags; a skip wins over rename and
    // overwrite.
    if (st.nSkipAll || st.nSkipOnce)
        return QString();
    if (st.nRenameOnce) {
        st.strSaveName = st.strRenameTo;
        return FolderFor(st.strRenameTo) + st.strRenameTo;
    }
    if (st.nOverwriteOnce || st.nOverwriteAll)
        return FolderFor(st.strSaveName) + st.strSaveName;
    if (st.nRenameAll) {
        // A thumbnail's or a HEIC photo's copy stays in the original's sub-folder.
        const QString name = ProposeCopyName(FolderFor(st.strSaveName), st.strSaveName, &st.nCopyCounter);
        if (name.isEmpty())
            return QString(); // every copy name is taken: not saved
        st.strSaveName = name;
        return FolderFor(name) + name;
    }
    return destination;
}

void RemoveTempFolder(int& result, const QString& name)
{
    result = 0;
    // Only a single path component passes, so the joined path stays below the root and is never
    // the root itself.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String("..") || name == QLatin1String("."))
        return;
    const QString root = RepairTempRoot();
    if (root.isEmpty())
        return;
    RemovePathContents(result, root + QLatin1Char('/') + name + QLatin1Char('/'));
}

int RemovePathContents(int& result, const QString& given)
{
    // Drops a trailing slash, with which a link's path would mean its target.
    const QString path = QDir::cleanPath(given);
    const QFileInfo info(path);
    // Must come before isDir(), which follows links and would lead the recursion out of the tree.
    if (info.isSymLink()) {
        QFile::remove(info.absoluteFilePath()); // the link itself
        return 1;
    }
    if (info.isDir()) {
        const QDir dir(path);
        const QStringList entries =
            dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Unsorted);
        for (const QString& entry : entries)
            RemovePathContents(result, dir.filePath(entry));
        return 1;
    }
    return WipeAndRemoveFile(result, path);
}

int WipeAndRemoveFile(int& result, const QString& path)
{
    result = 0;
    const QFileInfo info(path);
    // Only regular files are opened; truncating through a link would empty its target.
    if (!info.isSymLink() && info.isFile()) {
        QFile file(path);
        if (file.open(QIODevice::ReadWrite)) {
            file.resize(0);
            file.close();
        }
    }
    if (info.isSymLink() || info.exists())
        QFile::remove(path);
    return 1;
}
