/*
 * Gives the size finders buffered access to a raw source, plus the limits and date conversions
 * they share. A CarveWindow turns a byte position within a hit into an absolute unit and reads it
 * through RawFileSys::ReadUnits, which passes the request and the current sector factor to the
 * installed reader. The reader must therefore be set before any load. The geometry must be set
 * before a window is built, because the buffer is sized from UnitBytes() once, in the constructor.
 */
#include "recovery/carving/RawCarver.h"

#include "recovery/app/GlobalApp.h"

#include <QDate>
#include <cstring>

QMutex& CarvingMutex()
{
    static QMutex mutex;
    return mutex;
}

// ---------------------------------------------------------------------------
CarveWindow::CarveWindow(RawFileSys& fs, uint8_t drive, int64_t startBlock, uint32_t units)
    : m_fs(fs), m_drive(drive), m_start(startBlock)
{
    const uint64_t bytes = uint64_t(units) * fs.UnitBytes();
    // For zero units or more than 64 MiB the buffer stays empty, IsAllocated() is false and every
    // load fails.
    if (units > 0 && bytes <= (64u << 20))
        m_buffer.assign(size_t(bytes), 0);
}

bool CarveWindow::LoadUnit(uint64_t unit)
{
    // Cleared first so that a failed read cannot leave Has() accepting the old range.
    m_loaded = false;
    if (m_buffer.empty())
        return false;
    // A read fills the whole window (zeros past the source's end); only a
    // failed one leaves it to be cleared.
    if (!m_fs.ReadUnits(m_drive, unit, m_buffer.data(), uint32_t(m_buffer.size()))) {
        std::memset(m_buffer.data(), 0, m_buffer.size());
        return false;
    }
    const uint64_t u = m_fs.UnitBytes();
    // With the hit at unit 100 and 512-byte units, unit 103 gives base 1536.
    m_base = (unit - uint64_t(m_start)) * u;
    m_loaded = true;
    return true;
}

bool CarveWindow::LoadAt(uint64_t pos)
{
    const uint64_t u = m_fs.UnitBytes();
    const uint64_t rel = pos / u;
    if (m_start < 0 || rel > UINT64_MAX - uint64_t(m_start))
        return false;
    if (!LoadUnit(uint64_t(m_start) + rel))
        return false;
    m_base = rel * u;
    return true;
}

bool CarveWindow::Has(uint64_t pos, uint64_t n) const
{
    // Testing n against the size first keeps the last subtraction from wrapping, and pos + n is
    // never formed, so huge positions cannot overflow.
    return m_loaded && pos >= m_base && n <= m_buffer.size() && pos - m_base <= m_buffer.size() - n;
}

// The pointer holds only until the next load overwrites the buffer. A reload starts at a unit
// boundary, so a field crossing the window's end fails even if it is smaller than the window: one
// 512-byte unit cannot serve 4 bytes at position 510.
const uint8_t* CarveWindow::At(uint64_t pos, uint32_t n)
{
    if (n > m_buffer.size())
        return nullptr;
    if (!Has(pos, n)) {
        if (!LoadAt(pos) || !Has(pos, n))
            return nullptr;
    }
    return m_buffer.data() + (pos - m_base);
}

// ---------------------------------------------------------------------------
RawFileSys::RawFileSys()
{
    dwPdfLength = 0;
    // These results live in the global gApp, so constructing another carving object wipes them
    // too.
    gApp.strRawFoundName.clear();
    gApp.carvedDocKind.fill(0);
    gApp.bPdfMetadataFound = 0;
}

RawFileSys::~RawFileSys() = default;

void RawFileSys::SetSectorGeometry(uint32_t sectorFactor)
{
    // A zero factor would make UnitBytes() zero, and positions are divided by it.
    dwSectorFactor = sectorFactor == 0 ? 1 : sectorFactor;
    if (dwSectorFactor > 64) // units above 32 KiB are no sector size
        dwSectorFactor = 64;
    bVideoHeaderSeen = 0;
    dwNextVideoPieceIndex = 1;
}

