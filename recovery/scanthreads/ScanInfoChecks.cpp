#include "recovery/scanthreads/ScanInfoChecks.h"

#include "platform/Endian.h"
#include "recovery/fs/shared/ScanSourcePresence.h"
#include "recovery/scanthreads/ScanInfoFile.h"

#include <QFile>
#include <algorithm>
#include <cstring>

namespace scaninfo {

namespace {

struct HeadAndBlock {
    ScanInfoHeader header;
    ScanInfoSourceBlock block;
};

bool ReadHead(const QString& path, HeadAndBlock* out)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    std::memset(out, 0, sizeof *out);
    return file.read(reinterpret_cast<char*>(out), sizeof *out) == qint64(sizeof *out);
}

// A NUL-terminated 8-bit text inside its field equals the expected text.
bool ScanInfoChecksFieldIs(const char* field, size_t size, const char* expected)
{
    const size_t n = std::strlen(expected);
    return n < size && std::memcmp(field, expected, n + 1) == 0;
}

QString ScanInfoChecksText16(const uint8_t* p, size_t maxChars)
{
    QString text;
    for (size_t i = 0; i < maxChars && i < 255; ++i) {
        const uint16_t c = platform::LoadLE16(p + 2 * i);
        if (!c)
            break;
        text.append(QChar(c));
    }
    return text;
}

} // namespace

bool CheckScanFileTitle(const QString& path, uint8_t productCode)
{
    HeadAndBlock f;
    if (!ReadHead(path, &f))
        return false;
    if (productCode == 16 && !ScanInfoChecksFieldIs(f.header.common.title, sizeof f.header.common.title, kScanInfoTitleData))
        return false;
    if (productCode == 32 && !ScanInfoChecksFieldIs(f.header.common.title, sizeof f.header.common.title, kScanInfoTitlePhoto))
        return false;
    return ScanInfoChecksFieldIs(f.header.common.makerText, sizeof f.header.common.makerText, kScanInfoMakerText);
}

bool CheckScanFileVersion(const QString& path, uint8_t productCode)
{
    HeadAndBlock f;
    if ((productCode != 16 && productCode != 32) || !ReadHead(path, &f))
        return false;
    const uint8_t* at = productCode == 16 ? f.header.versionData : f.header.versionPhoto;
    return platform::LoadLE32(at) == ScanInfoVersionNumber();
}

int ScanFileType(const QString& path)
{
    HeadAndBlock f;
    return ReadHead(path, &f) ? int(f.header.fileType) : -1;
}

bool ReadBitLockerFlag(const QString& path)
{
    HeadAndBlock f;
    return ReadHead(path, &f) && f.block.bitLockerSource != 0;
}

bool ReadClearKeyFlag(const QString& path)
{
    HeadAndBlock f;
    return ReadHead(path, &f) && f.block.bitLockerClearKey != 0;
}

bool ReadApfsEncryptedFlag(const QString& path)
{
    HeadAndBlock f;
    return ReadHead(path, &f) && f.header.writerKind == uint8_t(WriterKind::Apfs)
        && reinterpret_cast<const uint8_t*>(&f.header)[1274] == 1;
}

bool ReadScanFileListData(const QString& path, ScanFileListData* out)
{
    HeadAndBlock f;
    if (!ReadHead(path, &f))
        return false;
    out->sourceName = ScanInfoChecksText16(f.block.sourceLabel, sizeof f.block.sourceLabel / 2);
    out->dateText = ScanInfoChecksText16(f.block.dateText, sizeof f.block.dateText / 2);
    return true;
}

bool ReadLostVolumeListData(const QString& path, ScanFileListData* out)
{
    HeadAndBlock f;
    if (!ReadHead(path, &f))
        return false;
    out->dateText = ScanInfoChecksText16(f.block.dateText, sizeof f.block.dateText / 2);
    const QString name = ScanInfoChecksText16(f.block.sourceLabel, sizeof f.block.sourceLabel / 2);
    const uint8_t kind = reinterpret_cast<const uint8_t*>(&f.block)[kLostVolumeSourceKindAt];
    if (kind == 0 || kind == 4)
        out->sourceName = name; // a physical disk: its name
    else if (kind == 6 || kind == 9)
        out->sourceName = name.mid(std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\'))) + 1);
    else
        out->sourceName.clear();
    return true;
}

QString ScanFileVirtualDiskPath(const QString& path)
{
    HeadAndBlock f;
    if (!ReadHead(path, &f) || f.header.common.virtualDiskType < 1 || f.header.common.virtualDiskType > 4)
        return QString();
    return ScanInfoChecksText16(f.block.sourceLabel, sizeof f.block.sourceLabel / 2);
}

bool CheckScanFileSource(const QString& path, QString* hint)
{
    HeadAndBlock f;
    if (!ReadHead(path, &f))
        return false;
    const ScanInfoHeader& h = f.header;
    SavedScanSource saved;
    saved.sourceKind = h.common.sourceNodeKind;
    saved.noCheck = h.common.noCheck;
    saved.virtualDiskType = h.common.virtualDiskType;
    saved.imagePath = ScanInfoChecksText16(h.common.sourcePath, sizeof h.common.sourcePath / 2);
    saved.model = SavedText8(h.common.diskModel, sizeof h.common.diskModel);
    saved.serial = SavedText8(h.common.diskSerial, sizeof h.common.diskSerial);
    saved.extra = SavedText8(h.common.diskFirmware, sizeof h.common.diskFirmware);
    saved.sizeValue = platform::LoadLE32(h.common.diskValue);
    ScanSourceEnvironment env = DefaultScanSourceEnvironment();
    // A virtual disk is the one the scan read (its path is the saved source
    // label), not whichever virtual disk is open now.
    const QString savedDisk = ScanInfoChecksText16(f.block.sourceLabel, sizeof f.block.sourceLabel / 2);
    if (saved.virtualDiskType >= 1 && saved.virtualDiskType <= 4 && !savedDisk.isEmpty())
        env.virtualDiskPath = savedDisk;
    env.notifyMissing = nullptr; // the caller shows the hint
    ScanSourceRules rules;
    rules.noCheckFirst = h.writerKind == uint8_t(WriterKind::Fat);
    rules.skipDisksWithoutIdentity = h.writerKind == uint8_t(WriterKind::ExFat);
    const ScanSourceLookup found = LookForScanSource(saved, env, rules);
    if (!found.present && hint)
        *hint = found.hint.isEmpty() ? saved.imagePath : found.hint;
    return found.present;
}

} // namespace scaninfo
