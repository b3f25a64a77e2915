/*
 * Acquires the sector range of a case into a raw or EWF image, with a text report and, where a
 * writer is set, a PDF report. RunCase drives the work: it begins the report, writes the image,
 * reads it back if asked, then collects the digests and ends the reports. Bytes pass from
 * ReadBlock to the image and, once stored, into the digests, so both cover the same data. The
 * first failure is kept and ends the imaging, while the closing steps still run.
 * ThreadForensicCreateCase runs the engine on a worker thread, and a global flag asks it to stop.
 */
#include "recovery/forensic/ForensicCreateCase.h"

#include "recovery/app/FileHash.h"
#include "recovery/app/GeneralSettings.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/disk/SectorReader.h"
#include "recovery/images/EwfImage.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QSettings>
#include <QSysInfo>

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

using forensic::CaseHashResult;
using forensic::CaseRecord;
using forensic::IsCaseCompressionLevel;

namespace {

QString ForensicCreateCaseTr(const char* text)
{
    return QCoreApplication::translate("ForensicCreateCase", text);
}

// One writer for all engines of the process. It is atomic because it may be set on one thread
// while a case runs on another; RunCase loads it once and makes no PDF when it is null.
std::atomic<ForensicCreateCase::PdfReportWriter> gPdfWriter{nullptr};

const QString kSeparator = QString(91, QLatin1Char('-'));

// Places the low byte first by shifts, so the result doesn't depend on the machine: 0x1234 becomes
// 34 12. WriteReportLine uses it too, for the UTF-16 text of the report.
void PutU16(uint8_t* p, uint16_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
void PutU32(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(v >> (8 * i));
}
void PutU64(uint8_t* p, uint64_t v)
{
    for (int i = 0; i < 8; ++i)
        p[i] = uint8_t(v >> (8 * i));
}
// zlib takes the length as a uInt, which may be narrower than size_t, so longer data goes through
// in parts of at most 1 GiB with the sum carried along. The start value is zlib's own, 1, which is
// also the result for no bytes at all.
uint32_t Adler(const uint8_t* p, size_t n)
{
    uLong a = adler32(0L, Z_NULL, 0);
    while (n > 0) {
        const uInt part = uInt(std::min<size_t>(n, 1u << 30));
        a = adler32(a, p, part);
        p += part;
        n -= part;
    }
    return uint32_t(a);
}

// The 76-byte descriptor that opens every EWF section.
QByteArray Descriptor(const char* type, uint64_t next, uint64_t size)
{
    // Layout: type name at 0 (at most 16 bytes, zero filled), offset of the next section at 16,
    // section size including this descriptor at 24, zeros, and at 72 the checksum. The checksum
    // covers the 72 bytes before it, so it has to be computed last.
    uint8_t p[76] = {};
    std::memcpy(p, type, std::min<size_t>(std::strlen(type), 16));
    PutU64(p + 16, next);
    PutU64(p + 24, size);
    PutU32(p + 72, Adler(p, 72));
    return QByteArray(reinterpret_cast<const char*>(p), sizeof p);
}

// The records are packed: their texts may lie at odd addresses.
QString DriveText(const char16_t* text, size_t capacity)
{
    std::vector<char16_t> copy(capacity);
    std::memcpy(copy.data(), static_cast<const void*>(text), capacity * sizeof(char16_t));
    size_t n = 0;
    while (n < capacity && copy[n])
        ++n;
    return QString::fromUtf16(copy.data(), int(n));
}

// The evidence's name as its tile showed it (the node's name field), else
// the case name.
QString EvidenceName(const DriveNode* node, const QString& fallback)
{
    // fileNameLength counts bytes, two for each UTF-16 unit: 20 gives 10 units. The count is also
    // held to the size of the array, so a larger length can't lead to a read past the field.
    if (!node || !node->fileNameLength)
        return fallback;
    const size_t units = std::min<size_t>(node->fileNameLength / 2, sizeof node->fileName / 2);
    const QString name = DriveText(node->fileName, units);
    return name.isEmpty() ? fallback : name;
}

// The scan is bounded by capacity, so a field filled to its end needs no terminator. A field of
// blanks comes out empty, which the report replaces with a default text.
QString FixedText(const char* text, size_t capacity)
{
    size_t n = 0;
    while (n < capacity && text[n])
        ++n;
    return QString::fromLatin1(text, int(n)).trimmed();
}

// Drops what the kernel keeps of a file in its page cache, so that a read
// that follows comes from the disk.
void DropCachedPages(const QString& path)
{
    // The kernel drops clean pages only, so the data is flushed first; dirty pages would stay
    // cached and serve the later read. Nothing is reported back: when the path can't be opened, or
    // is a symbolic link, the read back simply goes on without this step.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return;
    ::fdatasync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}

} // namespace

// Two sets of running hashes, one fed with what is written and one with what Verify reads back.
// Each entry carries its hash code, by which RunCase pairs the sets; verify stays empty when the
// case asks for no verification.
struct ForensicCreateCase::Digests {
    std::vector<std::pair<int, std::unique_ptr<FileHash>>> image;
    std::vector<std::pair<int, std::unique_ptr<FileHash>>> verify;
    void Add(const uint8_t* p, size_t n)
    {
        for (auto& h : image)
            h.second->AddData(reinterpret_cast<const char*>(p), n);
    }
    void AddVerify(const uint8_t* p, size_t n)
    {
        for (auto& h : verify)
            h.second->AddData(reinterpret_cast<const char*>(p), n);
    }
};

ForensicCreateCase::ForensicCreateCase() = default;

void ForensicCreateCase::SetPdfReportWriter(PdfReportWriter writer)
{
    gPdfWriter = writer;
}

ForensicCreateCase::~ForensicCreateCase()
{
    delete m_digests;
}

// Lets one engine serve several cases in turn. m_skipMode and m_read aren't touched, so what was
// set there holds for the following runs too.
void ForensicCreateCase::Reset()
{
    delete m_digests;
    m_digests = nullptr;
    lstHashIds.clear();
    m_hashResults.clear();
    lstImageFiles.clear();
    lstReportLines.clear();
    m_reportFile.Close();
    m_reportFailed = false;
    m_reportPath.clear();
    m_pdfPath.clear();
    m_end = End::Completed;
    m_failure.clear();
    m_badSectors = 0;
    m_sectorsDone = 0;
    m_verifyFinished = false;
}

bool ForensicCreateCase::Stopped() const
{
    return gApp.bStopScan != 0;
}

// The first reason wins: a later error is often just a result of the first and must not replace
// it.
void ForensicCreateCase::Fail(const QString& why)
{
    if (m_end != End::Failed) {
        m_end = End::Failed;
        m_failure = why;
    }
}

// Segments 1 to 99 are .E01 to .E99, then three letters count in base 26 from .EAA. For n = 776, k
// is 676, which gives 'E' + 1, 'A' and 'A', so .FAA. At 14971, k = 14871 gives 21, 25 and 25, so
// .ZZZ; beyond it the first letter would leave the alphabet, so plain numbers follow, as .E14972.
QString ForensicCreateCase::SegmentFileName(uint32_t n)
{
    if (n == 0)
        return QString();
    if (n < 10)
        return QStringLiteral(".E0") + QString::number(n);
    if (n < 100)
        return QStringLiteral(".E") + QString::number(n);
    if (n <= 14971) {
        const uint32_t k = n - 100;
        QString s = QStringLiteral(".");
        s += QChar(char16_t('E' + k / 676));
        s += QChar(char16_t('A' + (k / 26) % 26));
        s += QChar(char16_t('A' + k % 26));
        return s;
    }
    return QStringLiteral(".E") + QString::number(n);
}

// Pads to three digits and lets the number grow after that: 7 gives .007, 45 gives .045 and 1000
// gives .1000. Numbering starts at 1; zero yields an empty text.
QString ForensicCreateCase::FragmentExtension(uint32_t n)
{
    if (n == 0)
        return QString();
    if (n < 10)
        return QStringLiteral(".00") + QString::number(n);
    if (n < 100)
        return QStringLiteral(".0") + QString::number(n);
    return QStringLiteral(".") + QString::number(n);
}

// compress2 takes bound as the room in out and writes back the length used, so out is made large
// enough for the worst case and then cut. A failure is thrown; RunCase catches it and makes it the
// reason of the failed case.
QByteArray ForensicCreateCase::CompressChunk(const uint8_t* data, size_t length, int level)
{
    uLongf bound = compressBound(uLong(length));
    QByteArray out(int(bound), '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &bound, data, uLong(length), level) != Z_OK)
        throw std::runtime_error("Compression failed");
    out.resize(int(bound));
    return out;
}

QString ForensicCreateCase::GetOsVersionText()
{
    // The distribution's own name from os-release, then the kernel and the
    // processor architecture.
    QString name;
    for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
        QFile f(QString::fromLatin1(path));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> lines = f.read(65536).split('\n');
        for (const QByteArray& line : lines) {
            if (!line.startsWith("PRETTY_NAME="))
                continue;
            // The key with its equals sign has 12 characters. Quotes are removed when both ends
            // carry the same kind: "Some Linux" becomes Some Linux, while an unpaired quote stays.
            QByteArray v = line.mid(12).trimmed();
            if (v.size() >= 2 && (v.startsWith('"') || v.startsWith('\'')) && v.endsWith(v.at(0)))
                v = v.mid(1, v.size() - 2);
            name = QString::fromUtf8(v).left(128);
        }
        if (!name.isEmpty())
            break;
    }
    if (name.isEmpty())
        name = QSysInfo::prettyProductName();
    return QStringLiteral("%1, %2 %3 %4")
        .arg(name, QSysInfo::kernelType(), QSysInfo::kernelVersion(), QSysInfo::currentCpuArchitecture());
}

namespace {
// The program's own name (the edition's), as its window title has it.
QString ProgramName()
{
    if (gApp.nProductCode == 32)
        return ForensicCreateCaseTr("Veltran Zudev Ororudod");
    if (gApp.nProductCode == kProductDataRecovery)
        return ForensicCreateCaseTr("Veltran Data Recovery");
    return QString();
}
} // namespace

// Empty when ProgramName doesn't know the product code. The report file then starts with an empty
// line, and WriteE01 leaves the av field out of the image's header.
QString ForensicCreateCase::GetAppVersionText()
{
    const QString name = ProgramName();
    return name.isEmpty() ? QString() : name + QStringLiteral(" v12.3.0.2");
}

QString ForensicCreateCase::HashReportName(int code)
{
    // The index is the hash code, so the order must follow the catalogue and not the digest size:
    // 9 is SHA3_384 and 10 is SHA3_256. Sorting the list would put wrong names beside the digests.
    static const char* const kNames[] = {"",           "MD4",        "MD5",        "SHA1",      "SHA224",   "SHA256",
                                         "SHA384",     "SHA512",     "SHA3_224",   "SHA3_384",  "SHA3_256", "SHA3_512",
                                         "KECCAK_224", "KECCAK_256", "KECCAK_384", "KECCAK_512"};
    if (code < 1 || code > 15)
        return QString();
    return ForensicCreateCaseTr(kNames[code]);
}

// ---- report ---------------------------------------------------------------

void ForensicCreateCase::WriteReportLine(const QString& label, const QString& value, bool fileOnly)
{
    // A line goes to up to three places: the text file, the CaseInfoRow signal and lstReportLines,
    // from which the PDF is made. With fileOnly it goes to the file alone, which Row uses for line
    // breaks.
    QString text = label;
    QString shown = value;
    if (!value.isEmpty())
        shown = QStringLiteral(": ") + value;
    text += shown;
    // The file isn't open when its creation failed; the rows are still shown then. A failed write
    // is just noted in m_reportFailed, so the imaging goes on and RunCase turns it into a failure
    // at the end.
    if (m_reportFile.IsOpen() && !text.isEmpty()) {
        QByteArray bytes(text.size() * 2, '\0');
        for (int i = 0; i < text.size(); ++i)
            PutU16(reinterpret_cast<uint8_t*>(bytes.data()) + 2 * i, text.at(i).unicode());
        if (!m_reportFile.Append(bytes.constData(), size_t(bytes.size())))
            m_reportFailed = true;
    }
    if (fileOnly)
        return;
    emit CaseInfoRow(label, shown);
    if (!label.isEmpty()) {
        QString kept = value;
        kept.remove(QStringLiteral(": "));
        lstReportLines.append(qMakePair(label, kept));
    }
}

void ForensicCreateCase::Row(const QString& label, const QString& value)
{
    WriteReportLine(label, value, false);
    WriteReportLine(QStringLiteral("\n"), QString(), true);
}

// The sectors the image holds: the first and the last (both included) and
// their count, which a segment makes fewer than the evidence's own.
void ForensicCreateCase::AcquiredRangeRows()
{
    const CaseRecord& r = *m_record;
    // nEndSector is the first sector after the range, so the last one shown is one less: 100 and
    // 200 give 100 - 199 with a count of 100. An empty range has no last sector, so its start
    // stands alone.
    const int64_t count = r.nEndSector > r.nFirstSector ? r.nEndSector - r.nFirstSector : 0;
    Row(ForensicCreateCaseTr("Acquired Sectors"),
        count ? QString::number(r.nFirstSector) + QStringLiteral(" - ") + QString::number(r.nEndSector - 1)
              : QString::number(r.nFirstSector));
    Row(ForensicCreateCaseTr("Acquired Sector Count"), QString::number(count));
}

void ForensicCreateCase::Separator()
{
    Row(kSeparator, QString());
}

void ForensicCreateCase::BeginCaseReport()
{
    const CaseRecord& r = *m_record;
    m_digests = new Digests;
    // Codes 2 and 3 (MD5 and SHA1) are on the list whatever was chosen, since the closing sections
    // of an EWF image hold both. The chosen code is added when it is another one, so none appears
    // twice: 3 leaves the list at 2 and 3, 5 makes it 2, 3 and 5.
    QList<int> codes{2, 3};
    if (r.nHashAlgorithm == 1 || (r.nHashAlgorithm >= 4 && r.nHashAlgorithm <= 15))
        codes << r.nHashAlgorithm;
    for (int code : codes) {
        QCryptographicHash::Algorithm algorithm;
        if (!HashAlgorithmOfCode(code, &algorithm))
            continue;
        lstHashIds << code;
        m_digests->image.emplace_back(code, std::make_unique<FileHash>(algorithm));
        if (r.bVerify)
            m_digests->verify.emplace_back(code, std::make_unique<FileHash>(algorithm));
    }

    m_reportPath = r.destination + QLatin1Char('/') + r.caseName + QStringLiteral(".txt");
    // A failure here doesn't end the method: the rows still reach the screen and the list, and
    // RunCase then skips WriteImage because m_end is Failed.
    if (!m_reportFile.CreateNew(m_reportPath)) {
        m_reportFailed = true;
        Fail(ForensicCreateCaseTr("The case report could not be created: %1").arg(m_reportFile.ErrorString()));
    }

    const QDateTime now = QDateTime::currentDateTime();
    const QString start = now.date().toString(Qt::TextDate) + QLatin1Char(' ') + now.time().toString(Qt::TextDate);
    timerAcquisition.restart();
    Row(GetAppVersionText(), QString());
    Separator();
    Row(ForensicCreateCaseTr("Case Information: "), QString());
    Row(ForensicCreateCaseTr("Created Using"), ProgramName());
    const QPair<const char*, const QString*> texts[] = {{"Case Number", &r.caseNumber},
                                                        {"Evidence Number", &r.evidenceNumber},
                                                        {"Examiner Name", &r.examinerName},
                                                        {"Unique Description", &r.uniqueDescription},
                                                        {"Notes", &r.notes}};
    for (const auto& t : texts)
        if (!t.second->isEmpty())
            Row(ForensicCreateCaseTr(t.first), *t.second);
    Separator();
    Row(ForensicCreateCaseTr("Acquisition Details: "), QString());
    const DriveNode* src = m_source;
    // Disk and volume records differ in type, so the kind decides whether DiskOf or VolumeOf may
    // be used on the node. Without a source or its record, the report has no evidence rows.
    if (src && src->record && IsDiskKind(src->kind)) {
        const DiskRecord* d = DiskOf(src);
        const bool removable = src->kind == 4;
        Row(ForensicCreateCaseTr("Evidence"), removable ? ForensicCreateCaseTr("Removable Disk") : ForensicCreateCaseTr("Physical Disk"));
        Row(ForensicCreateCaseTr("Type"), removable ? ForensicCreateCaseTr("Removable") : ForensicCreateCaseTr("Fixed"));
        QString model, serial;
        if (d->identity) {
            model = FixedText(d->identity->model, sizeof d->identity->model);
            serial = FixedText(d->identity->serialNumber, sizeof d->identity->serialNumber);
        }
        Row(ForensicCreateCaseTr("Model Number"), model.isEmpty() ? ForensicCreateCaseTr("Untitled Disk") : model);
        Row(ForensicCreateCaseTr("Serial Number"), serial.isEmpty() ? ForensicCreateCaseTr("000000000000") : serial);
        Row(ForensicCreateCaseTr("Capacity"), DriveText(d->sizeText, 32));
        Row(ForensicCreateCaseTr("Total Sectors"), QString::number(d->sectorCount));
        AcquiredRangeRows();
    } else if (src && src->record) {
        const VolumeRecord* v = VolumeOf(src);
        Row(ForensicCreateCaseTr("Evidence"), ForensicCreateCaseTr("Local Disk"));
        Row(ForensicCreateCaseTr("Partition Label"), DriveText(v->label, 33));
        Row(ForensicCreateCaseTr("File System"), DriveText(v->fileSystemName, 32));
        Row(ForensicCreateCaseTr("Capacity"), DriveText(v->sizeText, 32));
        Row(ForensicCreateCaseTr("Total Sectors"), QString::number(v->sectorCount));
        AcquiredRangeRows();
    }
    Separator();
    if (r.nImageFormat <= 1) {
        Row(ForensicCreateCaseTr("Acquisition Format"), r.nImageFormat == 0 ? ForensicCreateCaseTr("Encase (.E01)") : ForensicCreateCaseTr("DD (.001)"));
        Row(ForensicCreateCaseTr("Acquisition Type"), r.bFragmented ? ForensicCreateCaseTr("Fragments File") : ForensicCreateCaseTr("Single File"));
        if (r.nImageFormat == 0) {
            const char* level = r.nCompressionLevel == 0   ? "None"
                                : r.nCompressionLevel == 1 ? "Fast"
                                : r.nCompressionLevel == 5 ? "Good"
                                : r.nCompressionLevel == 9 ? "Best"
                                                           : "";
            Row(ForensicCreateCaseTr("Compression"), *level ? ForensicCreateCaseTr(level) : QString());
        }
        Row(ForensicCreateCaseTr("Image Hash"), HashReportName(r.nHashAlgorithm));
    }
    Row(ForensicCreateCaseTr("Case Name"), r.caseName);
    Row(ForensicCreateCaseTr("Destination Path"), r.destination);
    Separator();
    Row(ForensicCreateCaseTr("Acquisition Started"), start);
}

void ForensicCreateCase::WriteCaseReportTail()
{
    const CaseRecord& r = *m_record;
    const QDateTime now = QDateTime::currentDateTime();
    Row(ForensicCreateCaseTr("Acquisition Finished"),
        now.date().toString(Qt::TextDate) + QLatin1Char(' ') + now.time().toString(Qt::TextDate));
    // Whole seconds, so a run shorter than one second gets no Elapsed row. 3725 seconds give 1,
    // 3725 / 60 % 60 = 2 and 5, shown as 01:02:05. Hours may grow past two digits.
    const uint32_t seconds = uint32_t(timerAcquisition.elapsed() / 1000);
    if (seconds) {
        const uint32_t h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
        const QString value = QString::number(h).rightJustified(2, QLatin1Char('0')) + QLatin1Char(':')
                              + QString::number(m).rightJustified(2, QLatin1Char('0')) + QLatin1Char(':')
                              + QString::number(s).rightJustified(2, QLatin1Char('0')) + QLatin1Char(' ') + ForensicCreateCaseTr("time")
                              + QLatin1Char(' ') + ForensicCreateCaseTr("elapsed");
        Row(ForensicCreateCaseTr("Elapsed"), value);
    }
    QString result = ForensicCreateCaseTr("Completed");
    if (m_end == End::Stopped)
        result = ForensicCreateCaseTr("Stopped by the user");
    if (m_end == End::Failed)
        result = ForensicCreateCaseTr("Failed: %1").arg(m_failure);
    Row(ForensicCreateCaseTr("Acquisition Result"), result);
    Row(ForensicCreateCaseTr("Bad Sectors"), QString::number(m_badSectors));
    Separator();
    // m_verifyFinished guards the verification rows: a read back that was stopped or failed has
    // digests of a part of the image, and comparing them would show a mismatch that says nothing
    // about the image.
    if (r.bVerify && m_verifyFinished)
        Row(QStringLiteral("Hash Verification Completed"), QString());
    for (const CaseHashResult& h : m_hashResults) {
        const QString name = HashReportName(h.code);
        Row(ForensicCreateCaseTr("Acquisition") + QLatin1Char(' ') + name + QLatin1Char(' ') + ForensicCreateCaseTr("Hash"), h.acquisition);
        if (r.bVerify && m_verifyFinished) {
            Row(ForensicCreateCaseTr("Verification") + QLatin1Char(' ') + name + QLatin1Char(' ') + ForensicCreateCaseTr("Hash"), h.verification);
            Row(name + QLatin1Char(' ') + ForensicCreateCaseTr("Verification Result"),
                h.acquisition == h.verification ? ForensicCreateCaseTr("Match") : ForensicCreateCaseTr("Mismatch"));
        }
    }
    Separator();
    if (r.bFragmented && r.nImageFormat <= 1) {
        Row(ForensicCreateCaseTr("Fragment Size"), gApp.FormatSize(uint64_t(r.nFragmentSize)));
        Row(ForensicCreateCaseTr("No of Fragments"), QString::number(lstImageFiles.size()));
        Row(ForensicCreateCaseTr("Fragments List"), QString());
        for (const QString& path : lstImageFiles)
            Row(path, QString());
        Separator();
    }
}

// ---- the run --------------------------------------------------------------

ForensicCreateCase::End ForensicCreateCase::RunCase(const CaseRecord& record, const DriveNode* source)
{
    Reset();
    // Just the pointers are kept, so record and source must stay valid and unchanged until RunCase
    // returns.
    m_record = &record;
    m_source = source;
    m_drive = 0;
    nSectorFactor = 1;
    if (source && source->record) {
        if (IsDiskKind(source->kind)) {
            m_drive = DiskOf(source)->driveNumber;
            nSectorFactor = DiskOf(source)->sectorSizeFactor;
        } else {
            m_drive = VolumeOf(source)->driveNumber;
            nSectorFactor = VolumeOf(source)->sectorSizeFactor;
        }
    }
    // The factor gives the sector size in units of 512 bytes: 8 means 4096. Zero would make the
    // writers divide by zero, so it and values above 64 fall back to 512-byte sectors.
    if (nSectorFactor == 0 || nSectorFactor > 64)
        nSectorFactor = 1;
    // 1 skips bad blocks, a negative value leaves the choice to the user's stored setting, and
    // other values don't skip. The setting is read once here, so changing it during a run has no
    // effect on that run.
    m_skipBad = m_skipMode == 1;
    if (m_skipMode < 0) {
        const std::unique_ptr<QSettings> store = OpenGeneralStore(SettingsStore::User);
        m_skipBad = store->value(QLatin1String(settingkey::kSkipBadSectorsInImaging), false).toBool();
    }
    gApp.nBadSectorCount = 0;
    // CompressChunk and memory allocation may throw. Catching here keeps the exception from
    // leaving the worker thread's run and lets the report still be ended with the reason.
    try {
        BeginCaseReport();
        if (m_end != End::Failed)
            WriteImage();
    } catch (const std::exception& e) {
        Fail(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        Fail(ForensicCreateCaseTr("The case stopped on an unexpected error."));
    }
    // A completed run can become a stopped one; a failed run keeps its failure even if the user
    // stopped it as well.
    if (m_end == End::Completed && Stopped())
        m_end = End::Stopped;
    // The digests of what was read, also after a stop or a failure.
    if (m_digests) {
        for (auto& h : m_digests->image) {
            CaseHashResult result;
            result.code = h.first;
            result.acquisition = QString::fromLatin1(h.second->Result().toHex().toUpper());
            for (auto& v : m_digests->verify)
                if (v.first == h.first && m_verifyFinished)
                    result.verification = QString::fromLatin1(v.second->Result().toHex().toUpper());
            m_hashResults << result;
        }
        delete m_digests;
        m_digests = nullptr;
    }
    // The digests are collected above because the tail prints them. An exception here must not
    // skip the closing of the file below, so it is only noted.
    try {
        WriteCaseReportTail();
    } catch (...) {
        m_reportFailed = true;
    }
    if (m_reportFile.IsOpen() && !m_reportFile.SyncAndClose())
        m_reportFailed = true;
    // Closing also syncs the data and can fail, so the flag is looked at after it. A case with a
    // complete image but an incomplete report counts as failed.
    if (m_reportFailed && m_end != End::Failed)
        Fail(ForensicCreateCaseTr("The case report could not be written."));
    // The PDF comes last because lstReportLines is complete only after the tail. m_pdfPath stays
    // empty unless the writer succeeded.
    if (const PdfReportWriter pdf = gPdfWriter.load()) {
        const QString path = record.destination + QLatin1Char('/') + record.caseName + QStringLiteral(" Report.pdf");
        QString why;
        const QStringList fragments = record.bFragmented ? lstImageFiles : QStringList();
        if (pdf(path, lstReportLines, fragments, &why))
            m_pdfPath = path;
        else if (m_end != End::Failed)
            Fail(ForensicCreateCaseTr("The PDF report could not be written: %1").arg(why));
    }
    gApp.nBadSectorCount = uint32_t(std::min<uint64_t>(m_badSectors, UINT32_MAX));
    return m_end;
}

void ForensicCreateCase::WriteImage()
{
    const CaseRecord& r = *m_record;
    // Both writers put the difference into an unsigned total, where an end before the start would
    // wrap to a huge count.
    if (r.nEndSector < r.nFirstSector || r.nFirstSector < 0) {
        Fail(ForensicCreateCaseTr("The sector range is empty."));
        return;
    }
    // With a size of zero the raw writer would find each new fragment full at once and go on
    // making files without storing a byte.
    if (r.bFragmented && r.nFragmentSize <= 0) {
        Fail(ForensicCreateCaseTr("The fragment size must be above zero."));
        return;
    }
    if (r.nImageFormat == 1) {
        WriteDd();
    } else if (r.nImageFormat == 0) {
        if (!IsCaseCompressionLevel(r.nCompressionLevel)) {
            Fail(ForensicCreateCaseTr("Unknown compression level."));
            return;
        }
        WriteE01();
    } else {
        Fail(ForensicCreateCaseTr("Unknown image format."));
        return;
    }
    if (m_end != End::Failed && !Stopped() && r.bVerify)
        Verify();
}

// Fills buffer with count sectors of the source's own size; it must hold count * 512 *
// nSectorFactor bytes. Returns true when the whole block was read at once. On false the buffer is
// still fully defined, with zeros for what couldn't be read, so the sectors after a bad one keep
// their place in the image. That is why both writers can go on without looking at the result.
bool ForensicCreateCase::ReadBlock(int64_t sector, uint32_t count, uint8_t* buffer)
{
    const uint32_t sectorBytes = 512u * nSectorFactor;
    const uint32_t bytes = count * sectorBytes;
    auto read = [&](int64_t at, void* out, uint32_t n) {
        if (m_read)
            return m_read(nSectorFactor, m_drive, at, out, n);
        return ReadWriteSectors(nSectorFactor, m_drive, at, out, n, nullptr, 0);
    };
    std::memset(buffer, 0, bytes);
    if (read(sector, buffer, bytes))
        return true;
    // A failed read may have left part of its data behind, so the buffer is cleared again before
    // the fallback.
    std::memset(buffer, 0, bytes);
    if (m_skipBad) {
        // The whole block stays zero; every sector of it counts as bad.
        m_badSectors += count;
        return false;
    }
    // The block is tried again sector by sector, so that a bad sector costs no more than its own
    // data: of 128 sectors with one unreadable, 127 are still imaged and m_badSectors grows by 1.
    for (uint32_t i = 0; i < count; ++i) {
        if (Stopped()) {
            // Sectors not tried stay zero and are counted too.
            m_badSectors += count - i;
            break;
        }
        uint8_t* at = buffer + size_t(i) * sectorBytes;
        if (!read(sector + i, at, sectorBytes)) {
            std::memset(at, 0, sectorBytes);
            ++m_badSectors;
            emit BadSectorValue();
            emit CreateBadImageProgressValue();
        }
    }
    return false;
}

void ForensicCreateCase::WriteDd()
{
    const CaseRecord& r = *m_record;
    const uint32_t sectorBytes = 512u * nSectorFactor;
    const uint64_t total = uint64_t(r.nEndSector - r.nFirstSector);
    const uint32_t blockSectors = kReadBlockBytes / sectorBytes;
    const QString base = r.destination + QLatin1Char('/') + r.caseName;

    emit CreateCaseProgressReset();
    emit MaximumCreateCaseProgress(100);
    emit CreateCaseDisplayLable(EvidenceName(m_source, r.caseName), r.nFirstSector, r.nEndSector);

    platform::WritableFile file;
    uint32_t fragment = 1;
    uint64_t inFragment = 0;
    const QString first = base + (r.bFragmented ? FragmentExtension(1) : QStringLiteral(".001"));
    if (!file.CreateNew(first)) {
        Fail(ForensicCreateCaseTr("The image file could not be created: %1").arg(file.ErrorString()));
        return;
    }
    lstImageFiles << first;
    std::vector<uint8_t> buffer(kReadBlockBytes);
    uint64_t done = 0;
    while (done < total) {
        if (Stopped())
            break;
        emit CreateCaseProgressValue((unsigned long)(done * 100 / total));
        emit CreateCaseSectorRead(ForensicCreateCaseTr("Reading Sector  ") + QString::number(r.nFirstSector + done) + ForensicCreateCaseTr(" of  ")
                                  + QString::number(total));
        const uint32_t count = uint32_t(std::min<uint64_t>(blockSectors, total - done));
        ReadBlock(r.nFirstSector + int64_t(done), count, buffer.data());
        const size_t bytes = size_t(count) * sectorBytes;
        size_t at = 0;
        // A block may span several fragments, and a fragment several blocks. With a fragment size
        // of 1000 and a first block of 4096 bytes, the pieces are 1000 four times and then 96, in
        // the files .001 to .005; a further block continues .005 at byte 96.
        while (at < bytes) {
            size_t piece = bytes - at;
            if (r.bFragmented) {
                if (inFragment == uint64_t(r.nFragmentSize)) {
                    // The next fragment is made only when data follows.
                    if (!file.SyncAndClose()) {
                        Fail(ForensicCreateCaseTr("The image could not be written: %1").arg(file.ErrorString()));
                        return;
                    }
                    // Keeps ++fragment from wrapping to 0, for which FragmentExtension returns an
                    // empty text.
                    if (fragment == UINT32_MAX) {
                        Fail(ForensicCreateCaseTr("Too many fragments."));
                        return;
                    }
                    const QString next = base + FragmentExtension(++fragment);
                    if (!file.CreateNew(next)) {
                        Fail(ForensicCreateCaseTr("The image file could not be created: %1").arg(file.ErrorString()));
                        return;
                    }
                    lstImageFiles << next;
                    inFragment = 0;
                }
                piece = size_t(std::min<uint64_t>(piece, uint64_t(r.nFragmentSize) - inFragment));
            }
            if (!file.Append(buffer.data() + at, piece)) {
                Fail(file.DiskFull() ? ForensicCreateCaseTr("The destination is full. The image holds the first %1 sectors.")
                                           .arg(done + at / sectorBytes)
                                     : ForensicCreateCaseTr("The image could not be written: %1").arg(file.ErrorString()));
                // done counts full blocks and at the bytes of this one already stored; the
                // division drops a sector that a fragment's end has cut in two.
                m_sectorsDone = done + at / sectorBytes;
                return;
            }
            // Hashed after Append has succeeded, so that after a failure the digests cover just
            // the pieces appended before it.
            m_digests->Add(buffer.data() + at, piece);
            inFragment += piece;
            at += piece;
        }
        done += count;
        m_sectorsDone = done;
    }
    // Also reached after a stop, so a shortened image is synced and closed like a full one.
    if (!file.SyncAndClose()) {
        Fail(ForensicCreateCaseTr("The image could not be written: %1").arg(file.ErrorString()));
        return;
    }
    if (!Stopped())
        emit CreateCaseProgressValue(100);
}

// ---- EWF ------------------------------------------------------------------

struct ForensicCreateCase::EwfState {
    // file is the segment being written. offset is both the place of the next write and the base
    // for the positions in section descriptors, so what is appended must go through Put. Direct
    // writes go to places fixed earlier, or to the file header, after which offset is set by hand.
    platform::WritableFile file;
    uint64_t offset = 0; // end of what the current file holds
    uint32_t segment = 1;
    bool sectionOpen = false;
    uint64_t sectionOffset = 0;    // descriptor of the open sectors section
    // entries and compressed hold one element for each chunk of the open section and are cleared
    // together when closeSection ends it.
    std::vector<uint64_t> entries; // absolute chunk offsets of the open section
    std::vector<bool> compressed;
    uint32_t chunksInSegment = 0;
    QByteArray volumeData;                                  // 1052 bytes
    std::vector<std::pair<QString, uint64_t>> volumeCopies; // files and offsets of the volume data
    QString error;

    bool Put(const void* data, size_t n)
    {
        if (!file.WriteAt(offset, data, n)) {
            error = file.ErrorString();
            return false;
        }
        offset += n;
        return true;
    }
    bool Put(const QByteArray& b) { return Put(b.constData(), size_t(b.size())); }
};

namespace {

QByteArray VolumeData(uint64_t sectors, uint32_t sectorBytes, bool disk, int level)
{
    // Builds the data that describes the medium: chunk count at 4, sectors in a chunk at 8, bytes
    // in a sector at 12, sector count at 16. The chunk count is rounded up, so one sector beyond a
    // full chunk counts as another chunk. The checksum covers the 1048 bytes before it and has to
    // be set last.
    uint8_t p[1052] = {};
    const uint64_t bytes = sectors * sectorBytes;
    const uint64_t chunks = (bytes + ForensicCreateCase::kChunkSize - 1) / ForensicCreateCase::kChunkSize;
    p[0] = 1; // fixed media
    PutU32(p + 4, uint32_t(chunks));
    PutU32(p + 8, ForensicCreateCase::kChunkSize / sectorBytes);
    PutU32(p + 12, sectorBytes);
    PutU64(p + 16, sectors);
    p[36] = disk ? 3 : 1;
    // EWF knows three compression settings: none, fast and best.
    p[52] = level == 0 ? 0 : level == 9 ? 2 : 1;
    PutU32(p + 56, ForensicCreateCase::kChunkSize / sectorBytes); // error granularity
    PutU32(p + 1048, Adler(p, 1048));
    return QByteArray(reinterpret_cast<const char*>(p), sizeof p);
}

// The segment number stands at byte 9, low byte first: segment 258 is stored as 02 01. The header
// is written without Put, so the caller must set EwfState::offset to 13 afterwards.
bool WriteFileHeader(platform::WritableFile& file, uint16_t segment, QString* error)
{
    uint8_t h[13] = {0x45, 0x56, 0x46, 0x09, 0x0D, 0x0A, 0xFF, 0x00, 0x01, 0, 0, 0, 0};
    PutU16(h + 9, segment);
    if (!file.WriteAt(0, h, sizeof h)) {
        *error = file.ErrorString();
        return false;
    }
    return true;
}

} // namespace

void ForensicCreateCase::WriteE01()
{
    const CaseRecord& r = *m_record;
    const uint32_t sectorBytes = 512u * nSectorFactor;
    const uint64_t total = uint64_t(r.nEndSector - r.nFirstSector);
    const uint32_t blockSectors = kReadBlockBytes / sectorBytes;
    const QString base = r.destination + QLatin1Char('/') + r.caseName;
    const bool disk = m_source && m_source->record && IsDiskKind(m_source->kind);
    const int level = r.nCompressionLevel;
    // The volume data holds the number of chunks in 32 bits. The check comes before the image file
    // is made, so a source too large leaves none behind.
    if (total * sectorBytes / kChunkSize + 1 > UINT32_MAX) {
        Fail(ForensicCreateCaseTr("The source is too large for an EWF image."));
        return;
    }

    emit CreateCaseProgressReset();
    emit MaximumCreateCaseProgress(100);
    emit CreateCaseDisplayLable(EvidenceName(m_source, r.caseName), r.nFirstSector, r.nEndSector);

    EwfState s;
    // Expects the step that failed to have set s.error; a full disk gets its own message with the
    // sectors stored so far.
    auto failWrite = [&]() {
        Fail(s.file.DiskFull() ? ForensicCreateCaseTr("The destination is full. The image holds the first %1 sectors.").arg(m_sectorsDone)
                               : ForensicCreateCaseTr("The image could not be written: %1").arg(s.error));
    };
    const QString firstPath = base + SegmentFileName(1);
    if (!s.file.CreateNew(firstPath)) {
        Fail(ForensicCreateCaseTr("The image file could not be created: %1").arg(s.file.ErrorString()));
        return;
    }
    lstImageFiles << firstPath;

    // File header, the two header sections and the volume section.
    if (!WriteFileHeader(s.file, 1, &s.error))
        return failWrite();
    s.offset = 13;
    QList<QPair<QByteArray, QByteArray>> rows;
    rows << qMakePair(QByteArray("c"), r.caseNumber.toUtf8()) << qMakePair(QByteArray("n"), r.evidenceNumber.toUtf8())
         << qMakePair(QByteArray("a"), r.uniqueDescription.toUtf8())
         << qMakePair(QByteArray("e"), r.examinerName.toUtf8()) << qMakePair(QByteArray("t"), r.notes.toUtf8())
         << qMakePair(QByteArray("av"), GetAppVersionText().toUtf8())
         << qMakePair(QByteArray("ov"), GetOsVersionText().toUtf8())
         << qMakePair(QByteArray("m"),
                      QDateTime::currentDateTime().toString(QStringLiteral("yyyy MM dd hh mm ss")).toUtf8());
    QByteArray keys, values;
    // An empty value is left out along with its key, so that the nth key belongs to the nth value.
    // With a case number and an examiner name as the only texts given, the keys begin with c and
    // e, and their values come in the same order.
    for (const auto& row : rows) {
        if (row.second.isEmpty())
            continue;
        QByteArray v = row.second;
        // A tab or line break inside a value would start a new field.
        v.replace('\t', ' ').replace('\n', ' ').replace('\r', ' ');
        keys += (keys.isEmpty() ? "" : "\t") + row.first;
        values += (values.isEmpty() ? QByteArray() : QByteArray("\t")) + v;
    }
    const QByteArray text = "1\nmain\n" + keys + "\n" + values + "\n\n";
    // The header text is a zlib stream at all levels; level 0 just stores the bytes inside it.
    // Chunks differ: at level 0 they are written without zlib.
    const QByteArray packed =
        CompressChunk(reinterpret_cast<const uint8_t*>(text.constData()), size_t(text.size()), level);
    // The copies hold the same text, but each points to the section after it, as offset is read
    // anew. With 100 packed bytes, size is 176: the first copy lies at 13 and points to 189, the
    // second points to 365.
    for (int i = 0; i < 2; ++i) {
        const uint64_t size = 76 + uint64_t(packed.size());
        if (!s.Put(Descriptor("header", s.offset + size, size)) || !s.Put(packed))
            return failWrite();
    }
    s.volumeData = VolumeData(total, sectorBytes, disk, level);
    // Noted before Put moves offset. 76 skips the descriptor, and 1128 is 76 plus the 1052 bytes
    // of volume data. The place is needed when a stopped image has to be described anew.
    s.volumeCopies.emplace_back(firstPath, s.offset + 76);
    if (!s.Put(Descriptor(disk ? "disk" : "volume", s.offset + 1128, 1128)) || !s.Put(s.volumeData))
        return failWrite();

    // Writes the table and table2 of the open sectors section and completes
    // its descriptor.
    auto closeSection = [&]() -> bool {
        // With no section open this is a success, as happens when the last one ended at the table
        // limit or the image has no chunks.
        if (!s.sectionOpen)
            return true;
        const uint64_t dataStart = s.sectionOffset + 76;
        const uint64_t sectionEnd = s.offset;
        const uint32_t c = uint32_t(s.entries.size());
        // A table entry has 31 bits for the offset; the top bit marks compression. Offsets rise,
        // so the last one tells whether all fit. If not, they are counted from the start of the
        // section's data, and that base goes into the table header: with data at 3000000000, a
        // chunk at 3000020000 is stored as 20000.
        const bool relative = !s.entries.empty() && s.entries.back() > 0x7FFFFFFFu;
        uint8_t hp[24] = {};
        PutU32(hp, c);
        PutU64(hp + 8, relative ? dataStart : 0);
        PutU32(hp + 20, Adler(hp, 20));
        const QByteArray head(reinterpret_cast<const char*>(hp), sizeof hp);
        std::vector<uint8_t> entryBytes(4 * size_t(c));
        uint8_t* ep = entryBytes.data();
        for (uint32_t i = 0; i < c; ++i)
            PutU32(ep + 4 * i, uint32_t((relative ? s.entries[i] - dataStart : s.entries[i]) & 0x7FFFFFFFu)
                                   | (s.compressed[i] ? 0x80000000u : 0u));
        uint8_t sum[4];
        PutU32(sum, Adler(ep, entryBytes.size()));
        const QByteArray entries(reinterpret_cast<const char*>(ep), int(entryBytes.size()));
        for (const char* type : {"table", "table2"}) {
            // 76 for the descriptor, 24 for the table header, 4 for each entry and 4 for the
            // checksum of the entries: a table of 10 chunks takes 144 bytes. table2 repeats the
            // content of table behind its own descriptor.
            const uint64_t size = 104 + 4ull * c;
            if (!s.Put(Descriptor(type, s.offset + size, size)) || !s.Put(head) || !s.Put(entries) || !s.Put(sum, 4))
                return false;
        }
        // Written last, over the zeros left at the section's start, since the size is known only
        // now. The next section is the first table, which starts where the chunk data ended.
        const QByteArray d = Descriptor("sectors", sectionEnd, sectionEnd - s.sectionOffset);
        if (!s.file.WriteAt(s.sectionOffset, d.constData(), size_t(d.size()))) {
            s.error = s.file.ErrorString();
            return false;
        }
        s.sectionOpen = false;
        s.entries.clear();
        s.compressed.clear();
        return true;
    };

    std::vector<uint8_t> buffer(kReadBlockBytes);
    uint64_t done = 0;
    uint64_t bytesWritten = 0;
    bool stopped = false;
    QByteArray stored;
    while (done < total && !stopped) {
        if (Stopped())
            break;
        emit CreateCaseProgressValue((unsigned long)(done * 100 / total));
        emit CreateCaseSectorRead(QString::number(r.nFirstSector + done) + ForensicCreateCaseTr(" of ") + QString::number(r.nEndSector));
        const uint32_t count = uint32_t(std::min<uint64_t>(blockSectors, total - done));
        ReadBlock(r.nFirstSector + int64_t(done), count, buffer.data());
        const size_t bytes = size_t(count) * sectorBytes;
        for (size_t at = 0; at < bytes; at += kChunkSize) {
            if (Stopped()) {
                stopped = true;
                break;
            }
            const size_t n = std::min<size_t>(kChunkSize, bytes - at);
            const uint8_t* chunk = buffer.data() + at;
            // An uncompressed chunk gets its Adler-32 appended; a zlib stream already ends with a
            // checksum of its own.
            if (level == 0) {
                stored = QByteArray(reinterpret_cast<const char*>(chunk), int(n));
                uint8_t sum[4];
                PutU32(sum, Adler(chunk, n));
                stored.append(reinterpret_cast<const char*>(sum), 4);
            } else {
                stored = CompressChunk(chunk, n, level);
            }
            // The first chunk of a segment is written whatever the size limit says. Otherwise a
            // limit too small for one chunk would start file after file without storing data.
            if (r.bFragmented && s.chunksInSegment > 0) {
                const uint64_t c = s.entries.size() + 1;
                // What the segment still needs with this chunk: a sectors descriptor if none is
                // open, the chunk, both tables with its entry, and 344 bytes for the closing
                // digest (156), hash (112) and done (76). With 9 chunks in the open section and
                // 1000 stored bytes that is 0 + 1000 + 2 * 144 + 344 = 1632.
                const uint64_t need = (s.sectionOpen ? 0 : 76) + uint64_t(stored.size()) + 2 * (104 + 4 * c) + 344;
                if (s.offset + need > uint64_t(r.nFragmentSize)) {
                    // The tables must be in the file before it is left. The next section ends the
                    // segment and has no successor in it, so its descriptor points to itself.
                    if (!closeSection() || !s.Put(Descriptor("next", s.offset, 76)))
                        return failWrite();
                    if (!s.file.SyncAndClose()) {
                        s.error = s.file.ErrorString();
                        return failWrite();
                    }
                    // The file header holds the segment number in 16 bits, so 65535 is the last
                    // that fits.
                    if (s.segment == 65535) {
                        Fail(ForensicCreateCaseTr("The image needs more than 65535 segment files; please choose a larger segment size."));
                        return;
                    }
                    ++s.segment;
                    const QString path = base + SegmentFileName(s.segment);
                    if (!s.file.CreateNew(path)) {
                        Fail(ForensicCreateCaseTr("The image file could not be created: %1").arg(s.file.ErrorString()));
                        return;
                    }
                    lstImageFiles << path;
                    s.chunksInSegment = 0;
                    if (!WriteFileHeader(s.file, uint16_t(s.segment), &s.error))
                        return failWrite();
                    s.offset = 13;
                    s.volumeCopies.emplace_back(path, s.offset + 76);
                    if (!s.Put(Descriptor("data", s.offset + 1128, 1128)) || !s.Put(s.volumeData))
                        return failWrite();
                }
            }
            // A section is opened when a chunk is there to go in, so none stays empty. The zeros
            // hold the place of the descriptor that closeSection fills in.
            if (!s.sectionOpen) {
                s.sectionOffset = s.offset;
                const QByteArray placeholder(76, '\0');
                if (!s.Put(placeholder))
                    return failWrite();
                s.sectionOpen = true;
            }
            // Taken before Put moves offset, so that the entry points to the chunk's first byte.
            s.entries.push_back(s.offset);
            s.compressed.push_back(level != 0);
            if (!s.Put(stored))
                return failWrite();
            // The digests take the chunk as read, not as stored, so they are the same at any
            // compression level.
            m_digests->Add(chunk, n);
            // Counts what was stored, unlike done, which grows by the whole block even when a stop
            // cut it short.
            bytesWritten += n;
            m_sectorsDone = bytesWritten / sectorBytes;
            ++s.chunksInSegment;
            if (s.entries.size() >= kTableEntryLimit && !closeSection())
                return failWrite();
        }
        done += count;
    }
    if (!closeSection())
        return failWrite();

    // A stopped image describes what it holds, so that it stays readable.
    if (m_sectorsDone != total) {
        s.volumeData = VolumeData(m_sectorsDone, sectorBytes, disk, level);
        // The current segment is still open and is changed through its own handle; earlier ones
        // were closed and must be opened again. s.volumeData is renewed first because the data
        // section near the end uses it too.
        for (const auto& copy : s.volumeCopies) {
            if (copy.first == lstImageFiles.last()) {
                if (!s.file.WriteAt(copy.second, s.volumeData.constData(), size_t(s.volumeData.size()))) {
                    s.error = s.file.ErrorString();
                    return failWrite();
                }
                continue;
            }
            platform::WritableFile earlier;
            if (!earlier.Create(copy.first, false)
                || !earlier.WriteAt(copy.second, s.volumeData.constData(), size_t(s.volumeData.size()))
                || !earlier.SyncAndClose()) {
                s.error = earlier.ErrorString();
                return failWrite();
            }
        }
    }

    // Closing sections with the MD5 and SHA-1 of the data.
    QByteArray md5(16, '\0'), sha1(20, '\0');
    for (auto& h : m_digests->image) {
        if (h.first == 2)
            md5 = h.second->Result();
        if (h.first == 3)
            sha1 = h.second->Result();
    }
    // The digest section holds MD5 (16 bytes), SHA-1 (20), 40 zeros and a checksum: 80 bytes, or
    // 156 with the descriptor. The hash section holds MD5, 16 zeros and a checksum: 36 bytes, or
    // 112.
    QByteArray digest = md5 + sha1 + QByteArray(40, '\0');
    uint8_t sum[4];
    PutU32(sum, Adler(reinterpret_cast<const uint8_t*>(digest.constData()), 76));
    digest.append(reinterpret_cast<const char*>(sum), 4);
    QByteArray hash = md5 + QByteArray(16, '\0');
    PutU32(sum, Adler(reinterpret_cast<const uint8_t*>(hash.constData()), 32));
    hash.append(reinterpret_cast<const char*>(sum), 4);
    if (!s.Put(Descriptor("digest", s.offset + 156, 156)) || !s.Put(digest))
        return failWrite();
    if (!s.Put(Descriptor("hash", s.offset + 112, 112)) || !s.Put(hash))
        return failWrite();
    // A single-file image gets its data section here; in a split one, the segments after the first
    // already begin with it.
    if (!r.bFragmented && (!s.Put(Descriptor("data", s.offset + 1128, 1128)) || !s.Put(s.volumeData)))
        return failWrite();
    if (!s.Put(Descriptor("done", s.offset, 76)))
        return failWrite();
    if (!s.file.SyncAndClose()) {
        s.error = s.file.ErrorString();
        return failWrite();
    }
    if (!Stopped() && !stopped)
        emit CreateCaseProgressValue(100);
}

// Reads the finished image back from the disk (not from the page cache)
// into the verification digests: a raw image file by file, an EWF image
// through the EWF reader. Reads no more than the image was written with.
void ForensicCreateCase::Verify()
{
    const CaseRecord& r = *m_record;
    const uint64_t expected = m_sectorsDone * 512u * nSectorFactor;
    for (const QString& path : lstImageFiles)
        DropCachedPages(path);
    std::vector<uint8_t> buffer(kReadBlockBytes);
    uint64_t read = 0;
    if (r.nImageFormat == 1) {
        for (const QString& path : lstImageFiles) {
            platform::ReadOnlyFile f;
            if (!f.Open(path)) {
                Fail(ForensicCreateCaseTr("The image could not be read back: %1").arg(f.ErrorString()));
                return;
            }
            // read runs on over all files, while at starts again at 0 in each. A read of 0 bytes
            // is the end of one fragment and moves on to the next.
            for (uint64_t at = 0; read < expected;) {
                if (Stopped())
                    return;
                const int64_t got =
                    f.ReadAt(at, buffer.data(), size_t(std::min<uint64_t>(buffer.size(), expected - read)));
                if (got < 0) {
                    Fail(ForensicCreateCaseTr("The image could not be read back: %1").arg(f.ErrorString()));
                    return;
                }
                if (got == 0)
                    break;
                m_digests->AddVerify(buffer.data(), size_t(got));
                read += uint64_t(got);
                at += uint64_t(got);
            }
        }
    } else {
        QString error;
        const std::unique_ptr<images::EwfImage> image = images::EwfImage::Open(lstImageFiles.first(), &error);
        if (!image) {
            Fail(ForensicCreateCaseTr("The image could not be read back: %1").arg(error));
            return;
        }
        const uint64_t size = std::min<uint64_t>(image->Size(), expected);
        while (read < size) {
            if (Stopped())
                return;
            const size_t want = size_t(std::min<uint64_t>(buffer.size(), size - read));
            const int64_t got = image->ReadAt(read, buffer.data(), want);
            if (got <= 0)
                break;
            m_digests->AddVerify(buffer.data(), size_t(got));
            read += uint64_t(got);
        }
    }
    m_verifyFinished = true;
}

// ---- thread ---------------------------------------------------------------

ThreadForensicCreateCase::ThreadForensicCreateCase(QObject* parent) : QThread(parent)
{
    // The engine emits these signals on the worker thread, while this object belongs to the thread
    // that created it. Qt's default connection therefore queues them, and they are emitted again
    // from that thread's event loop, which has to be running for progress to show.
    ForensicCreateCase* e = &m_engine;
    connect(e, &ForensicCreateCase::CreateCaseProgressReset, this, &ThreadForensicCreateCase::CreateCaseProgressReset);
    connect(e, &ForensicCreateCase::MaximumCreateCaseProgress, this,
            &ThreadForensicCreateCase::MaximumCreateCaseProgress);
    connect(e, &ForensicCreateCase::CreateCaseProgressValue, this, &ThreadForensicCreateCase::CreateCaseProgressValue);
    connect(e, &ForensicCreateCase::CreateCaseDisplayLable, this, &ThreadForensicCreateCase::CreateCaseDisplayLable);
    connect(e, &ForensicCreateCase::BadSectorValue, this, &ThreadForensicCreateCase::BadSectorValue);
    connect(e, &ForensicCreateCase::CreateBadImageProgressValue, this,
            &ThreadForensicCreateCase::CreateBadImageProgressValue);
    connect(e, &ForensicCreateCase::CreateCaseSectorRead, this, &ThreadForensicCreateCase::CreateCaseSectorRead);
    connect(e, &ForensicCreateCase::CaseInfoRow, this, &ThreadForensicCreateCase::OnTextWriteInBrowser);
}

ThreadForensicCreateCase::~ThreadForensicCreateCase()
{
    // Blocks until run has returned, as the engine is a member and must outlive it. The stop flag
    // isn't raised here, so a case still running is first carried to its end.
    wait();
}

void ThreadForensicCreateCase::StartCase(const CaseRecord& record, const DriveNode* source)
{
    // run works on m_record and m_source themselves, so they must not change under a case still
    // running. The record is copied, but source is kept as a pointer: the node must live until the
    // case has ended.
    wait();
    // OpenSSL's methods are looked up here, on the caller's thread, as for
    // the other hashing threads: a first lookup on the worker leaves
    // OpenSSL's per-thread state to the worker's exit, which may come after
    // the caller (and the process) has moved on.
    FileHash::ThroughOpenSsl(QCryptographicHash::Md5);
    m_record = record;
    m_source = source;
    start();
}

void ThreadForensicCreateCase::run()
{
    // A stop that is set before this point skips the case altogether. FinishImageCreate is still
    // sent, with true, so a listener waiting for the end hears of it.
    QMutexLocker lock(&m_mutex);
    gApp.bScanThreadRunning = 1;
    if (!gApp.bStopScan)
        m_engine.RunCase(m_record, m_source);
    // The flags are clear before anyone is told that the case has ended: a
    // listener may start the next job at once.
    const bool stopped = gApp.bStopScan != 0;
    gApp.bScanThreadRunning = 0;
    gApp.bStopScan = 0;
    emit FinishImageCreate(stopped);
}

#include "moc_ForensicCreateCase.cpp"
