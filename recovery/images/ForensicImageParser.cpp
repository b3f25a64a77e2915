/*
 * Turns a chosen image file and type into one readable source addressed in 512-byte sectors, and
 * offers path-based probes that work without that source. SetImageSource records the choice,
 * BuildImageIndex opens the matching reader and publishes it in m_reader, and ReadImage then
 * serves sectors until FreeImageIndex drops it. The mutex mtxRead guards the reader pointer;
 * readers copy the shared pointer under the lock and work on their copy outside it. OpenImage
 * opens the path separately and judges from the first 1024 bytes whether the content is a
 * partitioned disk or a single volume.
 */
#include "recovery/images/ForensicImageParser.h"

#include "platform/BlockIo.h"
#include "platform/Endian.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/images/AffImage.h"
#include "recovery/images/EwfImage.h"
#include "recovery/images/SplitRawImage.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>
#include <cstring>

ForensicImageParser::ForensicImageParser() : QObject(nullptr) {}

ForensicImageParser::~ForensicImageParser() = default;

// Clears the type but leaves m_reader alone: ReadImage refuses because IsImageLoaded turns false,
// while the files stay open until FreeImageIndex or the next BuildImageIndex.
void ForensicImageParser::Reset()
{
    nImageType = kImageNone;
    nEwfFileHeaderSize = 13;
    nEwfNextOffsetPos = 16;
    nEwf2PrevOffsetPos = 8;
    nEwfSectionDescSize = 76;
    nEwf2SectionDescSize = 64;
    nMaxFolderFilesForHeaderNumbers = 65534;
    mapSegmentFiles.clear();
}

// Tests the chosen type only. It is true straight after SetImageSource, before an index exists, so
// ReadImage also checks the reader.
bool ForensicImageParser::IsImageLoaded() const
{
    switch (nImageType) {
    case kImageE01: case kImageDd: case kImageAff: case kImageImg: case kImageBin: case kImageEx01: return true;
    default: return false;
    }
}

// Opens nothing. An index built earlier keeps answering reads until BuildImageIndex replaces it.
void ForensicImageParser::SetImageSource(uint32_t type, const QString& path)
{
    nImageType = type;
    strImagePath = path;
}

// A read already under way holds its own shared pointer, so the reader is destroyed only when that
// read lets go.
void ForensicImageParser::FreeImageIndex()
{
    std::lock_guard<std::mutex> lock(mtxRead);
    m_reader.reset();
}

QStringList ForensicImageParser::IndexWarnings() const
{
    std::shared_ptr<SourceContainer> reader;
    {
        std::lock_guard<std::mutex> lock(mtxRead);
        reader = m_reader;
    }
    // A null reader makes both casts yield null, so without an index the list is empty.
    if (auto* b = dynamic_cast<images::BlockImage*>(reader.get())) return b->Warnings();
    if (auto* s = dynamic_cast<images::SplitRawImage*>(reader.get())) return s->Warnings();
    return {};
}

// ---- raw fragment sets -------------------------------------------------------

namespace {
// Case-insensitive name order in which runs of digits compare by value.
bool NaturalLess(const QString& a, const QString& b)
{
    int i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            int ie = i, je = j;
            while (ie < a.size() && a[ie].isDigit()) ++ie;
            while (je < b.size() && b[je].isDigit()) ++je;
            // With leading zeros gone, the longer run is the larger number, and equal lengths
            // compare as text. "010" against "9" becomes "10" against "9", and 9 sorts first. No
            // conversion to an integer means long runs cannot overflow.
            const QString na = a.mid(i, ie - i).remove(QRegularExpression(QStringLiteral("^0+")));
            const QString nb = b.mid(j, je - j).remove(QRegularExpression(QStringLiteral("^0+")));
            if (na.size() != nb.size()) return na.size() < nb.size();
            if (na != nb) return na < nb;
            i = ie;
            j = je;
            continue;
        }
        const QChar ca = a[i].toLower(), cb = b[j].toLower();
        if (ca != cb) return ca < cb;
        ++i;
        ++j;
    }
    // One name is used up here, so the one with nothing left sorts first. "a01" and "a1" tie, and
    // the stable sort keeps their directory order.
    return a.size() - i < b.size() - j;
}
} // namespace

