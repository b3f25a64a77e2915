// The hash pass over the selected files and the hash logs of saved files.
#include "recovery/saving/QSavingFilesThread.h"

#include "recovery/app/DateTime.h"
#include "recovery/app/FileHash.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/app/SizeOfDrive.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/fs/shared/FoundFileHashes.h"
#include "recovery/saving/SavedFileOutput.h"
#include "recovery/foundlist/CheckStateRules.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/VolumeDisplayName.h"

#include <QDateTime>
#include <algorithm>
#include <mutex>
#include <vector>

namespace {

// The system-file bit of the reader flags (byte 108).
constexpr uint8_t kSystemFileFlag = 0x80;
// qwForeignBase of a record of the NTFS remains found inside another volume.
constexpr uint64_t kHashPassNtfsRemainsBase = 0xFFFFFE;
// How often the hash-only walk reports its position.
constexpr uint32_t kProgressEvery = 4096;

bool IsSystemFile(const FoundFileRecord& rec)
{
    return (rec.bReaderFlags & kSystemFileFlag) != 0;
}

// Whether rec still lacks the digest of a chosen algorithm.
bool NeedsDigest(const FoundFileRecord& rec, int code)
{
    QCryptographicHash::Algorithm algorithm;
    return HashAlgorithmOfCode(code, &algorithm) && FoundFileDigest(rec, code).isEmpty();
}

// Checked in the view the result page shows.
bool CheckedInCurrentView(const FoundFileRecord& rec)
{
    const uint32_t view = gApp.nResultViewMode;
    return CheckRules::InList(rec, view) && CheckRules::CheckCode(rec, view) == kCheckChecked;
}

// ---- Dates of the log ------------------------------------------------------

// One time slot of a record: its two 32-bit values, the first at the lower
// field.
struct TimeSlot {
    uint32_t first;
    uint32_t second;
    bool Empty() const { return first == 0 && second == 0; }
};

// A converted date as a value: a four-digit year and a real date and time
// (the range that the log's "MMddyyyy hhmmss" form holds), else none.
QDateTime DateValue(const FileDateTime& dt)
{
    if (dt.wYear < 1000 || dt.wYear > 9999)
        return QDateTime();
    const QDate date(dt.wYear, dt.wMonth, dt.wDay);
    const QTime time(dt.wHour, dt.wMinute, dt.wSecond);
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time);
}

QDateTime FromFileTime(TimeSlot s)
{
    FileDateTime dt{};
    FileTimeToSystemTimeParts(&dt, s.first, s.second);
    return DateValue(dt);
}

QDateTime FromDos(TimeSlot s)
{
    FileDateTime dt{};
    DosDateTimeToDateTime(&dt, s.first, s.second);
    return DateValue(dt);
}

QDateTime FromUnix(uint32_t seconds)
{
    if (seconds == 0)
        return QDateTime();
    FileDateTime dt{};
    UnixTimeToDateTime(&dt, int64_t(seconds));
    return DateValue(dt);
}

struct LogDates {
    QDateTime created;
    QDateTime modified;
};

// A record of the volume's own file system, by family.
QDateTime OwnDate(TimeSlot s, uint8_t family)
{
    FileDateTime dt{};
    switch (family) {
    case savefamily::kFat:
        return FromDos(s);
    case savefamily::kExFat:
        DosDateTimeToSystemTime(&dt, s.second);
        return DateValue(dt);
    case savefamily::kNtfs:
        return FromFileTime(s);
    case savefamily::kExt:
        // The ext reader keeps Unix seconds in the first value of a pair.
        return FromUnix(s.first);
    case savefamily::kHfsPlus:
    case savefamily::kHfs:
        HfsTimeToDateTime(&dt, s.first);
        return DateValue(dt);
    default:
        return QDateTime();
    }
}

