/*
 * Pure functions that build the player's texts and style sheets from their arguments, with no
 * state kept between calls. The sheet builders all start from ThemeFolder: a null folder makes
 * them return an empty string, which callers can apply or test to leave the widget unstyled.
 */
#include "recovery/ui/media/PlayerTables.h"

namespace PlayerTables {

const char* ThemeFolder(int theme)
{
    switch (theme) {
    case 1: return "Light";
    case 2: return "Dark";
    case 3: return "Vibrant";
    default: return nullptr;
    }
}

namespace {

QString TwoDigits(qint64 v)
{
    // Pads to two places with zeros but never cuts: 7 gives "07" and 123 gives "123".
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

QString Clock(qint64 x, bool withHours)
{
    // For 3725 s: 1 hour, 62 minutes reduced to 2, and 5 seconds, so "01:02:05" with hours.
    const qint64 hours = (x / 3600) % 60;
    const qint64 minutes = (x / 60) % 60;
    const qint64 seconds = x % 60;
    QString text = TwoDigits(minutes) + QLatin1Char(':') + TwoDigits(seconds);
    if (withHours)
        text.prepend(TwoDigits(hours) + QLatin1Char(':'));
    return text;
}

} // namespace

QString TimeText(qint64 positionSeconds, qint64 durationSeconds)
{
    if (positionSeconds == 0 && durationSeconds == 0)
        return QString();
    // The duration decides for both halves, so the layout does not jump during playback: 65 s of
    // 3725 s reads "00:01:05 / 01:02:05".
    const bool withHours = durationSeconds > 3600;
    return Clock(positionSeconds, withHours) + QStringLiteral(" / ") + Clock(durationSeconds, withHours);
}

QString WindowTitle(const QString& trackText, const QString& statusText)
{
    if (statusText.isEmpty())
        return trackText;
    return QStringLiteral("%1 | %2").arg(trackText, statusText);
}

QString ToolButtonSheet(int theme, const char* picture, bool withStopDisabled)
{
    const char* folder = ThemeFolder(theme);
    if (!folder)
        return QString();
    // Both markers are filled in one call, so a percent sign inside the first name is not taken
    // for the second marker. The disabled picture added below has a fixed name, whatever picture
    // is passed.
    QString sheet = QStringLiteral(
                        "QToolButton{background-color: transparent; border: 0px;color:#FFFFFF;border-radius: 0px;}"
                        "QToolButton{border-image: url(:/images/Player/%1/%2.png)}"
                        "QToolButton:hover { border-image: url(:/images/Player/%1/%2Hover.png)}"
                        "QToolButton:pressed { border-image: url(:/images/Player/%1/%2Hover.png);}"
                        "QToolButton:checked { border-image: url(:/images/Player/%1/%2Hover.png);}")
                        .arg(QLatin1String(folder), QLatin1String(picture));
    if (withStopDisabled)
        sheet += QStringLiteral("QToolButton:disabled { border-image: url(:/images/Player/%1/img_VideoStopDisable.png);}")
                     .arg(QLatin1String(folder));
    return sheet;
}

QString FullScreenButtonSheet(int theme)
{
    const char* folder = ThemeFolder(theme);
    if (!folder)
        return QString();
    // Same scheme as ToolButtonSheet, but the selectors name QPushButton, so the two sheets cannot
    // be exchanged.
    return QStringLiteral("QPushButton{background-color: transparent; border: 0px;color:#FFFFFF;border-radius: 0px;}"
                          "QPushButton{border-image: url(:/images/Player/%1/img_FullScreen.png)}"
                          "QPushButton:hover { border-image: url(:/images/Player/%1/img_FullScreenHover.png)}"
                          "QPushButton:pressed { border-image: url(:/images/Player/%1/img_FullScreenHover.png);}"
                          "QPushButton:checked { border-image: url(:/images/Player/%1/img_FullScreenHover.png);}")
        .arg(QLatin1String(folder));
}

QString SliderSheet(int theme, double scale, const char* handle)
{
    const char* folder = ThemeFolder(theme);
    if (!folder)
        return QString();
    // QString::number writes a decimal point in any locale, as a style sheet needs: a scale of 1.5
    // gives "7.5px". The arg call binds to the last literal alone, so the groove text needs no
    // markers.
    return QStringLiteral("QSlider::groove:horizontal {border: 1px;height:") + QString::number(scale * 5.0, 'g', 6)
           + QStringLiteral("px;background-color: rgb(220,220,220);margin: 6px 0;}")
           + QStringLiteral("QSlider::handle:horizontal {image: url(:/images/Player/%1/%2.png);margin: -6px 0;"
                            "border-radius: 0px;}")
                 .arg(QLatin1String(folder), QLatin1String(handle));
}

} // namespace PlayerTables
