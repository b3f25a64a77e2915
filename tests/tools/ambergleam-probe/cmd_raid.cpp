// ambergleam-probe raid-search MEMBER... [--level=0|5|6] [--delay=D]
//     [--block-kb=K,...] [--start=S,...] [--parity=P,...] [--cap=N]
// tries every order of the members with the block sizes, parity orders and
// (when given) start sectors, and prints the results best first, one line
// each: "score level order block-kb start parity delay". order lists the
// MEMBER arguments by index (0 for the first) in RAID order. Without the
// lists every default block size (1 to 4096 KB) and parity order (1 Left
// Synchronous to 4 Right Asynchronous) is tried and start sectors are not
// searched (every member starts at 0).
//
// ambergleam-probe raid-dump MEMBER... --level=L --order=I,J,K --block-kb=B
//     --parity=1..4 --delay=D [--start=S]
// writes the virtual disk of those parameters to standard output.
//
// ambergleam-probe raid-detect MEMBER... [--level=L] [--order=I,J,K]
//     [--block-kb=B] [--parity=1..4] [--delay=D] [--start=S]
// runs the automatic detection: members that carry a Windows dynamic-disk
// database give their volumes from it, others the set of those parameters
// (order: every member in argument order, 64 KB blocks and Left
// Synchronous parity unless given). Prints one line per volume of the
// virtual disk: "n start sectors type" (type as 0xNN); a line saying
// which road found them goes to standard error.
//
// A MEMBER is an image file, mapped as a disk and only read, or the word
// "missing" for a member that is gone (one for RAID 5, two for RAID 6).
#include "tests/tools/ambergleam-probe/ProbeCommand.h"

#include "platform/DeviceRegistry.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/SectorReader.h"
#include "recovery/disk/raid/RaidDetection.h"
#include "recovery/disk/raid/RaidSearch.h"

#include <QFileInfo>
#include <QMap>
#include <limits>
#include <cstdio>
#include <vector>

namespace {

struct ProbeRaidArgs {
    QStringList members;
    QMap<QString, QString> options;
};

bool ParseArgs(const QStringList& args, const QStringList& known, ProbeRaidArgs* out, QString* why)
{
    for (const QString& a : args) {
        if (!a.startsWith(QLatin1String("--"))) {
            out->members << a;
            continue;
        }
        const int eq = a.indexOf(QLatin1Char('='));
        const QString key = a.mid(2, eq < 0 ? -1 : eq - 2);
        if (eq < 0 || !known.contains(key)) {
            *why = QStringLiteral("unknown option %1").arg(a);
            return false;
        }
        out->options[key] = a.mid(eq + 1);
    }
    return true;
}

template <typename T> bool NumberList(const QString& text, std::vector<T>* out)
{
    out->clear();
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qulonglong v = part.trimmed().toULongLong(&ok);
        if (!ok || v > qulonglong(std::numeric_limits<T>::max()))
            return false;
        out->push_back(T(v));
    }
    return !out->empty();
}

// Maps the present members as disks 0, 1, ... and fills the choices' member
// list in argument order (drives of missing members: -1, then -2).
bool MapMembers(const QStringList& members, RaidSearchChoices* c, QString* why)
{
    QStringList paths;
    uint32_t missing = 0;
    c->members.clear();
    for (const QString& m : members) {
        RaidMember r{};
        if (m == QLatin1String("missing")) {
            r.drive = missing++ == 0 ? kRaidMissingDrive : kRaidSecondMissingDrive;
            if (missing > 2) {
                *why = QStringLiteral("at most two members can be missing");
                return false;
            }
        } else {
            QFileInfo info(m);
            if (!info.isFile() || !info.isReadable()) {
                *why = QStringLiteral("cannot read %1").arg(m);
                return false;
            }
            r.drive = uint32_t(paths.size());
            r.sectorCount = uint64_t(info.size()) / 512;
            paths << m;
        }
        c->members.push_back(r);
    }
    auto& registry = platform::DeviceRegistry::Instance();
    registry.MapImageFiles(paths);
    registry.Refresh();
    ResetSectorReaderCache();
    return true;
}

bool CommonChoices(const ProbeRaidArgs& a, RaidSearchChoices* c, QString* why)
{
    bool ok = true;
    c->level = a.options.value(QStringLiteral("level"), QStringLiteral("5")).toInt(&ok);
    if (!ok)
        return *why = QStringLiteral("--level must be 0, 5 or 6"), false;
    const uint32_t delay = a.options.value(QStringLiteral("delay"), QStringLiteral("1")).toUInt(&ok);
    if (!ok || delay < 1 || delay > 32)
        return *why = QStringLiteral("--delay must be 1 to 32"), false;
    c->parityDelay = uint8_t(delay);
    return MapMembers(a.members, c, why);
}