QDateTime SlotDate(const FoundFileRecord& rec, TimeSlot s, uint8_t family)
{
    if (s.Empty())
        return QDateTime();
    switch (family) {
    case savefamily::kFat:
    case savefamily::kExFat:
    case savefamily::kExt:
    case savefamily::kHfsPlus:
    case savefamily::kHfs:
        if (rec.qwForeignBase == kHashPassNtfsRemainsBase)
            return FromFileTime(s);
        if (rec.qwForeignBase != 0)
            return FromDos(s);
        return OwnDate(s, family);
    case savefamily::kNtfs:
        // Any other base on NTFS is a FAT area found inside the volume.
        return rec.qwForeignBase != 0 ? FromDos(s) : FromFileTime(s);
    case savefamily::kApfs:
    case savefamily::kBtrfs:
        return FromUnix(s.first);
    default:
        return QDateTime();
    }
}

LogDates HashLogDates(const FoundFileRecord& rec, uint8_t family)
{
    LogDates d;
    const TimeSlot modified{rec.dwModifiedLow, rec.dwModifiedHigh};
    const TimeSlot created{rec.dwCreatedLow, rec.dwCreatedHigh};
    if (rec.bFlags & kFoundBySignature) {
        // A carved file knows at most one time, kept as a FILETIME.
        if (!created.Empty())
            d.created = FromFileTime(created);
        return d;
    }
    if (family == savefamily::kOptical) {
        // Discs keep one time (in the modification slot) for both dates.
        if (!gApp.pCurrentFileSys || modified.Empty())
            return d;
        FileDateTime dt{};
        if ((rec.bReaderFlags & 0x0F) == 5)
            HfsTimeToLocalDateTime(&dt, modified.first);
        else
            DecimalDateTimeToDateTime(&dt, modified.second, modified.first);
        d.created = d.modified = DateValue(dt);
        return d;
    }
    d.created = SlotDate(rec, created, family);
    d.modified = SlotDate(rec, modified, family);
    return d;
}

QString LogDateText(const QDateTime& value)
{
    return value.toString(QStringLiteral("MMM dd, yyyy hh:mm AP"));
}

const char* DigestLabel(uint8_t code)
{
    static const char* const labels[] = {
        QT_TRANSLATE_NOOP("QSavingFilesThread", "MD4: "),
        QT_TRANSLATE_NOOP("QSavingFilesThread", "MD5: "),
        QT_TRANSLATE_NOOP("QSavingFilesThread", "SHA1: "),
        QT_TRANSLATE_NOOP("QSavingFilesThread", "SHA224: "),
        QT_TRANSLATE_NOOP("QSavingFilesThread", "SHA256: "),
        QT_TRANSLATE_NOOP("QSavingFilesThread", "SHA384: "),
        QT_TRANSLATE_NOOP("QSavingFilesThread", "SHA512: "),
        QT_TRANSLATE_NOOP("QSavingFilesThread", "SHA3_224: "),
        QT_TRANSLATE_NOOP("QSavingFilesThread", "SHA3_384: "),
        QT_TRANSLATE_NOOP("QSavingFilesThread", "SHA3_256: "),
        QT_TRANSLATE_NOOP("QSavingFilesThread", "SHA3_512: "),
        QT_TRANSLATE_NOOP("QSavingFilesThread", "KECCAK_224: "),
        QT_TRANSLATE_NOOP("QSavingFilesThread", "KECCAK_256: "),
        QT_TRANSLATE_NOOP("QSavingFilesThread", "KECCAK_384: "),
        QT_TRANSLATE_NOOP("QSavingFilesThread", "KECCAK_512: "),
    };
    return code >= 1 && code <= 15 ? labels[code - 1] : nullptr;
}

// The name of the selected source, as the root of its scan shows it.
QString SourceName(const DriveNode* node)
{
    if (!node)
        return QString();
    VolumeNameSource s;
    s.kind = node->kind;
    s.fileName = Text16(node->fileName, std::min<size_t>(node->fileNameLength, sizeof node->fileName));
    if (node->record && !IsDiskKind(node->kind)) {
        const auto* v = static_cast<const VolumeRecord*>(node->record);
        s.label = Text16(v->label, sizeof v->label);
        s.volumeName = Text16(v->name, sizeof v->name);
    } else if (node->record && IsPhysicalDiskKind(KindOf(node))) {
        const DiskIdentity* id = DiskOf(node)->identity;
        if (id) {
            s.hasIdentity = true;
            s.model = QByteArray(id->model, int(qstrnlen(id->model, sizeof id->model)));
            s.serial = QByteArray(id->serialNumber, int(qstrnlen(id->serialNumber, sizeof id->serialNumber)));
        }
    }
    return VolumeDisplayName(s, true);
}

