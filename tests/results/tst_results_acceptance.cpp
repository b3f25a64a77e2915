// The result page end to end on a FAT32 image (folders nested four deep,
// deleted files at several depths) scanned headlessly by the FAT reader and
// fed to a real page through the record intake: the folder tree, made
// lazily, equals the found list and The Sleuth Kit's listing; checking a
// folder checks exactly the files below it, also in sub-folders that had no
// item yet, and the marked totals are their sizes; the Deleted List holds
// exactly the deleted records. The same on an NTFS image of 20,000 files
// (one folder of 10,000), and a search by name there finds exactly the
// names that The Sleuth Kit lists.
#include "tests/fat/FatTestHelpers.h"
#include "tests/support/ResultPageHelpers.h"
#include "tests/support/TestSupport.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/fs/fat/CDosPartition.h"
#include "recovery/fs/ntfs/NTFileSys.h"
#include "recovery/fs/shared/FoundListIntake.h"
#include "recovery/foundlist/CheckStateRules.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultListMarks.h"
#include "recovery/foundlist/ResultSink.h"
#include "recovery/ui/results/PageThreads.h"
#include "recovery/ui/dialogs/DeletedListDlgs.h"
#include "recovery/ui/results/FindFile.h"
#include "recovery/ui/results/ScanResultPageWdgt.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "recovery/ui/widgets/ThemedButtons.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTreeWidgetItemIterator>
#include <QtTest>
#include <memory>

