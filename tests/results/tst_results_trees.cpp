// The result page's left-hand trees grown from the record intake's batches:
// the folder tree's shape and order when a worker thread files many folders,
// the file-type tree's category and extension folders, the found-count labels
// of a signature scan, the intake of loaded records with its parent
// corrections, the expansion slots, and a FAT image scanned by the FAT
// reader whose file-type tree holds exactly the files of each extension.
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/fs/fat/CDosPartition.h"
#include "recovery/fs/shared/FoundListIntake.h"
#include "recovery/fs/shared/TypeViewFiling.h"
#include "recovery/foundlist/CheckStateRules.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultSink.h"
#include "recovery/foundlist/SignatureFolders.h"
#include "recovery/ui/results/PageThreads.h"
#include "recovery/ui/results/ScanResultPageWdgt.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "recovery/ui/widgets/SearchBox.h"
#include "recovery/ui/widgets/ThemedButtons.h"
#include "tests/support/ResultPageHelpers.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QThread>
#include <QTreeWidgetItemIterator>
#include <QtTest>
#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include "tests/support/ProgramResources.h"

namespace tst_results_trees {

namespace {

using AgTest::FilingThread;
using AgTest::TakeAll;

void StartScan(const QString& rootName, ScannerCode code = ScannerCode::Fat)
{
    FreeFoundList();
    ResultSink::Instance().CreateRootItem(code, rootName);
    ResultSink::Instance().SetFolderTreeTop(ScannerRootId(code));
}

FoundFileRecord* FileFolder(uint32_t ownId, uint32_t parentId, const QString& name, uint8_t flags = 0)
{
    FoundFileRecord rec{};
    rec.bAttributes = kFoundAttrFolder;
    rec.dwOwnId = ownId;
    rec.dwParentId = parentId;
    rec.bFlags = flags;
    rec.bFileSystemCode = uint8_t(FoundFsCode::Fat);
    return ResultSink::Instance().InsertFoundRecord(&rec, name);
}

FoundFileRecord* FileFile(uint32_t ownId, uint32_t parentId, const QString& name, int64_t size = 100)
{
    FoundFileRecord rec{};
    rec.dwOwnId = ownId;
    rec.dwParentId = parentId;
    rec.nSize = size;
    rec.bFileSystemCode = uint8_t(FoundFsCode::Fat);
    return AppendFoundFile(rec, name);
}

// Opens every folder of the folder tree, as a user would one by one: the
// tree makes a folder's items when it opens.
void OpenAll(ScanResultPageWdgt& page)
{
    for (QTreeWidgetItemIterator it(page.pFolderTree); *it; ++it)
        (*it)->setExpanded(true);
}

QStringList ChildLabels(const QTreeWidgetItem* item)
{
    QStringList out;
    for (int i = 0; item && i < item->childCount(); ++i)
        out << item->child(i)->text(0);
    return out;
}

QTreeWidgetItem* ChildLabelled(const QTreeWidgetItem* item, const QString& label)
{
    for (int i = 0; item && i < item->childCount(); ++i)
        if (item->child(i)->text(0) == label)
            return item->child(i);
    return nullptr;
}

// A source node of the given kind for the signature-source rule; freed by
// the test.
struct SelectedSource {
    explicit SelectedSource(DriveNodeKind kind) : node(NewDriveNode(kind, 0, nullptr)) { gApp.pSelectedDrive = node; }
    ~SelectedSource()
    {
        gApp.pSelectedDrive = nullptr;
        FreeDriveNodes(node);
    }
    DriveNode* node;
};

} // namespace

class TestResultsTrees : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InitProgramResources(); }
    void init()
    {
        gApp.fScaleFactor = 1.0f;
        gApp.nThemeCode = 3;
        gApp.bStopScan = 0;
        gApp.bDeepScan = 0;
        gApp.nResultViewMode = 1;
        gApp.pSelectedDrive = nullptr;
        gApp.bScanCategory = {};
        FreeFoundList();
    }
    void cleanup() { FreeFoundList(); }

    void folderTreeFollowsTheWorkersOrder();
    void typeTreeFilesByExtension_data();
    void typeTreeFilesByExtension();
    void foundCountLabels();
    void scanRootItemByListMode_data();
    void scanRootItemByListMode();
    void rootItemAndSelectView();
    void signatureTypeFoldersGoBelowTheirCategory();
    void loadedRecordCorrections_data();
    void loadedRecordCorrections();
    void loadedFatScanMakesPlaceholder();
    void expansionSlots();
    void recursiveOpeningWhileRecordsAreFiled_data();
    void recursiveOpeningWhileRecordsAreFiled();
    void lazyFolderItemsFollowTheRecords();
    void findBarOpensAndFolds();
    void fatImageTypeTreeMatchesTheFiles();
};