// Collects the files beside path that share its name up to the last dot, ignoring case. An empty
// result is possible even when path exists, as with disk.dd under kImageDd; BuildImageIndex then
// falls back to the file itself.
QStringList ForensicImageParser::RawFragmentPaths(uint32_t type, const QString& path, QList<uint32_t>* numbers)
{
    const QFileInfo fi(path);
    const QString base = fi.fileName().contains(QLatin1Char('.')) ? fi.completeBaseName() : fi.fileName();
    struct Frag { uint32_t number; QString path; };
    QList<Frag> frags;
    static const QRegularExpression letter(QStringLiteral("[A-Za-z]"));
    const QFileInfoList entries = fi.absoluteDir().entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& e : entries) {
        const QString name = e.fileName();
        const int dot = name.lastIndexOf(QLatin1Char('.'));
        if (dot < 0) continue;
        if (name.left(dot).compare(base, Qt::CaseInsensitive) != 0) continue;
        const QString ext = name.mid(dot + 1);
        if (type == kImageDd) {
            // Only extensions without Latin letters count as fragments: 001 gives number 1, while
            // one that does not parse as a number gives 0 and sorts to the front.
            if (ext.contains(letter)) continue;
            frags.append({ext.toUInt(), e.absoluteFilePath()});
        } else {
            if (!ext.contains(type == kImageBin ? QLatin1String("BIN") : QLatin1String("IMG"), Qt::CaseInsensitive)) continue;
            frags.append({0, e.absoluteFilePath()});
        }
    }
    if (type == kImageDd) {
        std::stable_sort(frags.begin(), frags.end(), [](const Frag& a, const Frag& b) { return a.number < b.number; });
    } else {
        // disk.bin2 before disk.bin10: names are compared with their numbers
        // as numbers, not letter by letter.
        std::stable_sort(frags.begin(), frags.end(), [](const Frag& a, const Frag& b) { return NaturalLess(a.path, b.path); });
        // These types carry no number of their own here, so the position after sorting becomes the
        // number, from 1.
        for (int i = 0; i < frags.size(); ++i) frags[i].number = uint32_t(i + 1);
    }
    QStringList out;
    for (const Frag& f : frags) {
        out << f.path;
        if (numbers) numbers->append(f.number);
    }
    return out;
}

// ---- index and reads ---------------------------------------------------------

bool ForensicImageParser::BuildImageIndex()
{
    // Held for the whole build, signals included. A slot that runs directly on SetMaxProgress or
    // SetProgress must not call ReadImage, IndexWarnings or FreeImageIndex, which take the same
    // mutex.
    std::lock_guard<std::mutex> lock(mtxRead);
    m_reader.reset();
    m_error.clear();
    nIndexedBytes = 0;
    nAffPagesIndexed = 0;
    mapSegmentFiles.clear();
    emit SetMaxProgress(100);
    QString err;
    std::unique_ptr<SourceContainer> reader;
    QStringList files;
    switch (nImageType) {
    case kImageE01:
    case kImageEx01: {
        auto ewf = images::EwfImage::Open(strImagePath, &err);
        // The same opener accepts both EWF generations, so the chosen type is checked against what
        // the file turned out to be.
        if (ewf && ewf->Info().ewf2 != (nImageType == kImageEx01)) {
            err = QStringLiteral("%1 is not an %2 image").arg(strImagePath, nImageType == kImageEx01 ? "Ex01" : "E01");
            ewf.reset();
        }
        if (ewf) files = ewf->Info().segmentPaths;
        reader = std::move(ewf);
        break;
    }
    case kImageAff: {
        auto aff = images::AffImage::Open(strImagePath, &err);
        if (aff) {
            files = aff->Paths();
            // Rounds up so that a partly filled last page counts: size 33 with page size 16 gives
            // 48 / 16 = 3.
            nAffPagesIndexed = uint32_t((aff->Size() + aff->PageSize() - 1) / aff->PageSize());
        }
        reader = std::move(aff);
        break;
    }
    case kImageDd:
    case kImageImg:
    case kImageBin: {
        QList<uint32_t> numbers;
        files = RawFragmentPaths(nImageType, strImagePath, &numbers);
        // A lone image file (disk.dd, disk.raw) is an image of one fragment.
        if (files.isEmpty() && QFileInfo(strImagePath).isFile()) files << QFileInfo(strImagePath).absoluteFilePath();
        std::vector<std::unique_ptr<ByteSource>> parts;
        for (const QString& f : files) {
            auto src = OpenFileByteSource(f, &err);
            // One fragment that fails to open rejects the set, since leaving it out would shift
            // the offsets of the data after it. The empty list leaves reader null and err goes to
            // the caller.
            if (!src) { parts.clear(); break; }
            parts.push_back(std::move(src));
        }
        if (!parts.empty()) reader = images::SplitRawImage::OpenSources(std::move(parts));
        break;
    }
    default:
        err = QStringLiteral("image type %1 is not read by the forensic image parser").arg(nImageType);
    }
    if (!reader) {
        m_error = err.isEmpty() ? QStringLiteral("the image cannot be opened") : err;
        return false;
    }
    // Keys are positions in the file list, starting at 1, not numbers taken from the extensions.
    for (int i = 0; i < files.size(); ++i) mapSegmentFiles.insert(uint32_t(i + 1), files[i]);
    nImageSize = reader->Size();
    nIndexedBytes = nImageSize;
    m_reader = std::shared_ptr<SourceContainer>(std::move(reader));
    emit SetProgress(100);
    return true;
}

