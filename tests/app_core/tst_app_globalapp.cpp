// The global state object: the start-up clean-up of the temporary folder and
// the release of what it owns at exit.
#include "recovery/app/GlobalApp.h"
#include "platform/TempFolder.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

// Stand-ins for two owned objects, to see when the state object frees them.
// Their real classes live in libraries this test does not link.
struct ScanSummary {
    int* destroyed;
    ~ScanSummary() { ++*destroyed; }
};
class CDosPartition {
public:
    explicit CDosPartition(int* destroyed) : m_destroyed(destroyed) {}
    ~CDosPartition() { ++*m_destroyed; }

private:
    int* m_destroyed;
};

namespace {

using AgTest::WriteAll;

int g_freeDriveListCalls = 0;
int g_freeFoundListCalls = 0;
int g_freeFileTypeCalls = 0;
void CountFreeDriveLists() { ++g_freeDriveListCalls; }
void CountFreeFoundList() { ++g_freeFoundListCalls; }
void CountFreeFileTypes() { ++g_freeFileTypeCalls; }

// What a release leaves: no owned object, no list, no parent table.
void VerifyReleased(const GlobalApp& app)
{
    QVERIFY(!app.pFatFileSys && !app.pNtfsFileSys && !app.pExFatFileSys && !app.pLinuxFileSys);
    QVERIFY(!app.pMacFileSys && !app.pApfsFileSys && !app.pBtrfsFileSys && !app.pCloudFileSys);
    QVERIFY(!app.pCurrentFileSys && !app.pUdfFileSys && !app.pHfsDiscFileSys);
    QVERIFY(!app.pScanSummary);
    QVERIFY(!app.pDriveListHead && !app.pDriveListLast && !app.pSelectedDrive);
    QVERIFY(!app.pFoundRoot && !app.pFoundLast);
}

} // namespace

class TestAppGlobalApp : public QObject {
    Q_OBJECT
private slots:
    void leftoverTempFoldersRemoved();
    void releaseWithNothingBuilt();
    void releaseFreesOwnedObjectsOnce();
    void releaseRemovesConversionScriptSafely();
    void freeDriveListsUsesTheHook();
};

void TestAppGlobalApp::leftoverTempFoldersRemoved()
{
    const QString temp = platform::PrivateTempDir();
    QVERIFY(!temp.isEmpty());
    QTemporaryDir outside;
    QVERIFY(outside.isValid());
    const QString victim = outside.filePath(QStringLiteral("keep.txt"));
    QVERIFY(WriteAll(victim, "must survive"));

    // updatetmp with files, a subfolder and a link to a file elsewhere;
    // dlltmp as a link to a folder elsewhere.
    const QString update = temp + QStringLiteral("/updatetmp");
    QVERIFY(QDir().mkpath(update + QStringLiteral("/sub")));
    QVERIFY(WriteAll(update + QStringLiteral("/setup.bin"), QByteArray(4096, 'x')));
    QVERIFY(WriteAll(update + QStringLiteral("/sub/part.dat"), "y"));
    QVERIFY(QFile::link(victim, update + QStringLiteral("/link")));
    QVERIFY(QFile::link(outside.path(), temp + QStringLiteral("/dlltmp")));
    QVERIFY(WriteAll(temp + QStringLiteral("/other.txt"), "z"));

    gApp.InitDefaults();
    QVERIFY(!QFileInfo::exists(update));
    QVERIFY(!QFileInfo(temp + QStringLiteral("/dlltmp")).isSymLink());
    QVERIFY(QFileInfo::exists(victim));
    QVERIFY(QFileInfo::exists(temp + QStringLiteral("/other.txt")));
    QFile::remove(temp + QStringLiteral("/other.txt"));

    // Missing folders are no error; the values are back at their start.
    gApp.fScaleFactor = 1.5f;
    gApp.bStopScan = 1;
    gApp.InitDefaults();
    QCOMPARE(gApp.fScaleFactor, 1.0f);
    QCOMPARE(int(gApp.bStopScan), 0);
}

