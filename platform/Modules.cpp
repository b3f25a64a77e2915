#include "platform/Modules.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringList>

#include <dlfcn.h>
#include <mutex>

namespace platform {

namespace {

struct OpenedModule {
    void* handle = nullptr;
    QString error; // why the module could not be opened
};

std::mutex& ModulesLock()
{
    static std::mutex lock;
    return lock;
}

// Opened modules by name, kept for the whole process (never closed: a
// module's code may still run from a queued call or a thread it started).
QHash<QByteArray, OpenedModule>& Opened()
{
    static auto* opened = new QHash<QByteArray, OpenedModule>;
    return *opened;
}

OpenedModule Open(const QByteArray& name)
{
    OpenedModule module;
    const QString file = QStringLiteral("libag_%1.so").arg(QString::fromLatin1(name));
    QStringList tried;
    for (const QString& folder : ModuleFolders()) {
        const QString path = folder + QLatin1Char('/') + file;
        if (!QFileInfo(path).isFile()) {
            tried << path;
            continue;
        }
        // RTLD_LOCAL: the module's symbols serve only the lookups below.
        module.handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (module.handle)
            return module;
        const char* why = dlerror();
        module.error = QStringLiteral("%1 could not be loaded: %2").arg(path, QString::fromLocal8Bit(why ? why : "unknown error"));
        return module;
    }
    module.error = QStringLiteral("%1 was not found (looked for %2)").arg(file, tried.join(QStringLiteral(", ")));
    return module;
}

} // namespace

QStringList ModuleFolders()
{
    QStringList folders;
    if (QCoreApplication::instance())
        folders << QCoreApplication::applicationDirPath() + QStringLiteral("/modules");
#ifdef AG_MODULE_DIR
    const QString built = QStringLiteral(AG_MODULE_DIR);
    if (!folders.contains(built))
        folders << built;
#endif
    return folders;
}

void* ModuleSymbol(const char* name, const char* symbol, QString* error)
{
    std::lock_guard<std::mutex> hold(ModulesLock());
    const QByteArray key(name);
    auto it = Opened().find(key);
    if (it == Opened().end())
        it = Opened().insert(key, Open(key));
    if (!it->handle) {
        if (error)
            *error = it->error;
        return nullptr;
    }
    dlerror();
    void* address = dlsym(it->handle, symbol);
    if (!address && error)
        *error = QStringLiteral("libag_%1.so has no %2").arg(QString::fromLatin1(key), QString::fromLatin1(symbol));
    return address;
}

} // namespace platform
