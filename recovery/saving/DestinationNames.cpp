/*
 * Builds the names and times that saved files get. SafeDestinationName chains the name helpers:
 * character replacement, then the byte cut, then the cases that leave no usable name.
 * CopyNumberName expects a name that has already been through it. ChooseSavedFileTimes lets FormOf
 * pick one time format from the record's flags, foreign base and source family, then has
 * ConvertPair decode the value pairs in that format. The functions share no state.
 */
#include "recovery/saving/DestinationNames.h"

#include "recovery/app/DateTime.h"
#include "recovery/saving/QSavingFilesThread.h"
#include "recovery/foundlist/FoundFileRecord.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace {

bool IsReplacedChar(char16_t c)
{
    switch (c) {
    case u'`': case u'~': case u'!': case u'@': case u'#': case u'$': case u'%': case u'^': case u'&': case u'*':
    case u'(': case u')': case u'_': case u'+': case u'=': case u'|': case u':': case u';': case u'<': case u'>':
    case u',': case u'?': case u'/': case u'{': case u'}': case u'\'': case u'"': case u'[': case u']': case u'\\':
    case 0xFFFD:
        return true;
    default:
        return false;
    }
}

} // namespace

QString ReplaceDestinationChars(const QString& name)
{
    QString out = name;
    for (QChar& c : out) {
        if (IsReplacedChar(c.unicode()))
            c = QLatin1Char('-');
    }
    return out;
}

QString FallbackDestinationName()
{
    return QStringLiteral("Unnamed");
}

QString CutToUtf8Bytes(const QString& name, int maxBytes)
{
    int bytes = 0;
    int i = 0;
    while (i < name.size()) {
        const char16_t c = name.at(i).unicode();
        int width = 1;
        int units = 1;
        // UTF-8 widths: below 0x80 one byte, below 0x800 two, other single units three. An
        // unpaired surrogate counts as three as well.
        if (c >= 0x80)
            width = c < 0x800 ? 2 : 3;
        if (QChar::isHighSurrogate(c) && i + 1 < name.size() && QChar::isLowSurrogate(name.at(i + 1).unicode())) {
            width = 4;
            units = 2;
        }
        // With maxBytes 5, "a" and two euro signs count 1, 4, then 7, so the cut falls after the
        // first euro sign and gives 4 bytes.
        if (bytes + width > maxBytes)
            break;
        bytes += width;
        i += units;
    }
    return name.left(i);
}

QString SafeDestinationName(const QString& foundName, int maxBytes)
{
    QString name = foundName;
    // A name that starts with NUL becomes empty here and ends as the fallback name.
    const int nul = name.indexOf(QChar(0));
    if (nul >= 0)
        name.truncate(nul);
    name = ReplaceDestinationChars(name);
    for (int i = 0; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        if (c < 0x20 || c == 0x7F) {
            name[i] = QLatin1Char('-');
        } else if (QChar::isHighSurrogate(c)) {
            // Stepping over the low half matters: the next pass would otherwise take it for an
            // unpaired one and break the character.
            if (i + 1 < name.size() && QChar::isLowSurrogate(name.at(i + 1).unicode()))
                ++i;
            else
                name[i] = QLatin1Char('-');
        } else if (QChar::isLowSurrogate(c)) {
            name[i] = QLatin1Char('-');
        }
    }
    // The cut follows the replacements because they change byte widths: U+FFFD takes three bytes,
    // its "-" one. It precedes the dot tests because it can itself leave "." or "..": "..a" cut to
    // 2 bytes is "..". The dashes are as long as the dots, so the limit still holds.
    name = CutToUtf8Bytes(name, maxBytes);
    if (name == QLatin1String("."))
        name = QStringLiteral("-");
    else if (name == QLatin1String(".."))
        name = QStringLiteral("--");
    if (name.isEmpty())
        name = CutToUtf8Bytes(FallbackDestinationName(), maxBytes);
    return name;
}

QString CopyNumberName(const QString& safeName, uint32_t n, int maxBytes)
{
    // For n = 12 the prefix "Copy12_" takes 7 bytes, which leaves 248 of 255 for the name. The
    // number is never cut, so names with different n stay different.
    const QString prefix = QStringLiteral("Copy%1_").arg(n);
    // The prefix is ASCII: one byte a character.
    return prefix + CutToUtf8Bytes(safeName, maxBytes - prefix.size());
}

// ---- times -------------------------------------------------------------

