// The pure rules of the forensic report's layout and texts.
#include "recovery/report/ForensicReportLayout.h"

#include "recovery/carving/ExtensionCatalogue.h"
#include "recovery/carving/ExifReader.h"
#include "recovery/foundlist/FoundFileRecord.h"

#include <QCoreApplication>
#include <QDateTime>

namespace {

// Looks each text up under the context "QSavingFilesThread", not under a name of its own.
// Translations have to be filed under that context; where Qt finds none, it returns the source
// text unchanged.
QString ForensicReportLayoutTr(const char* text)
{
    return QCoreApplication::translate("QSavingFilesThread", text);
}

// Cuts a line that is too long into 63-character pieces, each but the last
// ending in "-".
void EmitLine(const QString& line, QStringList* out)
{
    // A piece of 63 characters plus its "-" comes to 64, exactly the limit. A line of 130
    // characters is cut into 63, 63 and 4: the first two end in "-", the last stands bare.
    constexpr int kPiece = 63;
    if (line.size() <= reportlayout::kCaseValueLimit) {
        out->append(line);
        return;
    }
    for (int at = 0; at < line.size(); at += kPiece) {
        const bool last = at + kPiece >= line.size();
        out->append(last ? line.mid(at) : line.mid(at, kPiece) + QLatin1Char('-'));
    }
}

} // namespace

// Resets the two counters and sets the geometry that depends on the page size or starts at zero. A
// printable area of 9000 by 14000 gives a right edge of 8976 and a watermark at (3000, 4400). The
// page top, row offset and page number are left alone: their first-page values come from the
// member initialisers, so a new report needs a fresh state.
void ReportLayoutState::StartReport(int printableWidth, int printableHeight)
{
    nFooterLineY = 13150;
    nFooterLineY2 = 13150;
    nFooterLineRight = RightEdge(printableWidth);
    nWatermarkX = printableWidth / 2 - 1500;
    nWatermarkY = printableHeight / 2 - 2600;
    nWatermarkW = 3500;
    nWatermarkH = 4500;
    nWatermarkSrcW = 289;
    nWatermarkSrcH = 420;
    qwRecordNumber = 1;
    nReportProgress = 0;
}

