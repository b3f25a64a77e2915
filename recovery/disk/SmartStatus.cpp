/*
 * Turns the text report of smartctl into the health, temperature and attribute list shown for
 * disks and their volumes. UpdateSmartStatusWith gets one report per physical disk;
 * ParseSmartReport takes the verdict and temperatures from it, while ParseSmartAttributeTable
 * rebuilds the binary attribute tables that ParseSmartAttributes turns into a linked list. The
 * parsers leave part of their results in the smart* globals, which the next disk overwrites, so
 * they must be copied out at once. Nothing locks these globals: updates must not run in parallel.
 */
#include "recovery/disk/SmartStatus.h"

#include "platform/DeviceRegistry.h"
#include "platform/Endian.h"
#include "platform/Process.h"

#include <QFileInfo>
#include <QList>
#include <cstdlib>
#include <cstring>

uint8_t smartOverallState = 0;
uint8_t smartAttributeCount = 0;
uint16_t smartTemperature = 0;
std::vector<SmartEntry> smartEntryList;

// Maps two id ranges onto one unbroken run of codes: 1 to 12 become 156 to 167, and 191 to 209
// become 168 to 186. Other ids share 187.
uint8_t SmartDisplayCode(uint8_t id)
{
    if (id >= 1 && id <= 12) return uint8_t(id + 155);
    if (id >= 191 && id <= 209) return uint8_t(id - 23);
    return 187;
}

// Reads 30 slots of 12 bytes after a 2-byte header. Values and thresholds are paired by slot, not
// by id, so both tables need the same order. The caller owns the returned list and must zero
// smartAttributeCount first, as it is only added to here.
SmartAttribute* ParseSmartAttributes(const uint8_t* values, const uint8_t* thresholds)
{
    smartTemperature = 0;
    smartOverallState = 0;
    if (!values || !thresholds) return nullptr;
    SmartAttribute* head = nullptr;
    SmartAttribute* tail = nullptr;
    bool any1 = false, any2 = false, any3 = false;
    for (int i = 0; i < 30; ++i) {
        const uint8_t* slot = values + 2 + 12 * i;
        const uint8_t* th = thresholds + 2 + 12 * i;
        const uint8_t id = slot[0];
        if (id == 0) continue;
        // Zeroed memory gives a null next pointer and ends codeText. If it runs out, the list
        // built so far is returned.
        auto* a = static_cast<SmartAttribute*>(calloc(1, sizeof(SmartAttribute)));
        if (!a) break;
        a->id = id;
        const QString code = QString::number(SmartDisplayCode(id));
        for (int c = 0; c < code.size() && c < 39; ++c) a->codeText[c] = char16_t(code[c].unicode());
        if (id == 194) smartTemperature = slot[5];
        a->value = slot[3];
        a->worst = slot[4];
        a->threshold = th[1];
        // Against threshold 10, a value of 100 gives 1, 10 gives 2 and 5 gives 3.
        a->state = a->threshold < a->value ? 1 : a->threshold == a->value ? 2 : 3;
        any1 |= a->state == 1;
        any2 |= a->state == 2;
        any3 |= a->state == 3;
        if (tail)
            tail->next = a;
        else
            head = a;
        tail = a;
        ++smartAttributeCount;
    }
    // The worst state found wins; 0 means no attribute was read.
    smartOverallState = any3 ? 3 : any2 ? 2 : any1 ? 1 : 0;
    return head;
}

namespace {
QList<QByteArray> ReportLines(const QByteArray& report)
{
    QList<QByteArray> lines = report.split('\n');
    for (QByteArray& l : lines)
        if (l.endsWith('\r')) l.chop(1);
    return lines;
}

// Dropping empty pieces makes column numbers independent of padding. Only spaces separate words,
// so callers turn tabs into spaces first.
QList<QByteArray> Words(const QByteArray& line)
{
    QList<QByteArray> out;
    for (const QByteArray& w : line.split(' '))
        if (!w.isEmpty()) out.append(w);
    return out;
}

bool IsAtaTableHeader(const QByteArray& l)
{
    return l.contains("ID#") || l.contains("ATTRIBUTE_NAME") || l.contains("FLAG") || l.contains("VALUE");
}
} // namespace

