// Test helper: runs one platform operation in its own process.
//   hold-lock KEY          takes the lock, prints "locked" (or "busy"), then waits to be killed
//   list-disks             prints the registry's disks, one "number|path|size|sector|bus" line each
//   temp-dir OUTSIDE       prints the private temporary folder after filling it with a file
//                          and a link to OUTSIDE, then exits normally
#include "platform/DeviceRegistry.h"
#include "platform/SingleInstance.h"
#include "platform/TempFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 3 && args[1] == QLatin1String("hold-lock")) {
        platform::SingleInstanceLock lock(args[2]);
        if (!lock.TryLock()) {
            std::printf("busy\n");
            return 2;
        }
        std::printf("locked\n");
        std::fflush(stdout);
        for (int i = 0; i < 600; ++i) // at most a minute: never outlive a broken test
            QThread::msleep(100);
        return 0;
    }
    if (args.size() >= 2 && args[1] == QLatin1String("list-disks")) {
        for (const platform::BlockDevice& d : platform::DeviceRegistry::Instance().Disks()) {
            std::printf("%d|%s|%llu|%u|%s\n", d.diskNumber, qPrintable(d.devicePath),
                        static_cast<unsigned long long>(d.sizeBytes), d.logicalSectorSize, qPrintable(d.bus));
        }
        return 0;
    }
    if (args.size() >= 3 && args[1] == QLatin1String("temp-dir")) {
        const QString dir = platform::PrivateTempDir();
        if (dir.isEmpty())
            return 3;
        QFile f(dir + QStringLiteral("/work.bin"));
        if (!f.open(QIODevice::WriteOnly) || f.write("x") != 1)
            return 4;
        f.close();
        if (::symlink(QFile::encodeName(args[2]).constData(), QFile::encodeName(dir + QStringLiteral("/outside")).constData()) != 0)
            return 5;
        std::printf("%s\n", qPrintable(dir));
        return 0;
    }
    std::fprintf(stderr, "usage: platform_test_helper hold-lock KEY | list-disks | temp-dir OUTSIDE\n");
    return 1;
}
