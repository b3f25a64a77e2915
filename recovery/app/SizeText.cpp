// Byte counts as short texts in units of 1024, at most two decimals, the
// further digits cut (never rounded up to the next unit's worth).
#include "recovery/app/GlobalApp.h"

namespace {

enum class SizeUnit { KB, MB, GB, TB };

QString UnitText(SizeUnit unit)
{
    switch (unit) {
    case SizeUnit::TB: return QObject::tr(" TB");
    case SizeUnit::GB: return QObject::tr(" GB");
    case SizeUnit::MB: return QObject::tr(" MB");
    case SizeUnit::KB: break;
    }
    return QObject::tr(" KB");
}

int UnitShift(SizeUnit unit)
{
    switch (unit) {
    case SizeUnit::TB: return 40;
    case SizeUnit::GB: return 30;
    case SizeUnit::MB: return 20;
    case SizeUnit::KB: break;
    }
    return 10;
}

// value in the chosen unit -> "1.5 GB", "1023.99 KB", "0 KB".
QString SizeText(double bytes, SizeUnit unit)
{
    const double value = bytes / double(uint64_t(1) << UnitShift(unit));
    QString text = QString::number(value, 'g', 8);
    if (unit == SizeUnit::GB && text.contains(QLatin1Char('e'), Qt::CaseInsensitive))
        text = QString::number(value, 'g', 6);
    // Cut the mantissa two digits after the point; an exponent stays.
    const int point = text.indexOf(QLatin1Char('.'));
    if (point >= 0) {
        int exponent = text.indexOf(QLatin1Char('e'), point, Qt::CaseInsensitive);
        if (exponent < 0) exponent = text.size();
        if (exponent > point + 3) text.remove(point + 3, exponent - (point + 3));
    }
    return text + UnitText(unit);
}

} // namespace

QString GlobalApp::FormatLargeSize(int64_t bytes) const
{
    // The unit follows the magnitude, so a negative count shows a negative
    // number in the unit of its size.
    SizeUnit unit = SizeUnit::KB;
    if (bytes / (int64_t(1) << 40) != 0) unit = SizeUnit::TB;
    else if (bytes / (int64_t(1) << 30) != 0) unit = SizeUnit::GB;
    else if (bytes / (int64_t(1) << 20) != 0) unit = SizeUnit::MB;
    return SizeText(double(bytes), unit);
}

QString GlobalApp::FormatSize(uint64_t bytes) const
{
    // No TB step: very large counts stay in GB.
    SizeUnit unit = SizeUnit::KB;
    if (bytes >= (uint64_t(1) << 30)) unit = SizeUnit::GB;
    else if (bytes >= (uint64_t(1) << 20)) unit = SizeUnit::MB;
    return SizeText(double(bytes), unit);
}

QString GlobalApp::FormatTotalFilesText(uint64_t bytes, uint32_t files, uint32_t folders) const
{
    return QObject::tr("Total ") + FormatSize(bytes) + QObject::tr(" in ") + QString::number(files) +
           QObject::tr(" Files") + QObject::tr(" in ") + QString::number(folders) + QObject::tr(" Folders");
}