void TestResultsTrees::folderTreeFollowsTheWorkersOrder()
{
    // 3000 folders, each below one filed earlier (a fixed pseudo-random
    // choice), some deleted, then files: filed on a worker thread in batches.
    constexpr uint32_t kFolders = 3000;
    std::vector<uint32_t> parentOf(kFolders + 10, 0);
    std::map<uint32_t, std::vector<uint32_t>> childrenOf;
    uint32_t seed = 12345;
    for (uint32_t id = 10; id < 10 + kFolders; ++id) {
        seed = seed * 1103515245u + 12345u;
        const uint32_t parent = id == 10 ? 1 : ((seed >> 8) % 4 == 0 ? 1 : 10 + (seed >> 12) % (id - 10));
        parentOf[id] = parent;
        childrenOf[parent].push_back(id);
    }
    ScanResultPageWdgt page;
    StartScan(QStringLiteral("Samples (E:)"));
    uint32_t refused = 0;
    bool orphanFiled = true;
    FilingThread worker([&] {
        for (uint32_t id = 10; id < 10 + kFolders; ++id)
            if (!FileFolder(id, parentOf[id], QStringLiteral("dir%1").arg(id), id % 7 == 0 ? kFoundDeleted : 0))
                ++refused;
        for (uint32_t i = 0; i < 500; ++i)
            FileFile(100000 + i, 10 + i % kFolders, QStringLiteral("f%1.bin").arg(i));
        // A folder whose parent was never filed is refused by the intake.
        orphanFiled = FileFolder(99999, 88888, QStringLiteral("orphan")) != nullptr;
    });
    worker.start();
    QVERIFY(worker.wait(60000));
    QCOMPARE(refused, 0u);
    QVERIFY(!orphanFiled);
    TakeAll(page);

    QCOMPARE(page.pFolderTree->topLevelItemCount(), 1);
    QTreeWidgetItem* top = page.pFolderTree->topLevelItem(0);
    QCOMPARE(top->text(0), QStringLiteral("Samples (E:)"));
    QCOMPARE(top->text(1), QStringLiteral("1"));
    QCOMPARE(top->text(8), QStringLiteral("1"));
    QVERIFY(top->isExpanded());
    QVERIFY(top->flags() & Qt::ItemIsUserCheckable);
    QCOMPARE(top->checkState(0), Qt::Unchecked);
    QCOMPARE(FoundListHead()->pTreeItem, static_cast<void*>(top));

    // Items are made lazily: the top item's folders have theirs, each with a
    // placeholder child (no own id, no check box) when it holds folders; the
    // deeper folders have none until their parent opens.
    for (uint32_t id = 10; id < 10 + kFolders; ++id) {
        const FoundFileRecord* rec = RecordsWithId(id).value(0);
        QVERIFY(rec);
        QCOMPARE(rec->pTreeItem != nullptr, parentOf[id] == 1);
    }
    for (int i = 0; i < top->childCount(); ++i) {
        const QTreeWidgetItem* child = top->child(i);
        const bool holdsFolders = childrenOf.count(child->text(1).toUInt()) > 0;
        QCOMPARE(child->childCount(), holdsFolders ? 1 : 0);
        if (holdsFolders) {
            QVERIFY(child->child(0)->text(1).isEmpty());
            QVERIFY(!child->child(0)->data(0, Qt::CheckStateRole).isValid());
        }
    }
    // Opening a folder makes its children and drops the placeholder.
    QTreeWidgetItem* opened = top->child(0);
    opened->setExpanded(true);
    QCOMPARE(opened->childCount(), int(childrenOf[opened->text(1).toUInt()].size()));
    // Asking for a folder by id makes it and its ancestors' children.
    for (uint32_t id = 10; id < 10 + kFolders; ++id)
        QVERIFY(page.FolderTreeItem(id, uint8_t(FoundFsCode::Fat)));

    // Every folder stands below its parent, children in filing order; the
    // item is the record's (field 48), with its ids and code.
    QTreeWidgetItemIterator it(page.pFolderTree);
    int items = 0;
    for (; *it; ++it)
        ++items;
    QCOMPARE(items, int(kFolders) + 1);
    for (const auto& entry : childrenOf) {
        const QTreeWidgetItem* parent = page.FolderTreeItem(entry.first, uint8_t(FoundFsCode::Fat));
        QVERIFY(parent);
        QCOMPARE(parent->childCount(), int(entry.second.size()));
        for (int i = 0; i < parent->childCount(); ++i) {
            const QTreeWidgetItem* child = parent->child(i);
            QCOMPARE(child->text(1).toUInt(), entry.second[size_t(i)]);
            QCOMPARE(child->text(2).toUInt(), entry.first);
            QCOMPARE(child->text(5), QStringLiteral("0"));
            QCOMPARE(child->text(8), QStringLiteral("1"));
        }
    }
    // Folder items share one icon per kind (deleted or not) instead of each
    // holding pictures of its own.
    std::map<bool, qint64> iconOf;
    for (uint32_t id = 10; id < 10 + kFolders; ++id) {
        const QIcon icon = page.FolderTreeItem(id, uint8_t(FoundFsCode::Fat))->icon(0);
        QVERIFY(!icon.isNull());
        const bool deleted = id % 7 == 0;
        if (!iconOf.count(deleted))
            iconOf[deleted] = icon.cacheKey();
        QCOMPARE(icon.cacheKey(), iconOf[deleted]);
    }
    QCOMPARE(iconOf.size(), size_t(2));
    QVERIFY(iconOf[true] != iconOf[false]);
    for (FoundFileRecord* rec : RecordsWithId(17)) {
        QVERIFY(rec->pTreeItem);
        QCOMPARE(static_cast<QTreeWidgetItem*>(rec->pTreeItem)->text(0), QStringLiteral("dir17"));
    }
    // Files make no item of the folder tree; the right-hand side is left alone.
    QCOMPARE(page.pRightTree->topLevelItemCount(), 0);
    // No extension folder was asked for: the file-type tree stays empty.
    QCOMPARE(page.pTypeTree->topLevelItemCount(), 0);
}

