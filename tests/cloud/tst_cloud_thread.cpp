// The cloud scan thread and the readers that follow a cloud scan: a cloud
// image parsed as the image-parsing thread parses it becomes the selected
// drive node, the thread lists it into the program's found list (root 2,
// folders, files with the file-system code of cloud images), the preview's
// data reader returns each file's bytes, and a node of another family ends
// the job as a failed scan.
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/fs/cloud/CloudFileSys.h"
#include "recovery/fs/cloud/CloudRegistration.h"
#include "recovery/preview/FoundFileData.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultSink.h"
#include "recovery/scanthreads/ScanWorker.h"
#include "recovery/scanthreads/ThreadForSavingScanInfo.h"
#include "tests/cloud/CloudImageWriter.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <map>

namespace tst_cloud_thread {

using namespace cloudtest;

namespace {

// A cloud image of a photo and a note in "Photos" and "Photos/2024",
// parsed into the drive list and selected as the scan's source.
QString WriteAndSelectImage(const QTemporaryDir& dir, const QString& name, const QByteArray& photo,
                            const QByteArray& note)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write(WriteZip(StreamMembers({{"Photos\\photo.jpg", {photo}}, {"Photos\\2024\\note.txt", {note}}})));
    f.close();
    cloud::ParseCloudImageFile(path);
    gApp.pSelectedDrive = gApp.pDriveListHead;
    return path;
}

QString NameOf(const FoundFileRecord* r)
{
    return FoundRecordName(*r);
}

} // namespace