uint8_t RawFileSys::SizeOfUserType(RawFoundFileRecord* rec, uint32_t maxSizeKb)
{
    const int64_t length = int64_t(uint64_t(maxSizeKb) * 1024u);
    rec->nSize = length;
    if (rec->pFragments) {
        rec->pFragments->dwOffset0 = 0;
        rec->pFragments->dwLength0 = uint32_t(uint64_t(length));
    }
    return 1;
}

QString RawFileSys::FormatMediaDuration(uint32_t seconds)
{
    if (seconds == 0)
        return QString();
    const uint32_t hours = seconds / 3600;
    const uint32_t minutes = (seconds % 3600) / 60;
    const uint32_t secs = seconds % 60;
    return QStringLiteral("%1:%2:%3")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(secs, 2, 10, QLatin1Char('0'));
}

bool RawFileSys::ReadUnits(uint8_t drive, uint64_t unit, void* buffer, uint32_t bytes)
{
    if (!m_reader || bytes == 0)
        return false;
    return m_reader->ReadUnits(drive, dwSectorFactor, unit, buffer, bytes);
}

uint64_t RawFileSys::BytesLeftFrom(uint8_t drive, int64_t startBlock) const
{
    const uint64_t total = m_reader ? m_reader->SourceBytes(drive) : 0;
    if (total == 0 || startBlock < 0)
        return UINT64_MAX;
    const uint64_t u = UnitBytes();
    // Checked before multiplying, so the product cannot exceed total or overflow.
    if (uint64_t(startBlock) > total / u)
        return 0;
    const uint64_t start = uint64_t(startBlock) * u;
    return total > start ? total - start : 0;
}

uint64_t RawFileSys::ClampToSource(uint8_t drive, uint64_t unit, uint64_t want) const
{
    if (unit > uint64_t(INT64_MAX))
        return 0;
    const uint64_t left = BytesLeftFrom(drive, int64_t(unit));
    if (left == UINT64_MAX)
        return want;
    const uint64_t u = UnitBytes();
    // Rounds up so that a partial last unit is still read: 700 bytes left with 512-byte units
    // allow 1024.
    const uint64_t wholeUnits = (left + u - 1) / u * u;
    return want < wholeUnits ? want : wholeUnits;
}

uint64_t RawFileSys::FileTimeFromParts(int year, int month, int day, int hour, int minute, int second)
{
    if (year < 1601 || year > 30827 || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0
        || second > 59)
        return 0;
    const QDate date(year, month, day);
    if (!date.isValid())
        return 0;
    // Counts 100-nanosecond ticks from 1 January 1601, so 2 January 1601 at midnight gives
    // 864000000000. Zero doubles as "no date".
    const int64_t days = date.toJulianDay() - QDate(1601, 1, 1).toJulianDay();
    const uint64_t secs = uint64_t(days) * 86400u + uint64_t(hour) * 3600u + uint64_t(minute) * 60u
                          + uint64_t(second);
    return secs * 10000000ull;
}

uint64_t RawFileSys::CarvedDateFromText(const QByteArray& text)
{
    // The first 32 characters without blanks, "-" and ":" must begin with
    // the fourteen digits year, month, day, hour, minute, second.
    QByteArray digits;
    for (int i = 0; i < text.size() && i < 32; ++i) {
        const char c = text.at(i);
        if (c == ' ' || c == '-' || c == ':')
            continue;
        if (c == '\0')
            break;
        digits.append(c);
    }
    if (digits.size() < 14)
        return 0;
    int parts[6] = {};
    // The widths add up to 14, the length checked above, so at() stays in range. "2021-03-04
    // 05:06:07" splits into 2021, 3, 4, 5, 6, 7; text after the fourteenth digit is ignored.
    const int widths[6] = {4, 2, 2, 2, 2, 2};
    int at = 0;
    for (int p = 0; p < 6; ++p) {
        int v = 0;
        for (int k = 0; k < widths[p]; ++k) {
            const char c = digits.at(at++);
            if (c < '0' || c > '9')
                return 0;
            v = v * 10 + (c - '0');
        }
        parts[p] = v;
    }
    const uint64_t ft = FileTimeFromParts(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
    // An unreadable date stays "no date" instead of becoming 1601 plus the shift.
    return ft ? ft + kCarvedDateShift : 0;
}

#include "moc_RawCarver.cpp"