void TestResultsTrees::typeTreeFilesByExtension_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("expected"); // "Category/EXTENSION:files", in tree order

    QTest::newRow("photos, video, one folder per extension")
        << QStringList{"IMG_0001.jpg", "holiday.Mp4 ", "IMG_0002.JPG", "b.jpg"}
        << QStringList{"Photos/JPG:3", "Video/MP4:1"};
    QTest::newRow("names without extension")
        << QStringList{"README", "photo.", "x.xyz"}
        << QStringList{"Others/NO EXTENSION FILES:2", "Others/XYZ:1"};
    QTest::newRow("categories in the order met")
        << QStringList{"notes.TXT", "archive.7z", "a.mp3", "IMG.png", "c.TXT"}
        << QStringList{"Text/TXT:2", "Archive/7Z:1", "Audio/MP3:1", "Photos/PNG:1"};
}

void TestResultsTrees::typeTreeFilesByExtension()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, expected);
    ScanResultPageWdgt page;
    StartScan(QStringLiteral("Card"));
    // The FAT reader's filing, on a worker as in a scan.
    FilingThread worker([&] {
        TypeViewFiler filer(CarvingReader::Fat, uint8_t(FoundFsCode::Fat));
        uint32_t id = 100;
        for (const QString& name : names)
            filer.AddFileToTypeView(FileFile(id++, 1, name), {});
    });
    worker.start();
    QVERIFY(worker.wait(30000));
    TakeAll(page);

    QCOMPARE(page.pTypeTree->topLevelItemCount(), 1);
    QTreeWidgetItem* top = page.pTypeTree->topLevelItem(0);
    QCOMPARE(top->text(0), QStringLiteral("Card"));
    QCOMPARE(top->text(6), QStringLiteral("2"));
    QCOMPARE(top->text(7), QStringLiteral("0"));
    QStringList got;
    for (int c = 0; c < top->childCount(); ++c) {
        QTreeWidgetItem* category = top->child(c);
        QCOMPARE(category->text(2), QStringLiteral("1"));
        QCOMPARE(category->text(6), QStringLiteral("2"));
        QCOMPARE(category->text(7), QStringLiteral("1"));
        QVERIFY(category->isExpanded());
        for (int e = 0; e < category->childCount(); ++e) {
            QTreeWidgetItem* ext = category->child(e);
            QCOMPARE(ext->text(2), category->text(1));
            QCOMPARE(ext->text(6), QStringLiteral("2"));
            QCOMPARE(ext->text(7), QStringLiteral("2"));
            QCOMPARE(ext->checkState(0), Qt::Unchecked);
            const uint32_t extId = ext->text(1).toUInt();
            // The folder's own record: level 2, below its category.
            const QVector<FoundFileRecord*> folders = RecordsWithId(extId);
            QCOMPARE(folders.size(), 1);
            QCOMPARE(folders[0]->bTypeTreeLevel, uint8_t(2));
            QCOMPARE(folders[0]->dwTypeFolderId, category->text(1).toUInt());
            QCOMPARE(folders[0]->pTreeItem, static_cast<void*>(ext));
            // Files of the folder: those the filing listed under its id.
            int files = 0;
            for (FoundFileRecord* r : RecordsInFolder(extId))
                files += (r->bAttributes & kFoundAttrFolder) ? 0 : 1;
            got << category->text(0) + QLatin1Char('/') + ext->text(0) + QLatin1Char(':') + QString::number(files);
            if (ext->text(0) == QLatin1String("XYZ"))
                QVERIFY(extId < 2100000000u);
        }
        const QVector<FoundFileRecord*> cat = RecordsWithId(category->text(1).toUInt());
        QCOMPARE(cat.size(), 1);
        QCOMPARE(cat[0]->bTypeTreeLevel, uint8_t(1));
    }
    QCOMPARE(got, expected);
    // A file's listing in the File List's button: File List checked.
    QVERIFY(page.m_listButtons[1]->isChecked());
    QVERIFY(!page.m_listButtons[0]->isChecked());
}

void TestResultsTrees::scanRootItemByListMode_data()
{
    QTest::addColumn<uint>("mode");
    QTest::addColumn<int>("tree"); // 0 folder, 1 file type, 2 Deleted List, 3 tag
    QTest::newRow("Classic List") << 1u << 0;
    QTest::newRow("File List") << 2u << 1;
    QTest::newRow("Deleted List") << 3u << 2;
    QTest::newRow("tag list") << 4u << 3;
}

