// The optical scanner filing through the result page: a scan of a disc
// image on another thread builds the page's folder tree (drive, session,
// track, volume items and the folders below) and its found records with
// the ids the page gives them.
#include "recovery/app/GlobalApp.h"
#include "recovery/fs/optical/CDFilesys.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/ui/results/OpticalPageBuilder.h"
#include "recovery/ui/results/ScanResultPageWdgt.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "tests/support/TestSupport.h"

#include <QThread>
#include <QTreeWidgetItemIterator>
#include <QtTest>
#include "tests/support/ProgramResources.h"

namespace tst_optical_page {

class TestOpticalPage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InitProgramResources(); }
    void cleanup() { FreeFoundList(); }

    void scanFillsTheFolderTree()
    {
        gApp.fScaleFactor = 1.0f;
        gApp.nResultViewMode = 1;
        ScanResultPageWdgt page;
        auto* builder = new OpticalPageBuilder(&page);
        const QString path = AgTest::FixtureDir() + QStringLiteral("/optical/plain.iso");
        QString error;
        std::unique_ptr<optical::ImageDisc> disc = optical::ImageDisc::Open(path, &error);
        QVERIFY2(disc, qPrintable(error));
        CCDInfo info;
        info.ChooseDrive(info.AddMedium(*disc, path));
        FreeFoundList();
        CDFilesys fs(&info, disc.get(), builder);
        QThread* worker = QThread::create([&fs] { fs.ScanDisc(); });
        worker->start();
        QVERIFY(worker->wait(60000));
        delete worker;
        // Every item the scan filed: the drive, session 1, track 1, the
        // volume PLAIN, DOCS, SUB and four files.
        QTRY_COMPARE_WITH_TIMEOUT(FoundRecordCount(), 10u, 30000);
        QStringList folders;
        for (QTreeWidgetItemIterator it(page.pFolderTree); *it; ++it)
            folders << QStringLiteral("%1:%2").arg((*it)->text(1), (*it)->text(0));
        QVERIFY2(folders.size() >= 6, qPrintable(folders.join(',')));
        QCOMPARE(folders.mid(1, 3), QStringList({"2:Session 1", "101:Track 1", "201:PLAIN"}));
        QVERIFY(folders.contains(QStringLiteral("501:DOCS")));
        for (FoundFileRecord* r = FoundListHead(); r; r = NextFoundRecord(r))
            if (FoundRecordName(*r) == QLatin1String("HELLO.TXT"))
                QCOMPARE(r->dwParentId, 201u);
    }
};

} // namespace tst_optical_page

QTEST_MAIN(tst_optical_page::TestOpticalPage)
#include "tst_optical_page.moc"
