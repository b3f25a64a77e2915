/*
 * Sends each URL through one replaceable function and builds the text a caller shows when that
 * call reports failure.
 */
#include "repair_common/widgets/Desktop.h"

#include <QCoreApplication>
#include <QDesktopServices>

namespace repair {

std::function<bool(const QUrl&)> g_openForUser = [](const QUrl& url) { return QDesktopServices::openUrl(url); };

QString CannotOpenText(const QUrl& url)
{
    const QString where = url.isLocalFile() ? url.toLocalFile() : url.toString();
    return QCoreApplication::translate("repair::OpenForUser",
                                       "No program on this computer could open it. Open it by hand:\n%1")
        .arg(where);
}

bool OpenForUser(const QUrl& url)
{
    // Both checks come first: calling an empty std::function would throw std::bad_function_call.
    return url.isValid() && g_openForUser && g_openForUser(url);
}

} // namespace repair