// A scan without a root record gets one, named after the volume, with its
// top item in the tree of the list mode; the batches that announce it
// later add no second one.
void TestResultsTrees::scanRootItemByListMode()
{
    QFETCH(uint, mode);
    QFETCH(int, tree);
    ScanResultPageWdgt page;
    FreeFoundList();
    gApp.nResultViewMode = mode;
    page.m_listButtons[0]->setChecked(false);
    QTreeWidgetItem* item = page.AddScanRootItem(ScannerCode::Fat, QStringLiteral("CARD (E:)"));
    QVERIFY(item);
    const std::array<QTreeWidget*, 4> trees{page.pFolderTree, page.pTypeTree, page.pDeletedTree, page.pTagTree};
    QCOMPARE(item->treeWidget(), trees[size_t(tree)]);
    QCOMPARE(item->text(0), QStringLiteral("CARD (E:)"));
    QCOMPARE(item->text(1).toUInt(), ScannerRootId(ScannerCode::Fat));
    QCOMPARE(item->text(2), QStringLiteral("0"));
    QVERIFY(item->isExpanded());
    FoundFileRecord* root = FoundListHead();
    QVERIFY(root);
    QCOMPARE(root->dwOwnId, ScannerRootId(ScannerCode::Fat));
    QCOMPARE(int(root->bAttributes), int(kFoundAttrFolder));
    QCOMPARE(int(root->bCheckClassic), int(kCheckUnchecked));
    QCOMPARE(RecordsWithId(root->dwOwnId).value(0), root);
    QVERIFY(page.m_listButtons[0]->isChecked());
    // The intake's announcement arrives: still one top item per tree.
    QCoreApplication::processEvents();
    QCOMPARE(page.pFolderTree->topLevelItemCount(), 1);
    QCOMPARE(trees[size_t(tree)]->topLevelItemCount(), 1);
    // A second scan root cannot be made on a list that has one.
    QVERIFY(!page.AddScanRootItem(ScannerCode::Fat, QStringLiteral("AGAIN")));
}

void TestResultsTrees::rootItemAndSelectView()
{
    ScanResultPageWdgt page;
    FreeFoundList();
    QVERIFY(!page.AddRootItemAndSelectView()); // no root record: nothing
    QCOMPARE(page.pFolderTree->topLevelItemCount(), 0);
    StartScan(QStringLiteral("DISK"));
    TakeAll(page);
    FoundFileRecord* root = FoundListHead();
    root->dwTypeFolderId = 77;
    page.m_listButtons[0]->setChecked(true);
    page.m_listButtons[2]->setChecked(true);
    QTreeWidgetItem* item = page.AddRootItemAndSelectView();
    QVERIFY(item);
    QCOMPARE(item->treeWidget(), page.pFolderTree);
    QCOMPARE(page.pFolderTree->topLevelItemCount(), 2); // every call adds one
    QCOMPARE(item->text(0), QStringLiteral("DISK"));
    QCOMPARE(item->text(2), QStringLiteral("77"));
    QVERIFY(page.m_listButtons[1]->isChecked());
    QVERIFY(!page.m_listButtons[0]->isChecked());
    QVERIFY(!page.m_listButtons[2]->isChecked());
}

void TestResultsTrees::foundCountLabels()
{
    // A disk image scanned by signature: a JPEG type folder below Photos.
    const SelectedSource source(DriveNodeKind(6));
    ScanResultPageWdgt page;
    StartScan(QStringLiteral("Disk (Untitled Disk)"));
    FoundFileRecord jpeg{};
    jpeg.bAttributes = kFoundAttrFolder;
    jpeg.dwOwnId = 2;
    jpeg.dwParentId = SignatureCategoryId(1);
    jpeg.bCategoryCode = 1;
    jpeg.bFileSystemCode = 1;
    QVERIFY(AddSignatureFolderItem(&jpeg, QStringLiteral("JPEG")));
    for (uint32_t i = 0; i < 3; ++i)
        FileFile(10 + i, 2, QStringLiteral("%1.JPEG").arg(i));
    TakeAll(page);

    // Photos counted under the root once, the folder under Photos once, three
    // files under the folder.
    QCOMPARE(gApp.lstParentCounts.size(), 3);
    QCOMPARE(gApp.lstParentCounts[gApp.hashCountedParents.value(2)].count, 3u);
    QCOMPARE(gApp.lstParentCounts[gApp.hashCountedParents.value(SignatureCategoryId(1))].count, 1u);
    page.SetFileFoundForPID();
    QTreeWidgetItem* photos = page.FolderTreeItem(SignatureCategoryId(1), 1);
    QVERIFY(photos);
    photos->setExpanded(true); // its folders' items, made now, take their counts
    QTreeWidgetItem* folder = ChildLabelled(photos, QStringLiteral("JPEG (3)"));
    QVERIFY2(folder, qPrintable(ChildLabels(photos).join(',')));
    QCOMPARE(photos->text(0), QStringLiteral("Photos (3)"));

    // Two more: relabelled from the name, not from the last label.
    FileFile(20, 2, QStringLiteral("a.JPEG"));
    FileFile(21, 2, QStringLiteral("b.JPEG"));
    TakeAll(page);
    page.SetFileFoundForPID();
    QCOMPARE(folder->text(0), QStringLiteral("JPEG (5)"));

    // A second Photos folder of 2499 next to one of 10: Photos (2509).
    jpeg.dwOwnId = 3;
    jpeg.dwParentId = SignatureCategoryId(1);
    QVERIFY(AddSignatureFolderItem(&jpeg, QStringLiteral("PNG")));
    for (uint32_t i = 0; i < 2499; ++i)
        FileFile(1000 + i, 3, QStringLiteral("%1.PNG").arg(i));
    for (uint32_t i = 0; i < 5; ++i)
        FileFile(5000 + i, 2, QStringLiteral("c%1.JPEG").arg(i));
    TakeAll(page);
    page.SetFileFoundForPID();
    QCOMPARE(folder->text(0), QStringLiteral("JPEG (10)"));
    QVERIFY(ChildLabelled(photos, QStringLiteral("PNG (2499)")));
    QCOMPARE(photos->text(0), QStringLiteral("Photos (2509)"));
    // A name that holds " (" keeps it: the count follows the whole name.
    QCOMPARE(page.pFolderTree->topLevelItem(0)->text(0), QStringLiteral("Disk (Untitled Disk) (1)"));
}

