// The forensic report of a whole save: the FAT32 fixture scanned by its
// reader, every found file checked and saved in the forensic product mode.
// pdftotext of the report must list every saved file with the SHA-256 that
// sha256sum gives for the saved copy; pdfinfo's page count must be the
// number on the last page. An earlier report is never replaced, a save
// into the single archive puts its report in the destination, and outside
// the forensic modes no report is written.
#include "platform/DeviceRegistry.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DeviceLoad.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/fs/fat/CDosPartition.h"
#include "recovery/fs/fat/CexFAT.h"
#include "recovery/fs/ntfs/NTFileSys.h"
#include "recovery/report/ForensicReport.h"
#include "recovery/saving/QSavingFilesThread.h"
#include "recovery/foundlist/CheckStateRules.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultSink.h"
#include "recovery/scanthreads/ScanWorker.h"
#include "tests/support/TestSupport.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <mutex>

namespace tst_forensic_report {

namespace {

constexpr int kLimitMs = 300000; // sanitizers on two busy cores

uint32_t CheckEverything()
{
    std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
    uint32_t files = 0;
    CheckRules::MarkedTotals totals;
    for (FoundFileRecord* r = gApp.pFoundRoot; r; r = r->pNext) {
        CheckRules::ApplyCode(*r, 1, 1, totals);
        if (!(r->bAttributes & kFoundAttrFolder))
            ++files;
    }
    return files;
}

QString PdfText(const QString& pdf, int page = 0)
{
    QStringList args;
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    args << pdf << QStringLiteral("-");
    return QString::fromUtf8(AgTest::Run(QStringLiteral("pdftotext"), args).out);
}

int PdfPages(const QString& pdf)
{
    const QString info = QString::fromUtf8(AgTest::Run(QStringLiteral("pdfinfo"), {pdf}).out);
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace

class TestForensicReport : public QObject {
    Q_OBJECT

    DriveList m_list;

    // Saves every found file into dest; returns the finished thread's report path.
    QString Save(const QString& dest, uint8_t zip, uint8_t single, QStringList* saved = nullptr)
    {
        gApp.nResultViewMode = 1;
        gApp.bSelectionIsAll = 1;
        const uint32_t files = CheckEverything();
        QSavingFilesThread saver;
        QObject::connect(&saver, &QSavingFilesThread::FileExistAction, &saver,
                         [](QString*, const QString&) {
                             gApp.bFileExistSkip = gApp.bFileExistSkipAll = gApp.bFileExistRename = 0;
                             gApp.bFileExistOverwrite = gApp.bFileExistOverwriteAll = 0;
                             gApp.bFileExistRenameAll = 1;
                         },
                         Qt::DirectConnection);
        QSignalSpy reportStart(&saver, &QSavingFilesThread::OnReportSaveInit);
        QSignalSpy finished(&saver, &QSavingFilesThread::ProcessFinish);
        saver.StartSaving(dest, zip, single, 1, 1, 0, gApp.pFoundRoot, files);
        [&] { QTRY_VERIFY_WITH_TIMEOUT(finished.count() == 1, kLimitMs); }();
        saver.wait();
        if (!saver.strDestinationError.isEmpty())
            qWarning() << saver.strDestinationError;
        if (saved) {
            for (const auto& f : saver.lstReportedFiles)
                if (!f.savedPath.isEmpty())
                    saved->append(f.savedPath);
        }
        if (!saver.strReportPath.isEmpty()) {
            // The dialog's bar is set to the number of file records.
            if (reportStart.count() != 1 || reportStart.first().first().toULongLong() != qulonglong(saver.lstReportedFiles.size()))
                return QString();
        }
        return saver.strReportPath;
    }

private slots:
    void initTestCase()
    {
        // As the program does at start-up.
        forensicreport::RegisterForensicReport();
        AG_REQUIRE_TOOL(QStringLiteral("pdftotext"));
        AG_REQUIRE_TOOL(QStringLiteral("pdfinfo"));
        QCOMPARE(qgetenv("TZ"), QByteArray("UTC"));
        const QString image = AgTest::FixtureDir() + QStringLiteral("/fat/fat32.img");
        QVERIFY2(QFile::exists(image), qPrintable(image));
        auto& registry = platform::DeviceRegistry::Instance();
        registry.MapImageFiles({image});
        registry.Refresh();
        DeviceLoadOptions options;
        options.smart = false;
        m_list = BuildDeviceLists(options);
        DriveNode* node = nullptr;
        // The volume of the image, or the image as a whole disk when the
        // list shows no volume of it.
        for (DriveNode* n = m_list.head; n && !node; n = n->next)
            if (n->record && IsVolumeSource(n->kind))
                node = n;
        for (DriveNode* n = m_list.head; n && !node; n = n->next)
            if (n->record && IsDiskKind(n->kind))
                node = n;
        QVERIFY(node);
        gApp.pDriveListHead = m_list.head;
        gApp.pSelectedDrive = node;
        gApp.pFatFileSys.Reset(new CDosPartition);
        gApp.pExFatFileSys.Reset(new CexFAT);
        gApp.pNtfsFileSys.Reset(new NTFileSys);
        QFileSysThread worker;
        QSignalSpy done(&worker, &QThread::finished);
        worker.StartScan(false);
        QTRY_VERIFY_WITH_TIMEOUT(done.count() == 1, kLimitMs);
        worker.wait();
        QCoreApplication::processEvents();
        ResultSink::Instance().Flush();
        QVERIFY(gApp.pFoundRoot);
    }

    void cleanupTestCase()
    {
        FreeFoundList();
        gApp.pSelectedDrive = nullptr;
        gApp.pDriveListHead = nullptr;
        gApp.pFatFileSys.Reset();
        gApp.pExFatFileSys.Reset();
        gApp.pNtfsFileSys.Reset();
        FreeDriveList(m_list);
        platform::DeviceRegistry::Instance().ClearImageMapping();
        gApp.nProductMode = 0;
    }

    void init()
    {
        gApp.nProductMode = 6;
        gApp.bHashDuringSaving = 0;
        gApp.lstHashAlgorithms = {2, 5}; // MD5, SHA-256
        gApp.lstCaseDetails.clear();
        gApp.lstEvidenceDetails.clear();
    }

    // Every saved file has its block: the name, and the SHA-256 of the
    // saved copy as sha256sum reads it.
    void reportListsEverySavedFileWithItsDigest()
    {
        QTemporaryDir dest;
        QStringList saved;
        const QString report = Save(dest.path(), 0, 0, &saved);
        QVERIFY(!report.isEmpty());
        QCOMPARE(report, dest.path() + QStringLiteral("/#Root/#Forensic Report/Forensic Report.pdf"));
        QVERIFY(saved.size() > 3);
        const QString text = PdfText(report);
        QVERIFY(text.contains(QStringLiteral("Forensic Case Recovery Report")));
        QVERIFY(text.contains(QStringLiteral("Evidence Overview")));
        QVERIFY(text.contains(QStringLiteral("Case Number")));
        QVERIFY(text.contains(QStringLiteral("Case Image Overview")));
        QVERIFY(text.contains(QStringLiteral("Total Sectors")));
        QVERIFY(text.contains(QStringLiteral("Report Information")));
        int files = 0;
        for (const QString& path : saved) {
            if (!QFileInfo(path).isFile())
                continue;
            const AgTest::ProcessResult sum = AgTest::Run(QStringLiteral("sha256sum"), {path});
            const QString digest = QString::fromLatin1(sum.out.left(64)).toUpper();
            QCOMPARE(digest.size(), 64);
            QVERIFY2(text.contains(digest), qPrintable(path + QStringLiteral(" has no block with ") + digest));
            // Names whose script the machine has no font for (the CJK test
            // name) are drawn without those glyphs: their digest identifies them.
            const QString name = QFileInfo(path).fileName();
            const bool drawable = std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x250; });
            if (drawable)
                QVERIFY2(text.contains(name), qPrintable(path));
            ++files;
        }
        QCOMPARE(files, saved.size());
        // One block per saved file, numbered from 1.
        QCOMPARE(text.count(QRegularExpression(QStringLiteral("Record \\d+"))), saved.size());
        QVERIFY(text.contains(QStringLiteral("Record %1").arg(saved.size())));
        QVERIFY(text.contains(QStringLiteral("MD5 Hash")));
        // The last page's number is the page count.
        const int pages = PdfPages(report);
        QVERIFY(pages >= 2);
        const QStringList lastLines = PdfText(report, pages).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY2(lastLines.contains(QString::number(pages)), qPrintable(lastLines.join(QLatin1Char('|'))));
        // The records begin on the second page.
        QVERIFY(!PdfText(report, 1).contains(QStringLiteral("Record 1")));
        QVERIFY(PdfText(report, 2).contains(QStringLiteral("Record 1")));
    }

