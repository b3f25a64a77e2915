#pragma once
// Shared by the FAT and exFAT scan tests: The Sleuth Kit's listing of an
// image (fls) and file contents (icat) as the reference, and the digests of
// what the scanners read.
#include "tests/support/TestSupport.h"

#include "recovery/disk/ByteSource.h"
#include "recovery/fs/shared/FoundSink.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <functional>

namespace fattest {

// An image read by one of the program's readers (FAT or exFAT) into a
// collector, by a quick or a deep scan; filed is what the scan returned.
template <typename Reader>
struct ReaderScan {
    FileByteSource source;
    Reader scanner;
    FoundCollector found;
    size_t filed = 0;
    bool Run(const QString& image, bool deep)
    {
        if (!source.Open(image) || !scanner.InitScanSource(&source, 0, 0))
            return false;
        filed = deep ? scanner.StartDeepScan(found) : scanner.StartQuickScan(found);
        return true;
    }
};

struct FlsEntry {
    QString path;
    bool dir = false;
    bool deleted = false;
    QString inode;
    qint64 size = 0;
};

// fls -r -p -l: regular files and folders with their sizes; virtual entries
// ($MBR, $FAT1, $OrphanFiles, $ALLOC_BITMAP ...) and volume labels left out.
inline QList<FlsEntry> Fls(const QString& image)
{
    QList<FlsEntry> out;
    const AgTest::ProcessResult r = AgTest::Run(QStringLiteral("fls"), {QStringLiteral("-r"), QStringLiteral("-p"), QStringLiteral("-l"), image});
    if (r.exitCode != 0)
        return out;
    for (const QString& line : QString::fromUtf8(r.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f.size() < 7)
            continue;
        const QString head = f[0];
        FlsEntry e;
        e.dir = head.startsWith(QLatin1String("d/d"));
        if (!e.dir && !head.startsWith(QLatin1String("r/r")) && !head.startsWith(QLatin1String("-/r")))
            continue;
        e.deleted = head.contains(QLatin1Char('*'));
        e.inode = head.section(QLatin1Char(' '), -1).remove(QLatin1Char(':'));
        e.path = f[1];
        e.size = f[6].toLongLong();
        if (e.path.contains(QLatin1String("(Volume Label Entry)")) || (e.path.startsWith(QLatin1Char('$')) && !e.path.contains(QLatin1Char('/'))))
            continue; // volume labels and the virtual files; orphans ($OrphanFiles/...) stay

        out << e;
    }
    return out;
}

inline QByteArray IcatSha256(const QString& image, const QString& inode, bool recover)
{
    QStringList args;
    if (recover)
        args << QStringLiteral("-r");
    args << image << inode;
    const AgTest::ProcessResult r = AgTest::Run(QStringLiteral("icat"), args);
    return AgTest::Sha256(r.out);
}

// SHA-256 of every file tsk_recover writes out of an image, by path: the
// allocated files, or the deleted ones. One run instead of one icat a file.
inline QMap<QString, QByteArray> TskRecoverSha256(const QString& image, bool allocated, const QString& scratch)
{
    QMap<QString, QByteArray> out;
    QDir(scratch).removeRecursively();
    QStringList args;
    if (allocated)
        args << QStringLiteral("-a");
    args << image << scratch;
    if (AgTest::Run(QStringLiteral("tsk_recover"), args).exitCode != 0)
        return out;
    QDirIterator it(scratch, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        out.insert(file.mid(scratch.size() + 1), AgTest::Sha256OfFile(file));
    }
    QDir(scratch).removeRecursively();
    return out;
}

inline QString ScratchDir(const QString& name)
{
    return qEnvironmentVariable("TMPDIR", QStringLiteral("/tmp")) + QLatin1Char('/') + name;
}

// Digest of what a scanner feeds for a found file; empty when the read
// reported a failure.
inline QByteArray ScannerSha256(const std::function<bool(const std::function<bool(const char*, size_t)>&)>& read)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const bool ok = read([&](const char* data, size_t len) {
        hash.addData(data, int(len));
        return true;
    });
    return ok ? hash.result().toHex() : QByteArray();
}

// Paths of a found list by kind.
inline QMap<QString, const FoundEntry*> ByPath(const FoundCollector& found, bool folders, bool deleted)
{
    QMap<QString, const FoundEntry*> out;
    for (const FoundEntry& e : found.Entries()) {
        if (e.IsFolder() != folders || e.IsDeleted() != deleted || e.ownId == kLostFoldersId)
            continue;
        out.insert(found.PathOf(e), &e);
    }
    return out;
}

inline QString CopyToTemp(const QString& image, const QString& name)
{
    const QString dir = qEnvironmentVariable("TMPDIR", QStringLiteral("/tmp"));
    QDir().mkpath(dir);
    const QString dst = dir + QLatin1Char('/') + name;
    QFile::remove(dst);
    return QFile::copy(image, dst) ? dst : QString();
}

inline bool PatchFile(const QString& path, qint64 offset, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite) || !f.seek(offset))
        return false;
    return f.write(bytes) == bytes.size();
}

} // namespace fattest