void TestResultsTrees::signatureTypeFoldersGoBelowTheirCategory()
{
    const SelectedSource source(DriveNodeKind(0));
    ScanResultPageWdgt page;
    StartScan(QStringLiteral("Disk"));
    struct Folder {
        uint32_t id, parent;
        uint8_t code;
        const char* name;
    };
    // Audio twice (one category folder), a category folder handed over
    // first by a saved scan (id given, parent 1), a foreign parent (Others).
    const Folder folders[] = {{2, SignatureCategoryId(2), 2, "MP3"},
                              {3, SignatureCategoryId(2), 2, "WAV"},
                              {SignatureCategoryId(3), 1, 3, "Video"},
                              {4, SignatureCategoryId(3), 3, "MP4"},
                              {5, 777, 4, "DOCX"}};
    for (const Folder& f : folders) {
        FoundFileRecord rec{};
        rec.bAttributes = kFoundAttrFolder;
        rec.dwOwnId = f.id;
        rec.dwParentId = f.parent;
        rec.bCategoryCode = f.code;
        rec.bFileSystemCode = 1;
        QVERIFY(BuildFileTypeTree(&rec, QString::fromLatin1(f.name), ScannerCode::Fat, true));
    }
    TakeAll(page);
    OpenAll(page);
    QTreeWidgetItem* top = page.pFolderTree->topLevelItem(0);
    QCOMPARE(ChildLabels(top), (QStringList{"Audio", "Video", "Others"}));
    QCOMPARE(ChildLabels(top->child(0)), (QStringList{"MP3", "WAV"}));
    QCOMPARE(ChildLabels(top->child(1)), QStringList{"MP4"});
    QCOMPARE(ChildLabels(top->child(2)), QStringList{"DOCX"});
    // The record agrees with the tree about where the foreign one went.
    QCOMPARE(RecordsWithId(5).first()->dwParentId, kSignatureCategoryOthers);
    QCOMPARE(top->child(0)->text(1).toUInt(), SignatureCategoryId(2));
}

void TestResultsTrees::loadedRecordCorrections_data()
{
    QTest::addColumn<int>("scanner");
    QTest::addColumn<uint32_t>("ownId");
    QTest::addColumn<uint32_t>("parentId");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<bool>("filed");
    QTest::addColumn<uint32_t>("storedParent");
    QTest::addColumn<bool>("counted");

    QTest::newRow("NTFS folder with own id 0 is dropped") << 2 << 0u << 5u << true << false << 0u << false;
    QTest::newRow("NTFS file with own id 0 kept, not counted") << 2 << 0u << 5u << false << true << 5u << false;
    QTest::newRow("NTFS parent 1 becomes 5") << 2 << 40u << 1u << false << true << 5u << true;
    QTest::newRow("NTFS parent 0 becomes 5") << 2 << 41u << 0u << true << true << 5u << true;
    QTest::newRow("HFS+ parent 0 becomes 2") << 6 << 40u << 0u << false << true << 2u << true;
    QTest::newRow("HFS+ parent 1 becomes 2") << 6 << 40u << 1u << true << true << 2u << true;
    QTest::newRow("HFS+ parent 5 becomes 2") << 6 << 40u << 5u << false << true << 2u << true;
    QTest::newRow("ext parent 2 becomes 1") << 5 << 40u << 2u << true << true << 1u << true;
    QTest::newRow("ext parent 7 stays") << 5 << 40u << 7u << false << true << 7u << true;
    QTest::newRow("FAT parent 0 becomes 1") << 1 << 40u << 0u << true << true << 1u << true;
}

