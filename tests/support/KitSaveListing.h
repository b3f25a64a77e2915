#pragma once
// A whole save compared with The Sleuth Kit: the regular files of a volume as
// fls's body listing gives them (path, metadata address, deleted or not,
// size, modification time), icat's data of one of them, and the files a save
// wrote below "#Root", keyed by the path a save gives a listed file.
#include "recovery/fs/shared/SafeNames.h"
#include "recovery/saving/DestinationNames.h"
#include "tests/support/TestSupport.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace AgTest {

struct KitBodyEntry {
    QString path; // below the volume's top folder, '/'-separated
    QString inode;
    bool deleted = false;
    qint64 size = 0;
    qint64 mtime = 0;
};

// fls -r -m: regular files with sizes and modification times (seconds since
// 1970), without the file systems' own metadata files, streams, NTFS
// file-name attribute lines and volume labels. sectorOffset: where the
// volume starts in the image (fls -o), 0 for a bare volume.
inline QList<KitBodyEntry> FlsBody(const QString& image, int sectorOffset = 0)
{
    QList<KitBodyEntry> out;
    QStringList args{QStringLiteral("-r"), QStringLiteral("-m"), QStringLiteral("/")};
    if (sectorOffset > 0)
        args << QStringLiteral("-o") << QString::number(sectorOffset);
    const ProcessResult r = Run(QStringLiteral("fls"), args << image);
    if (r.exitCode != 0)
        return out;
    for (const QString& line : QString::fromUtf8(r.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList f = line.split(QLatin1Char('|'));
        if (f.size() < 11 || !(f[3].startsWith(QLatin1String("r/r")) || f[3].startsWith(QLatin1String("-/r"))))
            continue;
        KitBodyEntry e;
        e.path = f[1];
        if (e.path.endsWith(QLatin1String(" (deleted)"))) {
            e.deleted = true;
            e.path.chop(10);
        }
        if (e.path.endsWith(QLatin1String(" ($FILE_NAME)")) || e.path.contains(QLatin1String("(Volume Label Entry)")))
            continue;
        if (e.path.startsWith(QLatin1Char('/')))
            e.path.remove(0, 1);
        const QString top = e.path.section(QLatin1Char('/'), 0, 0);
        if (top.startsWith(QLatin1Char('$')) || e.path.contains(QLatin1Char(':')))
            continue;
        e.inode = f[2];
        e.size = f[6].toLongLong();
        e.mtime = f[8].toLongLong();
        out << e;
    }
    return out;
}

// SHA-256 (hex) of what icat reads for a metadata address (-r: a deleted file).
inline QByteArray IcatSha256(const QString& image, const QString& inode, bool deleted, int sectorOffset = 0)
{
    QStringList args;
    if (deleted)
        args << QStringLiteral("-r");
    if (sectorOffset > 0)
        args << QStringLiteral("-o") << QString::number(sectorOffset);
    args << image << inode;
    return Sha256(Run(QStringLiteral("icat"), args).out);
}

// The key of a listed path among the saved files: each component as a save
// names it; a deleted short name loses its first character (the file
// systems keep only the deleted mark there), so deleted paths compare
// without it.
inline QString SavedKeyOf(const QString& path, bool deleted)
{
    QStringList parts;
    for (const QString& p : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const QString saved = SafeDestinationName(SafeName(p));
        parts << (deleted ? saved.mid(1) : saved);
    }
    return parts.join(QLatin1Char('/'));
}

struct SavedFile {
    QString path;
    qint64 size = 0;
    qint64 mtime = 0;
};

// The files below root by their relative paths; deletedKeys: every
// component without its first character, as SavedKeyOf makes deleted keys.
inline QHash<QString, SavedFile> SavedFiles(const QString& root, bool deletedKeys)
{
    QHash<QString, SavedFile> out;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QFileInfo info(file);
        SavedFile s{file, info.size(), info.lastModified().toSecsSinceEpoch()};
        QStringList parts = file.mid(root.size() + 1).split(QLatin1Char('/'));
        if (deletedKeys)
            for (QString& p : parts)
                p = p.mid(1);
        out.insert(parts.join(QLatin1Char('/')), s);
    }
    return out;
}

} // namespace AgTest