QString WithSlash(const QString& path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

} // namespace

uint8_t QSavingFilesThread::HashReaderOfFamily(uint8_t family)
{
    switch (family) {
    case savefamily::kFat: return 1;
    case savefamily::kNtfs: return 2;
    case savefamily::kExFat: return 3;
    case savefamily::kOptical: return 8;
    case savefamily::kExt: return 4;
    case savefamily::kHfsPlus: return 5;
    // The HFS+ reader also reads HFS standard volumes, and the logical-image
    // reader is the one a forensic save uses, so a hash-only run of these
    // sources makes digests too.
    case savefamily::kHfs: return 5;
    case savefamily::kApfs: return 6;
    case savefamily::kBtrfs: return 7;
    case savefamily::kCloud: return 9;
    default: return 0;
    }
}

uint32_t QSavingFilesThread::RunHashReader(FoundFileRecord& rec, uint8_t readerSelector, uint8_t askOnStop)
{
    if (readerSelector == 0)
        return 0;
    if (hashReaderStandIn)
        return hashReaderStandIn(rec, readerSelector, askOnStop);
    switch (readerSelector) {
    case 1: return HashFatFile(rec, askOnStop);
    case 2: return HashNtfsFile(rec, askOnStop);
    case 3: return HashExFatFile(rec, askOnStop);
    case 4: return HashExtFile(rec, askOnStop);
    case 7: return HashBtrfsFile(rec, askOnStop);
    case 5: return HashHfsFile(rec, askOnStop);
    case 6: return HashApfsFile(rec, askOnStop);
    case 8: return HashOpticalFile(rec, askOnStop);
    case 9: return HashCloudFile(rec, askOnStop);
    // The readers of the other families join here as their savers do.
    default: return 0;
    }
}

void QSavingFilesThread::HashWithChosenAlgorithms(FoundFileRecord& rec, uint8_t readerSelector, uint8_t askOnStop)
{
    const QList<int> codes = gApp.lstHashAlgorithms;
    for (int code : codes) {
        // Without questions a stop ends the run here; with them the reader
        // asks, and the answer decides.
        if (!askOnStop && gApp.bStopSaving)
            return;
        // Each algorithm on its own: a file that has some digests (from the
        // scan or an earlier run) gets the ones it lacks.
        if (!NeedsDigest(rec, code))
            continue;
        QCryptographicHash::Algorithm algorithm;
        HashAlgorithmOfCode(code, &algorithm);
        FileHash hash(algorithm);
        pCurrentHash = &hash;
        const uint32_t read = RunHashReader(rec, readerSelector, askOnStop);
        pCurrentHash = nullptr;
        // A stop that ended the read leaves the stop byte set: what was read
        // is not the file's digest, and no further algorithm starts.
        if (gApp.bStopSaving)
            return;
        if (!read) {
            // Nothing of this file can stand for its digest.
            setUnreadableHashes.insert(&rec);
            continue;
        }
        const QByteArray text = hash.Result().toHex().toUpper();
        if (!text.isEmpty())
            StoreFoundFileDigest(rec, code, text);
    }
}

void QSavingFilesThread::ComputeItemHashes(FoundFileRecord& rec, uint8_t readerSelector)
{
    if (gApp.bIgnoreSystemFilesHash && IsSystemFile(rec))
        return;
    HashWithChosenAlgorithms(rec, readerSelector, 1);
}