void TestResultsTrees::loadedRecordCorrections()
{
    QFETCH(int, scanner);
    QFETCH(uint32_t, ownId);
    QFETCH(uint32_t, parentId);
    QFETCH(bool, folder);
    QFETCH(bool, filed);
    QFETCH(uint32_t, storedParent);
    QFETCH(bool, counted);
    const auto code = ScannerCode(scanner);
    ScanResultPageWdgt page;
    StartScan(QStringLiteral("Saved"), code);
    gApp.nFoundEntries = 0;
    gApp.nFoundFiles = 0;
    gApp.nFoundFolders = 0;
    gApp.nFoundBytes = 0;
    FoundFileRecord rec{};
    rec.dwOwnId = ownId;
    rec.dwParentId = parentId;
    rec.bAttributes = folder ? kFoundAttrFolder : 0;
    rec.nSize = folder ? 0 : 4096;
    rec.bFileSystemCode = uint8_t(ScannerFsCode(code));
    FoundFileRecord* stored = BuildFileTypeTree(&rec, QString(), code, false);
    QCOMPARE(stored != nullptr, filed);
    QCOMPARE(rec.bCheckClassic, kCheckUnchecked);
    QCOMPARE(gApp.nFoundEntries.load(), counted ? 1u : 0u);
    QCOMPARE(gApp.nFoundBytes.load(), counted && !folder ? 4096ull : 0ull);
    if (!stored)
        return;
    QCOMPARE(stored->dwParentId, storedParent);
    QCOMPARE(FoundRecordName(*stored), QString::number(ownId)); // an empty name becomes the id
    QCOMPARE(GetDirParentId(ownId), storedParent);
    // A folder below the root shows below the top item.
    TakeAll(page);
    if (folder)
        QCOMPARE(page.pFolderTree->topLevelItem(0)->childCount(), storedParent == ScannerRootId(code) ? 1 : 0);
}

void TestResultsTrees::loadedFatScanMakesPlaceholder()
{
    for (const ScannerCode code : {ScannerCode::Fat, ScannerCode::ExFat}) {
        ScanResultPageWdgt page;
        StartScan(QStringLiteral("Saved"), code);
        gApp.nFoundEntries = 0;
        FoundFileRecord rec{};
        rec.dwOwnId = 30;
        rec.dwParentId = 7;
        rec.bAttributes = kFoundAttrFolder;
        rec.bFileSystemCode = uint8_t(code);
        QVERIFY(BuildFileTypeTree(&rec, QStringLiteral("Pictures"), code, false));
        // Only the first entry gets one: a later orphan stays without item.
        rec.dwOwnId = 31;
        rec.dwParentId = 8;
        QVERIFY(BuildFileTypeTree(&rec, QStringLiteral("Music"), code, false));
        TakeAll(page);
        OpenAll(page);
        QTreeWidgetItem* top = page.pFolderTree->topLevelItem(0);
        QCOMPARE(ChildLabels(top), QStringList{"Folder 7"});
        QCOMPARE(top->child(0)->text(1), QStringLiteral("7"));
        QCOMPARE(top->child(0)->text(2), QStringLiteral("1"));
        QCOMPARE(ChildLabels(top->child(0)), QStringList{"Pictures"});
        QVERIFY(!RecordsWithId(31).isEmpty());
        QVERIFY(!RecordsWithId(31).first()->pTreeItem);
    }
}

void TestResultsTrees::expansionSlots()
{
    ScanResultPageWdgt page;
    StartScan(QStringLiteral("Vol"));
    FileFolder(10, 1, QStringLiteral("a"));
    FileFolder(11, 10, QStringLiteral("b"));
    FileFolder(12, 11, QStringLiteral("c"));
    TypeViewFiler filer(CarvingReader::Fat, 1);
    filer.AddFileToTypeView(FileFile(20, 12, QStringLiteral("x.jpg")), {});
    TakeAll(page);
    QTreeWidgetItem* top = page.pFolderTree->topLevelItem(0);
    QTreeWidgetItem* b = page.FolderTreeItem(11, 1);
    QVERIFY(!b->isExpanded());

    // An id no item carries changes nothing.
    page.OnTreeItemExpand(4242);
    QVERIFY(!b->isExpanded());
    page.OnTreeItemExpand(11);
    QVERIFY(b->isExpanded());
    page.FolderTreeItem(10, 1)->setExpanded(true);

    // The end of a scan folds both trees to their top item, selected.
    page.OnExpandedTree();
    QVERIFY(top->isExpanded() && top->isSelected());
    QVERIFY(!b->isExpanded());
    QVERIFY(!page.FolderTreeItem(10, 1)->isExpanded());
    QTreeWidgetItem* typeTop = page.pTypeTree->topLevelItem(0);
    QVERIFY(typeTop->isExpanded() && typeTop->isSelected());
    QVERIFY(!typeTop->child(0)->isExpanded());

    // The expand thread's request reaches the slot queued.
    QTreeExpandThread* thread = page.findChild<QTreeExpandThread*>();
    QVERIFY(thread);
    thread->StartExpand(12);
    QTRY_VERIFY_WITH_TIMEOUT(page.FolderTreeItem(12, 1)->isExpanded(), 30000);
}

// The four trees opened recursively, as Qt's expandAll does, right after
// each batch of records is filed (the folder and file-type trees) or after
// the list is built (the Deleted List and the tag list). Qt reports each
// opening from inside its item layout; a slot that measured the tree there
// made Qt rebuild the item table that the layout was still walking, and the
// layout's last writes went to the freed table (in a build without
// sanitizers, to whatever took the block next: the heap broke). The address
// sanitizer does not see those writes, Qt's own code being built without it.
// What is left to see in any build: an item the layout opened stays open for
// Qt but is laid out closed, so that closing it does nothing. Every item of
// the tree must close and open again (the recursive opening is the tree's
// last change: a later full layout lays every item out anew).
void TestResultsTrees::recursiveOpeningWhileRecordsAreFiled_data()
{
    QTest::addColumn<int>("list"); // the list mode of the tree
    QTest::addColumn<bool>("whileFiling");
    QTest::newRow("folder tree") << 1 << true;
    QTest::newRow("file-type tree") << 2 << true;
    QTest::newRow("Deleted List") << 3 << false;
    QTest::newRow("tag list") << 4 << false;
}

