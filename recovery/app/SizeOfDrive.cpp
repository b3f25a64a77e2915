#include "recovery/app/SizeOfDrive.h"

#include <QCoreApplication>

namespace {
const char* const kUnits[] = {
    QT_TRANSLATE_NOOP("ResumeRecoveryWdgt", " KB"),
    QT_TRANSLATE_NOOP("ResumeRecoveryWdgt", " MB"),
    QT_TRANSLATE_NOOP("ResumeRecoveryWdgt", " GB"),
    QT_TRANSLATE_NOOP("ResumeRecoveryWdgt", " TB"),
};
} // namespace

QString SizeOfDrive(qlonglong size)
{
    // The unit by whole multiples (signed division), the figure as a double.
    int step = 0;
    if (size / (qlonglong(1) << 40) != 0)
        step = 3;
    else if (size / (qlonglong(1) << 30) != 0)
        step = 2;
    else if (size / (qlonglong(1) << 20) != 0)
        step = 1;
    const double value = double(size) / double(qulonglong(1) << (10 * (step + 1)));
    // At most 8388608 TB fit in the count, so 'g' with eight digits never
    // turns to an exponent.
    QString text = QStringLiteral("%1 ").arg(value, 0, 'g', 8, QLatin1Char(' '));
    const int point = text.indexOf(QLatin1Char('.'));
    if (point >= 0)
        text.truncate(point + 3);
    return text + QCoreApplication::translate("ResumeRecoveryWdgt", kUnits[step]);
}