void TestAppGlobalApp::releaseWithNothingBuilt()
{
    GlobalApp app;
    app.ReleaseGlobalResources(); // no hooks, no objects, no script file
    VerifyReleased(app);
    app.ReleaseGlobalResources(); // a second release is harmless too
    VerifyReleased(app);
}

void TestAppGlobalApp::releaseFreesOwnedObjectsOnce()
{
    int summaries = 0, scanners = 0;
    g_freeDriveListCalls = g_freeFoundListCalls = g_freeFileTypeCalls = 0;
    {
        GlobalApp app;
        app.pfnFreeDriveLists = CountFreeDriveLists;
        app.pfnFreeFoundList = CountFreeFoundList;
        app.pfnFreeFileTypeLists = CountFreeFileTypes;
        app.pScanSummary.Reset(new ScanSummary{&summaries});
        app.pFatFileSys.Reset(new CDosPartition(&scanners));

        app.ReleaseGlobalResources();
        QCOMPARE(summaries, 1);
        QCOMPARE(scanners, 1);
        QVERIFY(!app.pScanSummary && !app.pFatFileSys);
        QCOMPARE(g_freeDriveListCalls, 1);
        QCOMPARE(g_freeFoundListCalls, 1);
        QCOMPARE(g_freeFileTypeCalls, 1);
    }
    // The destructor releases again: the hooks run again over empty lists,
    // nothing is freed twice.
    QCOMPARE(summaries, 1);
    QCOMPARE(scanners, 1);
    QCOMPARE(g_freeDriveListCalls, 2);

    // Objects still present at destruction are freed by it.
    {
        GlobalApp app;
        app.pScanSummary.Reset(new ScanSummary{&summaries});
        app.pFatFileSys.Reset(new CDosPartition(&scanners));
    }
    QCOMPARE(summaries, 2);
    QCOMPARE(scanners, 2);
}

void TestAppGlobalApp::releaseRemovesConversionScriptSafely()
{
    const QString temp = platform::PrivateTempDir();
    const QString script = temp + QStringLiteral("/scptres.vbs");
    GlobalApp app;

    QVERIFY(WriteAll(script, "script"));
    app.ReleaseGlobalResources();
    QVERIFY(!QFileInfo::exists(script));

    // A link of that name goes, its target stays.
    QTemporaryDir outside;
    const QString target = outside.filePath(QStringLiteral("target.txt"));
    QVERIFY(WriteAll(target, "keep"));
    QVERIFY(QFile::link(target, script));
    app.ReleaseGlobalResources();
    QVERIFY(!QFileInfo(script).isSymLink());
    QVERIFY(QFileInfo::exists(target));

    // A folder of that name is not the script: left alone.
    QVERIFY(QDir().mkpath(script));
    QVERIFY(WriteAll(script + QStringLiteral("/inside"), "x"));
    app.ReleaseGlobalResources();
    QVERIFY(QFileInfo::exists(script + QStringLiteral("/inside")));
    QVERIFY(platform::RemoveTreeNoFollow(script));
}

void TestAppGlobalApp::freeDriveListsUsesTheHook()
{
    GlobalApp app;
    static GlobalApp* s_app = nullptr;
    static int s_seenHead = 0;
    s_app = &app;
    s_seenHead = 0;
    // The hook must still see the list it is to free.
    app.pfnFreeDriveLists = [] { s_seenHead += s_app->pDriveListHead != nullptr; };
    int dummy = 0;
    app.pDriveListHead = reinterpret_cast<DriveNode*>(&dummy);
    app.pDriveListLast = reinterpret_cast<DriveNode*>(&dummy);
    app.pSelectedDrive = reinterpret_cast<DriveNode*>(&dummy);
    app.pNasExtents2 = &dummy;
    app.pNasExtentCursor = &dummy;
    app.FreeDriveLists();
    QCOMPARE(s_seenHead, 1);
    QVERIFY(!app.pDriveListHead && !app.pDriveListLast && !app.pSelectedDrive);
    QVERIFY(!app.pNasExtents2 && !app.pNasExtentCursor);
    app.pfnFreeDriveLists = nullptr;
}

QTEST_GUILESS_MAIN(TestAppGlobalApp)
#include "tst_app_globalapp.moc"
