#include "platform/DeviceRegistry.h"

#include "platform/BlockIo.h"
#include "platform/SysBlock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace platform {

namespace {

const char kSysBlock[] = "/sys/block";

// sysfs attribute files are tiny; never read more than this from one.
constexpr qint64 kMaxAttrBytes = 4096;

QString ReadAttr(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.read(kMaxAttrBytes)).trimmed();
}

uint64_t ReadAttrU64(const QString& path, uint64_t fallback = 0)
{
    bool ok = false;
    const qulonglong v = ReadAttr(path).toULongLong(&ok);
    return ok ? uint64_t(v) : fallback;
}

bool ReadAttrFlag(const QString& path)
{
    return ReadAttrU64(path) != 0;
}

uint32_t SaneSectorSize(uint64_t v)
{
    if (v >= 512 && v <= 65536 && (v & (v - 1)) == 0)
        return uint32_t(v);
    return 512;
}

// sysfs writes '/' in a kernel name as '!' ("cciss!c0d0" is /dev/cciss/c0d0).
QString DevPathFor(const QString& sysName)
{
    QString n = sysName;
    n.replace(QLatin1Char('!'), QLatin1Char('/'));
    return QStringLiteral("/dev/") + n;
}

QString BusFromDevicePath(const QString& sysDir)
{
    const QString target = QFileInfo(sysDir).canonicalFilePath();
    if (target.contains(QLatin1String("/usb")))
        return QStringLiteral("usb");
    if (target.contains(QLatin1String("/mmc")))
        return QStringLiteral("mmc");
    if (target.contains(QLatin1String("/nvme")))
        return QStringLiteral("nvme");
    if (target.contains(QLatin1String("/virtio")))
        return QStringLiteral("virtio");
    if (target.contains(QLatin1String("/ata")))
        return QStringLiteral("sata");
    if (QFileInfo::exists(sysDir + QStringLiteral("/device")))
        return QStringLiteral("scsi");
    return QString();
}

bool IsValidSectorSize(qulonglong v)
{
    return v >= 512 && v <= 65536 && (v & (v - 1)) == 0;
}

// Makes each entry's path absolute once, when it is mapped, so that a later
// change of the working folder cannot change which file a disk number means.
QStringList AbsoluteEntries(const QStringList& entries)
{
    QStringList out;
    for (const QString& entry : entries) {
        QString path;
        uint32_t ssz = 512;
        SplitImageEntry(entry, &path, &ssz);
        QString abs = QFileInfo(path).absoluteFilePath();
        if (path != entry)
            abs += QLatin1Char('@') + QString::number(ssz);
        out << abs;
    }
    return out;
}

QString DecodeMountField(const QByteArray& field)
{
    QByteArray out;
    out.reserve(field.size());
    for (int i = 0; i < field.size(); ++i) {
        const char c = field[i];
        if (c == '\\' && i + 3 < field.size()) {
            const char a = field[i + 1], b = field[i + 2], d = field[i + 3];
            if (a >= '0' && a <= '3' && b >= '0' && b <= '7' && d >= '0' && d <= '7') {
                out.append(char(((a - '0') << 6) | ((b - '0') << 3) | (d - '0')));
                i += 3;
                continue;
            }
        }
        out.append(c);
    }
    return QFile::decodeName(out);
}

} // namespace

bool IsListedBlockDevice(const QString& name)
{
    static const char* const kSkippedPrefixes[] = { "ram", "zram", "sr", "fd", "dm-", "md" };
    if (name.isEmpty())
        return false;
    for (const char* prefix : kSkippedPrefixes) {
        if (name.startsWith(QLatin1String(prefix)))
            return false;
    }
    // Hidden devices (per-controller NVMe paths) have no node in /dev.
    if (ReadAttrFlag(QStringLiteral("%1/%2/hidden").arg(QLatin1String(kSysBlock), name)))
        return false;
    if (name.startsWith(QLatin1String("loop"))) {
        // An unbound loop device has no backing file.
        return !ReadAttr(QStringLiteral("%1/%2/loop/backing_file").arg(QLatin1String(kSysBlock), name)).isEmpty();
    }
    return true;
}

QStringList ListedBlockDevices()
{
    const QStringList all = QDir(QLatin1String(kSysBlock)).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
    QStringList names;
    for (const QString& name : all) {
        if (IsListedBlockDevice(name))
            names << name;
    }
    names.sort();
    return names;
}