void TestResultsTrees::recursiveOpeningWhileRecordsAreFiled()
{
    QFETCH(int, list);
    QFETCH(bool, whileFiling);
    ScanResultPageWdgt page;
    page.OnInitScanningPage();
    page.resize(1100, 620);
    page.show();
    const std::array<MyLeftTreeWidget*, 4> trees{{page.pFolderTree, page.pTypeTree, page.pDeletedTree, page.pTagTree}};
    MyLeftTreeWidget* tree = trees[size_t(list - 1)];
    for (MyLeftTreeWidget* t : trees)
        t->setVisible(t == tree);
    if (whileFiling)
        connect(&page, &ScanResultPageWdgt::FoundRecordsShown, tree, &QTreeView::expandAll);

    // Four rounds of a card's records: each round's folders below those of
    // the round before, with deleted, tagged and plain files of two types
    // the rounds before had not.
    StartScan(QStringLiteral("Card"));
    TypeViewFiler filer(CarvingReader::Fat, uint8_t(FoundFsCode::Fat));
    const QStringList types{"jpg", "txt", "png", "docx", "mp4", "mp3", "gif", "pdf"};
    uint32_t fileId = 1000;
    for (uint32_t round = 0; round < 4; ++round) {
        for (uint32_t k = 0; k < 4; ++k) {
            const uint32_t id = 10 + round * 10 + k;
            FileFolder(id, round == 0 ? 1 : id - 10, QStringLiteral("folder %1-%2").arg(round).arg(k));
            for (int n = 0; n < 3; ++n) {
                FoundFileRecord rec{};
                rec.dwOwnId = fileId;
                rec.dwParentId = id;
                rec.nSize = 1000 + fileId;
                rec.bFileSystemCode = uint8_t(FoundFsCode::Fat);
                rec.bFlags = n == 0 ? kFoundDeleted : 0;
                rec.bTagNumber = n == 1 ? 1 : 0;
                const QString name = QStringLiteral("file %1.%2").arg(fileId).arg(types.at(int(round) * 2 + n % 2));
                filer.AddFileToTypeView(AppendFoundFile(rec, name), {});
                ++fileId;
            }
        }
        TakeAll(page);
    }
    if (list == 3) {
        page.OnFilterStart();
    } else if (list == 4) {
        page.m_lstChosenTags = {1};
        page.CreateListOfTagItems();
        page.BuildTagListStore();
        page.FilterTaggedItems();
        page.FillTagListFromStore();
    }
    if (!whileFiling) {
        for (MyLeftTreeWidget* t : trees)
            t->setVisible(t == tree);
        tree->expandAll();
    }
    QCoreApplication::processEvents(); // what waits for the layout's return

    // The tree holds the card: the root and the 16 folders (a type tree:
    // the root, 5 categories and an extension folder of each of the 8 types).
    QList<QTreeWidgetItem*> items;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        items << *it;
    QCOMPARE(items.size(), list == 2 ? 14 : 17);
    // Deepest items first: opening an item lays out its branch anew.
    std::reverse(items.begin(), items.end());
    QStringList stuck;
    for (QTreeWidgetItem* item : items) {
        QVERIFY(item->isExpanded());
        item->setExpanded(false);
        if (item->isExpanded())
            stuck << item->text(0);
        item->setExpanded(true);
    }
    QCOMPARE(stuck, QStringList());
}

void TestResultsTrees::lazyFolderItemsFollowTheRecords()
{
    ScanResultPageWdgt page;
    StartScan(QStringLiteral("Vol"));
    FileFolder(10, 1, QStringLiteral("a"));
    FileFolder(11, 10, QStringLiteral("b"));
    FileFolder(12, 11, QStringLiteral("c"));
    FileFolder(15, 10, QStringLiteral("e"));
    TakeAll(page);
    QTreeWidgetItem* a = page.pFolderTree->topLevelItem(0)->child(0);
    QCOMPARE(a->text(1), QStringLiteral("10"));
    QCOMPARE(a->childCount(), 1); // the placeholder

    // Marks given to records without an item show on the items made later;
    // the marked-folder count takes them before they have items.
    gApp.nResultViewMode = 1;
    *CheckRules::CheckByte(*RecordsWithId(11).first(), 1) = kCheckChecked;
    *CheckRules::CheckByte(*RecordsWithId(12).first(), 1) = kCheckChecked;
    *CheckRules::CheckByte(*RecordsWithId(15).first(), 1) = kCheckPartly;
    page.CountMarkedItems();
    QCOMPARE(page.nMarkedItemCount[0], 3u);

    page.pFolderTree->expandItem(a);
    QCOMPARE(ChildLabels(a), (QStringList{"b", "e"}));
    QTreeWidgetItem* b = a->child(0);
    QCOMPARE(b->checkState(0), Qt::Checked);
    QCOMPARE(b->text(5), QStringLiteral("1"));
    QCOMPARE(a->child(1)->checkState(0), Qt::PartiallyChecked);
    QCOMPARE(b->childCount(), 1);
    QVERIFY(b->child(0)->text(1).isEmpty());
    QVERIFY(!RecordsWithId(12).first()->pTreeItem);
    page.CountMarkedItems();
    QCOMPARE(page.nMarkedItemCount[0], 3u);

    // Later records: below an opened folder at once, below a closed one (or
    // one without item) on opening; a second placeholder is never added.
    FileFolder(13, 10, QStringLiteral("d"));
    FileFolder(14, 12, QStringLiteral("x"));
    FileFolder(16, 11, QStringLiteral("f"));
    TakeAll(page);
    QCOMPARE(ChildLabels(a), (QStringList{"b", "e", "d"}));
    QCOMPARE(b->childCount(), 1);
    QTreeWidgetItem* x = page.FolderTreeItem(14, 1);
    QVERIFY(x);
    QCOMPARE(x->text(2), QStringLiteral("12"));
    QCOMPARE(ChildLabels(b), (QStringList{"c", "f"}));
    QCOMPARE(x->parent(), b->child(0));
    QVERIFY(!b->isExpanded()); // made, not opened
    // Unknown ids have no item; the expand slot makes and opens a folder.
    QVERIFY(!page.FolderTreeItem(4242, 1));
    page.pFolderTree->collapseAll();
    page.OnTreeItemExpand(14);
    QVERIFY(x->isExpanded());
    gApp.nResultViewMode = 0;
}