namespace reportlayout {

QString CutCaseValue(const QString& value)
{
    // A value of exactly 64 characters stays whole; one of 65 becomes 61 characters plus three
    // dots, which is 64 again, so no result exceeds the limit.
    if (value.size() > kCaseValueLimit)
        return value.left(61) + QStringLiteral("...");
    return value;
}

// Fills each line with as many words as fit, then passes it to EmitLine, which cuts it only when a
// single word was too long. The result holds at least one line, even for an empty value.
QStringList WrapNoteLines(const QString& value)
{
    QStringList out;
    // A value returned here keeps its spacing. Past this point the split drops empty parts, so
    // runs of blanks shrink to one and those at either end vanish.
    if (value.size() <= kCaseValueLimit) {
        out.append(value);
        return out;
    }
    const QStringList words = value.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // A single word has no place to wrap and goes straight to the cutter. A long value made only
    // of blanks has no words at all, so the value itself is cut instead.
    if (words.size() < 2) {
        EmitLine(words.isEmpty() ? value : words.first(), &out);
        return out;
    }
    QString line;
    for (const QString& word : words) {
        if (line.isEmpty()) {
            line = word;
        } else if (line.size() + word.size() < kCaseValueLimit) {
            // The strict comparison leaves room for the joining blank: a line of 40 and a word of
            // 23 give 64 characters and fit, while a word of 24 starts a new line.
            line += QLatin1Char(' ') + word;
        } else {
            // A word over the limit ends up alone in its line, because the length test then fails
            // for whatever follows. Its last piece is therefore not filled up with the next word.
            EmitLine(line, &out);
            line = word;
        }
    }
    if (!line.isEmpty())
        EmitLine(line, &out);
    return out;
}

// Works in the same units as the rows, so the caller can advance by whole rows below the box. With
// the fallback row height of 250 the limit is 2000.
PreviewBox PreviewBoxFor(const QSize& image, int rowHeight)
{
    PreviewBox box;
    const int h = rowHeight > 0 ? rowHeight : 250;
    const int limit = kPreviewRows * h;
    // An image with a zero or negative side gives an invalid drawn size and a box height of 0, and
    // never reaches the divisions below.
    if (image.isEmpty())
        return box;
    // One side over the limit is enough to scale; the longer side becomes the limit. 4000 by 3000
    // with a limit of 2000 gives 2000 by 1500. Doubling before the division rounds to nearest, the
    // 64-bit product avoids overflow, and the minimum of 1 keeps a very thin image from losing a
    // side: 10000 by 1 gives 2000 by 1.
    if (image.width() > limit || image.height() > limit) {
        // Aspect kept, the shorter side rounded to the nearest unit.
        if (image.width() >= image.height())
            box.drawn = QSize(limit, std::max(1, int((qint64(image.height()) * limit * 2 + image.width()) / (2 * image.width()))));
        else
            box.drawn = QSize(std::max(1, int((qint64(image.width()) * limit * 2 + image.height()) / (2 * image.height()))), limit);
        box.boxHeight = limit;
    } else {
        box.drawn = image;
        // Rounds up to whole rows: with rows of 250, a height of 300 takes two rows, 500 units,
        // and a height of 250 takes one.
        box.boxHeight = std::max(1, (image.height() + h - 1) / h) * h;
    }
    return box;
}

QString ExtensionText(const QString& name)
{
    // Only the last dot counts: "a.tar.gz" gives "gz", and a leading dot is no exception, so
    // ".profile" gives "profile".
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return QStringLiteral("No Extension");
    return name.mid(dot + 1);
}

QString FileStatusText(uint8_t foundFlags)
{
    if (foundFlags & kFoundDeleted)
        return QStringLiteral("Deleted File");
    if (foundFlags & kFoundBySignature)
        return QStringLiteral("Raw File");
    return QStringLiteral("Existing File");
}

QString DigestRowLabel(int code)
{
    // The position in this table is the algorithm code minus one, so the order is fixed by the
    // codes and not by digest size: 9 is SHA3_384 and 10 is SHA3_256. Sorting the table would
    // mislabel digests.
    static const char* const labels[] = {
        "MD4 Hash",      "MD5 Hash",        "SHA1 Hash",       "SHA224 Hash",     "SHA256 Hash",
        "SHA384 Hash",   "SHA512 Hash",     "SHA3_224 Hash",   "SHA3_384 Hash",   "SHA3_256 Hash",
        "SHA3_512 Hash", "KECCAK_224 Hash", "KECCAK_256 Hash", "KECCAK_384 Hash", "KECCAK_512 Hash",
    };
    if (code < 1 || code > 15)
        return QString();
    return QString::fromLatin1(labels[code - 1]);
}

QString FileOffsetText(uint64_t firstUnit, uint32_t sectorFactor)
{
    // Printed as a signed 64-bit number; a unit past that range gives its
    // wrapped value rather than an overflow.
    const uint64_t bytes = firstUnit * uint64_t(sectorFactor) * 512u;
    return QString::number(qint64(bytes));
}

QString ReportDateText(const QDateTime& value, bool eastAsianOrder)
{
    if (!value.isValid())
        return QString();
    // The AP mark switches hh to the 12-hour clock, so 14:07 prints as 02:07 and needs the mark to
    // be unambiguous.
    return value.toString(eastAsianOrder ? QStringLiteral("yyyy.MMM.dd AP hh:mm") : QStringLiteral("MMM dd, yyyy hh:mm AP"));
}

int CategoryIndexOfName(const QString& name)
{
    // These numbers index the table in CategoryHeading, so both must change together. A category
    // without a case here falls under 7, "Others".
    switch (GetCategoryOfExtension(name)) {
    case FileTypeCategory::Photos: return 0;
    case FileTypeCategory::Video: return 1;
    case FileTypeCategory::Document: return 2;
    case FileTypeCategory::Text: return 3;
    case FileTypeCategory::Archive: return 4;
    case FileTypeCategory::Audio: return 5;
    case FileTypeCategory::Application: return 6;
    default: return 7;
    }
}

QString CategoryHeading(int index)
{
    static const char* const headings[kCategoryCount] = {"Pictures", "Video",  "Document",     "Text",
                                                         "Archive",  "Audio", "Applications", "Others"};
    return index >= 0 && index < kCategoryCount ? QString::fromLatin1(headings[index]) : QString();
}

TextPairs DefaultCasePairs()
{
    const QString na = ForensicReportLayoutTr("NA");
    return {{ForensicReportLayoutTr("Case Number"), na},   {ForensicReportLayoutTr("Evidence Number"), na},   {ForensicReportLayoutTr("Examiner Name"), na},
            {ForensicReportLayoutTr("Unique Description"), na}, {ForensicReportLayoutTr("Notes"), na}};
}

// Builds the rows in printing order: the evidence heading, the disk or volume rows, then any
// virtual machine rows. A list of pairs is needed because labels repeat: a volume on a known disk
// has "Capacity" twice, its own and the disk's. Kind 1 with a parent of kind 0 gives 12 rows
// before the virtual machine part.
TextPairs DefaultEvidencePairs(const EvidenceSource& s)
{
    TextPairs out;
    const QString untitled = ForensicReportLayoutTr("Untitled Disk");
    const QString noSerial = ForensicReportLayoutTr("000000000000");
    auto diskPairs = [&] {
        out.append({ForensicReportLayoutTr("Model Number"), s.model.isEmpty() ? untitled : s.model});
        out.append({ForensicReportLayoutTr("Serial Number"), s.serial.isEmpty() ? noSerial : s.serial});
        out.append({ForensicReportLayoutTr("Capacity"), s.capacity});
        out.append({ForensicReportLayoutTr("Partition"), s.partitions});
        out.append({ForensicReportLayoutTr("Total Sectors"), QString::number(s.totalSectors)});
    };
    // The same kinds as the "Local Disk" group below; other volumes get no letter row. Two
    // characters turn "C:\" into "C:".
    const bool letterKinds = s.kind == 1 || (s.kind >= 24 && s.kind <= 27);
    auto volumePairs = [&] {
        if (letterKinds)
            out.append({ForensicReportLayoutTr("Drive Letter"), s.volumeName.left(2)});
        out.append({ForensicReportLayoutTr("Type"), s.removable ? ForensicReportLayoutTr("Removable") : ForensicReportLayoutTr("Fixed")});
        out.append({ForensicReportLayoutTr("Partition Label"), s.label});
        out.append({ForensicReportLayoutTr("File System"), s.fileSystem});
        out.append({ForensicReportLayoutTr("Capacity"), s.capacity});
        out.append({ForensicReportLayoutTr("Free Space"), s.freeSpace});
        out.append({ForensicReportLayoutTr("Total Sectors"), QString::number(s.totalSectors)});
        // Without a parent of kind 0 or 4 these four rows are left out, rather than filled with
        // placeholders.
        if (s.parentKind == 0 || s.parentKind == 4) {
            out.append({ForensicReportLayoutTr("Partition Of"), s.parentKind == 0 ? ForensicReportLayoutTr("Physical Disk") : ForensicReportLayoutTr("Removable Disk")});
            out.append({ForensicReportLayoutTr("Disk Model Number"), s.parentModel.isEmpty() ? untitled : s.parentModel});
            out.append({ForensicReportLayoutTr("Serial Number"), s.parentSerial.isEmpty() ? noSerial : s.parentSerial});
            out.append({ForensicReportLayoutTr("Capacity"), s.parentCapacity});
        }
    };
    switch (s.kind) {
    case 0:
        out.append({ForensicReportLayoutTr("Evidence"), ForensicReportLayoutTr("Physical Disk")});
        out.append({ForensicReportLayoutTr("Type"), ForensicReportLayoutTr("Fixed")});
        diskPairs();
        break;
    case 4:
        out.append({ForensicReportLayoutTr("Evidence"), ForensicReportLayoutTr("Removable Disk")});
        out.append({ForensicReportLayoutTr("Type"), ForensicReportLayoutTr("Removable")});
        diskPairs();
        break;
    case 16:
        out.append({ForensicReportLayoutTr("Evidence"), ForensicReportLayoutTr("RAID Physical Disk")});
        if (s.raidLevel == 0 || s.raidLevel == 5 || s.raidLevel == 6)
            out.append({ForensicReportLayoutTr("RAID Type"), ForensicReportLayoutTr("RAID %1").arg(s.raidLevel)});
        diskPairs();
        break;
    case 2:
    case 3:
    case 13:
    case 14:
        out.append({ForensicReportLayoutTr("Evidence"), ForensicReportLayoutTr("Lost/Deleted Volumes on Local Disk")});
        volumePairs();
        break;
    case 17:
    case 18:
    case 19:
        out.append({ForensicReportLayoutTr("Evidence"), ForensicReportLayoutTr("RAID Drive")});
        volumePairs();
        break;
    case 1:
    case 24:
    case 25:
    case 26:
    case 27:
        out.append({ForensicReportLayoutTr("Evidence"), ForensicReportLayoutTr("Local Disk")});
        volumePairs();
        break;
    default:
        break;
    }
    // Tested apart from the source kind, so a kind that matched no case above can still give these
    // two rows.
    static const char* const vmTypes[] = {"VMWare (VMDK)", "VirtualBox (VDI)", "VirtualPC (VHD)", "Hyper-V (VHDX)"};
    if (s.virtualDiskType >= 1 && s.virtualDiskType <= 4) {
        out.append({ForensicReportLayoutTr("Evidence Source"), ForensicReportLayoutTr("Virtual Machine")});
        out.append({ForensicReportLayoutTr("VM Type"), QString::fromLatin1(vmTypes[s.virtualDiskType - 1])});
    }
    return out;
}

} // namespace reportlayout

