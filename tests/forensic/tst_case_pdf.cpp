// The PDF case report: every row of the text report is found in the PDF by
// pdftotext, the fragment table lists each fragment, Roboto is embedded, and
// an existing PDF is never replaced.
#include "recovery/app/GlobalApp.h"
#include "recovery/forensic/CaseRecord.h"
#include "recovery/forensic/ForensicCreateCase.h"
#include "recovery/report/CasePdfReport.h"
#include "tests/support/TestSupport.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

namespace tst_case_pdf {

namespace {

QString Normalised(QString text)
{
    return text.simplified().remove(QLatin1Char(' '));
}

} // namespace

class TestCasePdf : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        gApp.nProductCode = kProductDataRecovery;
        casereport::RegisterCasePdfReport();
        for (const char* tool : {"pdftotext", "pdffonts"})
            if (!AgTest::HaveTool(QLatin1String(tool)))
                QFAIL(AgTest::MissingTool(QLatin1String(tool)).constData());
    }

    void everyRowInThePdf()
    {
        QTemporaryDir dir;
        forensic::CaseRecord r;
        r.nImageFormat = 1;
        r.bFragmented = 1;
        r.nFragmentSize = 1 << 20;
        r.bVerify = 1;
        r.nHashAlgorithm = 7;
        r.caseName = QStringLiteral("pdfcase");
        r.destination = dir.path();
        r.caseNumber = QStringLiteral("PDF-1");
        r.examinerName = QStringLiteral("Lena Weiß");
        r.notes = QStringLiteral("The drive came in a sealed bag with label 77 and was imaged on arrival; the seal "
                                 "was intact and signed by the courier");
        r.nEndSector = 5000; // a bit over two fragments
        ForensicCreateCase engine;
        engine.SetSectorReadForTests([](uint32_t, uint8_t, int64_t block, void* out, uint32_t n) {
            auto* p = static_cast<uint8_t*>(out);
            for (uint32_t i = 0; i < n; ++i)
                p[i] = uint8_t((block * 512 + i) * 7 >> 3);
            return 1;
        });
        QCOMPARE(engine.RunCase(r, nullptr), ForensicCreateCase::End::Completed);
        QCOMPARE(engine.PdfReportPath(), dir.path() + QStringLiteral("/pdfcase Report.pdf"));
        const AgTest::ProcessResult text = AgTest::Run(
            QStringLiteral("pdftotext"), {QStringLiteral("-layout"), engine.PdfReportPath(), QStringLiteral("-")});
        QCOMPARE(text.exitCode, 0);
        const QString pdf = Normalised(QString::fromUtf8(text.out));
        const QString undashed = QString(pdf).remove(QLatin1Char('-'));
        int rows = 0;
        for (const auto& line : engine.ReportLines()) {
            if (line.first.contains(QLatin1String("----")))
                continue;
            if (engine.ImageFiles().contains(line.first)) {
                QVERIFY2(pdf.contains(Normalised(QFileInfo(line.first).fileName())), qPrintable(line.first));
                continue;
            }
            QVERIFY2(pdf.contains(Normalised(line.first)), qPrintable(line.first));
            // Wrapped values carry a hyphen where a long word was cut.
            QVERIFY2(undashed.contains(Normalised(line.second).remove(QLatin1Char('-'))),
                     qPrintable(line.first + QStringLiteral(": ") + line.second));
            ++rows;
        }
        QVERIFY(rows > 20);
        QCOMPARE(engine.ImageFiles().size(), 3);
        QVERIFY(pdf.contains(QStringLiteral("FragmentNo")));
        const AgTest::ProcessResult fonts = AgTest::Run(QStringLiteral("pdffonts"), {engine.PdfReportPath()});
        const QList<QByteArray> fontLines = fonts.out.trimmed().split('\n').mid(2);
        QVERIFY2(!fontLines.isEmpty(), fonts.out.constData());
        for (const QByteArray& font : fontLines) {
            const QList<QByteArray> cols = font.simplified().split(' ');
            // name ... emb sub uni object generation
            QVERIFY2(font.startsWith("Roboto") && cols.size() >= 5 && cols.at(cols.size() - 5) == "yes",
                     font.constData());
        }

        // A second case of the same name into the same folder: the checks
        // refuse it, and the writer itself never replaces the PDF.
        QVERIFY(!forensic::CheckCaseDestination(r, nullptr).isEmpty());
        QString why;
        QVERIFY(!casereport::WriteCasePdfReport(engine.PdfReportPath(), {}, {}, &why));
        QVERIFY(QFileInfo(engine.PdfReportPath()).size() > 1000);
    }
};

} // namespace tst_case_pdf

QTEST_MAIN(tst_case_pdf::TestCasePdf)
#include "tst_case_pdf.moc"
