/*
 * Builds the name shown for a source from its kind: a file name, a volume's label and name, or a
 * disk's model and serial number.
 */
#include "recovery/scan/VolumeDisplayName.h"

#include <QCoreApplication>

namespace {

bool IsVolumeKind(uint8_t kind)
{
    switch (kind) {
    case 1: case 2: case 3: case 13: case 14: case 17: case 18: case 19:
    case 24: case 25: case 26: case 27:
        return true;
    default:
        return false;
    }
}

QString Latin1Text(const QByteArray& bytes)
{
    // Cuts at the first zero byte, so that the padding of a fixed-size field does not reach the
    // text.
    const int nul = bytes.indexOf('\0');
    return QString::fromLatin1(nul < 0 ? bytes : bytes.left(nul));
}

QString UntitledDisk()
{
    return QCoreApplication::translate("ScanResultPageWdgt", "Untitled Disk");
}

} // namespace

QString VolumeDisplayName(const VolumeNameSource& source, bool fullForm)
{
    const uint8_t kind = source.kind;
    if (kind >= 6 && kind <= 10) return source.fileName;
    if (IsVolumeKind(kind)) {
        QString name = source.volumeName;
        // Label "Data" with volume name "C:\" gives "Data (C:)".
        name.remove(QLatin1Char('\\'));
        return source.label + QStringLiteral(" (") + name + QLatin1Char(')');
    }
    if (!fullForm || (kind != 0 && kind != 4)) return QString();

    QString name;
    if (source.hasIdentity) {
        const QString model = Latin1Text(source.model);
        if (kind == 0) {
            const QString serial = Latin1Text(source.serial);
            // Model "X1" without a serial gives "X1 (Untitled Disk)". This form is never empty, so
            // the last fallback serves kind 4 without a model and sources without identity.
            name = (model.isEmpty() ? QStringLiteral("(") : model + QStringLiteral(" ("))
                + (serial.isEmpty() ? UntitledDisk() : serial) + QLatin1Char(')');
        } else {
            name = model;
        }
    }
    return name.isEmpty() ? UntitledDisk() : name;
}
