#include "photo_repair/app/SaveRepaired.h"

#include "photo_repair/app/FileExistsDlg.h"
#include "photo_repair/engine/SaveFile.h"
#include "platform/BlockIo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace fennolite {

namespace {

// Photos larger than this are not copied in one piece.
constexpr qint64 kMaxCopySize = 2LL * 1024 * 1024 * 1024 - 1;

QString Tr(const char* text)
{
    return QCoreApplication::translate("SaveRepaired", text);
}

QString ErrnoText(int e)
{
    return QString::fromLocal8Bit(strerror(e));
}

// Puts TEMP at TARGET unless TARGET exists (then EEXIST).
int RenameNoReplace(const QByteArray& temp, const QByteArray& target)
{
#ifdef SYS_renameat2
    if (::syscall(SYS_renameat2, AT_FDCWD, temp.constData(), AT_FDCWD, target.constData(), 1 /* RENAME_NOREPLACE */)
        == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return errno;
#endif
    // A file system without that rename: a hard link fails on an existing
    // name as well; without hard links either, look first.
    if (::link(temp.constData(), target.constData()) == 0) {
        ::unlink(temp.constData());
        return 0;
    }
    if (errno == EEXIST)
        return EEXIST;
    struct stat st;
    if (::lstat(target.constData(), &st) == 0)
        return EEXIST;
    return ::rename(temp.constData(), target.constData()) == 0 ? 0 : errno;
}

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
    QString& why = error ? *error : local;
    QFile in(source);
    if (!QFileInfo(source).isFile() || !in.open(QIODevice::ReadOnly)) {
        why = Tr("the repaired file cannot be read");
        return false;
    }
    if (in.size() > kMaxCopySize) {
        why = Tr("the file is too large");
        return false;
    }
    const QByteArray bytes = in.readAll();
    if (bytes.size() != in.size()) {
        why = Tr("the repaired file cannot be read");
        return false;
    }
    const QByteArray target = QFile::encodeName(QFileInfo(destination).absoluteFilePath());
    QByteArray temp = QFile::encodeName(QFileInfo(destination).absolutePath()) + "/.fennolite-save.XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        why = ErrnoText(errno);
        return false;
    }
    ::close(fd);
    platform::WritableFile out;
    bool ok = out.Create(QFile::decodeName(temp));
    ok = ok && out.Append(bytes.constData(), size_t(bytes.size())) && out.SyncAndClose();
    QString failed = out.DiskFull() ? Tr("the destination is full") : out.ErrorString();
    out.Close();
    if (ok && ::chmod(temp.constData(), 0644) != 0) {
        failed = ErrnoText(errno);
        ok = false;
    }
    if (ok) {
        const int e =
            replace ? (::rename(temp.constData(), target.constData()) == 0 ? 0 : errno) : RenameNoReplace(temp, target);
        if (e != 0) {
            failed = e == EEXIST ? Tr("a file of that name exists and was kept") : ErrnoText(e);
            ok = false;
        }
    }
    if (!ok) {
        ::unlink(temp.constData());
        why = failed.isEmpty() ? Tr("the copy failed") : failed;
        return false;
    }
    return true;
}

SaveReport RepairedFileSaver::Save(const QString& chosen, const QString& workFolder, const QVector<SaveEntry>& entries)
{
    SaveReport report;
    RepairPassState& p = PassState();
    p.nOverwriteOnce = p.nRenameOnce = p.nSkipOnce = p.nOverwriteAll = p.nRenameAll = p.nSkipAll = 0;
    p.nFolderCancel = p.nFolderRename = p.nFolderOverwrite = 0;
    const QString folderName = QFileInfo(workFolder).fileName(); // "RepairedFiles"
    const QString base = chosen == QLatin1String("/") ? QString() : chosen;
    QString root = base;
    FolderAnswer answer = FolderAnswer::None;
    if (QFileInfo(base + QLatin1Char('/') + folderName).isDir()) {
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
        if (!QFileInfo(destination + sub).isDir()) {
            report.outcomes << SaveOutcome::Failed;
            report.failures << entry.name + QStringLiteral(": ") + Tr("the destination folder cannot be made");
            continue;
        }
        if (answer == FolderAnswer::Overwrite && QFileInfo::exists(target)) {
            p.strSaveName = entry.name;
            p.strSourceSuffix = QFileInfo(entry.name).suffix();
            resolver.askFileExists = [this, &entry, &destination] {
                if (askFileExists)
                    askFileExists(entry.name, destination);
            };
            target = resolver.ResolveSaveFileName(target);
            if (target.isEmpty()) {
                report.outcomes << SaveOutcome::Skipped;
                continue;
            }
            replace = p.nOverwriteOnce || p.nOverwriteAll;
        }
        QString why;
        if (CopyIntoPlace(entry.source, target, replace, &why)) {
            report.outcomes << SaveOutcome::Saved;
        } else {
            report.outcomes << SaveOutcome::Failed;
            report.failures << QFileInfo(target).fileName() + QStringLiteral(": ") + why;
        }
    }
    p.nFolderOverwrite = 0;
    return report;
}

} // namespace fennolite
