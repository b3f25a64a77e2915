#include "recovery/ui/results/DetailsRowText.h"

#include "recovery/app/DateTime.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/carving/ExtensionCatalogue.h"
#include "recovery/disk/DriveRecords.h"

#include <QHash>
#include <QLocale>


namespace DetailsRows {

namespace {

constexpr uint64_t kNtfsStructureBase = 0xFFFFFE;

// One time slot: its two 32-bit halves, the first at the lower field.
struct Slot {
    uint32_t first;
    uint32_t second;
    bool Empty() const { return first == 0 && second == 0; }
};

// Recent date values and texts, per thread (fills run on the user-interface
// thread; the helpers are plain functions that any thread may call).
constexpr int kDateMemorySize = 4096;
struct DateMemory {
    QHash<quint64, QDateTime> values;
    QHash<qint64, QString> texts;
    // The interface language the texts are written in (its language bytes)
    // and its locale, whose month names and AM/PM texts they use.
    int language = -1;
    QLocale locale;
};

// The language bytes of GlobalApp as one number, cheap to compare.
int LanguageKey()
{
    int key = 0;
    for (uint8_t set : {gApp.bLangDE, gApp.bLangFR, gApp.bLangIT, gApp.bLangES, gApp.bLangJA, gApp.bLangCN,
                        gApp.bLangKO, gApp.bLangDU, gApp.bLangBR, gApp.bLangHI})
        key = key << 1 | (set ? 1 : 0);
    return key;
}

DateMemory& Memory()
{
    thread_local DateMemory memory;
    return memory;
}

// A zero time is no time: its cells stay empty (a zero FILETIME would show
// as 1 January 1601, a zero HFS time as 1904, a zero DOS stamp is no date).
QDateTime FromFileTime(Slot s)
{
    if (s.Empty())
        return QDateTime();
    FileDateTime dt{};
    FileTimeToSystemTimeParts(&dt, s.first, s.second);
    return DateValue(dt);
}

QDateTime FromDos(Slot s)
{
    if (s.Empty())
        return QDateTime();
    FileDateTime dt{};
    DosDateTimeToDateTime(&dt, s.first, s.second);
    return DateValue(dt);
}

// The common form of the FAT-like rules: a FILETIME for entries of an NTFS
// structure found in the volume, FAT words for other foreign entries, and
// the family's own form otherwise.
template <typename Own>
QDateTime ByForeignBase(uint64_t foreignBase, Slot s, Own own)
{
    if (foreignBase == kNtfsStructureBase)
        return FromFileTime(s);
    if (foreignBase != 0)
        return FromDos(s);
    return own(s);
}

// A cell of a value: its text, and the value itself for the data column
// only when it is a real date and time (no value sorts before every date).
void SetCell(const QDateTime& value, QString& text, QVariant& data)
{
    text = DateText(value);
    data = value.isValid() ? QVariant(value) : QVariant();
}

void SetBoth(DateCells& cells, const QDateTime& created, const QDateTime& modified)
{
    cells.setCreated = cells.setModified = true;
    SetCell(created, cells.createdText, cells.createdValue);
    SetCell(modified, cells.modifiedText, cells.modifiedValue);
}

} // namespace

int RowKind(uint8_t attributes, uint8_t flags)
{
    const bool folder = attributes & kFoundAttrFolder;
    const bool deleted = flags & kFoundDeleted;
    if (folder)
        return deleted ? 3 : 1;
    return deleted ? 4 : 2;
}

const char* TypeWord(int kind)
{
    switch (kind) {
    case 1: return "Folder";
    case 3: return "Deleted Folder";
    case 4: return "Deleted File";
    default: return "File";
    }
}

CheckCell CheckCellOf(uint8_t checkByte)
{
    if (checkByte == kCheckChecked)
        return {Qt::Checked, QStringLiteral("1")};
    if (checkByte == kCheckPartly)
        return {Qt::PartiallyChecked, QStringLiteral("2")};
    return {Qt::Unchecked, QStringLiteral("0")};
}

QString RowName(const FoundFileRecord& rec)
{
    QString name = FoundRecordName(rec);
    const int zero = name.indexOf(QChar(0));
    if (zero >= 0)
        name.truncate(zero);
    if (name.size() > kMaxNameLength)
        name.truncate(kMaxNameLength);
    return name;
}

QDateTime DateValue(const FileDateTime& dt)
{
    // The same value as printing "%.2d%.2d%d %.2d%.2d%.2d" (month, day,
    // year, hour, minute, second) and reading it back with
    // "MMddyyyy' 'hhmmss": a four-digit year and a real date and time, or
    // no value; built directly, as a fill makes two per row.
    if (dt.wYear < 1000 || dt.wYear > 9999)
        return QDateTime();
    const QDate date(dt.wYear, dt.wMonth, dt.wDay);
    const QTime time(dt.wHour, dt.wMinute, dt.wSecond);
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    DateMemory& memory = Memory();
    const quint64 key = quint64(dt.wYear) << 32 | quint64(dt.wMonth) << 24 | quint64(dt.wDay) << 16
                        | quint64(dt.wHour) << 12 | quint64(dt.wMinute) << 6 | quint64(dt.wSecond);
    const auto known = memory.values.constFind(key);
    if (known != memory.values.constEnd())
        return known.value();
    if (memory.values.size() >= kDateMemorySize)
        memory.values.clear();
    const QDateTime value(date, time, Qt::LocalTime);
    memory.values.insert(key, value);
    return value;
}

QString DateText(const QDateTime& value)
{
    if (!value.isValid())
        return QString();
    DateMemory& memory = Memory();
    if (const int language = LanguageKey(); language != memory.language) {
        memory.language = language;
        memory.locale = gApp.InterfaceLocale();
        memory.texts.clear();
    }
    QHash<qint64, QString>& texts = memory.texts;
    const qint64 key = value.toMSecsSinceEpoch();
    const auto known = texts.constFind(key);
    if (known != texts.constEnd())
        return known.value();
    if (texts.size() >= kDateMemorySize)
        texts.clear();
    const QString text = ShownDateTimeText(value, memory.locale);
    texts.insert(key, text);
    return text;
}

void ForgetDateMemory()
{
    DateMemory& memory = Memory();
    memory.values.clear();
    memory.texts.clear();
}

DateCells RowDateCells(const FoundFileRecord& rec, const DateContext& ctx)
{
    DateCells cells;
    const Slot created{rec.dwCreatedLow, rec.dwCreatedHigh};
    const Slot modified{rec.dwModifiedLow, rec.dwModifiedHigh};

    if (rec.bFlags & kFoundBySignature) {
        const QDateTime value = FromFileTime(created);
        SetBoth(cells, value, value);
        return cells;
    }

    const uint64_t base = rec.qwForeignBase;
    switch (ctx.family) {
    case 2: {
        // FAT, RAW volumes, disks and disk images: an empty slot stays empty.
        auto one = [&](Slot s, bool& set, QString& text, QVariant& data) {
            if (s.Empty())
                return;
            const QDateTime value = base == kNtfsStructureBase ? FromFileTime(s) : FromDos(s);
            set = true;
            SetCell(value, text, data);
        };
        one(created, cells.setCreated, cells.createdText, cells.createdValue);
        one(modified, cells.setModified, cells.modifiedText, cells.modifiedValue);
        return cells;
    }
    case 3: {
        auto own = [](Slot s) {
            if (s.second == 0)
                return QDateTime();
            FileDateTime dt{};
            DosDateTimeToSystemTime(&dt, s.second);
            return DateValue(dt);
        };
        SetBoth(cells, ByForeignBase(base, created, own), ByForeignBase(base, modified, own));
        return cells;
    }
    case 4: {
        auto value = [&](Slot s) { return base != 0 ? FromDos(s) : FromFileTime(s); };
        SetBoth(cells, value(created), value(modified));
        return cells;
    }
    case 5: {
        // Optical discs: one value, from the modification slot, for both.
        QDateTime value;
        if (ctx.scannerCurrent) {
            const bool hfs = (rec.bReaderFlags & 0x0F) == 5;
            FileDateTime dt{};
            if (hfs)
                HfsTimeToLocalDateTime(&dt, modified.first);
            else
                DecimalDateTimeToDateTime(&dt, modified.second, modified.first);
            if (hfs ? modified.first != 0 : !modified.Empty())
                value = DateValue(dt);
        } else {
            // Without a current scanner the disc's own forms cannot be read:
            // the cells stay empty.
            return cells;
        }
        const bool always = ctx.fill == DateFill::Always;
        if (always || modified.second != 0) {
            cells.setCreated = true;
            SetCell(value, cells.createdText, cells.createdValue);
        }
        if (always || modified.first != 0) {
            cells.setModified = true;
            SetCell(value, cells.modifiedText, cells.modifiedValue);
        }
        return cells;
    }
    case 6: {
        auto own = [](Slot s) {
            if (s.first == 0)
                return QDateTime();
            FileDateTime dt{};
            UnixTimeToDateTime(&dt, int64_t(s.first));
            return DateValue(dt);
        };
        SetBoth(cells, ByForeignBase(base, created, own), ByForeignBase(base, modified, own));
        return cells;
    }
    case 7:
    case 8: {
        auto own = [](Slot s) {
            if (s.first == 0)
                return QDateTime();
            FileDateTime dt{};
            HfsTimeToDateTime(&dt, s.first);
            return DateValue(dt);
        };
        SetBoth(cells, ByForeignBase(base, created, own), ByForeignBase(base, modified, own));
        return cells;
    }
    case 9:
    case 10: {
        // APFS and Btrfs: Unix seconds in local time; a zero time leaves
        // its cells empty.
        auto one = [](Slot s, bool& set, QString& text, QVariant& data) {
            if (s.first == 0)
                return;
            FileDateTime dt{};
            UnixTimeToDateTime(&dt, int64_t(s.first));
            set = true;
            SetCell(DateValue(dt), text, data);
        };
        one(created, cells.setCreated, cells.createdText, cells.createdValue);
        one(modified, cells.setModified, cells.modifiedText, cells.modifiedValue);
        return cells;
    }
    default:
        // Cloud images and unknown sources: no dates.
        return cells;
    }
}

IconChoice ChooseItemIcon(const QString& name, uint8_t attributes, uint8_t flags)
{
    const bool audio = attributes & 0xC0;
    const bool folder = attributes & kFoundAttrFolder;
    const bool deleted = flags & kFoundDeleted;
    const int dot = name.indexOf(QLatin1Char('.'));
    if (dot < 0) {
        if (audio)
            return {IconSource::AudioTrack, QString()};
        if (folder)
            return {deleted ? IconSource::DeletedFolder : IconSource::Folder, QString()};
        return {deleted ? IconSource::DeletedFile : IconSource::File, QString()};
    }
    if (folder)
        return {deleted ? IconSource::DeletedFolder : IconSource::Folder, QString()};
    if (deleted)
        return {IconSource::DeletedFile, QString()};
    const QString key = QStringLiteral("1.") + name.mid(dot + 1);
    return {audio ? IconSource::AudioWithExtension : IconSource::ForExtension, key};
}

ItemPicture TypePicture(const QString& name)
{
    static constexpr struct {
        FileTypeCategory category;
        ItemPicture picture;
    } kTypePictures[] = {
        {FileTypeCategory::Photos,
         {":/images/Resources/img_TypePhotos.png", ":/images/Resources/img_ThumbTypePhotos.png"}},
        {FileTypeCategory::Audio, {":/images/Resources/img_TypeAudio.png", ":/images/Resources/img_ThumbTypeAudio.png"}},
        {FileTypeCategory::Video, {":/images/Resources/img_TypeVideo.png", ":/images/Resources/img_ThumbTypeVideo.png"}},
        {FileTypeCategory::Document,
         {":/images/Resources/img_TypeDocument.png", ":/images/Resources/img_ThumbTypeDocument.png"}},
        {FileTypeCategory::Text, {":/images/Resources/img_TypeText.png", ":/images/Resources/img_ThumbTypeText.png"}},
        {FileTypeCategory::Archive,
         {":/images/Resources/img_TypeArchive.png", ":/images/Resources/img_ThumbTypeArchive.png"}},
        {FileTypeCategory::Application,
         {":/images/Resources/img_TypeApplication.png", ":/images/Resources/img_ThumbTypeApplication.png"}},
    };
    const FileTypeCategory category = GetCategoryOfExtension(name);
    for (const auto& entry : kTypePictures)
        if (entry.category == category)
            return entry.picture;
    return kFilePicture; // Others
}

uint32_t FillBatchSize(uint32_t n)
{
    if (n < 512)
        return 128;
    if (n < 1024)
        return 256;
    return 512;
}

bool IsProgressPoint(uint32_t counter, uint32_t batch)
{
    return counter <= 10 || (batch != 0 && counter % batch == 0);
}

} // namespace DetailsRows