// Whichever marker comes first decides; a report with neither is treated as not NVMe.
bool SmartReportIsNvme(const QByteArray& report)
{
    for (const QByteArray& l : ReportLines(report)) {
        if (l.contains("START OF READ SMART DATA SECTION")) return false;
        if (l.contains("SMART/Health Information (NVMe Log")) return true;
    }
    return false;
}

// Returns 2 for PASSED, 3 for FAILED and 0 when no verdict is found. The verdict is looked for
// only above the data section, and the first blank line inside the section ends the parse. An
// empty report clears smartEntryList and returns 0.
uint8_t ParseSmartReport(const QByteArray& report)
{
    smartEntryList.clear();
    const bool nvme = SmartReportIsNvme(report);
    uint8_t s = 0;
    bool inSection = false;
    for (const QByteArray& raw : ReportLines(report)) {
        const QByteArray l = QByteArray(raw).replace('\t', ' ');
        if (!inSection) {
            if (!l.isEmpty() && l.contains("SMART overall-health")) {
                if (l.contains("PASSED"))
                    s = 2;
                else if (l.contains("FAILED"))
                    s = 3;
            }
            if (nvme ? l.contains("SMART/Health Information (NVMe Log") : IsAtaTableHeader(l)) inSection = true;
            continue;
        }
        if (l.trimmed().isEmpty()) break;
        if (nvme) {
            if (!l.contains("Temperature:")) continue;
            QList<QByteArray> parts;
            for (const QByteArray& p : l.split(':'))
                if (!p.isEmpty()) parts.append(p);
            if (parts.size() < 2) continue;
            const QList<QByteArray> w = Words(parts[1]);
            // "Temperature: 35 Celsius" is stored as "Temperature" and "35".
            smartEntryList.push_back({parts[0].trimmed(), w.isEmpty() ? QByteArray() : w[0]});
        } else if (l.contains("Temperature_Celsius") || l.contains("Temperature_Cel")) {
            const QList<QByteArray> w = Words(l);
            // The tenth column holds the raw value; a shorter row still adds an entry, with an
            // empty value.
            smartEntryList.push_back({QByteArray("Temperature"), w.size() > 9 ? w[9].trimmed() : QByteArray()});
        }
    }
    return s;
}

// Writes the slot layout that ParseSmartAttributes reads, with the same slot in both 512-byte
// buffers. Skipped rows use no slot, and false means that no row was usable.
bool ParseSmartAttributeTable(const QByteArray& report, uint8_t* values, uint8_t* thresholds)
{
    memset(values, 0, 512);
    memset(thresholds, 0, 512);
    bool inTable = false;
    int slot = 0;
    for (const QByteArray& raw : ReportLines(report)) {
        const QByteArray l = QByteArray(raw).replace('\t', ' ');
        if (!inTable) {
            if (l.contains("ID#") && l.contains("ATTRIBUTE_NAME")) inTable = true;
            continue;
        }
        if (l.trimmed().isEmpty() || slot >= 30) break;
        const QList<QByteArray> w = Words(l);
        if (w.size() < 10) continue;
        bool ok = false;
        const uint id = w[0].toUInt(&ok);
        // Id 0 marks an empty slot in the binary table, so it cannot be stored.
        if (!ok || id == 0 || id > 255) continue;
        const uint flags = w[2].toUInt(&ok, 16);
        bool okV = false, okW = false, okT = false;
        const uint value = w[3].toUInt(&okV);
        const uint worst = w[4].toUInt(&okW);
        const uint thresh = w[5].toUInt(&okT);
        if (!okV || !okW || !okT) continue;
        QByteArray digits;
        // Keeps the leading digits only, so "36 (Min/Max 20/45)" split into words gives 36 and
        // "120h+05m" gives 120.
        for (char c : w[9]) {
            if (c < '0' || c > '9') break;
            digits.append(c);
        }
        const uint64_t rawValue = digits.toULongLong();
        uint8_t* v = values + 2 + 12 * slot;
        uint8_t* t = thresholds + 2 + 12 * slot;
        v[0] = uint8_t(id);
        platform::StoreLE16(v + 1, uint16_t(ok ? flags : 0));
        v[3] = uint8_t(std::min(value, 255u));
        v[4] = uint8_t(std::min(worst, 255u));
        // Low byte first: 300 is stored as 44, 1, 0, 0, 0, 0. For id 194 the first of these bytes
        // becomes the temperature.
        for (int b = 0; b < 6; ++b) v[5 + b] = uint8_t(rawValue >> (8 * b));
        t[0] = uint8_t(id);
        t[1] = uint8_t(std::min(thresh, 255u));
        ++slot;
    }
    return slot > 0;
}

