/*
 * Lays out label and value pairs as rows on A4 pages and writes them to a PDF file that must not
 * exist yet. Each pair becomes a fragment table row, a heading, an empty row or a label with its
 * value, and values over 64 characters are first split by WrapValue. A row's top is base + y, and
 * one lambda moves y on and starts new pages, so every row has to go through it. The writer is
 * destroyed before the file is closed, and a file that could not be painted is removed again.
 */
#include "recovery/report/CasePdfReport.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/forensic/ForensicCreateCase.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSet>

namespace casereport {

namespace {

// Texts are looked up in the translation context of ForensicCreateCase, so their translations must
// be stored under that name.
QString CasePdfReportTr(const char* text)
{
    return QCoreApplication::translate("ForensicCreateCase", text);
}

QFont Font(int points, bool bold)
{
    QFont font(QStringLiteral("Roboto"));
    font.setPointSize(points);
    font.setBold(bold);
    // A tiny spacing keeps the shaper from joining letters into ligatures, so
    // that digests and paths copy out of the report as they are.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.1);
    return font;
}

// A long value cut into lines of at most 64 characters, at blanks where it
// has any.
QStringList WrapValue(const QString& value)
{
    QStringList lines;
    // A word over 64 characters is cut into pieces of 63 plus a hyphen, which fills the 64. The
    // 128 hex digits of a 512-bit digest give 63, 63 and 2 digits, with no hyphen after the last
    // piece.
    auto cut = [&lines](const QString& word) {
        for (int at = 0; at < word.size(); at += 63)
            lines << word.mid(at, 63) + (at + 63 < word.size() ? QStringLiteral("-") : QString());
    };
    QString line;
    for (const QString& word : value.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (line.isEmpty()) {
            if (word.size() > 64)
                cut(word);
            else
                line = word;
        } else if (line.size() + word.size() < 64) {
            line += QLatin1Char(' ') + word;
        } else {
            lines << line;
            line.clear();
            if (word.size() > 64)
                cut(word);
            else
                line = word;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

} // namespace

bool WriteCasePdfReport(const QString& path, const QList<QPair<QString, QString>>& lines, const QStringList& fragments,
                        QString* error)
{
    // exists() follows links and is false for a dangling one, so links are tested separately.
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
        if (error)
            *error = CasePdfReportTr("The PDF report exists already: %1").arg(path);
        return false;
    }
    QFile file(path);
    // NewOnly makes the open fail if the file has appeared since the test above, so nothing is
    // overwritten.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const QSet<QString> fragmentSet(fragments.begin(), fragments.end());
    // Stays false when the painter cannot begin or end, which decides below whether the file is
    // kept.
    bool painted = false;
    {
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(20, 10, 20, 10));
        writer.setTitle(CasePdfReportTr("Forensic Case Creation Report"));
        QPainter painter;
        if (painter.begin(&writer)) {
            painted = true;
            const int w = painter.viewport().width();
            const QImage logo(QStringLiteral(":/images/Forensic/img_VeltranLogo.png"));
            const QImage watermark(QStringLiteral(":/images/Forensic/img_ForensicWaterWark.png"));
            const int h = painter.viewport().height();
            if (!logo.isNull())
                painter.drawImage(QRect(w - 1600, 4, 1700, 500), logo, QRect(0, 0, 158, 48));
            // Called at the start of each page before its rows, so that the text lies over the
            // watermark.
            auto drawWatermark = [&]() {
                if (!watermark.isNull())
                    painter.drawImage(QRect(w / 2 - 1500, h / 2 - 2600, 3500, 4500), watermark, QRect(0, 0, 289, 420));
            };
            drawWatermark();
            painter.setPen(QPen(Qt::black, 6, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
            painter.drawLine(0, 800, w - 24, 800);
            painter.setPen(Qt::black);
            painter.setFont(Font(18, true));
            painter.drawText(QRect(800, 1100, 8000, 300), Qt::AlignHCenter | Qt::AlignVCenter,
                             CasePdfReportTr("Forensic Case Creation Report"));
            // On the first page base moves the rows below the title, so the first one is at 1750;
            // later pages set base to 0 and start at 250.
            int base = 1500, y = 250;
            auto advance = [&]() {
                y += 250;
                // A row at y = 11000 is still drawn, which gives 44 rows of 250 units to a page.
                // The next step reaches 11250 and opens a new page.
                if (y > 11000) {
                    writer.newPage();
                    drawWatermark();
                    base = 0;
                    y = 250;
                }
            };
            int fragmentNo = 1;
            bool headingsDrawn = false;
            for (const auto& line : lines) {
                const QString& label = line.first;
                const QString& value = line.second;
                // A fragment's label is its file path and its value is empty; a listed label that
                // has a value is drawn as an ordinary row.
                if (fragmentSet.contains(label) && value.isEmpty()) {
                    if (!headingsDrawn) {
                        painter.setFont(Font(10, true));
                        painter.drawText(QRect(500, base + y, 6000, 200), Qt::AlignLeft, QStringLiteral("Fragment No"));
                        painter.drawText(QRect(2000, base + y, 6000, 200), Qt::AlignLeft,
                                         QStringLiteral("Fragment Name"));
                        painter.drawText(QRect(7000, base + y, 6000, 200), Qt::AlignLeft, QStringLiteral("Size"));
                        headingsDrawn = true;
                        advance();
                    }
                    painter.setFont(Font(9, false));
                    painter.drawText(QRect(500, base + y, 1400, 200), Qt::AlignLeft,
                                     QString::number(fragmentNo++) + QLatin1Char('.'));
                    painter.drawText(QRect(2000, base + y, 4900, 200), Qt::AlignLeft, QFileInfo(label).fileName());
                    // The size is read from the disk while the report is drawn, and QFileInfo
                    // gives 0 for a file that is not there.
                    painter.drawText(QRect(7000, base + y, 2500, 200), Qt::AlignLeft,
                                     gApp.FormatSize(uint64_t(QFileInfo(label).size())));
                } else if (value.isEmpty()) {
                    // Separators leave an empty row; other labels are headings.
                    if (!label.contains(QLatin1String("----"))) {
                        painter.setFont(Font(11, true));
                        painter.drawText(QRect(500, base + y, 9000, 200), Qt::AlignLeft, label);
                    }
                } else {
                    painter.setFont(Font(9, false));
                    painter.drawText(QRect(500, base + y, 2500, 200), Qt::AlignLeft, label);
                    // Any value too long for its column is wrapped (digests of
                    // 512 bits, long notes, paths), never cut off.
                    const QStringList parts = value.size() > 64 ? WrapValue(value) : QStringList{value};
                    for (int i = 0; i < parts.size(); ++i) {
                        painter.drawText(QRect(3100, base + y, 6500, 200), Qt::AlignLeft, parts[i]);
                        // Only the steps between the parts are made here; the one after the last
                        // part is the common advance below. A page may break inside a value, so
                        // the row position is worked out anew for each part.
                        if (i + 1 < parts.size())
                            advance();
                    }
                }
                advance();
            }
            painted = painter.end();
        }
    }
    file.close();
    if (!painted) {
        // Only a file created by this call can be removed here, because an existing one made the
        // function return earlier.
        file.remove();
        if (error)
            *error = CasePdfReportTr("The PDF report could not be drawn.");
        return false;
    }
    return true;
}

void RegisterCasePdfReport()
{
    ForensicCreateCase::SetPdfReportWriter(&WriteCasePdfReport);
}

} // namespace casereport
