// Filing of found files into the file-type view, and the extension tests.
#include "tests/support/TestSupport.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/carving/FileTypeRecord.h"
#include "recovery/fs/shared/FoundFileFiling.h"
#include "recovery/fs/shared/TypeViewFiling.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultSink.h"

#include <QtTest>
#include <cstring>

namespace tst_carving_type_view {

namespace {

// Replaces the global list of chosen extensions. The old nodes are released with free() and the
// new ones come from calloc(), so the two must stay paired.
void SetSelectedExtensions(const QStringList& list)
{
    for (SelectedExtensionNode* n = gApp.pSelectedExtensions; n;) {
        SelectedExtensionNode* next = n->pNext;
        free(n);
        n = next;
    }
    // Both ends are cleared before the loop, which appends through the last pointer and would
    // otherwise write into a freed node.
    gApp.pSelectedExtensions = gApp.pSelectedExtensionsLast = nullptr;
    for (const QString& e : list) {
        // The zeroed node has a null pNext, which ends the list, and zeros behind the copied text,
        // of which at most 31 bytes are taken.
        auto* n = static_cast<SelectedExtensionNode*>(calloc(1, sizeof(SelectedExtensionNode)));
        const QByteArray t = e.toUtf8();
        std::memcpy(n->szExtension, t.constData(), size_t(qMin(t.size(), 31)));
        if (gApp.pSelectedExtensionsLast)
            gApp.pSelectedExtensionsLast->pNext = n;
        else
            gApp.pSelectedExtensions = n;
        gApp.pSelectedExtensionsLast = n;
    }
}

// Appends a file to the global found list; the returned record is used until init() frees the list
// for the next test. Tests vary fsCode to make a record belong to another reader, and attributes
// to make it a folder.
FoundFileRecord* AddFile(const QString& name, uint32_t ownId, uint8_t fsCode = 1,
                         uint8_t attributes = kFoundAttrArchive)
{
    FoundFileRecord rec{};
    rec.bAttributes = attributes;
    rec.dwOwnId = ownId;
    rec.dwParentId = 1;
    rec.bFileSystemCode = fsCode;
    rec.nSize = 10;
    return AppendFoundFile(rec, name, true);
}

} // namespace

// The found list, the chosen extensions and the type-view tables are globals shared by all tests
// here, so init() rebuilds them before every row.
class TestCarvingTypeView : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        FreeFoundList();
        // The list is never empty in a test: the volume's root record comes first, and tests that
        // count or list records have to allow for it.
        ResultSink::Instance().CreateRootItem(ScannerCode::Fat, QStringLiteral("vol"));
        gApp.bScanCategory.fill(0);
        SetSelectedExtensions({});
        gApp.lstTypeViewIds.clear();
        gApp.hashTypeViewIdsByCategory.clear();
        gApp.hashTypeViewCategories.clear();
    }
    // init() frees only what the test before it left, so the last test's records and nodes are
    // released here.
    void cleanupTestCase()
    {
        FreeFoundList();
        SetSelectedExtensions({});
    }

    void extensionFolders_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("folder");
        QTest::newRow("jpg") << "IMG_0001.jpg" << "JPG";
        QTest::newRow("spaces before the letters") << "report.  pdf" << "PDF";
        QTest::newRow("two dots") << "a.b.txt" << "TXT";
        QTest::newRow("ends in a dot") << "name." << "NO EXTENSION FILES";
        QTest::newRow("no dot") << "README" << "NO EXTENSION FILES";
    }
    // Files two records of the same name: the first must create the root and the extension folder,
    // the second must reuse both. Folders stand at level 2 and files at level 3.
    void extensionFolders()
    {
        QFETCH(QString, name);
        QFETCH(QString, folder);
        TypeViewFiler filer(CarvingReader::Fat, 1);
        filer.Clear(); // a scan starts
        QStringList made;
        int roots = 0;
        filer.onSignatureRoot = [&] { ++roots; };
        filer.onTypeFolder = [&](const FoundFileRecord& f, const QString& text, uint8_t scanCode) {
            made << text;
            // A failed compare leaves only this lambda, not the test function, but the test is
            // still reported as failed.
            QCOMPARE(int(f.bTypeTreeLevel), 2);
            QCOMPARE(int(scanCode), 1);
        };
        FoundFileRecord* a = AddFile(name, 10);
        FoundFileRecord* b = AddFile(name, 11);
        filer.AddFileToTypeView(a, {});
        filer.AddFileToTypeView(b, {});
        QCOMPARE(made, QStringList{folder});
        QCOMPARE(roots, 1);
        QCOMPARE(int(a->bTypeTreeLevel), 3);
        QCOMPARE(a->dwTypeFolderId, filer.TypeFolders().value(folder).ownId);
        QCOMPARE(b->dwTypeFolderId, a->dwTypeFolderId);
        // Both lookups by folder id must list the two files, while the type view itself holds a
        // single folder id.
        QCOMPARE(TypeFolderRecords(a->dwTypeFolderId).size(), 2);
        QCOMPARE(RecordsInFolder(a->dwTypeFolderId).size(), 2);
        QCOMPARE(gApp.lstTypeViewIds.size(), 1);
    }

    // The filing of the readers that build the type view after their scan:
    // of the found list, only the files the reader owns join it, in list
    // order, each followed by the reader's own step; a stop ends it.
    void filingAfterScanTakesOwnFilesInOrder()
    {
        AddFile(QStringLiteral("DCIM"), 5, 1, kFoundAttrFolder);
        FoundFileRecord* a = AddFile(QStringLiteral("a.jpg"), 10);
        // Code 2 makes this a file of another reader: the predicate is asked about it and refuses,
        // so it gets neither a folder nor the after step.
        FoundFileRecord* other = AddFile(QStringLiteral("b.jpg"), 11, 2);
        FoundFileRecord* c = AddFile(QStringLiteral("c.txt"), 12);
        TypeViewFiler filer(CarvingReader::Fat, 1);
        QList<uint32_t> asked, after;
        FileFoundListIntoTypeView(
            filer,
            [&](const FoundFileRecord& rec) {
                asked << rec.dwOwnId;
                return rec.bFileSystemCode == 1;
            },
            {}, [&](FoundFileRecord& rec) { after << rec.dwOwnId; });
        // The list starts with the volume's root record.
        const uint32_t root = FoundListHead()->dwOwnId;
        // The root's id is dropped from both lists, so the result does not depend on whether the
        // root is offered. The DCIM folder, id 5, is not dropped and so must never be asked about.
        asked.removeAll(root);
        after.removeAll(root);
        QCOMPARE(asked, (QList<uint32_t>{10, 11, 12}));
        QCOMPARE(after, (QList<uint32_t>{10, 12}));
        QVERIFY(a->dwTypeFolderId != 0);
        QVERIFY(c->dwTypeFolderId != 0);
        QCOMPARE(other->dwTypeFolderId, 0u);
    }
    void filingAfterScanEndsOnStop()
    {
        for (uint32_t id = 10; id < 10 + 2000; ++id)
            AddFile(QStringLiteral("f%1.jpg").arg(id), id);
        TypeViewFiler filer(CarvingReader::Fat, 1);
        int filed = 0;
        // The stop is set before filing starts, yet records 1 to 1023 are still handled. If the
        // root is a folder, that leaves 1022 files, otherwise 1023; without the stop, 2000 or more
        // would be filed.
        gApp.bStopScan.store(1);
        FileFoundListIntoTypeView(
            filer, [](const FoundFileRecord&) { return true; }, {}, [&](FoundFileRecord&) { ++filed; });
        // init() does not reset this flag, so it is cleared here to keep later filings from ending
        // early.
        gApp.bStopScan.store(0);
        // The stop is asked at every 1024th record of the list (the root
        // record first).
        QCOMPARE(filed, (FoundListHead()->bAttributes & kFoundAttrFolder) ? 1022 : 1023);
    }

    void dataTypeFilterByExtension_data()
    {
        QTest::addColumn<bool>("photosOnly");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("filed");
        QTest::newRow("no data type chosen") << false << "notes.txt" << true;
        QTest::newRow("photos, txt not chosen") << true << "notes.txt" << false;
        QTest::newRow("photos, jpg chosen") << true << "photo.jpg" << true;
    }
    void dataTypeFilterByExtension()
    {
        QFETCH(bool, photosOnly);
        QFETCH(QString, name);
        QFETCH(bool, filed);
        // Index 5 is the photo choice. With no category set, the extension list is ignored:
        // notes.txt is filed although only JPG and JPEG are listed.
        gApp.bScanCategory[5] = photosOnly ? 1 : 0;
        SetSelectedExtensions({QStringLiteral("JPG"), QStringLiteral("JPEG")});
        TypeViewFiler filer(CarvingReader::Fat, 1);
        int folders = 0;
        filer.onTypeFolder = [&](const FoundFileRecord&, const QString&, uint8_t) { ++folders; };
        FoundFileRecord* r = AddFile(name, 20);
        filer.AddFileToTypeView(r, {});
        QCOMPARE(folders, filed ? 1 : 0);
        // A refused file keeps folder id 0, and no folder is created for it either.
        QCOMPARE(r->dwTypeFolderId != 0, filed);
    }

    void selectedExtension_data()
    {
        QTest::addColumn<QString>("listed");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("selected");
        QTest::newRow("upper case in the list") << "JPG" << "photo.jpg" << true;
        // The file's extension is raised to upper case but the list entry is compared as it
        // stands, so a lower-case entry matches nothing. Code that fills the list must store upper
        // case.
        QTest::newRow("lower case in the list") << "jpg" << "photo.jpg" << false;
        QTest::newRow("trailing space not trimmed") << "JPG" << "photo.jpg " << false;
        QTest::newRow("no dot") << "JPG" << "photojpg" << false;
    }
    void selectedExtension()
    {
        QFETCH(QString, listed);
        QFETCH(QString, name);
        QFETCH(bool, selected);
        SetSelectedExtensions({listed});
        QCOMPARE(IsSelectedFileExtension(name), selected);
    }

    void photoExtension_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("photo");
        QTest::newRow("cr3 any case") << "IMG_1.Cr3" << true;
        QTest::newRow("jpeg") << "x.JPEG" << true;
        // The whole extension has to match: jpeg2 begins with jpeg and is still refused.
        QTest::newRow("jpeg2") << "movie.jpeg2" << false;
        QTest::newRow("no dot") << "IMG_1" << false;
        QTest::newRow("mp4") << "clip.mp4" << false;
    }
    void photoExtension()
    {
        QFETCH(QString, name);
        QFETCH(bool, photo);
        // init() left the chosen-extension list empty, so a true answer here does not depend on
        // the user's selection.
        QCOMPARE(IsPhotoFileExtension(name), photo);
    }
};

} // namespace tst_carving_type_view

QTEST_GUILESS_MAIN(tst_carving_type_view::TestCarvingTypeView)
#include "tst_carving_type_view.moc"
