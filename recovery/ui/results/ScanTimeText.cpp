#include "recovery/ui/results/ScanTimeText.h"

#include <QCoreApplication>

namespace {

QString ScanTimeTextTr(const char* text)
{
    return QCoreApplication::translate("ScanResultPageWdgt", text);
}

QString Field(int32_t value)
{
    return value < 10 ? QStringLiteral("0") + QString::number(value) : QString::number(value);
}

} // namespace

namespace ScanTimeText {

QString Clock(int32_t seconds)
{
    const int32_t hours = seconds / 3600;
    const int32_t minutes = (seconds % 3600) / 60;
    const int32_t secs = seconds % 60;
    return Field(hours) + QLatin1Char(':') + Field(minutes) + QLatin1Char(':') + Field(secs) + QLatin1Char(' ');
}

QString Elapsed(int32_t seconds)
{
    if (seconds <= 0)
        return QString();
    return Clock(seconds) + ScanTimeTextTr("time") + QLatin1Char(' ') + ScanTimeTextTr("elapsed");
}

int32_t SecondsLeft(uint32_t maximum, uint32_t value, int32_t elapsedSeconds)
{
    if (value == 0)
        return 0;
    const double left = double(int64_t(maximum) - int64_t(value)) / double(value) * double(elapsedSeconds);
    // A value past the maximum gives a negative estimate: nothing is left to show.
    if (left < 1.0 || left > 2147483647.0)
        return left < 1.0 ? 0 : 2147483647;
    return int32_t(left);
}

QString Remaining(int32_t seconds)
{
    if (seconds < 1)
        return QString();
    return Clock(seconds) + ScanTimeTextTr("time") + QLatin1Char(' ') + ScanTimeTextTr("left");
}

QString AtProgress(uint32_t maximum, uint32_t value, int64_t elapsedMillis)
{
    const int64_t wholeSeconds = elapsedMillis / 1000;
    const int32_t seconds = wholeSeconds > INT32_MAX ? INT32_MAX : int32_t(wholeSeconds);
    QString text = Elapsed(seconds);
    const QString left = Remaining(SecondsLeft(maximum, value, seconds));
    if (!left.isEmpty()) {
        if (!text.isEmpty())
            text += QStringLiteral(", ");
        text += left;
    }
    return text;
}

} // namespace ScanTimeText