namespace tst_results_acceptance {

namespace {

// "a/b/c" of a folder item, without the top item's name.
QString ItemPath(const QTreeWidgetItem* item)
{
    QStringList parts;
    for (; item && item->parent(); item = item->parent())
        parts.prepend(item->text(0));
    return parts.join(QLatin1Char('/'));
}

// A deleted short name has lost its first character, which the reader and
// The Sleuth Kit replace differently: deleted names compare without it.
QString FileKey(const QString& folder, const QString& name, bool deleted, qint64 size)
{
    return (folder.isEmpty() ? QString() : folder + QLatin1Char('/')) + (deleted ? name.mid(1) : name)
           + QLatin1Char('|') + QString::number(size);
}

QTreeWidgetItem* ChildNamed(QTreeWidgetItem* parent, const QString& name)
{
    for (int i = 0; parent && i < parent->childCount(); ++i)
        if (parent->child(i)->text(0) == name)
            return parent->child(i);
    return nullptr;
}

// What the Deleted List shows below every item of its tree, files only.
QSet<const FoundFileRecord*> DeletedListFiles(ScanResultPageWdgt& page)
{
    QSet<const FoundFileRecord*> listed;
    for (QTreeWidgetItemIterator it(page.pDeletedTree); *it; ++it)
        for (const FoundFileRecord* rec : ListedRecordsOfFolder(MarkedList::Deleted, (*it)->text(1).toUInt(),
                                                                (*it)->text(8).toUInt(), SourceFamily{}))
            if (!(rec->bAttributes & kFoundAttrFolder))
                listed.insert(rec);
    return listed;
}

// Switches to the Deleted List and waits for its filter run.
bool ShowDeletedList(ScanResultPageWdgt& page)
{
    QSignalSpy started(page.FilterThread(), &QThread::started);
    page.m_listButtons[2]->click();
    return QTest::qWaitFor(
        [&] { return !started.isEmpty() && page.FilterThread()->isFinished() && page.pFileMask->isHidden(); },
        120000);
}

} // namespace

class TestResultsAcceptance : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        FreeFoundList();
        gApp.nResultViewMode = 0;
    }

    void fat32TreeChecksAndDeletedList()
    {
        AG_REQUIRE_TOOL(QStringLiteral("fls"));
        const QString image = AgTest::FixtureDir() + QStringLiteral("/acceptance/fat32.img");
        QVERIFY2(QFile::exists(image), qPrintable(image));

        auto page = std::make_unique<ScanResultPageWdgt>();
        page->OnInitScanningPage();
        gApp.nResultViewMode = 1;
        page->m_listButtons[0]->setChecked(true);
        page->pFolderTree->show();

        FreeFoundList();
        AgTest::QuickScanHere<CDosPartition>(image, ScannerCode::Fat, QStringLiteral("ACCEPT"));
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE_WITH_TIMEOUT(page->RecordsShown(), FoundRecordCount(), 30000);

        // The Sleuth Kit's view of the image.
        QSet<QString> expectedFolders, expectedFiles, expectedDeleted;
        QHash<QString, qint64> sizeOf;
        for (const fattest::FlsEntry& e : fattest::Fls(image)) {
            if (e.path.startsWith(QLatin1Char('$')))
                continue;
            const int slash = e.path.lastIndexOf(QLatin1Char('/'));
            const QString folder = slash < 0 ? QString() : e.path.left(slash);
            const QString name = e.path.mid(slash + 1);
            if (e.dir) {
                expectedFolders.insert(e.path);
                continue;
            }
            const QString key = FileKey(folder, name, e.deleted, e.size);
            expectedFiles.insert(key);
            if (e.deleted)
                expectedDeleted.insert(key);
            sizeOf.insert(key, e.size);
        }
        QCOMPARE(expectedFolders.size(), 8);
        QCOMPARE(expectedDeleted.size(), 4);

        // Lazily made: the top item's folders only, until asked for.
        int made = 0;
        for (QTreeWidgetItemIterator it(page->pFolderTree); *it; ++it)
            made += (*it)->text(1).isEmpty() ? 0 : 1;
        QCOMPARE(made, 1 + 3); // the top item, Work, Photos, Music

        // Checking a folder while its sub-folders have no item yet.
        QTreeWidgetItem* top = page->pFolderTree->topLevelItem(0);
        auto childNamed = [](QTreeWidgetItem* parent, const QString& name) -> QTreeWidgetItem* {
            for (int i = 0; parent && i < parent->childCount(); ++i)
                if (parent->child(i)->text(0) == name)
                    return parent->child(i);
            return nullptr;
        };
        QTreeWidgetItem* work = childNamed(top, QStringLiteral("Work"));
        QVERIFY(work);
        page->pFolderTree->expandItem(work);
        QTreeWidgetItem* reports = childNamed(work, QStringLiteral("Reports"));
        QVERIFY(reports);
        QVERIFY(reports->child(0)->text(1).isEmpty()); // its sub-folders wait
        reports->setCheckState(0, Qt::Checked);
        page->ApplyLeftItemCheck(reports);

        // Every found record under its parent's item; the paths are the
        // image's; a folder's item shows the check of its record, files below
        // the checked folder are checked and no others.
        const QString checkedPath = QStringLiteral("Work/Reports");
        auto isBelow = [&](const QString& path) {
            return path == checkedPath || path.startsWith(checkedPath + QLatin1Char('/'));
        };
        QSet<QString> folders, files, deleted;
        QHash<const FoundFileRecord*, QString> keyOf;
        uint64_t expectedBytes = 0;
        uint32_t expectedCount = 0;
        for (FoundFileRecord* rec = NextFoundRecord(FoundListHead()); rec; rec = NextFoundRecord(rec)) {
            if (rec->bTypeTreeLevel == 1 || rec->bTypeTreeLevel == 2)
                continue; // a folder of the file-type tree
            QTreeWidgetItem* parent = page->FolderTreeItem(rec->dwParentId, rec->bFileSystemCode);
            QVERIFY2(parent, qPrintable(FoundRecordName(*rec)));
            if (rec->bAttributes & kFoundAttrFolder) {
                QTreeWidgetItem* item = page->FolderTreeItem(rec->dwOwnId, rec->bFileSystemCode);
                QVERIFY(item);
                QCOMPARE(item->parent(), parent);
                QCOMPARE(item->text(2).toUInt(), rec->dwParentId);
                folders.insert(ItemPath(item));
                // Folders that hold the checked one are partly checked.
                const QString path = ItemPath(item);
                const Qt::CheckState want = isBelow(path) ? Qt::Checked
                                            : checkedPath.startsWith(path + QLatin1Char('/')) ? Qt::PartiallyChecked
                                                                                              : Qt::Unchecked;
                QCOMPARE(item->checkState(0), want);
                continue;
            }
            const bool isDeleted = rec->bFlags & kFoundDeleted;
            const QString key = FileKey(ItemPath(parent), FoundRecordName(*rec), isDeleted, rec->nSize);
            keyOf.insert(rec, key);
            files.insert(key);
            if (isDeleted)
                deleted.insert(key);
            const bool below = isBelow(ItemPath(parent));
            QCOMPARE(CheckRules::CheckCode(*rec, 1) == kCheckChecked, below);
            if (below) {
                expectedBytes += uint64_t(sizeOf.value(key));
                ++expectedCount;
            }
        }
        QCOMPARE(folders, expectedFolders);
        QCOMPARE(files, expectedFiles);
        QCOMPARE(deleted, expectedDeleted);
        // Asked for one by one, every folder has its item now: no placeholder is left.
        for (QTreeWidgetItemIterator it(page->pFolderTree); *it; ++it)
            QVERIFY(!(*it)->text(1).isEmpty());
        QCOMPARE(expectedCount, 7u);
        QCOMPARE(page->nMarkedTotalSize[0], expectedBytes);
        QCOMPARE(page->nMarkedFileCount[0], expectedCount);

        // The Deleted List: exactly the deleted records.
        QSignalSpy started(page->FilterThread(), &QThread::started);
        page->m_listButtons[2]->click();
        QVERIFY(QTest::qWaitFor(
            [&] {
                return !started.isEmpty() && page->FilterThread()->isFinished() && page->pFileMask->isHidden();
            },
            30000));
        QSet<QString> listed;
        for (QTreeWidgetItemIterator it(page->pDeletedTree); *it; ++it)
            for (const FoundFileRecord* rec : ListedRecordsOfFolder(MarkedList::Deleted, (*it)->text(1).toUInt(),
                                                                    (*it)->text(8).toUInt(), SourceFamily{}))
                if (!(rec->bAttributes & kFoundAttrFolder))
                    listed.insert(keyOf.value(rec));
        QCOMPARE(listed, expectedDeleted);
    }

    // 20,000 small files, 10,000 of them in one folder, some deleted.
    void ntfs20kTreeChecksDeletedListAndSearch()
    {
        AG_REQUIRE_TOOL(QStringLiteral("fls"));
        const QString image = AgTest::FixtureDir() + QStringLiteral("/ntfs-many/ntfs-20k.img");
        QVERIFY2(QFile::exists(image), qPrintable(image));

        auto page = std::make_unique<ScanResultPageWdgt>();
        page->OnInitScanningPage();
        gApp.nResultViewMode = 1;
        gApp.bThumbView = 0;
        page->m_listButtons[0]->setChecked(true);
        page->resize(1100, 700);
        page->show();

        FreeFoundList();
        AgTest::QuickScanHere<NTFileSys>(image, ScannerCode::Ntfs, QStringLiteral("MANYFILES"));
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE_WITH_TIMEOUT(page->RecordsShown(), FoundRecordCount(), 60000);

        // The Sleuth Kit's view, without the file system's own files.
        auto ownFile = [](const QString& path) {
            return path.startsWith(QLatin1Char('$')) || path.contains(QLatin1Char(':'));
        };
        QSet<QString> expectedFolders, expectedFiles, expectedDeleted;
        QHash<QString, qint64> sizeOf;
        QStringList flsNames;
        for (const fattest::FlsEntry& e : fattest::Fls(image)) {
            if (ownFile(e.path))
                continue;
            flsNames << e.path.section(QLatin1Char('/'), -1);
            if (e.dir) {
                expectedFolders.insert(e.path);
                continue;
            }
            const QString key = e.path + QLatin1Char('|') + QString::number(e.size);
            expectedFiles.insert(key);
            if (e.deleted)
                expectedDeleted.insert(key);
            sizeOf.insert(key, e.size);
        }
        QCOMPARE(expectedFolders.size(), 6);
        QCOMPARE(expectedFiles.size(), 20000);
        QVERIFY(expectedDeleted.size() > 100);

        QTreeWidgetItem* top = page->pFolderTree->topLevelItem(0);
        QVERIFY(top);
        QTreeWidgetItem* docs = ChildNamed(top, QStringLiteral("Docs"));
        QVERIFY(docs);
        docs->setCheckState(0, Qt::Checked);
        page->ApplyLeftItemCheck(docs);

        // Every found record under its parent's item, the paths and sizes
        // the image's; the checked folder's files checked and no others.
        const QString checkedPath = QStringLiteral("Docs");
        auto isBelow = [&](const QString& path) {
            return path == checkedPath || path.startsWith(checkedPath + QLatin1Char('/'));
        };
        QSet<QString> folders, files, deleted;
        QHash<const FoundFileRecord*, QString> keyOf;
        QHash<QTreeWidgetItem*, int> filesUnder; // direct files of each folder item
        uint64_t expectedBytes = 0;
        uint32_t expectedCount = 0;
        for (FoundFileRecord* rec = NextFoundRecord(FoundListHead()); rec; rec = NextFoundRecord(rec)) {
            if (rec->bTypeTreeLevel == 1 || rec->bTypeTreeLevel == 2)
                continue; // a folder of the file-type tree
            QTreeWidgetItem* parent = page->FolderTreeItem(rec->dwParentId, rec->bFileSystemCode);
            QVERIFY2(parent, qPrintable(FoundRecordName(*rec)));
            const QString parentPath = ItemPath(parent);
            const QString path = (parentPath.isEmpty() ? QString() : parentPath + QLatin1Char('/')) + FoundRecordName(*rec);
            if (ownFile(path))
                continue;
            if (rec->bAttributes & kFoundAttrFolder) {
                QTreeWidgetItem* item = page->FolderTreeItem(rec->dwOwnId, rec->bFileSystemCode);
                QVERIFY(item);
                QCOMPARE(item->parent(), parent);
                QCOMPARE(ItemPath(item), path);
                folders.insert(path);
                const Qt::CheckState want = isBelow(path) ? Qt::Checked : Qt::Unchecked;
                QCOMPARE(item->checkState(0), want);
                continue;
            }
            const QString key = path + QLatin1Char('|') + QString::number(rec->nSize);
            keyOf.insert(rec, key);
            files.insert(key);
            ++filesUnder[parent];
            if (rec->bFlags & kFoundDeleted)
                deleted.insert(key);
            const bool below = isBelow(parentPath);
            QCOMPARE(CheckRules::CheckCode(*rec, 1) == kCheckChecked, below);
            if (below) {
                expectedBytes += uint64_t(sizeOf.value(key));
                ++expectedCount;
            }
        }
        QCOMPARE(folders, expectedFolders);
        QCOMPARE(files.size(), expectedFiles.size());
        QCOMPARE(files, expectedFiles);
        QCOMPARE(deleted, expectedDeleted);
        QCOMPARE(expectedCount, 2500u + 2000u + 1500u);
        QCOMPARE(page->nMarkedTotalSize[0], expectedBytes);
        QCOMPARE(page->nMarkedFileCount[0], expectedCount);

        // A scan of a file system puts no count on the labels: an item's
        // label is its folder's name (compared above through the paths).
        QTreeWidgetItem* bulk = ChildNamed(top, QStringLiteral("Bulk"));
        QTreeWidgetItem* letters = ChildNamed(docs, QStringLiteral("Letters"));
        QVERIFY(bulk && letters);
        QCOMPARE(filesUnder.value(bulk), 10000);

        // The details rows and the column list: a checked folder's files
        // are checked there too, those of a folder beside it are not.
        struct ViewCase {
            QTreeWidgetItem* folder;
            Qt::CheckState state;
        };
        for (const ViewCase& c : {ViewCase{letters, Qt::Checked}, ViewCase{bulk, Qt::Unchecked}}) {
            QElapsedTimer clock;
            clock.start();
            page->ShowRightTreeWidgetItems(c.folder);
            qInfo("%s: %d details rows in %lld ms", qPrintable(c.folder->text(0)),
                  page->pRightTree->topLevelItemCount(), clock.elapsed());
            QCOMPARE(page->pRightTree->topLevelItemCount(), filesUnder.value(c.folder) + c.folder->childCount());
            for (int r = 0; r < page->pRightTree->topLevelItemCount(); ++r)
                QCOMPARE(page->pRightTree->topLevelItem(r)->checkState(0), c.state);
            page->ShowRightThumbAndListWidgetItem(c.folder);
            QCOMPARE(page->pThumbList->count(), filesUnder.value(c.folder) + c.folder->childCount());
            for (int r = 0; r < page->pThumbList->count(); ++r)
                QCOMPARE(page->pThumbList->item(r)->checkState(), c.state);
        }

        // A search by name: exactly the records whose names hold the text
        // (any case), deleted ones included, in folders small and large.
        for (const QString& text : {QStringLiteral("TRACK 01"), QStringLiteral("old letter 100"),
                                    QStringLiteral("bulk0999"), QStringLiteral("todo")}) {
            QStringList expected;
            for (const QString& name : flsNames)
                if (name.contains(text, Qt::CaseInsensitive))
                    expected << name;
            expected.sort();
            QVERIFY2(!expected.isEmpty(), qPrintable(text));
            FindFile search(page.get());
            QStringList got;
            search.FindFirst(text);
            while (search.Found() && got.size() <= expected.size()) {
                const NameSearchHit& hit = search.LastHit();
                for (const FoundFileRecord* rec : RecordsWithId(hit.ownId))
                    if (rec->dwParentId == hit.parentId)
                        got << FoundRecordName(*rec);
                search.FindNext(text);
            }
            got.sort();
            QCOMPARE(got, expected);
        }

        // The Deleted List: exactly the deleted records.
        QVERIFY(ShowDeletedList(*page));
        QSet<QString> listed;
        for (const FoundFileRecord* rec : DeletedListFiles(*page))
            listed.insert(keyOf.value(rec));
        QCOMPARE(listed, expectedDeleted);
        page.reset();
        FreeFoundList();
    }
};

} // namespace tst_results_acceptance

QTEST_MAIN(tst_results_acceptance::TestResultsAcceptance)
#include "tst_results_acceptance.moc"