namespace {

constexpr uint64_t kNtfsStructureBase = 0xFFFFFE;

enum class Form { None, FileTime, Dos, ExFatStamp, HfsUtc, HfsLocal, UnixUtc, OpticalHfs, OpticalDecimal };

// One time of the record (first and second value of its pair) in seconds
// since 1970; false when the pair holds no time or no real date.
bool ConvertPair(Form form, uint32_t first, uint32_t second, int64_t* seconds)
{
    FileDateTime dt{};
    bool local = false;
    switch (form) {
    case Form::None:
        return false;
    case Form::FileTime:
        if (first == 0 && second == 0)
            return false;
        FileTimeToSystemTimeParts(&dt, first, second);
        break;
    case Form::Dos:
        if (first == 0 && second == 0)
            return false;
        DosDateTimeToDateTime(&dt, first, second);
        local = true;
        break;
    case Form::ExFatStamp:
        // Only the second value is tested because the stamp is read from it alone.
        if (second == 0)
            return false;
        DosDateTimeToSystemTime(&dt, second);
        local = true;
        break;
    case Form::HfsUtc:
    case Form::HfsLocal:
        if (first == 0)
            return false;
        HfsTimeToDateTime(&dt, first);
        local = form == Form::HfsLocal;
        break;
    case Form::UnixUtc:
        if (first == 0)
            return false;
        UnixTimeToUtcDateTime(&dt, first);
        break;
    case Form::OpticalHfs:
        if (first == 0)
            return false;
        HfsTimeToLocalDateTime(&dt, first);
        local = true;
        break;
    case Form::OpticalDecimal:
        // The date number comes first in the record, the time number second.
        DecimalDateTimeToDateTime(&dt, second, first);
        local = true;
        break;
    }
    // Rejects impossible dates such as month 0 or 30 February. For a decimal disc date this is the
    // only check, as that case has no zero test. On failure *seconds is left untouched.
    const QDate date(dt.wYear, dt.wMonth, dt.wDay);
    const QTime time(dt.wHour, dt.wMinute, dt.wSecond);
    if (!date.isValid() || !time.isValid())
        return false;
    *seconds = QDateTime(date, time, local ? Qt::LocalTime : Qt::UTC).toSecsSinceEpoch();
    return true;
}

Form FormOf(const FoundFileRecord& rec, uint8_t family)
{
    // The signature flag is tested before the foreign base in every family, so a carved record
    // reads as FILETIME whatever its base says.
    const bool carved = rec.bFlags & kFoundBySignature;
    switch (family) {
    case savefamily::kFat:
    case savefamily::kExFat:
    case savefamily::kExt:
    case savefamily::kHfsPlus:
    case savefamily::kHfs:
        if (carved)
            return Form::FileTime;
        // This must come before the nonzero test below, which would otherwise read these FILETIME
        // values as DOS words.
        if (rec.qwForeignBase == kNtfsStructureBase)
            return Form::FileTime;
        if (rec.qwForeignBase != 0)
            return Form::Dos;
        switch (family) {
        case savefamily::kFat: return Form::Dos;
        case savefamily::kExFat: return Form::ExFatStamp;
        case savefamily::kExt: return Form::UnixUtc;
        case savefamily::kHfsPlus: return Form::HfsUtc;
        // Only kHfs gets here, since the outer cases admit no other family.
        default: return Form::HfsLocal;
        }
    case savefamily::kNtfs:
        if (carved)
            return Form::FileTime;
        return rec.qwForeignBase != 0 ? Form::Dos : Form::FileTime;
    case savefamily::kOptical:
        if (carved)
            return Form::FileTime;
        // Only the low four bits count: 0x85 gives 5 and selects the HFS form.
        return (rec.bReaderFlags & 0x0F) == 5 ? Form::OpticalHfs : Form::OpticalDecimal;
    case savefamily::kApfs:
    case savefamily::kBtrfs:
        return carved ? Form::FileTime : Form::UnixUtc;
    default:
        // Logical images and unknown sources: the file keeps the time of its saving.
        return Form::None;
    }
}

} // namespace

SavedFileTimes ChooseSavedFileTimes(const FoundFileRecord& rec, uint8_t sourceFamily)
{
    SavedFileTimes times;
    const Form form = FormOf(rec, sourceFamily);
    if (form == Form::None)
        return times;
    const bool carved = rec.bFlags & kFoundBySignature;
    // When this conversion fails, hasCreated is false and created keeps its 0, so callers must
    // test the flag before using the value.
    times.hasCreated = ConvertPair(form, rec.dwCreatedLow, rec.dwCreatedHigh, &times.created);
    if (carved) {
        // A carved file knows one time, kept in the creation slot.
        times.hasModified = times.hasCreated;
        times.modified = times.created;
    } else if (form == Form::OpticalHfs) {
        // HFS discs: the modification value stands for both.
        times.hasModified = ConvertPair(form, rec.dwModifiedLow, rec.dwModifiedHigh, &times.modified);
        // Overwrites the result of the creation slot converted above, even when the modification
        // value is missing; then neither time is set.
        times.hasCreated = times.hasModified;
        times.created = times.modified;
    } else {
        times.hasModified = ConvertPair(form, rec.dwModifiedLow, rec.dwModifiedHigh, &times.modified);
    }
    return times;
}