class TestCloudThread : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        FreeFoundList();
        gApp.pSelectedDrive = nullptr;
        FreeDriveNodes(gApp.pDriveListHead);
        gApp.pDriveListHead = gApp.pDriveListLast = nullptr;
        gApp.pCloudFileSys.Reset();
        gApp.forensicCloudParser.Reset();
    }

    void listsTheSelectedImage()
    {
        QTemporaryDir dir;
        const QByteArray photo = NoiseBytes(40000, 4);
        const QByteArray note = TextBytes(3000, "note ");
        const QString path = WriteAndSelectImage(dir, QStringLiteral("thread.aff4"), photo, note);
        QVERIFY(!path.isEmpty());
        QVERIFY(gApp.pDriveListHead);
        QCloudThread thread;
        QSignalSpy ends(&thread, &ScanWorker::ShowRootChildItems);
        QSignalSpy failed(&thread, &ScanWorker::OnFailedToScan);
        thread.StartSearch();
        QVERIFY(thread.wait(60000));
        QCoreApplication::processEvents();
        ResultSink::Instance().Flush();
        QCOMPARE(failed.count(), 0);
        QCOMPARE(ends.count(), 1);
        QCOMPARE(ends.at(0).at(0).toBool(), true);
        std::map<QString, const FoundFileRecord*> byName;
        for (const FoundFileRecord* r = FoundListHead(); r; r = NextFoundRecord(r))
            byName[NameOf(r)] = r;
        QVERIFY(byName.count(QStringLiteral("Photos")));
        QCOMPARE(byName[QStringLiteral("Photos")]->dwOwnId, 3u);
        QCOMPARE(byName[QStringLiteral("Photos")]->dwParentId, 2u);
        QCOMPARE(byName[QStringLiteral("2024")]->dwParentId, 3u);
        const FoundFileRecord* p = byName[QStringLiteral("photo.jpg")];
        QVERIFY(p);
        QCOMPARE(p->bFileSystemCode, uint8_t(FoundFsCode::CloudImage));
        QCOMPARE(p->nSize, int64_t(photo.size()));
        const FoundFileRecord* n = byName[QStringLiteral("note.txt")];
        QVERIFY(n);
        QCOMPARE(n->dwParentId, byName[QStringLiteral("2024")]->dwOwnId);
        // The preview reads the files of the listing.
        for (const auto& want : {std::make_pair(p, photo), std::make_pair(n, note)}) {
            QByteArray got;
            const preview::DataOutcome o = preview::ReadFoundFileData(*want.first, [&got](const char* d, size_t k) {
                got.append(d, int(k));
                return true;
            });
            QCOMPARE(int(o), int(preview::DataOutcome::Complete));
            QCOMPARE(got, want.second);
        }
    }

    // The window's path of a saved scan: the listing saved by the save
    // thread as the result page saves it, and loaded again by the load
    // thread with nothing of the scan left: the files keep their ids and the
    // preview reads them from the image again. With the image gone the load
    // is refused and the resume page's hint names the image.
    void savedListingLoadsAgain()
    {
        QTemporaryDir dir;
        const QByteArray photo = NoiseBytes(40000, 9);
        const QByteArray note = TextBytes(5000, "saved ");
        const QString path = WriteAndSelectImage(dir, QStringLiteral("saved.aff4"), photo, note);
        QVERIFY(!path.isEmpty());
        QVERIFY(gApp.pDriveListHead);
        {
            QCloudThread thread;
            thread.StartSearch();
            QVERIFY(thread.wait(60000));
        }
        QCoreApplication::processEvents();
        ResultSink::Instance().Flush();
        std::map<QString, uint32_t> ids;
        for (const FoundFileRecord* r = FoundListHead(); r; r = NextFoundRecord(r))
            ids[NameOf(r)] = r->dwOwnId;
        QVERIFY(ids.count(QStringLiteral("photo.jpg")) && ids.count(QStringLiteral("note.txt")));
        const QString scan = dir.filePath(QStringLiteral("cloud.DAT"));
        gApp.nProductCode = 16;
        {
            ThreadForSavingScanInfo saver;
            QVERIFY(saver.Start(scan, ThreadForSavingScanInfo::kModeSave, 3));
            QVERIFY(saver.wait(60000));
            QVERIFY(saver.ScanInfoSaved());
        }
        cleanup();

        ScanSourceEnvironment env = DefaultScanSourceEnvironment();
        QStringList hints;
        env.notifyMissing = [&hints](const QString& h) { hints << h; };
        {
            ThreadForSavingScanInfo loader;
            loader.SetSourceEnvironment(env);
            QVERIFY(loader.Start(scan, ThreadForSavingScanInfo::kModeLoad, 0));
            QVERIFY(loader.wait(60000));
            QVERIFY(loader.ScanInfoLoaded());
        }
        QCoreApplication::processEvents();
        ResultSink::Instance().Flush();
        QVERIFY(hints.isEmpty());
        QVERIFY(gApp.pCloudFileSys);
        std::map<QString, const FoundFileRecord*> byName;
        for (const FoundFileRecord* r = FoundListHead(); r; r = NextFoundRecord(r))
            byName[NameOf(r)] = r;
        for (const auto& want : {std::make_pair(QStringLiteral("photo.jpg"), photo), std::make_pair(QStringLiteral("note.txt"), note)}) {
            QVERIFY(byName.count(want.first));
            const FoundFileRecord* r = byName.at(want.first);
            QCOMPARE(r->dwOwnId, ids.at(want.first));
            QCOMPARE(r->bFileSystemCode, uint8_t(FoundFsCode::CloudImage));
            QByteArray got;
            const preview::DataOutcome o = preview::ReadFoundFileData(*r, [&got](const char* d, size_t k) {
                got.append(d, int(k));
                return true;
            });
            QCOMPARE(int(o), int(preview::DataOutcome::Complete));
            QCOMPARE(got, want.second);
        }
        cleanup();

        QVERIFY(QFile::remove(path));
        {
            ThreadForSavingScanInfo loader;
            loader.SetSourceEnvironment(env);
            QSignalSpy status(&loader, &ThreadForSavingScanInfo::ScanFileStatus);
            QVERIFY(loader.Start(scan, ThreadForSavingScanInfo::kModeLoad, 0));
            QVERIFY(loader.wait(60000));
            QVERIFY(!loader.ScanInfoLoaded());
            QVERIFY(loader.ScanSourceUnavailable());
            QCOMPARE(status.count(), 1);
            QVERIFY(status.at(0).at(0).toString().contains(path));
        }
        QCOMPARE(hints, QStringList{path});
        QVERIFY(!FoundListHead());
        QVERIFY(!gApp.pCloudFileSys);
    }

    void otherFamilyFails()
    {
        VolumeRecord* vol = NewVolumeRecord();
        vol->family = uint8_t(VolumeFamily::Fat);
        DriveList list;
        AppendDriveNode(list, NewDriveNode(DriveNodeKind::ForensicVolume, 0, vol));
        gApp.pDriveListHead = list.head;
        gApp.pDriveListLast = list.last;
        gApp.pSelectedDrive = list.head;
        QCloudThread thread;
        QSignalSpy ends(&thread, &ScanWorker::ShowRootChildItems);
        QSignalSpy failed(&thread, &ScanWorker::OnFailedToScan);
        thread.StartSearch();
        QVERIFY(thread.wait(60000));
        QCoreApplication::processEvents();
        QCOMPARE(failed.count(), 1);
        QCOMPARE(ends.count(), 1);
        QVERIFY(!FoundListHead());
    }
};

} // namespace tst_cloud_thread

QTEST_GUILESS_MAIN(tst_cloud_thread::TestCloudThread)
#include "tst_cloud_thread.moc"
