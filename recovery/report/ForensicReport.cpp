// The forensic report: a PDF painted with QPainter on a QPdfWriter on the
// saving thread after the files were saved. The first page holds the case
// details, the evidence details and the report information; from the
// second page on one record block per saved file follows, grouped under
// the category headings of the file types. Every page ends with the footer
// frame (rule, logo, disclaimer, maker line, page number).
//
// Only QImage is used here (never QPixmap): the painting runs on a worker
// thread. The fonts are the ones the program registers at start-up; the PDF
// writer embeds them.
#include "recovery/report/ForensicReport.h"

#include "recovery/report/ForensicReportLayout.h"
#include "recovery/saving/QSavingFilesThread.h"

#include "recovery/app/FileHash.h"
#include "recovery/app/GeneralSettings.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/app/SizeOfDrive.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/fs/shared/CameraMovieHash.h"
#include "recovery/fs/shared/FoundFileHashes.h"
#include "recovery/carving/ExifReader.h"
#include "recovery/saving/SavedFileOutput.h"
#include "recovery/foundlist/FoundList.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSettings>
#include <QSysInfo>

#include <algorithm>
#include <memory>

using namespace reportlayout;

namespace {

// At most this much of a saved photo is read for its camera metadata.
constexpr qint64 kPhotoMetadataReadCap = 16 * 1024 * 1024;

// Largest picture decoded for a preview (pixels): a damaged header must not
// make the report allocate without bound.
constexpr qint64 kMaxPreviewPixels = 64LL * 1024 * 1024;
constexpr int kMaxReportNames = 1000;
constexpr qint64 kHashChunk = 1 << 20;

const char kProductImageDataForensic[] = ":/images/Forensic/img_DataForensic.png";
const char kProductImageToolKit[] = ":/images/Forensic/img_ForensicToolKit.png";
const char kMakerLogo[] = ":/images/Forensic/img_MakerLogo.png";
const char kWatermark[] = ":/images/Forensic/img_ForensicWaterWark.png";

QString ForensicReportTr(const char* text)
{
    return QCoreApplication::translate("QSavingFilesThread", text);
}

QFont ReportFont(int points, bool bold = false)
{
    QFont font(QStringLiteral("Roboto"));
    font.setPointSize(points);
    font.setBold(bold);
    // A spacing of a tenth of a device unit (1/12000 inch), invisible, keeps the shaper from
    // joining letters into ligatures: names and digests stay the plain
    // characters that a reader copies out of the report.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.1);
    return font;
}

// Draws what the report shares across pages: rows, the frame, the page
// breaks. Positions and sizes follow the layout state.
class ReportCanvas {
public:
    ReportCanvas(QPainter& painter, QPdfWriter& writer, ReportLayoutState& state, uint32_t productMode,
                 int rightEdge)
        : m_p(painter), m_writer(writer), m_s(state), m_mode(productMode), m_right(rightEdge),
          m_logo(QString::fromLatin1(kMakerLogo)), m_watermark(QString::fromLatin1(kWatermark))
    {
    }

    int Right() const { return m_right; }
    ReportLayoutState& State() { return m_s; }
    QPainter& Painter() { return m_p; }

    void DrawImagePart(const QImage& image, const QRect& target, const QRect& source)
    {
        if (!image.isNull())
            m_p.drawImage(target, image, source);
    }

    void Watermark()
    {
        DrawImagePart(m_watermark, QRect(m_s.nWatermarkX, m_s.nWatermarkY, m_s.nWatermarkW, m_s.nWatermarkH),
                      QRect(0, 0, m_s.nWatermarkSrcW, m_s.nWatermarkSrcH));
    }

    void Logo(const QRect& target, const QRect& source) { DrawImagePart(m_logo, target, source); }

