/*
 * Checks whether a forensic case can be written where the user asked, and derives the paths of its
 * files. The check returns an empty string for acceptance, otherwise a translated message for the
 * first rule broken. Field checks run before the file system is queried, and the destination check
 * on the image path comes last. Both the collision test and that last check take their paths from
 * the one name list.
 */
#include "recovery/forensic/CaseRecord.h"

#include "recovery/imaging/ImageDestination.h"
#include "recovery/saving/DestinationChecks.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

namespace forensic {

namespace {
QString CaseRecordTr(const char* text)
{
    return QCoreApplication::translate("ForensicCreateCase", text);
}
} // namespace

bool IsCaseCompressionLevel(int level)
{
    return level == 0 || level == 1 || level == 5 || level == 9;
}

// The image path must stay first, because CheckCaseDestination passes the first entry on as the
// image. With destination "/cases", name "A1" and format 0 the list is "/cases/A1.E01",
// "/cases/A1.txt", "/cases/A1 Report.pdf".
QStringList CaseFileNames(const CaseRecord& record)
{
    const QString base = record.destination + QLatin1Char('/') + record.caseName;
    QStringList names;
    names << base + (record.nImageFormat == 0 ? QStringLiteral(".E01") : QStringLiteral(".001"));
    names << base + QStringLiteral(".txt") << base + QStringLiteral(" Report.pdf");
    return names;
}

QString CheckCaseDestination(const CaseRecord& record, const DriveNode* source)
{
    const QString& name = record.caseName;
    // Trimming serves this test only; spaces around a name stay in the file names.
    if (name.trimmed().isEmpty())
        return CaseRecordTr("Please enter a case name.");
    bool control = false;
    for (const QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            control = true;
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1String("..")) || control)
        return CaseRecordTr("The case name must not contain '/', '..' or control characters.");
    if (record.nImageFormat > 1)
        return CaseRecordTr("Unknown image format.");
    // The level is checked for format 0 alone, so format 1 passes with any value in it.
    if (record.nImageFormat == 0 && !IsCaseCompressionLevel(record.nCompressionLevel))
        return CaseRecordTr("Unknown compression level.");
    if (record.bFragmented && record.nFragmentSize <= 0)
        return CaseRecordTr("Please enter a fragment size.");
    if (record.nEndSector < record.nFirstSector || record.nFirstSector < 0)
        return CaseRecordTr("The sector range is empty.");
    const QFileInfo folder(record.destination);
    if (record.destination.isEmpty() || !folder.isDir())
        return CaseRecordTr("The destination folder does not exist.");
    // exists() follows links and is false for a dangling one, so isSymLink() is needed to refuse
    // that too.
    for (const QString& path : CaseFileNames(record))
        if (QFileInfo(path).exists() || QFileInfo(path).isSymLink())
            return CaseRecordTr("A case file of this name exists already: %1").arg(path);
    // A compressed image may need far less room than the source holds, so
    // only an uncompressed one is held to the source's size.
    const bool uncompressed = record.nImageFormat == 1 || record.nCompressionLevel == 0;
    // The range check above keeps this difference from being negative, which the unsigned cast
    // would turn into a huge count.
    const uint64_t sectors = uint64_t(record.nEndSector - record.nFirstSector);
    const diskimage::ImageDestinationCheck check =
        diskimage::CheckImageDestination(CaseFileNames(record).first(), source, uncompressed ? sectors : 0);
    switch (check.verdict) {
    case DestinationVerdict::Accepted: return QString();
    case DestinationVerdict::Missing: return CaseRecordTr("The destination folder does not exist.");
    case DestinationVerdict::NotWritable: return CaseRecordTr("The destination folder cannot be written.");
    case DestinationVerdict::OnSource:
        return CaseRecordTr("The destination lies on the evidence disk. Please choose a folder on another disk.");
    case DestinationVerdict::InsufficientSpace: return CaseRecordTr("The destination has not enough free space.");
    }
    return QString();
}

} // namespace forensic
