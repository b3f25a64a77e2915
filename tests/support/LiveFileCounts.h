#pragma once
// Live regular files of a volume: as The Sleuth Kit's fls lists them, and as
// the found list holds them after a scan, counted the same way.
#include "recovery/foundlist/FoundFileRecord.h"
#include "recovery/foundlist/FoundList.h"
#include "tests/support/TestSupport.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

namespace AgTest {

// How many lines of `fls -r -p -l` on a volume pass a test of the line's
// type column (before the first tab) and its fields (after it).
// sectorOffset: where the volume starts in the image (fls -o), 0 for a bare
// volume. -1 when fls fails.
inline int FlsCount(const QString& image, int sectorOffset,
                    const std::function<bool(const QString& head, const QStringList& fields)>& counts)
{
    QStringList args;
    if (sectorOffset > 0)
        args << QStringLiteral("-o") << QString::number(sectorOffset);
    args << QStringLiteral("-r") << QStringLiteral("-p") << QStringLiteral("-l") << image;
    const ProcessResult r = Run(QStringLiteral("fls"), args);
    if (r.exitCode != 0)
        return -1;
    int n = 0;
    for (const QString& line : QString::fromUtf8(r.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const int tab = line.indexOf(QLatin1Char('\t'));
        if (tab >= 0 && counts(line.left(tab), line.mid(tab + 1).split(QLatin1Char('\t'))))
            ++n;
    }
    return n;
}

// The live regular files fls lists, without the file systems' own metadata
// files, streams and volume labels; empty files only when the reader lists
// them (the FAT readers do not). -1 when fls fails.
inline int FlsLiveFiles(const QString& image, bool withEmpty, int sectorOffset = 0)
{
    static const QSet<QString> metadata{"$MFT",    "$MFTMirr", "$LogFile", "$Volume", "$AttrDef",
                                        "$Bitmap", "$Boot",    "$BadClus", "$Secure", "$UpCase",
                                        "$Extend", "$OrphanFiles"};
    return FlsCount(image, sectorOffset, [withEmpty](const QString& head, const QStringList& fields) {
        if (!head.startsWith(QLatin1String("r/r")) || head.contains(QLatin1Char('*')))
            return false;
        if (fields.size() < 6 || (!withEmpty && fields[5].toLongLong() == 0))
            return false;
        const QString& path = fields[0];
        if (path.contains(QLatin1String("(Volume Label Entry)")))
            return false;
        const QString top = path.section(QLatin1Char('/'), 0, 0);
        return !(metadata.contains(top) || path.contains(QLatin1Char(':')) ||
                 (top.startsWith(QLatin1Char('$')) && !path.contains(QLatin1Char('/'))));
    });
}

// The folders fls lists on a volume, live and deleted, without the file
// systems' own ($Extend, $OrphanFiles ...); -1 when fls fails.
inline int FlsFolders(const QString& image, int sectorOffset = 0)
{
    return FlsCount(image, sectorOffset, [](const QString& head, const QStringList& fields) {
        return (head.startsWith(QLatin1String("d/d")) || head.startsWith(QLatin1String("-/d"))) &&
               !fields.first().startsWith(QLatin1Char('$'));
    });
}

// Files of the found list that a live listing holds: neither deleted nor
// found by signature.
inline int FoundLiveFiles()
{
    int n = 0;
    for (FoundFileRecord* r = FoundListHead(); r; r = NextFoundRecord(r))
        if (!(r->bAttributes & kFoundAttrFolder) && !(r->bFlags & (kFoundDeleted | kFoundBySignature)))
            ++n;
    return n;
}

} // namespace AgTest