    // Footer of the current page; the page number stands beside the
    // disclaimer, on the last page beside the maker line.
    void Footer(bool lastPage)
    {
        m_p.drawLine(0, m_s.nFooterLineY, m_s.nFooterLineRight, m_s.nFooterLineY2);
        Logo(QRect(m_s.nLogoX, m_s.nLogoY, m_s.nLogoW, m_s.nLogoH), QRect(0, 0, m_s.nLogoSrcW, m_s.nLogoSrcH));
        m_p.setPen(QPen(Qt::black));
        m_p.setFont(ReportFont(8));
        const QString disclaimer = Disclaimer();
        if (!disclaimer.isEmpty())
            m_p.drawText(QRect(m_s.nFooterTextX, m_s.nDisclaimerY, m_s.nFooterTextW, m_s.nFooterTextH), Qt::AlignLeft,
                         disclaimer);
        m_p.drawText(QRect(m_s.nFooterTextX, m_s.nMakerLineY, m_s.nFooterTextW, m_s.nFooterTextH), Qt::AlignLeft,
                     MakerLine());
        m_p.setFont(ReportFont(9));
        const int y = lastPage ? m_s.nMakerLineY : m_s.nDisclaimerY;
        m_p.drawText(QRect(m_s.nFooterTextW + 1000, y, 6000, 200), lastPage ? int(Qt::AlignLeft | Qt::AlignVCenter)
                                                                              : int(Qt::AlignLeft),
                     QString::number(m_s.nPageNumber));
    }

    // Closes the page and opens the next one, with the title at its top.
    void Frame(const QString& title)
    {
        Footer(false);
        m_writer.newPage();
        ++m_s.nPageNumber;
        m_s.nRowOffset = uint32_t(m_s.nRowStep);
        m_s.nPageTop = 100;
        if (!title.isEmpty()) {
            m_p.setFont(ReportFont(11, true));
            m_p.drawText(QRect(m_s.nTableX, m_s.nRowStep + 100, m_s.nTextWidth, m_s.nRowHeight), Qt::AlignLeft, title);
            m_s.nRowOffset += uint32_t(2 * m_s.nRowStep);
        }
        Watermark();
    }

    // Advances by a distance; a full page closes (with the value column's
    // closing line when asked) and the next one opens with the title.
    void Advance(int distance, const QString& title, bool closingLine)
    {
        m_s.nRowOffset += uint32_t(distance);
        if (!PageBreakDue(m_s.nRowOffset))
            return;
        if (closingLine) {
            const int y = m_s.RowY();
            m_p.drawLine(kValueColumnX, y, m_right, y);
        }
        Frame(title);
    }

    void SectionHeading(const QString& text)
    {
        m_p.setFont(ReportFont(11, true));
        m_p.drawText(QRect(m_s.nTableX, m_s.RowY(), m_s.nTextWidth, m_s.nRowHeight), Qt::AlignLeft, text);
        Advance(2 * m_s.nRowStep, QString(), false);
    }

    // A first-page row: label and value, no fill, no lines.
    void FirstPageRow(const QString& label, const QString& value)
    {
        m_p.setFont(ReportFont(9));
        const int y = m_s.RowY();
        m_p.drawText(QRect(m_s.nTableX, y, 2500, m_s.nRowHeight), Qt::AlignLeft, label);
        FittedText(QRect(kValueColumnX, y, m_s.nTextWidth, m_s.nRowHeight), Qt::AlignLeft, value);
    }

    // A table row of a file record (the label cell filled); first and last
    // rows draw the borders of the table's top and bottom.
    void TableRow(const QString& label, const QString& value, const QString& title, bool first = false,
                  bool last = false, bool advance = true)
    {
        const int y = m_s.RowY();
        const int h = m_s.nRowHeight;
        m_p.fillRect(QRect(m_s.nTableX, y, 2500, h), QColor(QStringLiteral("#E0E0E0")));
        m_p.setFont(ReportFont(9));
        m_p.drawText(QRect(m_s.nTableX + 100, y, 2400, h), Qt::AlignLeft | Qt::AlignVCenter, label);
        if (first)
            m_p.drawLine(kValueColumnX, y, m_s.nTableX, y);
        m_p.drawLine(kValueColumnX, y, m_right, y);
        FittedText(QRect(kValueColumnX + 100, y, std::min(m_s.nTextWidth, m_right - kValueColumnX - 100), h),
                   Qt::AlignLeft | Qt::AlignVCenter, value);
        if (last) {
            m_p.drawLine(kValueColumnX, y + h, m_right, y + h);
            Advance(2 * m_s.nRowStep, title, false);
        } else if (advance) {
            Advance(m_s.nRowStep, title, true);
        }
    }