QByteArray RunSmartctl(const QString& devicePath)
{
    if (devicePath.isEmpty()) return QByteArray();
    QString program = platform::FindProgram(QStringLiteral("smartctl"));
    // The search path of an ordinary user often lacks /usr/sbin, so it is tried directly.
    if (program.isEmpty() && QFileInfo(QStringLiteral("/usr/sbin/smartctl")).isExecutable())
        program = QStringLiteral("/usr/sbin/smartctl");
    if (program.isEmpty()) return QByteArray();
    const platform::ProcessResult r =
        platform::RunProcess(program, {QStringLiteral("-a"), devicePath}, kSmartctlTimeoutMs);
    // The exit status is not tested: smartctl uses it as a set of flags and can return non-zero
    // with a full report.
    if (!r.started || r.timedOut) return QByteArray();
    return r.stdOut;
}

namespace {
QByteArray ReportOfDisk(int diskNumber)
{
    platform::BlockDevice dev;
    if (!platform::DeviceRegistry::Instance().Disk(diskNumber, &dev) || dev.isImageFile) return QByteArray();
    return RunSmartctl(dev.devicePath);
}
} // namespace

void UpdateSmartStatusWith(DriveList& list, QByteArray (*report)(int diskNumber))
{
    for (DriveNode* disk = list.head; disk; disk = disk->next) {
        if (!IsPhysicalDiskKind(KindOf(disk)) || !disk->record) continue;
        DiskRecord* d = DiskOf(disk);
        const uint8_t r = d->driveNumber;
        // An empty report gives verdict 0, which marks SMART as unavailable below.
        const QByteArray text = r >= 128 ? report(r - 128) : QByteArray();
        const uint8_t s = ParseSmartReport(text);
        int temperature = 0;
        for (const SmartEntry& e : smartEntryList)
            if (e.name.contains("Temperature")) temperature = e.value.toInt();
        if (DiskIdentity* id = d->identity) {
            uint8_t values[512], thresholds[512];
            if (ParseSmartAttributeTable(text, values, thresholds)) {
                // The old list is freed only once a new table has been parsed; without one, the
                // disk keeps its earlier attributes.
                FreeSmartAttributes(id->attributeList);
                smartAttributeCount = 0;
                id->attributeList = ParseSmartAttributes(values, thresholds);
                id->attributeCount = smartAttributeCount;
                id->smartState = smartOverallState;
                id->temperature = smartTemperature;
                id->driveTemperature = smartTemperature;
            }
            // Runs after the attributes so that the drive's own verdict replaces the state derived
            // from them.
            if (s == 2 || s == 3) {
                id->smartState = s;
                id->smartAvailable = 1;
            } else {
                id->smartAvailable = 0;
            }
            if (s != 0) id->temperature = uint16_t(temperature);
        }
        // Volumes carry their disk's drive number, so this match passes the result on to them, or
        // clears it.
        for (DriveNode* n = list.head; n; n = n->next) {
            if (!IsDiskVolumeKind(KindOf(n)) || !n->record) continue;
            VolumeRecord* v = VolumeOf(n);
            if (v->driveNumber != r) continue;
            if (s != 0) {
                v->temperature = uint16_t(temperature);
                v->smartPresent = 1;
                if (s == 2 || s == 3) v->smartState = s;
            } else {
                v->temperature = 0;
                v->smartPresent = 0;
                v->smartState = 0;
            }
        }
    }
}

void UpdateSmartStatus(DriveList& list)
{
    UpdateSmartStatusWith(list, &ReportOfDisk);
}
