// ambergleam-probe: a test-support program that runs the recovery engine
// without a user interface, for tests, fixtures and benchmarks.
#include "tests/tools/ambergleam-probe/ProbeCommand.h"

#include "recovery/app/GlobalApp.h"

#include "recovery/fs/fat/FatRegistration.h"
#include "recovery/fs/ntfs/NtfsRegistration.h"
#include "recovery/fs/ext/ExtRegistration.h"
#include "recovery/fs/apfs/ApfsRegistration.h"
#include "recovery/images/ImageContainers.h"
#include "recovery/disk/raid/NasVolumes.h"
#include "recovery/fs/btrfs/BtrfsNasLister.h"
#include "recovery/disk/crypto/BitLockerVolume.h"

#include <QCoreApplication>
#include <cstdio>
#include <map>
#include <string>

namespace {
const std::map<std::string, ProbeCommand>& Commands()
{
    static const std::map<std::string, ProbeCommand> commands = [] {
        std::map<std::string, ProbeCommand> m;
        for (const ProbeCommand* c : {&kProbeCarve, &kProbeDrives, &kProbeFindVolumes, &kProbeRead, &kProbeRecover, &kProbeScan, &kProbeSignatures, &kProbeUnlock, &kProbeVmPartitions})
            m[c->name] = *c;

        for (const ProbeCommand* c : {&kProbeAddType, &kProbeLearnType}) // cmd_filetypes.cpp
            m[c->name] = *c;
        m[kProbeHash.name] = kProbeHash; // cmd_hash.cpp
        for (const ProbeCommand* c : {&kProbeCase, &kProbeCaseDetails, &kProbeCaseVolumes}) // cmd_case.cpp
            m[c->name] = *c;
        for (const ProbeCommand* c : {&kProbeRaidSearch, &kProbeRaidDump}) m[c->name] = *c; // cmd_raid.cpp
        m[kProbeRaidDetect.name] = kProbeRaidDetect; // cmd_raid.cpp
        for (const ProbeCommand* c : {&kProbeMakeImage, &kProbeImageVolumes}) // cmd_imaging.cpp
            m[c->name] = *c;
        for (const ProbeCommand* c : {&kProbeUpdateCheck, &kProbeUpdateDownload}) // cmd_update.cpp
            m[c->name] = *c;
        return m;
    }();
    return commands;
}

int Usage(FILE* to)
{
    std::fprintf(to, "usage: ambergleam-probe [--product-code=N] COMMAND [ARGS...]\ncommands:\n");
    for (const auto& [name, cmd] : Commands())
        std::fprintf(to, "  %s %s\n", name.c_str(), cmd.usage);
    return to == stdout ? 0 : 2;
}
} // namespace

void ProbeOut(const QString& line)
{
    const QByteArray b = line.toUtf8();
    std::fwrite(b.constData(), 1, size_t(b.size()), stdout);
    std::fputc('\n', stdout);
}

void ProbeErr(const QString& line)
{
    const QByteArray b = line.toUtf8();
    std::fwrite(b.constData(), 1, size_t(b.size()), stderr);
    std::fputc('\n', stderr);
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // As the program does at start-up: image files are read through their
    // containers ("read", "drives", "scan"), and the readers lend each other
    // what they register.
    RegisterImageContainers();
    RegisterNasDriveList();
    btrfs::RegisterNasSubvolumeLister();
    fatfs::RegisterFatReader();
    ntfs::RegisterNtfsReader();
    extfs::RegisterExtReader();
    apfs::RegisterApfsReader();
    RegisterBitLockerReader();
    QStringList args = app.arguments();
    args.removeFirst();
    // A test-support switch before the command: the product code the
    // command runs under (the program's own start-up reads none).
    if (!args.isEmpty() && args.first().startsWith(QLatin1String("--product-code=")))
        gApp.nProductCode = uint8_t(args.takeFirst().mid(15).toUInt());
    if (args.isEmpty()) return Usage(stderr);
    const QString name = args.takeFirst();
    if (name == "help" || name == "--help" || name == "-h") return Usage(stdout);
    const auto it = Commands().find(name.toStdString());
    if (it == Commands().end()) {
        std::fprintf(stderr, "ambergleam-probe: unknown command '%s'\n", qPrintable(name));
        return Usage(stderr);
    }
    const int rc = it->second.run(args);
    std::fflush(stdout);
    return rc;
}
