// Lost parent folders: found folders whose parent is missing, and parents
// that found files refer to, get places under "Lost Folders" and
// "NTFS Folders".
#include "tests/support/TestSupport.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/fs/shared/LostFolders.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultSink.h"

#include <QtTest>

namespace tst_carving_lost_folders {

namespace {

// Tests LostFolderFiler, which gives folders without a known parent a place in the found list.
// Each test seeds the root, appends folders or bare parent ids, runs one or both of the Add
// passes, then compares a snapshot of the list keyed by folder id. The snapshot keeps one record
// per id, so duplicates are counted separately on the list itself. The found list, stop flag and
// category filter are global, which is why init resets them and creates a new root before each
// test.
struct Filed {
    QString name;
    uint32_t parent = 0;
    uint8_t code = 0;
    uint64_t foreignBase = 0;
};

// Folders of the found list by own id (the newest record of each id).
QHash<uint32_t, Filed> Folders()
{
    // An id that is absent later reads as a default Filed with an empty name and parent 0, so
    // comparisons with a real name or parent fail rather than crash.
    QHash<uint32_t, Filed> out;
    for (FoundFileRecord* r = FoundListHead(); r; r = NextFoundRecord(r))
        if (r->bAttributes & kFoundAttrFolder)
            out.insert(r->dwOwnId, {FoundRecordName(*r), r->dwParentId, r->bFileSystemCode, r->qwForeignBase});
    return out;
}

int CountNamed(const QString& name)
{
    int n = 0;
    // Walks every record, files included, because a folder filed twice under one id would look
    // like a single one in Folders().
    for (FoundFileRecord* r = FoundListHead(); r; r = NextFoundRecord(r))
        n += FoundRecordName(*r) == name;
    return n;
}

} // namespace

class TestCarvingLostFolders : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        FreeFoundList();
        gApp.bStopScan = 0;
        gApp.bScanCategory.fill(0);
        // The list must be empty before the root item is created, or the root of the previous test
        // would still be counted.
        ResultSink::Instance().CreateRootItem(ScannerCode::ExFat, QStringLiteral("vol"));
        ResultSink::Instance().SetFolderTreeTop(1);
    }
    void cleanupTestCase() { FreeFoundList(); }

    // A (parent B), B (parent C), C missing, listed A then B.
    void chainWithMissingTop()
    {
        LostFolderFiler filer(LostFolderTraits::ExFat());
        filer.SeedRoot();
        const uint32_t times[4] = {4, 3, 2, 1};
        // A comes before its parent B, so B has to be filed ahead of its turn and then passed over
        // when the walk reaches it; the count of one "B" checks this.
        filer.AppendFolder(100, 200, 3, QStringLiteral("A"));
        filer.AppendFolder(200, 300, 3, QStringLiteral("B"), 0, 1, times);
        filer.AddFoundFolders();
        const auto f = Folders();
        QCOMPARE(f.value(kLostFoldersId).name, QStringLiteral("Lost Folders"));
        QCOMPARE(f.value(kLostFoldersId).parent, 1u);
        QCOMPARE(f.value(200).name, QStringLiteral("B"));
        // 300 was not appended, so B hangs directly under Lost Folders and no placeholder for 300
        // comes between them.
        QCOMPARE(f.value(200).parent, kLostFoldersId);
        QCOMPARE(f.value(100).parent, 200u);
        QCOMPARE(CountNamed(QStringLiteral("B")), 1);
        const QVector<FoundFileRecord*> b = RecordsWithId(200);
        QCOMPARE(b.size(), 1);
        // times[3] is 1 and times[0] is 4: the array runs from creation high to modification low.
        QCOMPARE(b.first()->dwModifiedLow, 1u); // times in the found record's order
        QCOMPARE(b.first()->dwCreatedHigh, 4u);
    }

    void referencedParentsGetOnePlaceholder()
    {
        LostFolderFiler filer(LostFolderTraits::ExFat());
        filer.SeedRoot();
        filer.AppendReferencedParent(77, 3);
        // 77 comes twice in a row and once more after another id, so dropping only adjacent
        // repeats would not be enough. Ids 1 and kLostFoldersId already stand for the root and the
        // lost folder node and need no placeholder.
        filer.AppendReferencedParent(77, 3);
        filer.AppendReferencedParent(1, 3);
        filer.AppendReferencedParent(77, 3);
        filer.AppendReferencedParent(kLostFoldersId, 3);
        filer.AddLostParentFolders();
        const auto f = Folders();
        QCOMPARE(CountNamed(QStringLiteral("Folder 77")), 1);
        QCOMPARE(f.value(77).parent, kLostFoldersId);
        QVERIFY(f.contains(kLostFoldersId));
        QCOMPARE(CountNamed(QStringLiteral("Folder 2147483647")), 0);
    }

    void ntfsRemainsGoUnderNtfsFolders()
    {
        LostFolderFiler filer(LostFolderTraits::ExFat());
        filer.SeedRoot();
        filer.AppendFolder(40, 41, 2, QStringLiteral("Docs"));
        filer.AddFoundFolders();
        const auto f = Folders();
        QCOMPARE(f.value(kForeignFoldersId).name, QStringLiteral("NTFS Folders"));
        // Unlike the exFAT chain above, the unknown parent 41 gets a placeholder named after its
        // id, and Docs keeps 41 as its parent.
        QCOMPARE(f.value(41).name, QStringLiteral("Folder 41"));
        QCOMPARE(f.value(41).parent, kForeignFoldersId);
        // The placeholder also records the NTFS node as its base, which sets its ids apart from
        // those of the exFAT tree.
        QCOMPARE(f.value(41).foreignBase, uint64_t(kForeignFoldersId));
        QCOMPARE(f.value(40).parent, 41u);
        QCOMPARE(f.value(40).code, uint8_t(2));
        QVERIFY(!f.contains(kLostFoldersId));
    }

    void categoryFilterWithoutWantedFolders()
    {
        gApp.bScanCategory[5] = 1;
        LostFolderFiler filer(LostFolderTraits::ExFat());
        filer.SeedRoot();
        filer.AppendFolder(100, 200, 3, QStringLiteral("A"), 0, 0);
        // The chain from A through B to root 1 is complete, so a missing parent cannot be the
        // reason that neither folder is filed.
        filer.AppendFolder(200, 1, 3, QStringLiteral("B"), 0, 0);
        filer.AddFoundFolders();
        QCOMPARE(Folders().size(), 1); // the root only
    }

    void stopEndsTheWalk()
    {
        LostFolderFiler filer(LostFolderTraits::ExFat());
        filer.SeedRoot();
        filer.AppendFolder(100, 1, 3, QStringLiteral("A"));
        // Raised after the folder is queued, so both passes start with work to do and must leave
        // it undone.
        gApp.bStopScan = 1;
        filer.AddFoundFolders();
        filer.AddLostParentFolders();
        // Cleared before the check, because a failing QCOMPARE returns from the test at once.
        gApp.bStopScan = 0;
        QCOMPARE(Folders().size(), 1);
    }
};

} // namespace tst_carving_lost_folders

QTEST_GUILESS_MAIN(tst_carving_lost_folders::TestCarvingLostFolders)
#include "tst_carving_lost_folders.moc"
