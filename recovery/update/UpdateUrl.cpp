/*
 * Decides by scheme and host alone, without network access, and refuses addresses that carry a
 * user name or password.
 */
#include "recovery/update/UpdateUrl.h"

#include <QHostAddress>

namespace update {

bool IsAllowedUpdateUrl(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    const QString host = url.host().toLower();
    if (host == QLatin1String("localhost"))
        return true;
    // Parses literal addresses without a name lookup; any other host gives a null address.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace update
