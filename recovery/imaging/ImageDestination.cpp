/*
 * Proposes a name for a new image, completes the path the user chose, and measures the image
 * against its destination. The name and the required size both come from the source's node and
 * records, while the verdict on the folder is left to CheckDestination. The functions keep no
 * state and touch no image file.
 */
#include "recovery/imaging/ImageDestination.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/imaging/DiskImageFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

namespace diskimage {

namespace {

QString ImageDestinationTr(const char* text) { return QCoreApplication::translate("CreateImageWdgt", text); }

} // namespace

QString DefaultImageName(const DriveNode* source, const QDateTime& now, const QLocale& locale)
{
    QString name = SourceDisplayName(source);
    if (source && source->record && ImageKindOfNode(source->kind) == kVolumeImage) {
        const VolumeRecord* v = VolumeOf(source);
        // A volume named "C:\" becomes "C:" here and "C-" in the loop below; left in, the
        // backslash would end up as an underscore.
        name.remove(QLatin1Char('\\'));
        const uint64_t unit = v->sectorSizeFactor ? v->sectorSizeFactor : 1;
        if (v->bitLockerFlag == 1) {
            name += QLatin1Char(' ') + ImageDestinationTr("BitLocker") + QStringLiteral(", ") + gApp.FormatSize(unit * 512u * v->sectorCount);
        } else {
            name += QLatin1Char(' ') + Text16(v->fileSystemName, sizeof v->fileSystemName).left(32)
                  + QStringLiteral(", ") + Text16(v->sizeText, sizeof v->sizeText);
        }
    }
    const bool japanese = locale.language() == QLocale::Japanese;
    name += QStringLiteral(", ")
            + locale.toString(now, japanese ? QStringLiteral("yyyy MMM dd AP hh:mm:ss")
                                            : QStringLiteral("yyyy MMM dd hh:mm:ss"));
    // Model and serial texts come from the device: nothing of them may
    // name another folder or a character a file name cannot hold.
    QString out;
    out.reserve(name.size());
    // The time goes through this loop as well, so 14:05:09 ends up as 14-05-09 in the name.
    for (const QChar c : name) {
        if (c == QLatin1Char(':')) out += QLatin1Char('-');
        else if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control) out += QLatin1Char('_');
        else out += c;
    }
    out = out.trimmed();
    while (out.startsWith(QLatin1Char('.'))) out.remove(0, 1);
    return out.isEmpty() ? QStringLiteral("Image") : out;
}

QString FinishImagePath(const QString& chosen)
{
    const QString path = chosen.trimmed();
    if (path.isEmpty() || QFileInfo(path).fileName().isEmpty()) return {};
    // The comparison is case-sensitive, like the one in AcceptImageFile: "disk.IMG" becomes
    // "disk.IMG.img", which can be opened again later.
    return path.endsWith(QLatin1String(".img")) ? path : path + QStringLiteral(".img");
}

ImageDestinationCheck CheckImageDestination(const QString& path, const DriveNode* source, uint64_t sectors)
{
    ImageDestinationCheck check;
    const uint32_t sectorSize = SourceSectorSize(source) ? SourceSectorSize(source) : 512u;
    // A product that does not fit 64 bits becomes the largest value, so an absurd range asks for
    // too much room rather than wrapping to a small number. 1,000,000 sectors of 4096 bytes need
    // 4,096,000,000.
    check.requiredBytes = sectors > UINT64_MAX / sectorSize ? UINT64_MAX : sectors * sectorSize;
    const bool optical = source && static_cast<DriveNodeKind>(source->kind) == DriveNodeKind::DiskRecordImage;
    // The folder is passed, not the image path, as the file need not exist yet. The size is capped
    // because the parameter is signed and a larger value would turn negative.
    const DestinationReport report =
        CheckDestination(QFileInfo(path).absolutePath(), SourceDevicesOf(source, optical),
                         check.requiredBytes > uint64_t(INT64_MAX) ? INT64_MAX : int64_t(check.requiredBytes));
    check.verdict = report.verdict;
    check.availableBytes = report.availableBytes;
    return check;
}

} // namespace diskimage
