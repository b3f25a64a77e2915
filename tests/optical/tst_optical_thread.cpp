// The optical scan thread: a job on the chosen drive record (a disc image
// behind the stand-in) fills the found list and leaves the scanner in place
// for the saving engine; without a chosen drive the job reports that it
// could not scan.
#include "recovery/app/GlobalApp.h"
#include "recovery/fs/optical/CDFilesys.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/scanthreads/ScanWorker.h"
#include "tests/support/TestSupport.h"

#include <QtTest>

namespace tst_optical_thread {

class TestOpticalThread : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        gApp.pCurrentFileSys.Reset();
        gApp.pCDInfo.Reset();
        FreeFoundList();
    }

    void scansTheChosenDisc()
    {
        const QString path = AgTest::FixtureDir() + QStringLiteral("/optical/boot.iso");
        QString error;
        std::unique_ptr<optical::ImageDisc> disc = optical::ImageDisc::Open(path, &error);
        QVERIFY2(disc, qPrintable(error));
        auto* info = new CCDInfo;
        gApp.pCDInfo.Reset(info);
        info->ChooseDrive(info->AddMedium(*disc, path));
        disc.reset();  // the thread opens the drive record's source itself
        FreeFoundList();
        QCDDVDScanThread thread;
        QSignalSpy done(&thread, &ScanWorker::ShowRootChildItems);
        QSignalSpy failed(&thread, &ScanWorker::OnFailedToScan);
        thread.StartScan(false);
        QVERIFY(AgTest::WaitForThreadEnd(thread, 60000));
        QCOMPARE(done.count(), 1);
        QCOMPARE(failed.count(), 0);
        QCOMPARE(done.at(0).at(0).toBool(), true);
        QVERIFY(gApp.pCurrentFileSys);
        const FoundFileRecord* image = nullptr;
        for (FoundFileRecord* r = FoundListHead(); r; r = NextFoundRecord(r))
            if (FoundRecordName(*r) == QLatin1String("BootImage.img"))
                image = r;
        QVERIFY(image);
        QCOMPARE(image->nSize, qint64(1474560));
        // After the job the scanner still reads the disc.
        QByteArray data;
        bool complete = false;
        QVERIFY(gApp.pCurrentFileSys->ReadFileData(*image, [&](const char* p, size_t n) {
            data.append(p, int(n));
            return true;
        }, &complete));
        QVERIFY(complete);
        QCOMPARE(data.size(), 1474560);
    }

    void noChosenDrive()
    {
        gApp.pCDInfo.Reset(new CCDInfo);
        QCDDVDScanThread thread;
        QSignalSpy failed(&thread, &ScanWorker::OnFailedToScan);
        QSignalSpy done(&thread, &ScanWorker::ShowRootChildItems);
        thread.StartScan(false);
        QVERIFY(AgTest::WaitForThreadEnd(thread, 60000));
        QCOMPARE(done.count(), 1);
        QCOMPARE(failed.count(), 1);
        QVERIFY(!gApp.pCurrentFileSys);
    }
};

} // namespace tst_optical_thread

QTEST_GUILESS_MAIN(tst_optical_thread::TestOpticalThread)
#include "tst_optical_thread.moc"