namespace reportlayout {

bool IsReportPhotoName(const QString& name, QString* typeName)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    const QString type = name.mid(dot + 1).trimmed().toUpper();
    static const char* const kTypes[] = {"JPEG", "JPG", "TIFF", "TIF", "HEIF", "HEIC"};
    for (const char* t : kTypes) {
        // A substring test, so an extension with something added still matches: "photo.jpg_1"
        // counts as a photo and reports "JPG_1". On a mismatch *typeName keeps its old value; a
        // null pointer is allowed.
        if (type.contains(QLatin1String(t))) {
            if (typeName)
                *typeName = type;
            return true;
        }
    }
    return false;
}

// Zero numbers and empty texts count as absent and give no row. The order of the tests is the
// order of the printed rows.
TextPairs PhotoMetadataRows(const exif::ExifInfo& info)
{
    // Six significant digits, not six decimals: 48.858222 prints as 48.8582.
    const auto number = [](double v) { return QString::number(v, 'g', 6); };
    const auto text = [](const QByteArray& b) { return QString::fromUtf8(b); };
    // Gives for example "48.8582 deg (48 deg, 51 min, 29.6 sec, N)". A zero reference character
    // becomes "?", so no null character gets into the text.
    const auto position = [&](double value, double deg, double min, double sec, char ref) {
        return number(value) + QStringLiteral(" deg (") + number(deg) + QStringLiteral(" deg, ") + number(min)
               + QStringLiteral(" min, ") + number(sec) + QStringLiteral(" sec, ") + QLatin1Char(ref ? ref : '?')
               + QLatin1Char(')');
    };
    TextPairs rows;
    const auto add = [&rows](const char* label, const QString& value) { rows.append({ForensicReportLayoutTr(label), value}); };
    if (!info.strMake.isEmpty())
        add("Camera Manufacturer", text(info.strMake));
    if (!info.strModel.isEmpty())
        add("Camera Model", text(info.strModel));
    if (info.dwImageWidth)
        add("Image Width", QString::number(info.dwImageWidth));
    if (info.dwImageHeight)
        add("Image Height", QString::number(info.dwImageHeight));
    if (!info.strDateTime.isEmpty())
        add("File Change Date/Time", text(info.strDateTime));
    if (!info.strDateTimeOriginal.isEmpty())
        add("Original File Date/Time", text(info.strDateTimeOriginal));
    if (!info.strDateTimeDigitized.isEmpty())
        add("Digitization Date/Time", text(info.strDateTimeDigitized));
    if (info.dLatitude != 0)
        add("GPS Latitude", position(info.dLatitude, info.dLatDegrees, info.dLatMinutes, info.dLatSeconds, info.cLatRef));
    if (info.dLongitude != 0)
        add("GPS Longitude",
            position(info.dLongitude, info.dLonDegrees, info.dLonMinutes, info.dLonSeconds, info.cLonRef));
    if (info.dAltitude != 0) {
        // The reference row depends on the altitude row, and a reference other than 0 or 1 drops
        // only the reference.
        add("GPS Altitude in meters (sea level)", number(info.dAltitude));
        if (info.bAltitudeRef == 0 || info.bAltitudeRef == 1)
            add("GPS Altitude Ref", info.bAltitudeRef == 0 ? ForensicReportLayoutTr("Above sea level") : ForensicReportLayoutTr("Below sea level"));
    }
    if (info.dGpsDop != 0)
        add("GPS degree of precision (DOP)", number(info.dGpsDop));
    if (!info.strLensMake.isEmpty())
        add("Lens Manufacturer", text(info.strLensMake));
    if (!info.strLensModel.isEmpty())
        add("Lens Model", text(info.strLensModel));
    return rows;
}

} // namespace reportlayout