QString OrderText(const RaidSearchChoices& c, const std::vector<uint32_t>& order)
{
    QStringList parts;
    for (uint32_t d : order)
        for (size_t i = 0; i < c.members.size(); ++i)
            if (c.members[i].drive == d)
                parts << QString::number(i);
    return parts.join(QLatin1Char(','));
}

int RunRaidSearch(const QStringList& args)
{
    ProbeRaidArgs a;
    QString why;
    RaidSearchChoices c;
    if (!ParseArgs(args, {"level", "delay", "block-kb", "start", "parity", "cap"}, &a, &why)
        || !CommonChoices(a, &c, &why)) {
        ProbeErr(QStringLiteral("raid-search: %1").arg(why));
        return 2;
    }
    c.blockSizesKb = DefaultRaidBlockSizesKb();
    c.parityOrders = DefaultRaidParityOrders();
    if (a.options.contains(QStringLiteral("block-kb"))
        && !NumberList(a.options[QStringLiteral("block-kb")], &c.blockSizesKb))
        return ProbeErr(QStringLiteral("raid-search: bad --block-kb")), 2;
    if (a.options.contains(QStringLiteral("parity"))
        && !NumberList(a.options[QStringLiteral("parity")], &c.parityOrders))
        return ProbeErr(QStringLiteral("raid-search: bad --parity")), 2;
    if (a.options.contains(QStringLiteral("start"))) {
        c.searchStartSectors = true;
        if (!NumberList(a.options[QStringLiteral("start")], &c.startSectors))
            return ProbeErr(QStringLiteral("raid-search: bad --start")), 2;
    }
    if (a.options.contains(QStringLiteral("cap")))
        c.candidateCap = a.options[QStringLiteral("cap")].toULongLong();
    const RaidSearchOutcome out = SearchRaidCandidates(c, nullptr, {});
    if (out.tried == 0 && !out.message.isEmpty()) {
        ProbeErr(QStringLiteral("raid-search: %1").arg(out.message));
        return 2;
    }
    for (const RaidSearchResult& r : out.results)
        ProbeOut(QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                     .arg(r.score)
                     .arg(c.level)
                     .arg(OrderText(c, r.order))
                     .arg(r.blockKb)
                     .arg(r.startSector)
                     .arg(r.parityOrder)
                     .arg(c.level == 0 ? 1 : c.parityDelay));
    if (!out.message.isEmpty())
        ProbeErr(QStringLiteral("raid-search: %1").arg(out.message));
    return out.results.empty() ? 1 : 0;
}

int RunRaidDump(const QStringList& args)
{
    ProbeRaidArgs a;
    QString why;
    RaidSearchChoices c;
    if (!ParseArgs(args, {"level", "delay", "order", "block-kb", "parity", "start"}, &a, &why)
        || !CommonChoices(a, &c, &why)) {
        ProbeErr(QStringLiteral("raid-dump: %1").arg(why));
        return 2;
    }
    RaidCandidate k;
    std::vector<uint32_t> indexes;
    if (!NumberList(a.options.value(QStringLiteral("order")), &indexes) || indexes.size() != c.members.size())
        return ProbeErr(QStringLiteral("raid-dump: --order must list every member once")), 2;
    for (uint32_t i : indexes) {
        if (i >= c.members.size())
            return ProbeErr(QStringLiteral("raid-dump: --order names member %1").arg(i)), 2;
        k.order.push_back(c.members[i].drive);
    }
    bool ok = false;
    k.blockKb = a.options.value(QStringLiteral("block-kb")).toUInt(&ok);
    if (!ok)
        return ProbeErr(QStringLiteral("raid-dump: --block-kb is needed")), 2;
    k.parityOrder = a.options.value(QStringLiteral("parity"), QStringLiteral("1")).toUInt(&ok);
    if (!ok)
        return ProbeErr(QStringLiteral("raid-dump: bad --parity")), 2;
    if (a.options.contains(QStringLiteral("start"))) {
        // The start sector applies to every member; a negative one is refused.
        const QString text = a.options[QStringLiteral("start")];
        k.startSector = text.toULongLong(&ok);
        if (!ok)
            return ProbeErr(QStringLiteral("raid-dump: --start must be a sector number of 0 or more")), 2;
        c.searchStartSectors = true;
    }
    const uint64_t sectors = ApplyRaidParameters(c, k, &why);
    if (sectors == 0) {
        ProbeErr(QStringLiteral("raid-dump: %1").arg(why.isEmpty() ? QStringLiteral("the set holds no data") : why));
        return 1;
    }
    std::vector<uint8_t> buf(1u << 20);
    for (uint64_t s = 0; s < sectors;) {
        const uint64_t n = std::min<uint64_t>(buf.size() / 512, sectors - s);
        if (!ReadWriteSectors512(0, int64_t(s), buf.data(), uint32_t(n * 512), nullptr, 0)) {
            ProbeErr(QStringLiteral("raid-dump: sectors %1 to %2 could not be read").arg(s).arg(s + n - 1));
            return 1;
        }
        if (std::fwrite(buf.data(), 1, size_t(n) * 512, stdout) != size_t(n) * 512)
            return 1;
        s += n;
    }
    gApp.bRaidMode = 0;
    return 0;
}