    // Text in a cell: a text wider than the cell (long digests, deep paths)
    // is drawn smaller, down to 5 points, and then cut at the cell's end, so
    // that nothing runs over the page edge.
    void FittedText(const QRect& cell, int flags, const QString& text)
    {
        QFont font = m_p.font();
        int points = font.pointSize();
        while (points > 5) {
            const QFontMetrics metrics(font, &m_writer);
            if (metrics.horizontalAdvance(text) <= cell.width())
                break;
            font.setPointSize(--points);
        }
        m_p.save();
        m_p.setFont(font);
        m_p.setClipRect(cell.adjusted(0, -cell.height(), 0, cell.height()));
        m_p.drawText(cell, flags, text);
        m_p.restore();
    }

private:
    QString ProductName() const
    {
        if (m_mode == 6)
            return QStringLiteral("Veltran Data Forensic");
        if (m_mode == 7)
            return QStringLiteral("Veltran Forensic ToolKit");
        return QString();
    }
    QString Disclaimer() const
    {
        if (m_mode == 6)
            return ForensicReportTr("The information contained in this report has been generated by the Veltran Data Forensic "
                      "profiling process.");
        if (m_mode == 7)
            return ForensicReportTr("The information contained in this report has been generated by the Veltran Forensic ToolKit "
                      "profiling process.");
        return QString();
    }
    QString MakerLine() const
    {
        return QCoreApplication::translate("QSavingFilesThread", "%1 is an innovation of Veltran.").arg(ProductName());
    }

    QPainter& m_p;
    QPdfWriter& m_writer;
    ReportLayoutState& m_s;
    uint32_t m_mode;
    int m_right;
    QImage m_logo;
    QImage m_watermark;
};

QString DiskModel(const DiskRecord* disk)
{
    if (!disk || !disk->identity)
        return QString();
    const DiskIdentity* id = disk->identity;
    return QString::fromLatin1(id->model, int(qstrnlen(id->model, sizeof id->model))).trimmed();
}

QString DiskSerial(const DiskRecord* disk)
{
    if (!disk || !disk->identity)
        return QString();
    const DiskIdentity* id = disk->identity;
    return QString::fromLatin1(id->serialNumber, int(qstrnlen(id->serialNumber, sizeof id->serialNumber))).trimmed();
}

bool LetterVolumeKind(uint8_t kind)
{
    return kind == 1 || (kind >= 24 && kind <= 27);
}

// What the default evidence rows read from the selected node and the list.
EvidenceSource EvidenceOf(const DriveNode* node)
{
    EvidenceSource s;
    if (!node)
        return s;
    s.kind = node->kind;
    s.virtualDiskType = gApp.bVmMode ? int(gApp.nVmImageType) : 0;
    if (!node->record)
        return s;
    if (IsDiskKind(node->kind)) {
        const DiskRecord* disk = DiskOf(node);
        s.model = DiskModel(disk);
        s.serial = DiskSerial(disk);
        s.capacity = Text16(disk->sizeText, sizeof disk->sizeText);
        s.totalSectors = disk->sectorCount;
        for (const DriveNode* n = gApp.pDriveListHead; n; n = n->next) {
            if (!n->record || !LetterVolumeKind(n->kind) || VolumeOf(n)->driveNumber != disk->driveNumber)
                continue;
            s.partitions += Text16(VolumeOf(n)->name, sizeof VolumeOf(n)->name).remove(QLatin1Char('\\'))
                            + QLatin1Char(' ');
        }
    } else if (IsVolumeSource(node->kind)) {
        const VolumeRecord* v = VolumeOf(node);
        s.volumeName = Text16(v->name, sizeof v->name);
        s.removable = Text16(v->driveTypeText, sizeof v->driveTypeText).contains(QLatin1String("REMOVABLE"));
        s.label = Text16(v->label, sizeof v->label);
        s.fileSystem = Text16(v->fileSystemName, sizeof v->fileSystemName);
        s.capacity = Text16(v->sizeText, sizeof v->sizeText);
        // The drive list's free-space figure of the volume (a query by a
        // drive letter has no meaning for a device that is not mounted).
        s.freeSpace = gApp.FormatSize(v->freeBytes);
        s.totalSectors = v->sectorCount;
        for (const DriveNode* n = gApp.pDriveListHead; n; n = n->next) {
            if (!n->record || (n->kind != 0 && n->kind != 4) || DiskOf(n)->driveNumber != v->driveNumber)
                continue;
            s.parentKind = n->kind;
            s.parentModel = DiskModel(DiskOf(n));
            s.parentSerial = DiskSerial(DiskOf(n));
            s.parentCapacity = Text16(DiskOf(n)->sizeText, sizeof DiskOf(n)->sizeText);
            break;
        }
    }
    return s;
}

// The report's file in folder: "Forensic Report.pdf", or the first free
// "Forensic Report-N.pdf" when an earlier report is there.
QString FreeReportPath(const QString& folder)
{
    for (int n = 0; n <= kMaxReportNames; ++n) {
        const QString name = n == 0 ? QStringLiteral("Forensic Report.pdf") : QStringLiteral("Forensic Report-%1.pdf").arg(n);
        const QString path = folder + name;
        const QFileInfo info(path);
        if (!info.exists() && !info.isSymLink())
            return path;
    }
    return QString();
}

// Digests of a saved copy for the algorithm codes, read back once; empty
// texts when it cannot be read.
QList<QByteArray> DigestsOfFile(const QString& path, const QList<int>& codes)
{
    QList<QByteArray> out;
    std::vector<std::unique_ptr<FileHash>> hashes;
    for (int code : codes) {
        QCryptographicHash::Algorithm algorithm;
        hashes.push_back(HashAlgorithmOfCode(code, &algorithm) ? std::make_unique<FileHash>(algorithm) : nullptr);
    }
    QFile file(path);
    const bool opened = !QFileInfo(path).isSymLink() && file.open(QIODevice::ReadOnly);
    bool readOk = opened;
    while (opened && !file.atEnd()) {
        const QByteArray chunk = file.read(kHashChunk);
        if (chunk.isEmpty()) {
            readOk = file.atEnd();
            break;
        }
        for (auto& h : hashes)
            if (h)
                h->AddData(chunk);
    }
    for (auto& h : hashes)
        out.append(readOk && h ? h->Result().toHex().toUpper() : QByteArray());
    return out;
}

bool ReportSetting(const char* key)
{
    std::unique_ptr<QSettings> store = OpenGeneralStore(SettingsStore::User);
    return store && store->value(QLatin1String(key), false).toBool();
}

} // namespace

