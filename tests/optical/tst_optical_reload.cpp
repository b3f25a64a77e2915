// The source pages' drive-list refresh (QThreadLoad) re-reads the optical
// drives through the device load's optical hook: a disc image standing for a
// drive (AMBERGLEAM_OPTICAL_IMAGES) that appears only after one refresh is
// listed, with its medium, after the next; the new information is installed
// on the user-interface thread; the information the current disc scanner
// reads a fragmented file through outlives a refresh.
#include "platform/DeviceRegistry.h"
#include "recovery/disk/DeviceLoad.h"
#include "recovery/ui/widgets/QThreadLoad.h"
#include "tests/optical/OpticalVolumes.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace tst_optical_reload {

using namespace optical;
using namespace opticaltest;

namespace {

QString FragImage() { return AgTest::FixtureDir() + QStringLiteral("/hfsdisc/frag.iso"); }

// Runs one refresh to its end on the calling thread's event loop.
bool Refresh()
{
    QThreadLoad thread;
    thread.nStartDelayMs = 0;
    thread.loadOptions.smart = false;
    QSignalSpy loading(&thread, &QThreadLoad::OnLoading);
    thread.start();
    return loading.wait(60000) && thread.wait(60000);
}

const OpticalDriveRecord* DriveOf(const QString& path)
{
    if (!gApp.pCDInfo)
        return nullptr;
    for (const auto& d : gApp.pCDInfo->Drives())
        if (d->sourcePath == path)
            return d.get();
    return nullptr;
}

} // namespace

class TestOpticalReload : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // One small image file stands for the machine's disks.
        QFile disk(m_dir.filePath(QStringLiteral("disk.img")));
        QVERIFY(disk.open(QIODevice::WriteOnly) && disk.resize(1 << 20));
        disk.close();
        platform::DeviceRegistry::Instance().MapImageFiles({disk.fileName()});
        m_disc = m_dir.filePath(QStringLiteral("later.iso"));
        qputenv("AMBERGLEAM_OPTICAL_IMAGES", QFile::encodeName(m_disc));
        RegisterOpticalDriveReload();
        QVERIFY(QFileInfo::exists(FragImage()));
    }
    void cleanupTestCase()
    {
        gApp.pCurrentFileSys.Reset();
        gApp.pCDInfo.Reset();
        gApp.FreeDriveLists();
        pfnBuildOpticalDriveInfo = nullptr;
        pfnInstallOpticalDriveInfo = nullptr;
        platform::DeviceRegistry::Instance().ClearImageMapping();
        qunsetenv("AMBERGLEAM_OPTICAL_IMAGES");
    }

    void discInsertedLaterShowsUp()
    {
        QFile::remove(m_disc);
        QVERIFY(Refresh());
        QVERIFY(gApp.pCDInfo);
        QVERIFY(!DriveOf(m_disc));  // no disc in the stand-in drive yet
        const CCDInfo* before = gApp.pCDInfo.get();

        QVERIFY(QFile::copy(FragImage(), m_disc));
        QVERIFY(Refresh());
        QVERIFY(gApp.pCDInfo && gApp.pCDInfo.get() != before);
        // Built on the refresh thread, owned by this one now.
        QCOMPARE(gApp.pCDInfo->thread(), QThread::currentThread());
        const OpticalDriveRecord* drive = DriveOf(m_disc);
        QVERIFY(drive);
        QVERIFY(drive->mediumPresent && !drive->noReadableMedium);
        QCOMPARE(int(drive->sessions.size()), 1);
        QCOMPARE(drive->sessions[0].fileSystemName, QStringLiteral("HFS"));
        QCOMPARE(drive->sessions[0].volumeLabel, QStringLiteral("FRAG"));
    }

    // A scan's results read the drive record of the information they were
    // scanned with (a fragmented file's pieces): a refresh in between must
    // not free it.
    void scannerInformationOutlivesRefresh()
    {
        QFile::remove(m_disc);
        QVERIFY(QFile::copy(FragImage(), m_disc));
        QVERIFY(Refresh());
        CCDInfo* info = gApp.pCDInfo.get();
        OpticalDriveRecord* drive = const_cast<OpticalDriveRecord*>(DriveOf(m_disc));
        QVERIFY(info && drive);
        info->ChooseDrive(drive);
        QString error;
        std::unique_ptr<DiscMedium> medium = OpenDiscMedium(m_disc, &error);
        QVERIFY2(medium, qPrintable(error));
        FreeFoundList();
        FoundListOpticalBuilder builder;
        auto* fs = new CDFilesys(info, medium.get(), &builder);
        gApp.pCurrentFileSys.Reset(fs);
        fs->ScanDisc();
        const FoundFileRecord* big = nullptr;
        for (FoundFileRecord* r = FoundListHead(); r; r = NextFoundRecord(r))
            if (NameOf(r) == QLatin1String("big.bin"))
                big = r;
        QVERIFY(big && (big->bReaderFlags & 0x40));  // read in pieces from the drive record

        QVERIFY(Refresh());
        QVERIFY(gApp.pCDInfo.get() != info);
        QCOMPARE(fs->Info(), info);
        // The chosen drive is chosen in the new information too.
        QVERIFY(gApp.pCDInfo->ChosenDrive());
        QCOMPARE(gApp.pCDInfo->ChosenDrive()->sourcePath, m_disc);
        QByteArray data;
        bool complete = false;
        QVERIFY(fs->ReadFileData(*big, [&](const char* p, size_t n) {
            data.append(p, int(n));
            return true;
        }, &complete));
        QVERIFY(complete);
        QCOMPARE(QStringLiteral("big.bin\t%1\t%2").arg(data.size()).arg(QString::fromLatin1(AgTest::Sha256(data))),
                 ExpectedRows(AgTest::FixtureDir() + QStringLiteral("/hfsdisc/frag.list")).filter(QStringLiteral("big.bin")).value(0));

        // Once the scanner is gone, the next refresh lets the old one go too.
        gApp.pCurrentFileSys.Reset();
        medium.reset();
        FreeFoundList();
        QVERIFY(Refresh());
        QVERIFY(DriveOf(m_disc));
    }

private:
    QTemporaryDir m_dir;
    QString m_disc;
};

} // namespace tst_optical_reload

QTEST_GUILESS_MAIN(tst_optical_reload::TestOpticalReload)
#include "tst_optical_reload.moc"
