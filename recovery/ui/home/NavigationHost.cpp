/*
 * Keeps one process-wide table of page checks by name, which pages fill and empty and Run consults
 * before a step.
 */
#include "recovery/ui/home/NavigationHost.h"

#include <QHash>
#include <QString>

namespace {
QHash<QString, std::function<bool()>>& Registry()
{
    static QHash<QString, std::function<bool()>> registry;
    return registry;
}
} // namespace

namespace PageChecks {

void Install(const char* check, std::function<bool()> run)
{
    // Installing under a name already present replaces the earlier check.
    Registry().insert(QString::fromLatin1(check), std::move(run));
}

void Remove(const char* check)
{
    Registry().remove(QString::fromLatin1(check));
}

bool Run(const char* check)
{
    const auto it = Registry().constFind(QString::fromLatin1(check));
    // An empty function passes like an absent one; calling it would throw std::bad_function_call.
    return it == Registry().constEnd() || !*it || (*it)();
}

bool IsInstalled(const char* check)
{
    return Registry().contains(QString::fromLatin1(check));
}

} // namespace PageChecks