namespace forensicreport {

void WriteForensicReport(QSavingFilesThread& saver, uint32_t rootId)
{
    Q_UNUSED(rootId);
    // Painting text needs the font system of a GUI application; a process
    // without one (a command-line tool) writes no report.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    const uint32_t mode = gApp.nProductMode;

    // The report folder: "#Forensic Report" beside the saved files, inside
    // the destination (in archive mode, in the destination itself).
    QString base = saver.strRootFolderPath;
    if (base.isEmpty() || saver.bCreateZip || !SavedFileOutput::FolderInside(saver.strDestPath, base))
        base = saver.strDestPath;
    QString folderName = ForensicReportTr("#Forensic Report");
    if (!SavedFileOutput::IsPlainName(folderName))
        folderName = QStringLiteral("#Forensic Report");
    const QString folder = saver.EnterDestinationFolder(base, folderName);
    if (folder.isEmpty())
        return;
    const QString path = FreeReportPath(folder);
    if (path.isEmpty())
        return;
    QString error;
    std::unique_ptr<QIODevice> device = SavedFileOutput::CreateDestinationDevice(path, &error);
    if (!device)
        return;

    bool painted = false;
    {
        QPdfWriter writer(device.get());
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(20, 10, 20, 10));
        writer.setCreator(mode == 7 ? QStringLiteral("Veltran Forensic ToolKit") : QStringLiteral("Veltran Data Forensic"));
        writer.setTitle(ForensicReportTr("Forensic Case Recovery Report"));
        QPainter painter;
        if (painter.begin(&writer)) {
            const QRect area = painter.viewport();
            ReportLayoutState layout;
            ReportLayoutState& s = layout;
            s.StartReport(area.width(), area.height());
            const int right = ReportLayoutState::RightEdge(area.width());
            ReportCanvas canvas(painter, writer, s, mode, right);

            // Header of the first page.
            const QImage product(QString::fromLatin1(mode == 7 ? kProductImageToolKit : kProductImageDataForensic));
            canvas.DrawImagePart(product, QRect(-120, 4, 3500, 620), QRect(0, -8, 288, 48));
            canvas.Logo(QRect(area.width() - 1600, 4, 1700, 500), QRect(0, 0, 158, 48));
            canvas.Watermark();
            painter.setPen(QPen(QBrush(Qt::black), 6, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
            painter.drawLine(0, 800, right, 800);
            painter.setPen(QPen(Qt::black));
            painter.setFont(ReportFont(18, true));
            // Centred across the page, so that a longer translation stays whole.
            painter.drawText(QRect(0, 1100, right, 300), Qt::AlignCenter, ForensicReportTr("Forensic Case Recovery Report"));

            // Case details: the five "NA" rows when none were entered.
            const TextPairs cases = saver.lstCaseDetails.isEmpty() ? DefaultCasePairs() : saver.lstCaseDetails;
            canvas.SectionHeading(ForensicReportTr("Evidence Overview"));
            for (const auto& pair : cases) {
                if (gApp.bStopSaving)
                    break;
                if (!pair.second.isEmpty()) {
                    if (pair.first == ForensicReportTr("Notes")) {
                        const QStringList lines = WrapNoteLines(pair.second);
                        canvas.FirstPageRow(pair.first, lines.value(0));
                        for (int i = 1; i < lines.size(); ++i) {
                            canvas.Advance(s.nRowStep, QString(), false);
                            canvas.FirstPageRow(QString(), lines.at(i));
                        }
                    } else {
                        canvas.FirstPageRow(pair.first, CutCaseValue(pair.second));
                    }
                }
                canvas.Advance(s.nRowStep, QString(), false);
            }
            canvas.Advance(s.nRowStep, QString(), false);

            // Evidence details: the source's own rows when none were entered
            // (for this report only: a later save from another source gets
            // its own).
            const TextPairs evidence = saver.lstEvidenceDetails.isEmpty()
                                           ? DefaultEvidencePairs(EvidenceOf(gApp.pSelectedDrive))
                                           : saver.lstEvidenceDetails;
            if (!evidence.isEmpty()) {
                canvas.SectionHeading(ForensicReportTr("Case Image Overview"));
                for (const auto& pair : evidence) {
                    if (gApp.bStopSaving)
                        break;
                    if (!pair.second.isEmpty())
                        canvas.FirstPageRow(pair.first, pair.second);
                    canvas.Advance(s.nRowStep, QString(), false);
                }
                canvas.Advance(s.nRowStep, QString(), false);
            }

            // Report information.
            uint64_t savedBytes = 0;
            for (const QSavingFilesThread::ReportedFile& f : saver.lstReportedFiles)
                savedBytes += f.rec ? f.rec->nSize : 0;
            canvas.SectionHeading(ForensicReportTr("Report Information"));
            const TextPairs info = {
                {QStringLiteral("Generated on"), ReportDateText(QDateTime::currentDateTime(), false)},
                {QStringLiteral("Generated by"), QSysInfo::machineHostName().left(255)},
                {QStringLiteral("Total Data"),
                 gApp.FormatTotalFilesText(gApp.nFoundBytes.load(), gApp.nFoundFiles.load(), gApp.nFoundFolders.load())},
                {QStringLiteral("Selected Data"),
                 gApp.FormatTotalFilesText(savedBytes, uint32_t(saver.lstReportedFiles.size()), 0)},
            };
            for (const auto& pair : info) {
                canvas.FirstPageRow(pair.first, pair.second);
                canvas.Advance(s.nRowStep, QString(), false);
            }
            // The file records always begin on the second page.
            canvas.Frame(QString());

            // File records, by category.
            s.nReportProgress = 0;
            emit saver.OnReportSaveInit(ulong(saver.lstReportedFiles.size()));
            const bool previews = ReportSetting("PreviewInForensicReport");
            const bool binaryRow = ReportSetting("ShowBinaryInForensicReport");
            const QString evidenceName = SavingSourceName(gApp.pSelectedDrive);
            for (int category = 0; category < kCategoryCount && !gApp.bStopSaving; ++category) {
                std::vector<const QSavingFilesThread::ReportedFile*> files;
                for (const QSavingFilesThread::ReportedFile& f : saver.lstReportedFiles)
                    if (f.rec && CategoryIndexOfName(FoundRecordName(*f.rec)) == category)
                        files.push_back(&f);
                if (files.empty())
                    continue;
                const QString heading = CategoryHeading(category);
                painter.setFont(ReportFont(11, true));
                painter.drawText(QRect(s.nTableX, s.RowY(), s.nTextWidth, s.nRowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                                 heading);
                s.nRowOffset += uint32_t(2 * s.nRowStep);
                for (const QSavingFilesThread::ReportedFile* f : files) {
                    if (gApp.bStopSaving)
                        break;
                    const FoundFileRecord& rec = *f->rec;
                    const QString& title = heading;
                    // Heading of the block.
                    painter.setFont(ReportFont(9));
                    painter.drawText(QRect(s.nTableX, s.RowY(), 2500, s.nRowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                                     ForensicReportTr("Record") + QLatin1Char(' ') + QString::number(s.qwRecordNumber));
                    canvas.Advance(s.nRowStep, title, false);

                    const QString name = FoundRecordName(rec).left(255);
                    // Preview of a saved picture.
                    if (previews && !f->savedPath.isEmpty()) {
                        QImageReader reader(f->savedPath);
                        const QSize size = reader.size();
                        if (reader.canRead() && size.isValid()
                            && qint64(size.width()) * size.height() <= kMaxPreviewPixels) {
                            QImage image = reader.read();
                            if (!image.isNull()) {
                                const PreviewBox box = PreviewBoxFor(image.size(), s.nRowHeight);
                                if (box.drawn != image.size())
                                    image = image.scaled(box.drawn, Qt::KeepAspectRatio, Qt::SmoothTransformation);
                                const int y = s.RowY();
                                painter.fillRect(QRect(s.nTableX, y, 2500, box.boxHeight), QColor(QStringLiteral("#E0E0E0")));
                                painter.setFont(ReportFont(9));
                                painter.drawText(QRect(s.nTableX + 100, y, 2400, box.boxHeight),
                                                 Qt::AlignLeft | Qt::AlignVCenter, ForensicReportTr("File Preview"));
                                painter.drawLine(kValueColumnX, y, right, y);
                                painter.drawImage(QPoint(kValueColumnX + 100, y), image);
                                canvas.Advance(box.boxHeight, title, true);
                            }
                        }
                    }
                    if (binaryRow)
                        canvas.TableRow(ForensicReportTr("Binary Data"), QString(), title);
                    canvas.TableRow(ForensicReportTr("File Name"), name, title);
                    if (!(rec.bFlags & kFoundBySignature)) {
                        QDateTime created, modified;
                        SavingFileDates(rec, saver.bySourceFamily, &created, &modified);
                        const bool eastAsian = (gApp.bLangJA || gApp.bLangKO)
                                               && saver.bySourceFamily != savefamily::kApfs
                                               && saver.bySourceFamily != savefamily::kBtrfs;
                        const QString createdText = ReportDateText(created, eastAsian);
                        const QString modifiedText = ReportDateText(modified, eastAsian);
                        if (!createdText.isEmpty())
                            canvas.TableRow(ForensicReportTr("Creation Date/Time"), createdText, title);
                        if (!modifiedText.isEmpty()) {
                            const int y = s.RowY() + s.nRowHeight;
                            canvas.TableRow(ForensicReportTr("Modification Date/Time"), modifiedText, title, false, false, false);
                            painter.drawLine(kValueColumnX, y, right, y);
                            canvas.Advance(s.nRowStep, title, true);
                        }
                    }
                    canvas.TableRow(ForensicReportTr("Extension"), ExtensionText(name), title);
                    canvas.TableRow(ForensicReportTr("File Size"), SizeOfDrive(qlonglong(rec.nSize)), title);

                    // Digests: the saved copy's, read back; for an archive
                    // entry the ones the hashing stored.
                    QList<int> codes;
                    QList<QByteArray> stored;
                    if (const FoundHashRecord* entry = FoundFileHashRecord(rec)) {
                        for (const FoundHashEntry* d = entry->pFirstDigest; d; d = d->pNext) {
                            if (!codes.contains(int(d->bAlgorithm)) && !DigestRowLabel(d->bAlgorithm).isEmpty()) {
                                codes.append(int(d->bAlgorithm));
                                stored.append(d->pszText ? QByteArray(d->pszText) : QByteArray());
                            }
                        }
                    }
                    if (!f->savedPath.isEmpty()) {
                        for (int code : gApp.lstHashAlgorithms)
                            if (!codes.contains(code) && !DigestRowLabel(code).isEmpty())
                                codes.append(code);
                        if (codes.isEmpty())
                            codes.append(5); // a saved file is always documented with its SHA-256
                        const QList<QByteArray> digests = DigestsOfFile(f->savedPath, codes);
                        for (int i = 0; i < codes.size(); ++i)
                            if (!digests.at(i).isEmpty())
                                canvas.TableRow(DigestRowLabel(codes.at(i)), QString::fromLatin1(digests.at(i)), title);
                    } else {
                        for (int i = 0; i < stored.size(); ++i)
                            if (!stored.at(i).isEmpty())
                                canvas.TableRow(DigestRowLabel(codes.at(i)), QString::fromLatin1(stored.at(i)), title);
                    }

                    canvas.TableRow(ForensicReportTr("Evidence Name"), evidenceName, title);
                    canvas.TableRow(ForensicReportTr("File Location"), f->location, title);
                    // Where the file's data begin in the scanned source, as
                    // its reader places them; the plain unit arithmetic for
                    // records that no reader places.
                    CameraMovieSource start;
                    uint64_t firstBlock = 0;
                    const QString offset = saver.FoundDataStartOfJob(rec, &start, &firstBlock)
                                               ? FileOffsetText(firstBlock, start.unit ? start.unit : 1)
                                               : FileOffsetText(rec.qwFirstUnit, saver.dwSectorFactor);
                    canvas.TableRow(ForensicReportTr("File Offset"), offset, title);
                    const int statusY = s.RowY() + s.nRowHeight;
                    canvas.TableRow(ForensicReportTr("File Status"), FileStatusText(rec.bFlags), title, false, false, false);
                    // A photo's camera metadata, read from the saved copy.
                    bool metadataStarted = false;
                    QString photoType;
                    if (!f->savedPath.isEmpty() && IsReportPhotoName(name, &photoType)) {
                        QFile photo(f->savedPath);
                        if (photo.open(QIODevice::ReadOnly)) {
                            const QByteArray head = photo.read(kPhotoMetadataReadCap);
                            exif::ExifInfo exif;
                            exif::ClearExifInfo(&exif);
                            if (!head.isEmpty()
                                && exif::ParseExifFromImage(&exif, reinterpret_cast<const uint8_t*>(head.constData()),
                                                               uint32_t(head.size()), photoType)
                                       == exif::kExifOk) {
                                metadataStarted = true;
                                canvas.Advance(s.nRowStep, title, true);
                                const TextPairs rows = PhotoMetadataRows(exif);
                                for (int i = 0; i < rows.size(); ++i)
                                    canvas.TableRow(rows.at(i).first, rows.at(i).second, title, i == 0,
                                                    i == rows.size() - 1);
                            }
                        }
                    }
                    if (!metadataStarted) {
                        painter.drawLine(kValueColumnX, statusY, right, statusY);
                        canvas.Advance(2 * s.nRowStep, title, false);
                    }

                    ++s.qwRecordNumber;
                    ++s.nReportProgress;
                    emit saver.SavingProgress(ulong(s.nReportProgress));
                }
            }

            // Footer of the last page, with its page number beside the maker line.
            canvas.Footer(true);
            painted = painter.end();
        }
    }
    device->close();
    if (!painted) {
        QFile::remove(path);
        return;
    }
    saver.strReportPath = path;
}

void RegisterForensicReport()
{
    QSavingFilesThread::SetForensicReportWriter(&WriteForensicReport);
}

} // namespace forensicreport