    // Entered case details are printed (a long one cut), a second save into
    // the same destination keeps the first report.
    void enteredDetailsAndEarlierReportKept()
    {
        QTemporaryDir dest;
        const QString first = Save(dest.path(), 0, 0);
        QVERIFY(!first.isEmpty());
        const QByteArray before = AgTest::Sha256OfFile(first);
        gApp.lstCaseDetails = {{QStringLiteral("Case Number"), QStringLiteral("CASE-4711")},
                               {QStringLiteral("Examiner Name"), QString(70, QLatin1Char('e'))}};
        gApp.lstEvidenceDetails = {{QStringLiteral("Evidence"), QStringLiteral("Seized card 12")}};
        const QString second = Save(dest.path(), 0, 0);
        QCOMPARE(second, dest.path() + QStringLiteral("/#Root/#Forensic Report/Forensic Report-1.pdf"));
        QCOMPARE(AgTest::Sha256OfFile(first), before);
        const QString text = PdfText(second);
        QVERIFY(text.contains(QStringLiteral("CASE-4711")));
        QVERIFY(text.contains(QString(61, QLatin1Char('e')) + QStringLiteral("...")));
        QVERIFY(!text.contains(QString(62, QLatin1Char('e'))));
        QVERIFY(text.contains(QStringLiteral("Seized card 12")));
        QVERIFY(!text.contains(QStringLiteral("Total Sectors")));
    }