int RunRaidDetect(const QStringList& args)
{
    ProbeRaidArgs a;
    QString why;
    RaidSearchChoices c;
    if (!ParseArgs(args, {"level", "delay", "order", "block-kb", "parity", "start"}, &a, &why)
        || !CommonChoices(a, &c, &why)) {
        ProbeErr(QStringLiteral("raid-detect: %1").arg(why));
        return 2;
    }
    RaidCandidate k;
    std::vector<uint32_t> indexes;
    if (a.options.contains(QStringLiteral("order"))) {
        if (!NumberList(a.options.value(QStringLiteral("order")), &indexes) || indexes.size() != c.members.size())
            return ProbeErr(QStringLiteral("raid-detect: --order must list every member once")), 2;
    } else {
        for (uint32_t i = 0; i < uint32_t(c.members.size()); ++i)
            indexes.push_back(i);
    }
    for (uint32_t i : indexes) {
        if (i >= c.members.size())
            return ProbeErr(QStringLiteral("raid-detect: --order names member %1").arg(i)), 2;
        k.order.push_back(c.members[i].drive);
    }
    bool ok = false;
    k.blockKb = a.options.value(QStringLiteral("block-kb"), QStringLiteral("64")).toUInt(&ok);
    if (!ok)
        return ProbeErr(QStringLiteral("raid-detect: bad --block-kb")), 2;
    k.parityOrder = a.options.value(QStringLiteral("parity"), QStringLiteral("1")).toUInt(&ok);
    if (!ok)
        return ProbeErr(QStringLiteral("raid-detect: bad --parity")), 2;
    if (a.options.contains(QStringLiteral("start"))) {
        k.startSector = a.options[QStringLiteral("start")].toULongLong(&ok);
        if (!ok)
            return ProbeErr(QStringLiteral("raid-detect: --start must be a sector number of 0 or more")), 2;
        c.searchStartSectors = true;
    }
    const RaidDetection d = DetectRaidAutomatically(c, k, nullptr);
    gApp.bRaidMode = 0;
    if (!d.raidFound) {
        ProbeErr(QStringLiteral("raid-detect: %1").arg(d.why));
        return 1;
    }
    for (size_t n = 0; n < d.partitions.size(); ++n) {
        const RaidPartitionEntry& p = d.partitions[n];
        ProbeOut(QStringLiteral("%1 %2 %3 0x%4")
                     .arg(n)
                     .arg(p.startSector)
                     .arg(p.length)
                     .arg(uint32_t(p.type), 2, 16, QLatin1Char('0')));
    }
    ProbeErr(QStringLiteral("raid-detect: %1 volumes from %2")
                 .arg(d.partitions.size())
                 .arg(d.dynamicDisks ? QStringLiteral("the dynamic-disk database")
                                     : QStringLiteral("the given parameters")));
    return 0;
}

} // namespace

const ProbeCommand kProbeRaidDetect{"raid-detect",
                                    "MEMBER... [--level=L] [--order=I,J,K] [--block-kb=B] [--parity=1..4] "
                                    "[--delay=D] [--start=S]",
                                    &RunRaidDetect};
const ProbeCommand kProbeRaidSearch{"raid-search",
                                    "MEMBER... [--level=0|5|6] [--delay=D] [--block-kb=K,...] [--start=S,...] "
                                    "[--parity=P,...] [--cap=N]",
                                    &RunRaidSearch};
const ProbeCommand kProbeRaidDump{
    "raid-dump", "MEMBER... --level=L --order=I,J,K --block-kb=B --parity=1..4 --delay=D [--start=S]", &RunRaidDump};