QStringList ListedBlockDeviceKeys()
{
    QStringList keys = ListedBlockDevices();
    for (QString& key : keys) {
        const QString seq = ReadAttr(QStringLiteral("%1/%2/diskseq").arg(QLatin1String(kSysBlock), key));
        if (!seq.isEmpty())
            key += QLatin1Char('#') + seq;
    }
    return keys;
}

void SplitImageEntry(const QString& entry, QString* path, uint32_t* sectorSize)
{
    QString p = entry;
    uint32_t ssz = 512;
    const int at = entry.lastIndexOf(QLatin1Char('@'));
    if (at > 0) {
        bool ok = false;
        const qulonglong v = entry.mid(at + 1).toULongLong(&ok);
        if (ok && IsValidSectorSize(v)) {
            p = entry.left(at);
            ssz = uint32_t(v);
        }
    }
    if (path)
        *path = p;
    if (sectorSize)
        *sectorSize = ssz;
}

DeviceRegistry& DeviceRegistry::Instance()
{
    static DeviceRegistry registry;
    return registry;
}

DeviceRegistry::DeviceRegistry() = default;

void DeviceRegistry::EnsureLoadedLocked()
{
    if (!m_envChecked) {
        m_envChecked = true;
        if (!m_mapped) {
            const QString env = qEnvironmentVariable(kImagesEnvVar);
            const QStringList entries = env.split(QLatin1Char(':'), Qt::SkipEmptyParts);
            if (!entries.isEmpty()) {
                m_images = AbsoluteEntries(entries);
                m_mapped = true;
                m_loaded = false;
            }
        }
    }
    if (!m_loaded)
        RefreshLocked();
}

void DeviceRegistry::Refresh()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_envChecked) {
        EnsureLoadedLocked();
        if (m_loaded)
            return;
    }
    RefreshLocked();
}

void DeviceRegistry::RefreshLocked()
{
    m_disks.clear();
    m_partitions.clear();
    m_loaded = true;

    if (m_mapped) {
        int number = 0;
        for (const QString& entry : m_images) {
            QString path;
            uint32_t ssz = 512;
            SplitImageEntry(entry, &path, &ssz);
            BlockDevice d;
            d.diskNumber = number++;
            d.isImageFile = true;
            d.devicePath = QFileInfo(path).absoluteFilePath();
            d.logicalSectorSize = ssz;
            d.physicalSectorSize = ssz;
            d.bus = QStringLiteral("file");
            const QFileInfo fi(d.devicePath);
            if (fi.isFile()) {
                d.sizeBytes = fi.size() > 0 ? uint64_t(fi.size()) : 0;
            } else if (fi.exists()) {
                ReadOnlyFile f;
                if (f.Open(d.devicePath))
                    d.sizeBytes = f.Size();
            }
            d.readOnly = fi.exists() && !fi.isWritable();
            m_disks.push_back(d);
        }
        return;
    }

    const QStringList names = ListedBlockDevices();
    int number = 0;
    for (const QString& name : names) {
        const QString dir = QStringLiteral("%1/%2").arg(QLatin1String(kSysBlock), name);
        BlockDevice d;
        d.diskNumber = number++;
        d.sysName = name;
        d.devicePath = DevPathFor(name);
        const uint64_t sectors = ReadAttrU64(dir + QStringLiteral("/size"));
        d.sizeBytes = sectors > (UINT64_MAX / 512) ? 0 : sectors * 512;
        d.logicalSectorSize = SaneSectorSize(ReadAttrU64(dir + QStringLiteral("/queue/logical_block_size")));
        d.physicalSectorSize = SaneSectorSize(ReadAttrU64(dir + QStringLiteral("/queue/physical_block_size")));
        if (d.physicalSectorSize < d.logicalSectorSize)
            d.physicalSectorSize = d.logicalSectorSize;
        d.removable = ReadAttrFlag(dir + QStringLiteral("/removable"));
        d.rotational = ReadAttrFlag(dir + QStringLiteral("/queue/rotational"));
        d.readOnly = ReadAttrFlag(dir + QStringLiteral("/ro"));
        d.model = ReadAttr(dir + QStringLiteral("/device/model"));
        d.vendor = ReadAttr(dir + QStringLiteral("/device/vendor"));
        d.serial = ReadAttr(dir + QStringLiteral("/device/serial"));
        if (d.serial.isEmpty())
            d.serial = ReadAttr(dir + QStringLiteral("/wwid"));
        if (d.serial.isEmpty())
            d.serial = ReadAttr(dir + QStringLiteral("/device/wwid"));
        d.bus = BusFromDevicePath(dir);
        m_disks.push_back(d);

        QStringList parts = QDir(dir).entryList(QStringList() << (name + QLatin1Char('*')),
                                                QDir::Dirs | QDir::NoDotAndDotDot);
        parts.sort();
        for (const QString& part : parts) {
            const QString pdir = dir + QLatin1Char('/') + part;
            bool ok = false;
            const int index = ReadAttr(pdir + QStringLiteral("/partition")).toInt(&ok);
            if (!ok)
                continue;
            BlockPartition p;
            p.diskNumber = d.diskNumber;
            p.index = index;
            p.sysName = part;
            p.devicePath = DevPathFor(part);
            p.startSector512 = ReadAttrU64(pdir + QStringLiteral("/start"));
            p.sectors512 = ReadAttrU64(pdir + QStringLiteral("/size"));
            m_partitions.push_back(p);
        }
    }
    std::stable_sort(m_partitions.begin(), m_partitions.end(), [](const BlockPartition& a, const BlockPartition& b) {
        return a.diskNumber != b.diskNumber ? a.diskNumber < b.diskNumber : a.index < b.index;
    });
}