void QSavingFilesThread::HashSelectedFiles()
{
    const QVector<FoundFileRecord*> all = AllRecordsById();
    const std::vector<FoundFileRecord*> records(all.cbegin(), all.cend());
    emit SetProgressRange(ulong(records.size()));
    const uint8_t selector = HashReaderOfFamily(bySourceFamily);
    if (selector == 0)
        return;
    for (size_t i = 0; i < records.size(); ++i) {
        if (gApp.bStopSaving)
            return;
        if (i % kProgressEvery == 0)
            emit SavingProgress(ulong(i));
        FoundFileRecord& rec = *records[i];
        if ((rec.bAttributes & kFoundAttrFolder) || !CheckedInCurrentView(rec))
            continue;
        if (gApp.bIgnoreSystemFilesHash && IsSystemFile(rec))
            continue;
        HashWithChosenAlgorithms(rec, selector, 0);
    }
}

QString QSavingFilesThread::HashLogOriginPath(const QString& fileName) const
{
    const QString source = SourceName(gApp.pSelectedDrive);
    const QString rootName = tr("#Root");
    const QString root = WithSlash(strRootFolderPath.isEmpty() ? WithSlash(strDestPath) + rootName : strRootFolderPath);
    QString folder = WithSlash(strCurrentFolder);
    QString below;
    if (folder.startsWith(root)) {
        below = folder.mid(root.size());
    } else {
        const QString marker = QLatin1Char('/') + rootName + QLatin1Char('/');
        const int at = folder.indexOf(marker);
        if (at < 0) {
            // Not below a "#Root" folder: the folder alone.
            folder.chop(1);
            return folder;
        }
        below = folder.mid(at + marker.size());
    }
    return source + QLatin1Char('/') + below + fileName;
}

void QSavingFilesThread::WriteHashLog(const FoundFileRecord& rec)
{
    // The log lies beside a file of the destination folder.
    if (bCreateZip)
        return;
    if (gApp.bIgnoreSystemFilesHash && IsSystemFile(rec))
        return;
    const FoundHashRecord* entry = FoundFileHashRecord(rec);
    if (!entry || !entry->pFirstDigest)
        return;

    const QString name = FoundRecordName(rec).left(255);
    QString logName;
    const uint32_t existed = MakeDestinationName(logName, name + QStringLiteral(".cfg"), 0);
    // The skip answers hold for names that exist; a free name is written.
    if (existed && SkipByExistAnswer(existed))
        return;
    SavedFileOutput out(*this, SavedFileOutput::CompanionFile{});
    if (!out.OpenFile(logName))
        return;

    QString text;
    auto line = [&text](const QString& s) {
        text += s;
        text += QLatin1Char('\n');
    };
    line(tr("File Path: ") + HashLogOriginPath(name));
    line(tr("File Name: ") + name);
    line(tr("File Size: ") + SizeOfDrive(qlonglong(rec.nSize)));
    const LogDates dates = HashLogDates(rec, bySourceFamily);
    if (dates.created.isValid())
        line(tr("File Created On: ") + LogDateText(dates.created));
    if (dates.modified.isValid())
        line(tr("File Modified On: ") + LogDateText(dates.modified));
    for (const FoundHashEntry* digest = entry->pFirstDigest; digest; digest = digest->pNext) {
        const char* label = DigestLabel(digest->bAlgorithm);
        if (!label || !digest->pszText)
            continue;
        line(tr(label) + QString::fromLatin1(digest->pszText));
    }
    line(tr("Hash Created and Saved On: ") + LogDateText(QDateTime::currentDateTime()));

    const QByteArray bytes = text.toUtf8();
    // A refused write has stopped the run and removes the partial log.
    out.Write(bytes.constData(), size_t(bytes.size()));
    out.Close();
}

// ---- Shared with the forensic report ---------------------------------------

QString SavingSourceName(const DriveNode* node)
{
    return SourceName(node);
}

void SavingFileDates(const FoundFileRecord& rec, uint8_t family, QDateTime* created, QDateTime* modified)
{
    const LogDates dates = HashLogDates(rec, family);
    if (created)
        *created = dates.created;
    if (modified)
        *modified = dates.modified;
}