// Sectors are 512 bytes here whatever size the image declares. A short read counts as failure, and
// a zero count succeeds only when an index is present.
bool ForensicImageParser::ReadImage(const QString& path, int64_t sector, void* buffer, uint32_t count)
{
    Q_UNUSED(path); // every file of the image is open in the reader
    std::shared_ptr<SourceContainer> reader;
    {
        std::lock_guard<std::mutex> lock(mtxRead);
        reader = m_reader;
    }
    if (!IsImageLoaded() || !reader || sector < 0) return false;
    if (count == 0) return true;
    // Keeps the multiplication by 512 from wrapping round to a low, valid-looking offset.
    if (uint64_t(sector) > UINT64_MAX / 512) return false;
    return reader->ReadAt(uint64_t(sector) * 512, buffer, count) == int64_t(count);
}

// ---- helpers ---------------------------------------------------------------

namespace {

// Derives a segment number from the extension alone; 0 means none was found. The forms are tried
// in order: letter with two digits, letter with a longer number, then three letters.
uint32_t SeriesNumber(const QString& path, char letter, int firstLetterBase, const char* errorText)
{
    const QString name = QFileInfo(path).fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) return 0;
    const QString ext = name.mid(dot + 1).toUpper();
    auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    auto isUpper = [](QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); };
    if (ext.size() == 3 && ext[0] == QLatin1Char(letter) && isDigit(ext[1]) && isDigit(ext[2])) {
        const uint32_t v = ext.mid(1).toUInt();
        if (v >= 1 && v <= 99) return v;
    }
    // Takes E100 and longer; E00 also lands here and gives 0.
    if (ext.size() > 2 && ext[0] == QLatin1Char(letter) && isDigit(ext[1])) {
        bool ok = false;
        const uint32_t v = ext.mid(1).toUInt(&ok);
        return ok ? v : 0;
    }
    if (ext.size() == 3 && isUpper(ext[0]) && isUpper(ext[1]) && isUpper(ext[2])) {
        const int c0 = ext[0].unicode(), c1 = ext[1].unicode(), c2 = ext[2].unicode();
        // The letters act as base-26 digits, and the base is chosen so that the series continues
        // after 99. For EAA, (69 * 26 + 65) * 26 + 65 = 48399, less 48299 is 100; EAB is 101 and
        // FAA is 776.
        if (c0 >= letter) return uint32_t((c0 * 26 + c1) * 26 + c2 - firstLetterBase);
        std::fputs(errorText, stderr);
        return 0;
    }
    return 0;
}

} // namespace

uint32_t ForensicImageParser::E01SegmentNumber(const QString& path)
{
    return SeriesNumber(path, 'E', 48299,
                        "Error: Extension must be in range EAA to ZZZ, E01 to E99, or E followed by numbers.\n");
}

uint32_t ForensicImageParser::S01SegmentNumber(const QString& path)
{
    // SAA works out at 57863, and less 57763 that is again 100.
    return SeriesNumber(path, 'S', 57763,
                        "Error: Extension must be in range SAA to ZZZ, S01 to S99, or S followed by numbers.\n");
}