void TestResultsTrees::findBarOpensAndFolds()
{
    ScanResultPageWdgt page;
    page.show();
    page.m_pFindBtn->show();
    page.m_pFindBtn->click();
    QVERIFY(page.m_pSearchBox->isVisible());
    QVERIFY(page.m_pSmallFindBtn->isVisible());
    QVERIFY(page.m_pSearchSpacer->isVisible());
    QVERIFY(!page.m_pFindBtn->isVisible());
    QTest::keyClicks(page.m_pSearchBox->LineEdit(), QStringLiteral("IMG_"));
    QCOMPARE(page.m_pSearchBox->LineEdit()->text(), QStringLiteral("IMG_"));

    page.m_pSmallFindBtn->click();
    QVERIFY(!page.m_pSearchBox->isVisible());
    QVERIFY(!page.m_pSmallFindBtn->isVisible());
    QVERIFY(page.m_pFindBtn->isVisible());
    QVERIFY(page.m_pSearchBox->LineEdit()->text().isEmpty());
}

void TestResultsTrees::fatImageTypeTreeMatchesTheFiles()
{
    const QString dir = AgTest::FixtureDir() + QStringLiteral("/typetree");
    const QString image = dir + QStringLiteral("/typetree.img");
    QVERIFY2(QFile::exists(image), qPrintable(image));
    // The reference: every file the image was filled from, by extension.
    const AgTest::ProcessResult found =
        AgTest::Run(QStringLiteral("find"), {dir + QStringLiteral("/src"), QStringLiteral("-type"), QStringLiteral("f")});
    QCOMPARE(found.exitCode, 0);
    QMap<QString, int> expected;
    for (const QString& path : QString::fromUtf8(found.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString name = path.section(QLatin1Char('/'), -1);
        const int dot = name.lastIndexOf(QLatin1Char('.'));
        expected[dot < 0 ? QStringLiteral("NO EXTENSION FILES") : name.mid(dot + 1).toUpper()] += 1;
    }
    QVERIFY(expected.size() >= 8);

    ScanResultPageWdgt page;
    FreeFoundList();
    AgTest::QuickScanOntoPage<CDosPartition>(page, image, ScannerCode::Fat, QStringLiteral("TYPETREE"), 60000);
    if (QTest::currentTestFailed())
        return;

    QMap<QString, int> got;
    QTreeWidgetItem* top = page.pTypeTree->topLevelItem(0);
    QVERIFY(top);
    for (int c = 0; c < top->childCount(); ++c)
        for (int e = 0; e < top->child(c)->childCount(); ++e) {
            const QTreeWidgetItem* ext = top->child(c)->child(e);
            QVERIFY2(!got.contains(ext->text(0)), qPrintable(ext->text(0))); // one folder per extension
            int files = 0;
            for (const FoundFileRecord* r : RecordsInFolder(ext->text(1).toUInt()))
                files += (r->bAttributes & kFoundAttrFolder) ? 0 : 1;
            got[ext->text(0)] = files;
        }
    QCOMPARE(got, expected);
    // The folder tree: the image's folders, below the top item.
    OpenAll(page);
    QCOMPARE(ChildLabels(page.pFolderTree->topLevelItem(0)),
             (QStringList{"DCIM", "Docs", "Misc"}));
    QTreeWidgetItem* deeper = ChildLabelled(ChildLabelled(page.pFolderTree->topLevelItem(0), QStringLiteral("Misc")),
                                            QStringLiteral("Deeper"));
    QVERIFY(deeper);
    QCOMPARE(ChildLabels(deeper), QStringList{"Deepest"});
    FreeFoundList();
}

} // namespace tst_results_trees

QTEST_MAIN(tst_results_trees::TestResultsTrees)
#include "tst_results_trees.moc"