    // Where the report goes by the form of the save, and that only the
    // forensic modes write one.
    void reportPlace_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("zip");
        QTest::addColumn<QString>("expected");
        QTest::newRow("single archive") << 7 << true << "/#Forensic Report/Forensic Report.pdf";
        QTest::newRow("not a forensic mode") << 1 << false << "";
    }
    void reportPlace()
    {
        QFETCH(int, mode);
        QFETCH(bool, zip);
        QFETCH(QString, expected);
        gApp.nProductMode = uint32_t(mode);
        QTemporaryDir dest;
        const QString report = Save(dest.path(), zip, zip);
        QCOMPARE(report, expected.isEmpty() ? QString() : dest.path() + expected);
        if (expected.isEmpty()) {
            QDirIterator it(dest.path(), {QStringLiteral("*.pdf")}, QDir::Files, QDirIterator::Subdirectories);
            QVERIFY(!it.hasNext());
            return;
        }
        const QString text = PdfText(report);
        QVERIFY(text.contains(QStringLiteral("Veltran Forensic ToolKit")));
        QVERIFY(text.contains(QStringLiteral("Record 1")));
    }
};

} // namespace tst_forensic_report

QTEST_MAIN(tst_forensic_report::TestForensicReport)
#include "tst_forensic_report.moc"