// Any extension qualifies and the order is unspecified, so callers must filter and sort. For
// disk.E01 it returns disk.e02 and disk.txt, but not disk.old.E01.
QStringList ForensicImageParser::ListSameBaseNameFiles(const QString& path)
{
    const QFileInfo fi(path);
    const QString name = fi.fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? name : name.left(dot);
    QStringList out;
    const QFileInfoList entries = fi.absoluteDir().entryInfoList(QDir::Files, QDir::Unsorted);
    for (const QFileInfo& e : entries) {
        const QString n = e.fileName();
        const int d = n.lastIndexOf(QLatin1Char('.'));
        if (d < 0) continue;
        if (n.left(d).compare(base, Qt::CaseInsensitive) == 0) out << e.absoluteFilePath();
    }
    return out;
}

// A result of 0 means either an empty file or one that could not be opened.
uint64_t ForensicImageParser::GetFileSizeByPath(const QString& path)
{
    QFile f;
    return platform::OpenSourceFile(f, path) ? uint64_t(f.size()) : 0;
}

bool ForensicImageParser::IsSmartVolumeSection(const QString& path, uint64_t offset, uint64_t size)
{
    if (size == 0 || size > (1u << 20)) return false; // a volume section is about 1 KiB
    QFile f;
    if (!platform::OpenSourceFile(f, path) || !f.seek(qint64(offset))) return false;
    QByteArray d = f.read(qint64(size));
    // A section cut off by the file end is padded with zeros to its stated size, so the tag
    // position still counts from that size.
    d.append(QByteArray(int(size) - d.size(), '\0'));
    // The tag starts nine bytes before the section end: for size 100 it is bytes 91 to 95.
    const int at = size < 9 ? 0 : int(size) - 9;
    return d.mid(at, 5) == "SMART";
}

// The buffer must hold at least 520 bytes, as the check at 512 reads eight. The 0x55 0xAA ending
// does not settle it, because volume boot sectors carry it too, so a partition table has to be
// recognised as well.
uint32_t ForensicImageParser::FirstSectorContentKind(const uint8_t* b)
{
    if (!(b[510] == 0x55 && b[511] == 0xAA)) return std::memcmp(b + 32, "NXSB", 4) == 0 ? kContentDisk : kContentVolume;
    if (std::memcmp(b + 512, "EFI PART", 8) == 0) return kContentDisk;
    static const uint8_t types[] = {0x01, 0x04, 0x05, 0x06, 0x07, 0x0B, 0x0C, 0x0E, 0x0F, 0x42, 0x83, 0x86, 0x87, 0xEE};
    // Looks at the type byte of the four partition entries, at 450, 466, 482 and 498; one listed
    // type is enough.
    for (int e = 0; e < 4; ++e)
        if (std::find(std::begin(types), std::end(types), b[446 + 16 * e + 4]) != std::end(types)) return kContentDisk;
    return kContentVolume;
}

// Leaves the index and the members untouched.
uint32_t ForensicImageParser::OpenImage(uint32_t type, const QString& path)
{
    uint8_t first[1024] = {};
    switch (type) {
    case kImageE01:
    case kImageEx01: {
        QString err;
        auto ewf = images::EwfImage::Open(path, &err);
        if (!ewf || ewf->Info().ewf2 != (type == kImageEx01)) return kContentNotOpened;
        // A first chunk that cannot be read leaves zeros: a volume.
        if (ewf->ReadAt(0, first, sizeof first) <= 0) std::memset(first, 0, sizeof first);
        return FirstSectorContentKind(first);
    }
    case kImageAff: {
        QString err;
        auto aff = images::AffImage::Open(path, &err);
        // An image that does not open is no image to scan.
        if (!aff) return kContentNotOpened;
        if (aff->ReadAt(0, first, sizeof first) <= 0) std::memset(first, 0, sizeof first);
        return FirstSectorContentKind(first);
    }
    case kImageDd:
    case kImageImg:
    case kImageBin: {
        QFile f;
        // Only the named file is examined, so for a split set path must be the first fragment. A
        // file shorter than the buffer leaves zeros behind its data.
        if (!platform::OpenSourceFile(f, path) || f.size() == 0) return kContentNotOpened;
        f.read(reinterpret_cast<char*>(first), sizeof first);
        return FirstSectorContentKind(first);
    }
    default:
        return kContentVolume;
    }
}

#include "moc_ForensicImageParser.cpp"
