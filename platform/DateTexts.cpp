/*
 * Formats a time for display in a locale's short style.
 */
#include "platform/DateTexts.h"

namespace platform {

QString ShortDateTimeText(const QDateTime& when, const QLocale& locale)
{
    if (!when.isValid())
        return QString();
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // "dd/MM/yy" becomes "dd/MM/yyyy"; without the test, "yyyy" would be doubled to eight letters.
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return locale.toString(when, format + QStringLiteral(" HH:mm"));
}

} // namespace platform