QVector<BlockDevice> DeviceRegistry::Disks() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const_cast<DeviceRegistry*>(this)->EnsureLoadedLocked();
    return m_disks;
}

bool DeviceRegistry::Disk(int diskNumber, BlockDevice* out) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const_cast<DeviceRegistry*>(this)->EnsureLoadedLocked();
    if (diskNumber < 0 || diskNumber >= m_disks.size())
        return false;
    if (out)
        *out = m_disks[diskNumber];
    return true;
}

QVector<BlockPartition> DeviceRegistry::Partitions(int diskNumber) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const_cast<DeviceRegistry*>(this)->EnsureLoadedLocked();
    QVector<BlockPartition> out;
    for (const BlockPartition& p : m_partitions) {
        if (p.diskNumber == diskNumber)
            out.push_back(p);
    }
    return out;
}

void DeviceRegistry::MapImageFiles(const QStringList& paths)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_envChecked = true; // an explicit mapping wins over the environment
    m_images = AbsoluteEntries(paths);
    m_mapped = true;
    RefreshLocked();
}

void DeviceRegistry::ClearImageMapping()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_envChecked = true;
    m_images.clear();
    m_mapped = false;
    RefreshLocked();
}

bool DeviceRegistry::HasImageMapping() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const_cast<DeviceRegistry*>(this)->EnsureLoadedLocked();
    return m_mapped;
}

QVector<MountEntry> ParseMountInfo(const QByteArray& text)
{
    QVector<MountEntry> out;
    const QList<QByteArray> lines = text.split('\n');
    for (const QByteArray& line : lines) {
        const QList<QByteArray> f = line.simplified().split(' ');
        // id parent major:minor root mountpoint options [optional...] - fstype source superoptions
        if (f.size() < 9)
            continue;
        int sep = -1;
        for (int i = 6; i < f.size(); ++i) {
            if (f[i] == "-") {
                sep = i;
                break;
            }
        }
        if (sep < 0 || sep + 2 >= f.size())
            continue;
        const QList<QByteArray> mm = f[2].split(':');
        if (mm.size() != 2)
            continue;
        bool okMaj = false, okMin = false;
        const uint maj = mm[0].toUInt(&okMaj);
        const uint min = mm[1].toUInt(&okMin);
        if (!okMaj || !okMin)
            continue;
        MountEntry e;
        e.major = maj;
        e.minor = min;
        e.mountPoint = DecodeMountField(f[4]);
        e.fsType = DecodeMountField(f[sep + 1]);
        e.source = DecodeMountField(f[sep + 2]);
        out.push_back(e);
    }
    return out;
}

QVector<MountEntry> ReadMountTable()
{
    QFile f(QStringLiteral("/proc/self/mountinfo"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return ParseMountInfo(f.readAll());
}

} // namespace platform
