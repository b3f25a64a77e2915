// The saving thread's walk over the checked records and its run: which
// records each view takes, the saving filter and the recovery option, stops,
// the unchecking, hostile folder names and links in the destination, the
// single archive, the question protocols and the end of the object while a
// question waits.
#include "SavingTestHelpers.h"
#include "tests/support/TestSupport.h"

#include "platform/BlockIo.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/app/ShellHelpers.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/fs/fat/CDosPartition.h"
#include "recovery/fs/fat/CexFAT.h"
#include "recovery/fs/optical/CDFilesys.h"
#include "recovery/fs/shared/FoundSink.h"
#include "recovery/saving/DestinationNames.h"
#include "recovery/saving/QSavingFilesThread.h"
#include "recovery/saving/SavedFileOutput.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultSink.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSemaphore>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <unistd.h>

namespace tst_saving_walk {

using SavingTest::Exist;

namespace {

using AgTest::ReadAll;
using AgTest::WriteAll;

using IdSet = QSet<uint32_t>;

// Every file below root, as paths relative to it.
QStringList FilesBelow(const QString& root)
{
    // QDir::System also lists what is neither a plain file nor a folder, such as dangling links,
    // and linked folders are not entered. The order of the iterator is undefined, so the list is
    // sorted before it is compared.
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

// A save filter list of the filter dialog's form.
class FilterList {
public:
    // Builds a singly linked list in the order of the patterns. tail points to the pointer that
    // the next node goes into, first m_head and then the last node's next, so the first node needs
    // no special case.
    explicit FilterList(const QStringList& patterns)
    {
        SaveFilterNode** tail = &m_head;
        for (const QString& p : patterns) {
            // The zeroed memory leaves next null, which ends the list after whichever node is
            // last.
            auto* node = static_cast<SaveFilterNode*>(std::calloc(1, sizeof(SaveFilterNode)));
            // The temporary byte array is gone after this line, so the node needs its own copy.
            // Both allocations come from the C library and are released with free().
            node->pattern = strdup(p.toLatin1().constData());
            *tail = node;
            tail = &node->next;
        }
    }
    ~FilterList()
    {
        while (m_head) {
            // The link is read before its node is freed.
            SaveFilterNode* next = m_head->next;
            std::free(m_head->pattern);
            std::free(m_head);
            m_head = next;
        }
    }
    // The list stays owned by this object. gApp holds a bare pointer to it, so the object has to
    // live until the walk is over, and cleanup() clears the pointer.
    SaveFilterNode* Head() const { return m_head; }

private:
    SaveFilterNode* m_head = nullptr;
};

} // namespace

// Two kinds of tests share one tree of records. The first calls the walk directly through
// Prepare() and Walk() on the test's own thread; the second calls StartSaving() and waits with
// RunToEnd(), so that the thread, its signals and its questions take part. Both save through the
// replacement of the item saver, which needs no disk image.
class TestSavingWalk : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void viewsTakeTheirRecords_data();
    void viewsTakeTheirRecords();
    void filterAndRecoveryOption_data();
    void filterAndRecoveryOption();
    void filterReadsFoundListNames();
    void uncheckAllClearsEveryView();
    void treeUpdatesFollowTheWalk();
    void stopLeavesTheFolderAtItsParent();
    void hostileFolderNamesStayInside();
    void linksInTheDestinationAreNeverEntered();
    void loopsAndDeepNestingEnd();
    void familiesWithoutSaverKeepTheirFiles();

    void singleArchiveIsReadable();
    void existingArchiveNeedsAnAnswer_data();
    void existingArchiveNeedsAnAnswer();
    void unusableDestinationKeepsTheSelection();
    void fullDestinationStopsTheSave_data();
    void fullDestinationStopsTheSave();
    void overwriteAllHoldsForOneRun();
    void abortAnswers_data();
    void abortAnswers();
    void secondStartIsIgnored();
    void destroyedWhileAQuestionWaits_data();
    void destroyedWhileAQuestionWaits();
    void sourceData_data();
    void sourceData();
    void readerGeometryAtRunStart();
    void copiesEndWithTheSource_data();
    void copiesEndWithTheSource();

private:
    // The test tree (see BuildTree) and the saver that records what it saves.
    void BuildTree();
    void Prepare(QSavingFilesThread& job);
    // Replaces the saver of the source family by one that writes the record's name as the file's
    // content, so a check can tell which record a file came from.
    void InstallSaver(QSavingFilesThread& job);
    void Walk(QSavingFilesThread& job);
    bool RunToEnd(QSavingFilesThread& job, int timeoutMs = 60000);
    IdSet Saved() const;
    QString Dest() const { return m_dir->path() + QStringLiteral("/dest/"); }

    QTemporaryDir* m_dir = nullptr;
    SavingTest::RecordSet m_records;
    // Points into the records held by m_records, or into the application's found list in one test.
    // It is stale once those are cleared, and BuildTree() sets it anew.
    FoundFileRecord* m_root = nullptr;
    // Guards the lists below, since in the runs the saver works on the saving thread.
    QMutex m_savedMutex;
    // A list rather than a set, so that order and repetition stay visible; Saved() gives them up
    // where they do not matter.
    QList<uint32_t> m_saved;
    QStringList m_savedFolders; // strCurrentFolder at each save, relative to the destination
    // Called on the thread that saves, after the record was noted and before its file is written.
    // Tests use it to press stop or to hold the saver at a known point.
    std::function<void(FoundFileRecord&)> m_onSave;
};

void TestSavingWalk::init()
{
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir().mkpath(Dest()));
    // The walk reads its settings from the application object shared by all tests, so every one a
    // test may change is put to a known value here. View mode 1 is the folder view.
    gApp.nResultViewMode = 1;
    gApp.bStopSaving = 0;
    gApp.bSaveTopLevel = 1;
    gApp.pSaveFilterList = nullptr;
    // With the value 1 the filter names the extensions to leave out, with 0 the ones to take. It
    // has no effect while the filter list is null.
    gApp.bSaveExtensionsExclude = 1;
    gApp.nProductMode = 0;
    gApp.setCheckedTreeIds.clear();
    gApp.pSelectedDrive = nullptr;
    gApp.bOpticalDriveSelected = 0;
    gApp.bSourceIsFile = 0;
    SavingTest::ClearExistAnswers();
    m_saved.clear();
    m_savedFolders.clear();
    m_onSave = nullptr;
    // Comes last because it empties and refills the record set and must not meet settings of an
    // earlier test.
    BuildTree();
}

void TestSavingWalk::cleanup()
{
    // Clears the records first; m_root points into them and is not used again until init() has
    // run.
    m_records.Clear();
    gApp.setCheckedTreeIds.clear();
    gApp.pSaveFilterList = nullptr;
    gApp.bStopSaving = 0;
    delete m_dir;
    m_dir = nullptr;
}

// FAT scan root 1 "Card":
//   10 a.txt, 11 del.jpg (deleted), 12 skip.tmp
//   2 DCIM/ : 20 img_1.jpg, 7 sub_dir/ : 21 deep.txt,
//             30 NTFS folder (file 31), 32 foreign.doc (NTFS)
//   3 ".." : 22 escape.txt     4 "a/b:c" : 23 x.txt
//   5 ""   : 24 y.txt          6 "."     : 25 z.txt
//   8 (100 CJK characters) : 26 cjk.txt
void TestSavingWalk::BuildTree()
{
    // A test may call this more than once, so the old tree goes first; otherwise every id would
    // exist twice. The tree has 21 records, a number uncheckAllClearsEveryView() relies on, and a
    // file added here also changes the expected sets and counts of ten.
    m_records.Clear();
    m_root = m_records.Add(1, 0, QStringLiteral("Card"), true);
    m_records.Add(10, 1, QStringLiteral("a.txt"), false);
    // The fifth argument is the code of the file system the record was found on. The FAT entries
    // have 1, and 2 marks the foreign ones below DCIM.
    m_records.Add(11, 1, QStringLiteral("del.jpg"), false, 1, kFoundDeleted);
    m_records.Add(12, 1, QStringLiteral("skip.tmp"), false);
    m_records.Add(2, 1, QStringLiteral("DCIM"), true);
    m_records.Add(20, 2, QStringLiteral("img_1.jpg"), false);
    m_records.Add(7, 2, QStringLiteral("sub_dir"), true);
    m_records.Add(21, 7, QStringLiteral("deep.txt"), false);
    m_records.Add(30, 2, QStringLiteral("ntfs"), true, 2);
    m_records.Add(31, 30, QStringLiteral("inside.txt"), false, 2);
    m_records.Add(32, 2, QStringLiteral("foreign.doc"), false, 2);
    m_records.Add(3, 1, QStringLiteral(".."), true);
    m_records.Add(22, 3, QStringLiteral("escape.txt"), false);
    m_records.Add(4, 1, QStringLiteral("a/b:c"), true);
    m_records.Add(23, 4, QStringLiteral("x.txt"), false);
    // An empty name, a name of dots and one with a slash could each lead a path out of its folder
    // or collapse it, and the last folder is longer than a file system takes.
    m_records.Add(5, 1, QString(), true);
    m_records.Add(24, 5, QStringLiteral("y.txt"), false);
    m_records.Add(6, 1, QStringLiteral("."), true);
    m_records.Add(25, 6, QStringLiteral("z.txt"), false);
    m_records.Add(8, 1, QString::fromUtf8("照").repeated(100), true);
    m_records.Add(26, 8, QStringLiteral("cjk.txt"), false);
}

// Sets by hand what a run would receive from StartSaving(), for tests that call the walk directly.
// Recovery option 1 takes existing and deleted files alike.
void TestSavingWalk::Prepare(QSavingFilesThread& job)
{
    job.strDestPath = Dest();
    job.strCurrentFolder = Dest();
    job.bySourceFamily = savefamily::kFat;
    job.byRecoveryOption = 1;
    job.bSelectionIsAll = 0;
    job.pFoundList = m_root;
    job.dwRootId = 1;
    InstallSaver(job);
}

// Saves a record as its saver would: a file named by MakeDestinationName in
// the current folder, or an entry of the single archive, holding the name.
void TestSavingWalk::InstallSaver(QSavingFilesThread& job)
{
    // The job is captured by reference because the saver reads its current folder and archive anew
    // for each record; the walk changes them as it goes. Returning 1 means saved and lets the walk
    // uncheck the record, and 0 leaves it checked.
    job.itemSaverOverride = [this, &job](FoundFileRecord& rec, uint8_t) -> uint8_t {
        {
            // The lock covers the two lists alone. The hook below runs without it, since a hook
            // may block for long.
            QMutexLocker lock(&m_savedMutex);
            m_saved << rec.dwOwnId;
            m_savedFolders << QDir(job.strDestPath).relativeFilePath(job.strCurrentFolder);
        }
        if (m_onSave)
            m_onSave(rec);
        const QString name = FoundRecordName(rec);
        SavedFileOutput output(job, FoundFileRecord{});
        // A pArchive that is not null means a single archive for the whole save. Its entries need
        // no look at the destination and no question.
        if (job.pArchive) {
            if (!output.OpenArchiveEntry(name))
                return 0;
        } else {
            QString dest;
            // Runs on the thread that walks, so it may wait here for an answer. An answer to skip
            // ends the saver with 0, and the record stays checked.
            const uint32_t existed = job.MakeDestinationName(dest, name, uint64_t(rec.nSize));
            if (QSavingFilesThread::SkipByExistAnswer(existed))
                return 0;
            if (!output.OpenFile(dest))
                return 0;
        }
        const QByteArray data = name.toUtf8();
        // A write the destination refuses also gives 0. The output object is then destroyed
        // without a Close(), and the file is not counted.
        if (!output.Write(data.constData(), size_t(data.size())))
            return 0;
        output.Close(); // counts the saved file
        return 1;
    };
}

void TestSavingWalk::Walk(QSavingFilesThread& job)
{
    // The walk clears this mark once it has made the top folder, so it is set again before each
    // direct call.
    gApp.bSaveTopLevel = 1;
    job.SaveCheckedItems(m_root, 0, 1, job.strDestPath, 0);
}

bool TestSavingWalk::RunToEnd(QSavingFilesThread& job, int timeoutMs)
{
    // A run that hangs gives false after the limit, and the test fails instead of waiting forever.
    QDeadlineTimer deadline(timeoutMs);
    // Waits in short slices without handling events. The tests that answer questions therefore use
    // receivers of their own rather than slots that need this thread.
    while (!job.isFinished() && !deadline.hasExpired())
        job.wait(50);
    // Delivers what the saving thread queued for this thread before the caller looks at results.
    QCoreApplication::processEvents();
    return job.isFinished();
}

// Reads without the lock, so it is called when the walk has returned or the run has ended.
IdSet TestSavingWalk::Saved() const
{
    return IdSet(m_saved.cbegin(), m_saved.cend());
}

// ---- views, filter, option -----------------------------------------------

void TestSavingWalk::viewsTakeTheirRecords_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("all");
    QTest::addColumn<IdSet>("expected");
    // Ten files. 31 and 32 are missing because they carry the other file system code, although
    // their records are checked.
    const IdSet everyFatFile{10, 11, 12, 20, 21, 22, 23, 24, 25, 26};
    // Folder view: records of another file system below a non-root folder are not taken.
    QTest::newRow("folder view") << 1 << "" << false << everyFatFile;
    // Unchecking folder 7 takes its file 21 out as well, although 21 itself is still checked.
    QTest::newRow("folder view, unchecked file and folder") << 1 << "uncheck" << false
                                                            << IdSet{10, 11, 20, 22, 23, 24, 25, 26};
    // A partly checked folder has to be entered like a checked one, or the checked files in it
    // would be lost.
    QTest::newRow("folder view, partly checked folder") << 1 << "partly" << false << everyFatFile;
    // "Selection is all" overrides the check marks; the row after it has the same marks without
    // the flag and saves nothing.
    QTest::newRow("selection is all") << 1 << "uncheck all" << true << everyFatFile;
    QTest::newRow("nothing checked") << 1 << "uncheck all" << false << IdSet{};
    // File-type view: children by their type folder, whatever their file system.
    QTest::newRow("type view") << 2 << "types" << false << IdSet{11, 20, 32};
    // The folder DCIM has to be in the list too, since the walk gets to 20 through it.
    QTest::newRow("deleted list") << 3 << "deleted" << false << IdSet{11, 20};
    QTest::newRow("tag list") << 4 << "tags" << false << IdSet{12, 23};
    // In a view mode the walk does not know it takes nothing.
    QTest::newRow("no view") << 0 << "" << false << IdSet{};
}

void TestSavingWalk::viewsTakeTheirRecords()
{
    QFETCH(int, view);
    QFETCH(QString, setup);
    QFETCH(bool, all);
    QFETCH(IdSet, expected);
    // Takes the first record with the id and gives a null pointer for an unknown one, so the ids
    // below must exist in the tree.
    auto rec = [](uint32_t id) { return RecordsWithId(id).value(0); };
    if (setup == "uncheck") {
        rec(12)->bCheckClassic = kCheckUnchecked;
        rec(7)->bCheckClassic = kCheckUnchecked;
    } else if (setup == "partly") {
        rec(2)->bCheckClassic = kCheckPartly;
    } else if (setup == "uncheck all") {
        for (uint32_t id : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 20, 21, 22, 23, 24, 25, 26, 30, 31, 32})
            rec(id)->bCheckClassic = kCheckUnchecked;
    } else if (setup == "types") {
        // The type view has its own child lists: folder 100 is listed under 1 and the files under
        // 100. Their parents in the folder tree stay unchanged, which is why they land in "Images"
        // and not in DCIM.
        FoundFileRecord* images = m_records.Add(100, 0x7FFF0000, QStringLiteral("Images"), true);
        m_records.ListUnderType(images, 1);
        for (uint32_t id : {11, 20, 32})
            m_records.ListUnderType(rec(id), 100);
    } else if (setup == "deleted") {
        // Folders outside the list (3 to 8) are not walked.
        for (uint32_t id : {2, 11, 20})
            rec(id)->bInDeletedList = 1;
    } else if (setup == "tags") {
        // Folder 4 is listed as well so that 23 can be reached; 12 lies directly below the root.
        for (uint32_t id : {4, 12, 23})
            rec(id)->bInTagList = 1;
        rec(10)->bTagNumber = 3; // a colour alone does not list a file
    }
    gApp.nResultViewMode = uint32_t(view);
    QSavingFilesThread job;
    Prepare(job);
    job.bSelectionIsAll = all ? 1 : 0;
    Walk(job);
    QCOMPARE(Saved(), expected);
    if (view == 2 && !expected.isEmpty()) {
        // The path is made from the type folder's name, and the underscore of img_1.jpg becomes a
        // hyphen as in any other view.
        QVERIFY(QFileInfo::exists(Dest() + "#Root/Images/img-1.jpg"));
        QVERIFY(QFileInfo::exists(Dest() + "#Root/Images/foreign.doc"));
    }
}

void TestSavingWalk::filterAndRecoveryOption_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QStringList>("filter");
    QTest::addColumn<bool>("exclude");
    // Refused records still appear among the dispatched ones, since the saver was called for them.
    // The last column is what the user would find unchecked afterwards.
    QTest::addColumn<IdSet>("refused"); // the saver returns 0 for these
    QTest::addColumn<IdSet>("dispatched");
    QTest::addColumn<IdSet>("unchecked");
    QTest::newRow("all files") << 1 << QStringList() << true << IdSet{} << IdSet{10, 11, 12} << IdSet{10, 11, 12};
    // Files left out by the option are done with: unchecked, not saved.
    QTest::newRow("exclude deleted") << 0 << QStringList() << true << IdSet{} << IdSet{10, 12} << IdSet{10, 11, 12};
    // Option 2 sends file 11 alone to the saver, but 10 and 12 are unchecked with it, as the
    // option has settled them.
    QTest::newRow("only deleted") << 2 << QStringList() << true << IdSet{} << IdSet{11} << IdSet{10, 11, 12};
    // A value outside the known options neither saves nor unchecks.
    QTest::newRow("unknown option") << 7 << QStringList() << true << IdSet{} << IdSet{} << IdSet{};
    // Files the filter leaves out stay checked.
    QTest::newRow("exclude tmp") << 1 << QStringList{"tmp"} << true << IdSet{} << IdSet{10, 11} << IdSet{10, 11};
    // The pattern may be written with a leading "*." or without it, and upper case matches
    // del.jpg. With the filter set to take, 10 and 12 are left out and stay checked.
    QTest::newRow("only jpg") << 1 << QStringList{"*.JPG"} << false << IdSet{} << IdSet{11} << IdSet{11};
    // The two rules differ in their trace: a.txt falls to the filter and stays checked, del.jpg
    // falls to the option and is unchecked, and skip.tmp is saved.
    QTest::newRow("filter and option") << 0 << QStringList{"txt"} << true << IdSet{} << IdSet{12} << IdSet{11, 12};
    // A file its saver did not save stays checked.
    QTest::newRow("saver refuses") << 1 << QStringList() << true << IdSet{10} << IdSet{10, 11, 12} << IdSet{11, 12};
}

void TestSavingWalk::filterAndRecoveryOption()
{
    QFETCH(int, option);
    QFETCH(QStringList, filter);
    QFETCH(bool, exclude);
    QFETCH(IdSet, refused);
    QFETCH(IdSet, dispatched);
    QFETCH(IdSet, unchecked);
    // Lives to the end of the function because the walk reads its nodes through the global
    // pointer.
    FilterList list(filter);
    // No filter is expressed by a null pointer.
    gApp.pSaveFilterList = filter.isEmpty() ? nullptr : list.Head();
    gApp.bSaveExtensionsExclude = exclude ? 1 : 0;
    // Only the top folder's files.
    for (uint32_t id : {2, 3, 4, 5, 6, 8})
        RecordsWithId(id).value(0)->bCheckClassic = kCheckUnchecked;
    QSavingFilesThread job;
    Prepare(job);
    job.byRecoveryOption = uint8_t(option);
    // The normal saver is copied and wrapped, because the assignment below replaces the one it is
    // called from.
    const auto save = job.itemSaverOverride;
    job.itemSaverOverride = [&](FoundFileRecord& rec, uint8_t d) -> uint8_t {
        // It is called even for a refused record, so the record is noted as dispatched; the
        // changed result alone makes the walk treat it as not saved.
        const uint8_t saved = save(rec, d);
        return refused.contains(rec.dwOwnId) ? 0 : saved;
    };
    Walk(job);
    QCOMPARE(Saved(), dispatched);
    for (uint32_t id : {10, 11, 12}) {
        const FoundFileRecord* rec = RecordsWithId(id).value(0);
        // The walk ran in the folder view, so it is this view's mark that changes.
        QCOMPARE(rec->bCheckClassic, unchecked.contains(id) ? kCheckUnchecked : kCheckChecked);
        QCOMPARE(rec->bCheckFileList, kCheckChecked); // other views keep theirs until the end
    }
}

// The filter reads the names the found list keeps (one-byte ones among
// them), not only names a caller's records carry.
void TestSavingWalk::filterReadsFoundListNames()
{
    // The records come from the application's own found list here, so the tree of the helper and
    // any older list are removed first.
    m_records.Clear();
    FreeFoundList();
    // Frees the list however the test ends, since a failing check returns from the function at
    // once.
    const auto freeList = qScopeGuard([] { FreeFoundList(); });
    auto& sink = ResultSink::Instance();
    m_root = sink.CreateRootItem(ScannerCode::Fat, QStringLiteral("Card"));
    QVERIFY(m_root);
    // The walk tests the root's own mark first, and a new root would not pass without it.
    m_root->bCheckClassic = kCheckChecked;
    // The ids run from 40 to 45 in this order. "été" has letters that fit one byte each, while 照
    // needs a wider character, so both ways of keeping a name are read. Upper case in B.JPG tests
    // the comparison.
    const QStringList names{QStringLiteral("a.txt"), QStringLiteral("B.JPG"), QString::fromUtf8("\u00e9t\u00e9.jpg"),
                            QString::fromUtf8("\u7167.jpg"), QString::fromUtf8("\u7167.txt"),
                            QString(300, QChar(0xE9)) + QStringLiteral(".jpg")};
    for (int i = 0; i < names.size(); ++i) {
        FoundFileRecord rec{};
        rec.dwOwnId = uint32_t(40 + i);
        rec.dwParentId = 1;
        rec.nSize = 100;
        rec.bAttributes = kFoundAttrArchive;
        rec.bFileSystemCode = uint8_t(FoundFsCode::Fat);
        // All four views are marked, so the result depends on the filter and not on which view is
        // open.
        rec.bCheckClassic = rec.bCheckFileList = rec.bCheckDeleted = rec.bCheckTagList = kCheckChecked;
        QVERIFY(AppendFoundFile(rec, names[i]));
    }
    FilterList list({QStringLiteral("jpg")});
    gApp.pSaveFilterList = list.Head();
    // The filter now names what to take. 40 and 44 end in txt and are left out; 45 loses its
    // ending through the cut and is left out as well.
    gApp.bSaveExtensionsExclude = 0;
    QSavingFilesThread job;
    Prepare(job);
    Walk(job);
    // The 300-character name is cut to 255 before its extension is read.
    QCOMPARE(Saved(), (IdSet{41, 42, 43}));
}

void TestSavingWalk::uncheckAllClearsEveryView()
{
    QSavingFilesThread job;
    QSignalSpy count(&job, &QSavingFilesThread::OnUncheckAllSelectedItem);
    QSignalSpy progress(&job, &QSavingFilesThread::SavingProgress);
    // Sets the other marks to nonzero values, so the checks below show that they were cleared and
    // not merely untouched.
    for (FoundFileRecord* rec : RecordsInFolder(1)) {
        rec->bCheckedInClassic = rec->bCheckedInFileList = 1;
        rec->bMarkedIn = 2;
    }
    job.UncheckAllAfterSave();
    QCOMPARE(count.size(), 1);
    // The first argument of the signal is the number of entries, the 21 records of BuildTree().
    QCOMPARE(count.at(0).at(0).toULongLong(), 21ull);
    QCOMPARE(progress.size(), 1); // entry 0 only: fewer than 4096 entries
    // The ids of the tree go up to 32. Numbers without a record give an empty list and pass.
    for (uint32_t id = 0; id < 40; ++id) {
        for (const FoundFileRecord* rec : RecordsWithId(id)) {
            QCOMPARE(rec->bCheckClassic, kCheckUnchecked);
            QCOMPARE(rec->bCheckFileList, kCheckUnchecked);
            QCOMPARE(rec->bCheckDeleted, kCheckUnchecked);
            QCOMPARE(rec->bCheckTagList, kCheckUnchecked);
            QCOMPARE(rec->bCheckedInClassic, uint8_t(0));
            QCOMPARE(rec->bCheckedInFileList, uint8_t(0));
            QCOMPARE(rec->bMarkedIn, uint8_t(0));
        }
    }
}

void TestSavingWalk::treeUpdatesFollowTheWalk()
{
    // Leaves 10, the folder DCIM and 20 to be walked. The foreign records below DCIM are still
    // checked but cause no events, as the folder view does not take them.
    for (uint32_t id : {3, 4, 5, 6, 7, 8, 11, 12})
        RecordsWithId(id).value(0)->bCheckClassic = kCheckUnchecked;
    RecordsWithId(10).value(0)->bFlags |= 0x40; // asks for a folder update after its saving
    // A list update is sent where an id maps to itself. Record 10 has a key with another value, so
    // a test for the key alone would send one update too many.
    gApp.setCheckedTreeIds = {{1, 1}, {2, 2}, {20, 20}, {10, 99}}; // 10 maps elsewhere: not in the set
    QSavingFilesThread job;
    Prepare(job);
    QList<QString> events;
    // Without a receiver object the lambda is called directly, and the walk runs on this thread,
    // so events holds the true order of both signals.
    QObject::connect(&job, &QSavingFilesThread::CheckUncheckDirAfterSave, [&](ulong id, int entering, uchar fs) {
        events << QStringLiteral("dir %1 %2 fs%3").arg(id).arg(entering).arg(fs);
    });
    QObject::connect(&job, &QSavingFilesThread::CheckUncheckListAfterSave, [&](const SaveTreeUpdate& u, int state) {
        events << QStringLiteral("list %1 %2 caller%3").arg(u.ownId).arg(state).arg(u.callerValue);
    });
    gApp.bSaveTopLevel = 1;
    // The 77 is handed through to the list updates of the top folder. Updates for 20 and for DCIM
    // carry 0.
    job.SaveCheckedItems(m_root, 77, 1, job.strDestPath, 0);
    // The files of a folder come before its entering updates and its sub-folders.
    const QStringList expected{"dir 10 0 fs1",      "list 1 1 caller77",  "dir 1 1 fs1",
                               "list 20 0 caller0", "list 2 1 caller0",   "dir 2 1 fs1",
                               "list 2 0 caller0",  "dir 2 0 fs1",        "list 1 0 caller77",
                               "dir 1 0 fs1"};
    // File 10 asks for a folder update by its flag and file 20 sends a list update by its entry in
    // the map. The value 1 stands for entering and 0 for leaving or done; each folder has the two
    // as a pair, and the pair of DCIM lies within that of the root.
    QCOMPARE(events, expected);
}

void TestSavingWalk::stopLeavesTheFolderAtItsParent()
{
    QSavingFilesThread job;
    Prepare(job);
    // The lambda below is called at once on this thread, so the list needs no lock.
    QList<QPair<ulong, int>> updates;
    QObject::connect(&job, &QSavingFilesThread::CheckUncheckDirAfterSave,
                     [&](ulong id, int e, uchar) { updates << qMakePair(id, e); });
    // The user stops while img_1.jpg, inside DCIM, is saved.
    m_onSave = [](FoundFileRecord& rec) {
        // The flag is set before the file is written. The walk tests it between records, so this
        // file is still finished, as the last check shows.
        if (rec.dwOwnId == 20)
            gApp.bStopSaving = 1;
    };
    Walk(job);
    QCOMPARE(m_saved.last(), 20u);          // nothing after it
    QVERIFY(!Saved().contains(21));          // the sub-folder is not walked
    // A stop has to unwind the path like a normal end, or a later save with the same job would
    // start in DCIM.
    QCOMPARE(job.strCurrentFolder, Dest());  // back at the parent of the top folder
    // Folders finished before the stop were left; DCIM and the top folder,
    // interrupted, send no leaving update.
    QVERIFY(updates.contains(qMakePair(ulong(3), 0)));
    // Entering is reported and leaving is not. A leaving update would tell the view that the
    // folder is done while some of its files are not saved.
    QVERIFY(updates.contains(qMakePair(ulong(2), 1)));
    QVERIFY(!updates.contains(qMakePair(ulong(2), 0)));
    QVERIFY(!updates.contains(qMakePair(ulong(1), 0)));
    QVERIFY(QFileInfo::exists(Dest() + "#Root/DCIM/img-1.jpg"));
}

void TestSavingWalk::hostileFolderNamesStayInside()
{
    QSavingFilesThread job;
    Prepare(job);
    Walk(job);
    // 255 bytes hold 85 of the 100 characters. The cut is made here by the same function, so the
    // expected path has the length the walk should produce.
    const QString cjk = CutToUtf8Bytes(QString::fromUtf8("照").repeated(100), 255);
    QStringList expected{"#Root/a.txt",          "#Root/del.jpg",     "#Root/skip.tmp",
                         "#Root/DCIM/img-1.jpg", "#Root/DCIM/sub-dir/deep.txt",
                         "#Root/--/escape.txt",  "#Root/a-b-c/x.txt", "#Root/Unnamed/y.txt",
                         "#Root/-/z.txt",        "#Root/" + cjk + "/cjk.txt"};
    expected.sort();
    // Compares the complete list, so an extra file fails as well as a missing one. The folders
    // "..", "a/b:c", "" and "." became "--", "a-b-c", "Unnamed" and "-", each one level below the
    // top folder.
    QCOMPARE(FilesBelow(Dest()), expected);
    // Nothing beside the destination.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"dest"});
    QCOMPARE(job.strRootFolderPath, Dest() + "#Root");
    // The mark is used up by the first folder made; later folders in the same walk must not count
    // as the top one.
    QCOMPARE(gApp.bSaveTopLevel, uint8_t(0));
    QCOMPARE(job.nSavedFiles, 10u);
}

void TestSavingWalk::linksInTheDestinationAreNeverEntered()
{
    const QString outside = m_dir->path() + "/outside";
    QVERIFY(QDir().mkpath(outside));
    // "#Root" is a link to a folder outside; inside the real top folder, the
    // names of two found folders are taken by a link and by a file.
    QVERIFY(QFile::link(outside, Dest() + "#Root"));
    QVERIFY(QDir().mkpath(Dest() + "#Root-1"));
    QVERIFY(QFile::link(outside, Dest() + "#Root-1/DCIM"));
    QVERIFY(WriteAll(Dest() + "#Root-1/--", "a file"));
    QSavingFilesThread job;
    Prepare(job);
    Walk(job);
    QCOMPARE(job.strRootFolderPath, Dest() + "#Root-1");
    // An empty folder here shows that nothing was written through either link.
    QVERIFY(QDir(outside).isEmpty());
    QVERIFY(QFileInfo::exists(Dest() + "#Root-1/DCIM-1/img-1.jpg"));
    QVERIFY(QFileInfo::exists(Dest() + "#Root-1/DCIM-1/sub-dir/deep.txt"));
    // The name is "--" followed by the number ending "-1", since the file named "--" occupies the
    // plain form.
    QVERIFY(QFileInfo::exists(Dest() + "#Root-1/---1/escape.txt"));
    QCOMPARE(ReadAll(Dest() + "#Root-1/--"), QByteArray("a file"));
    QCOMPARE(Saved().size(), 10);
}

void TestSavingWalk::loopsAndDeepNestingEnd()
{
    m_records.Clear();
    // The root is made anew because clearing the set took the old one away.
    m_root = m_records.Add(1, 0, QStringLiteral("Card"), true);
    // A folder that lists itself, and two that list each other.
    m_records.Add(40, 40, QStringLiteral("self"), true);
    // The same id stands once under the root, where the walk can reach it, and once under itself,
    // where it would be entered again without end. Records with one id share one list of children.
    m_records.Add(40, 1, QStringLiteral("self"), true);
    m_records.Add(41, 1, QStringLiteral("ping"), true);
    m_records.Add(42, 41, QStringLiteral("pong"), true);
    m_records.Add(41, 42, QStringLiteral("ping"), true);
    m_records.Add(43, 42, QStringLiteral("in-pong.txt"), false);
    {
        QSavingFilesThread job;
        Prepare(job);
        Walk(job);
        // The comparison is with the list and not the set, so saving 43 a second time on another
        // turn of the loop would fail.
        QCOMPARE(m_saved, QList<uint32_t>{43});
        QVERIFY(QFileInfo::exists(Dest() + "#Root/ping/pong/in-pong.txt"));
        QCOMPARE(job.strCurrentFolder, Dest());
    }
    // A chain of 600 folders, each holding one file, walked into the single
    // archive (no folders to make): the deepest folders are cut off, every
    // file above them is saved once.
    uint32_t parent = 1;
    for (uint32_t level = 1; level <= 600; ++level) {
        // Folder ids and file ids come from ranges that do not meet each other or the ids above.
        const uint32_t id = 1000 + level;
        m_records.Add(id, parent, QStringLiteral("d"), true);
        m_records.Add(100000 + level, id, QStringLiteral("f.txt"), false);
        parent = id;
    }
    m_saved.clear();
    QSavingFilesThread job;
    Prepare(job);
    job.bSelectionIsAll = 1; // the first walk unchecked what it saved
    // Both flags are set but no archive is opened. The saver below notes ids and writes nothing.
    job.bCreateZip = job.bZipSingleFile = 1;
    int deepest = 0;
    job.itemSaverOverride = [&](FoundFileRecord& rec, uint8_t) -> uint8_t {
        m_saved << rec.dwOwnId;
        int depth = 0;
        // The path nodes are the chain of folders from the top one to the current one, so their
        // count is the depth of the walk at this file.
        for (const SavePathNode* n = job.pPathHead; n; n = n->pNext)
            ++depth;
        deepest = std::max(deepest, depth);
        return 1;
    };
    Walk(job);
    QCOMPARE(m_saved.count(43u), 1);
    // The root takes one level, which leaves kMaxWalkDepth - 1 folders of the chain with one file
    // each; the other 1 is file 43.
    QCOMPARE(Saved().size(), QSavingFilesThread::kMaxWalkDepth - 1 + 1);
    // Equal sizes of list and set mean that no id was saved twice.
    QCOMPARE(m_saved.size(), Saved().size());
    QCOMPARE(deepest, QSavingFilesThread::kMaxWalkDepth);
    // Each folder removes its own node on the way out, also where the walk was cut off, so nothing
    // may be left in the list.
    QVERIFY(job.pPathHead == nullptr && job.pPathTail == nullptr);
}

void TestSavingWalk::familiesWithoutSaverKeepTheirFiles()
{
    // These families have no saver of their own in the job. With the replacement taken away, a
    // file must not be unchecked as if it were saved, for that would lose the user's selection
    // without a copy.
    for (uint8_t family : {savefamily::kOptical, savefamily::kExt, savefamily::kHfsPlus, savefamily::kHfs,
                           savefamily::kApfs, savefamily::kBtrfs, savefamily::kCloud, uint8_t(0)}) {
        QSavingFilesThread job;
        Prepare(job);
        job.itemSaverOverride = nullptr;
        job.bySourceFamily = family;
        Walk(job);
        QCOMPARE(RecordsWithId(10).value(0)->bCheckClassic, kCheckChecked);
        QCOMPARE(job.nSavedFiles, 0u);
        // FilesBelow() lists files, so an empty folder would not be seen here.
        QCOMPARE(FilesBelow(Dest()), QStringList());
    }
}

// ---- runs ------------------------------------------------------------------

void TestSavingWalk::singleArchiveIsReadable()
{
    AG_REQUIRE_TOOL("unzip");
    QSavingFilesThread job;
    InstallSaver(job);
    QSignalSpy finished(&job, &QSavingFilesThread::ProcessFinish);
    // The first two numbers ask for archives and for a single one. The last is the number of files
    // to expect, ten for the whole tree.
    job.StartSaving(Dest(), 1, 1, 0, 1, 0, m_root, 10);
    QVERIFY(RunToEnd(job));
    QCOMPARE(finished.size(), 1);
    // The argument tells whether the run ended as stopped.
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    const QString archive = Dest() + "Recovered Data.zip";
    QCOMPARE(job.strArchivePath, archive);
    // The archive must be closed before the signal is used as a mark that it can be read, and the
    // path list must be empty again.
    QVERIFY(job.pArchive == nullptr && job.pPathHead == nullptr);
    // Unpacks every entry in memory and checks it against its stored checksum.
    const AgTest::ProcessResult test = AgTest::Run("unzip", {"-t", archive});
    QVERIFY2(test.exitCode == 0, test.out.constData());
    // Lists the bare entry names, one on each line, which is what the split below needs.
    const AgTest::ProcessResult list = AgTest::Run("unzip", {"-Z1", archive});
    QCOMPARE(list.exitCode, 0);
    const QStringList entries = QString::fromUtf8(list.out).split('\n', Qt::SkipEmptyParts);
    // Entry names decide where an extracting program writes, so none may be absolute, hold a
    // backslash or climb with "..".
    for (const QString& e : entries) {
        QVERIFY2(!e.startsWith('/') && !e.contains('\\'), qPrintable(e));
        QVERIFY2(!e.split('/').contains(".."), qPrintable(e));
    }
    // The entries start below the top folder, without "#Root". Folder names have passed through
    // the name cleaning ("sub-dir"), while img_1.jpg keeps its underscore, as the saver hands over
    // the found name.
    for (const char* e : {"a.txt", "DCIM/img_1.jpg", "DCIM/sub-dir/deep.txt", "--/escape.txt", "a-b-c/x.txt",
                          "Unnamed/y.txt", "-/z.txt"})
        QVERIFY2(entries.contains(QString::fromLatin1(e)), e);
    // Nothing but the archive in the destination; every record unchecked.
    QCOMPARE(FilesBelow(Dest()), QStringList{"Recovered Data.zip"});
    QCOMPARE(RecordsWithId(20).value(0)->bCheckClassic, kCheckUnchecked);
}

void TestSavingWalk::existingArchiveNeedsAnAnswer_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("keptOld");
    QTest::newRow("skip") << int(Exist::Skip) << QString() << true;
    QTest::newRow("rename all") << int(Exist::RenameAll) << "Copy1_Recovered Data.zip" << true;
    // The typed name is used as it is after the cleaning, so no ".zip" is added to it.
    QTest::newRow("rename") << int(Exist::Rename) << "second-zip" << true; // typed "second?zip"
    QTest::newRow("overwrite") << int(Exist::Overwrite) << "Recovered Data.zip" << false;
}

void TestSavingWalk::existingArchiveNeedsAnAnswer()
{
    QFETCH(int, answer);
    QFETCH(QString, written);
    QFETCH(bool, keptOld);
    const QString old = Dest() + "Recovered Data.zip";
    QVERIFY(WriteAll(old, "an earlier save"));
    QSavingFilesThread job;
    InstallSaver(job);
    SavingTest::AnswerThread answers(job);
    // The typed text is given with every answer but has a meaning for "Rename" alone.
    answers.Get().ScriptExist({{Exist(answer), "second?zip"}});
    QSignalSpy finished(&job, &QSavingFilesThread::ProcessFinish);
    job.StartSaving(Dest(), 1, 1, 0, 1, 0, m_root, 10);
    QVERIFY(RunToEnd(job));
    QCOMPARE(answers.Get().ExistAsked(), QStringList{"Recovered Data.zip"});
    // The old content is not an archive, so a replaced file is certain to differ from it.
    QCOMPARE(ReadAll(old) == "an earlier save", keptOld);
    QCOMPARE(finished.size(), 1);
    // An empty column marks the row in which nothing may be written. That run ends as stopped.
    if (written.isEmpty()) {
        // Kept: nothing saved, the selection stays for another destination.
        QVERIFY(m_saved.isEmpty());
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        QCOMPARE(RecordsWithId(20).value(0)->bCheckClassic, kCheckChecked);
        QCOMPARE(FilesBelow(Dest()), QStringList{"Recovered Data.zip"});
        return;
    }
    QCOMPARE(job.strArchivePath, Dest() + written);
    const AgTest::ProcessResult test = AgTest::Run("unzip", {"-t", Dest() + written});
    QVERIFY2(test.exitCode == 0, test.out.constData());
    QCOMPARE(Saved().size(), 10);
}

void TestSavingWalk::unusableDestinationKeepsTheSelection()
{
    // Below a file (folder mode, single archive), or no path at all (which
    // must not mean the process's current directory).
    for (int form = 0; form < 3; ++form) {
        // A path below a plain file cannot be made by any user, not even root, so these forms work
        // everywhere.
        const QString blocked = m_dir->path() + "/file" + QString::number(form);
        QVERIFY(WriteAll(blocked, "x"));
        QSavingFilesThread job;
        InstallSaver(job);
        QSignalSpy error(&job, &QSavingFilesThread::SaveDestinationError);
        QSignalSpy finished(&job, &QSavingFilesThread::ProcessFinish);
        // Form 0 is folder mode, form 1 a single archive and form 2 an empty path.
        job.StartSaving(form == 2 ? QString() : blocked + "/inside", 1, uint8_t(form == 1), 0, 1, 0, m_root, 10);
        QVERIFY(RunToEnd(job));
        // One message for the run and not one for every file.
        QCOMPARE(error.size(), 1);
        QVERIFY(!job.strDestinationError.isEmpty());
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        QVERIFY(m_saved.isEmpty());
        QCOMPARE(RecordsWithId(10).value(0)->bCheckClassic, kCheckChecked);
    }
    // A destination whose top folder cannot be made in folder mode.
    QVERIFY(QDir().mkpath(Dest()));
    // Without the right to write, the folder can be entered and read, but "#Root" cannot be made
    // in it.
    QVERIFY(QFile::setPermissions(Dest(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    if (QFileInfo(Dest()).isWritable() || ::geteuid() == 0) {
        // The right has to come back before the return, or the temporary folder could not be
        // emptied.
        QFile::setPermissions(Dest(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return; // running as root: permissions do not refuse
    }
    QSavingFilesThread job;
    InstallSaver(job);
    QSignalSpy error(&job, &QSavingFilesThread::SaveDestinationError);
    job.StartSaving(Dest(), 0, 0, 0, 1, 0, m_root, 10);
    QVERIFY(RunToEnd(job));
    // Restored before the comparisons, since a failing one returns and would leave the folder
    // locked.
    QFile::setPermissions(Dest(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(error.size(), 1);
    QCOMPARE(RecordsWithId(10).value(0)->bCheckClassic, kCheckChecked);
}

void TestSavingWalk::fullDestinationStopsTheSave_data()
{
    QTest::addColumn<bool>("single");
    QTest::newRow("folder tree") << false;
    QTest::newRow("single archive") << true;
}

// The destination fills up during the save: one clear message, the run
// ends as stopped, no unfinished archive stays, and the selection is kept
// for another destination.
void TestSavingWalk::fullDestinationStopsTheSave()
{
    QFETCH(bool, single);
    QSavingFilesThread job;
    InstallSaver(job);
    QSignalSpy error(&job, &QSavingFilesThread::SaveDestinationError);
    QSignalSpy finished(&job, &QSavingFilesThread::ProcessFinish);
    // The ten files hold their own names, 69 bytes together and 10 at most, so a limit of 40 is
    // reached after some files and before the last. An archive needs more for its headers, hence
    // 600.
    platform::WritableFile::SetWriteLimitForTests(single ? 600 : 40);
    job.StartSaving(Dest(), uint8_t(single), uint8_t(single), 0, 1, 0, m_root, 10);
    const bool ended = RunToEnd(job);
    // The limit holds for the whole process, so it is lifted before any check can return.
    platform::WritableFile::SetWriteLimitForTests(-1);
    QVERIFY(ended);
    QCOMPARE(error.size(), 1);
    QVERIFY(!job.strDestinationError.isEmpty());
    QCOMPARE(finished.size(), 1);
    // A full destination counts as a stop although the user pressed nothing.
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    if (single) {
        // Nothing of the archive stays, so every file stays checked and
        // none counts as saved.
        QVERIFY(!QFileInfo::exists(Dest() + "Recovered Data.zip"));
        QCOMPARE(job.nSavedFiles, 0u);
        for (uint32_t id : {10, 11, 12, 20, 21, 22, 23, 24, 25, 26})
            QCOMPARE(RecordsWithId(id).value(0)->bCheckClassic, kCheckChecked);
        return;
    }
    QVERIFY(m_saved.size() < 10);
    // The files written before stay whole and are unchecked; none stands
    // there half written; what was not saved stays checked.
    const QStringList files = FilesBelow(Dest());
    QVERIFY(!files.isEmpty());
    // The file that met the limit is removed and not counted, so the counter and the folder agree.
    QCOMPARE(job.nSavedFiles, uint32_t(files.size()));
    // The content is the found name and the file name its cleaned form. In these names a hyphen
    // can have come from an underscore alone, so turning it back gives the text the file should
    // hold.
    for (const QString& file : files)
        QCOMPARE(QString::fromUtf8(ReadAll(Dest() + file)), QFileInfo(file).fileName().replace('-', '_'));
    for (uint32_t id : {10, 11, 12, 20, 21, 22, 23, 24, 25, 26}) {
        const FoundFileRecord* rec = RecordsWithId(id).value(0);
        // A record counts as written when a file with its cleaned name exists; the file names in
        // the tree differ, so the folder need not be compared.
        const bool written = std::any_of(files.cbegin(), files.cend(), [&](const QString& f) {
            return QFileInfo(f).fileName() == SafeDestinationName(FoundRecordName(*rec));
        });
        QCOMPARE(rec->bCheckClassic, written ? kCheckUnchecked : kCheckChecked);
    }
}

void TestSavingWalk::overwriteAllHoldsForOneRun()
{
    QVERIFY(QDir().mkpath(Dest() + "#Root"));
    QVERIFY(WriteAll(Dest() + "#Root/a.txt", "old a"));
    QVERIFY(WriteAll(Dest() + "#Root/skip.tmp", "old skip"));
    QSavingFilesThread job;
    InstallSaver(job);
    SavingTest::AnswerThread answers(job);
    answers.Get().ScriptExist({{Exist::OverwriteAll, {}}});
    // The job object is used twice on purpose. An "Overwrite All" that outlived its run would make
    // the second one overwrite without a question.
    for (int run = 0; run < 2; ++run) {
        // The first run unchecked its records and this makes new ones, so m_root must be read
        // again for the start below.
        BuildTree(); // checked again
        answers.Get().Forget();
        job.StartSaving(Dest(), 0, 0, 0, 1, 0, m_root, 10);
        QVERIFY(RunToEnd(job));
        // In the first run two names exist and in the second all ten, and both times the first of
        // them asks for all.
        QCOMPARE(answers.Get().ExistAsked().size(), 1);
        QCOMPARE(ReadAll(Dest() + "#Root/a.txt"), QByteArray("a.txt"));
        QCOMPARE(ReadAll(Dest() + "#Root/skip.tmp"), QByteArray("skip.tmp"));
    }
}

namespace {
// The run's marks while the forensic report is written after the walk.
struct ReportMarks {
    int calls = 0;
    uint8_t running = 0;
    uint8_t stop = 0;
};
// Global because the report writer is set as a plain function pointer, which cannot carry a
// capture.
ReportMarks g_reportMarks;

void NoteReportMarks(QSavingFilesThread&, uint32_t)
{
    ++g_reportMarks.calls;
    g_reportMarks.running = gApp.bSavingRunning;
    g_reportMarks.stop = gApp.bStopSaving;
}
} // namespace

// A stop answered in the walk: what is saved and whether the run ends as
// stopped. In the forensic modes the report follows even a stopped walk,
// and while it is written the run counts as running, so that the progress
// dialog's Stop (and Escape) asks again and can end the report early.
void TestSavingWalk::abortAnswers_data()
{
    QTest::addColumn<int>("answer");
    // The order shows that the walk takes the files of a folder from the last one added to the
    // first. 12 is therefore the file during which the stop comes.
    QTest::addColumn<QList<uint32_t>>("saved");
    QTest::addColumn<int>("unitsOfFirst");
    QTest::addColumn<bool>("aborted");
    QTest::addColumn<bool>("report");
    // The three answers differ in what the first file gets and in what follows: all its 3 units
    // and the other files, all 3 units and nothing more, or the 1 unit already done.
    QTest::newRow("continue saving") << kAbortContinue << QList<uint32_t>{12, 11, 10} << 3 << false << false;
    QTest::newRow("save file and abort") << kAbortAfterFile << QList<uint32_t>{12} << 3 << true << false;
    QTest::newRow("abort immediately") << kAbortNow << QList<uint32_t>{12} << 1 << true << false;
    QTest::newRow("continue saving, report") << kAbortContinue << QList<uint32_t>{12, 11, 10} << 3 << false << true;
    QTest::newRow("save file and abort, report") << kAbortAfterFile << QList<uint32_t>{12} << 3 << true << true;
    QTest::newRow("abort immediately, report") << kAbortNow << QList<uint32_t>{12} << 1 << true << true;
}

void TestSavingWalk::abortAnswers()
{
    QFETCH(int, answer);
    QFETCH(QList<uint32_t>, saved);
    QFETCH(int, unitsOfFirst);
    QFETCH(bool, aborted);
    QFETCH(bool, report);
    g_reportMarks = ReportMarks();
    if (report) {
        // Mode 6 is one in which the report is written. init() sets the mode back for the next
        // row.
        gApp.nProductMode = 6;
        QSavingFilesThread::SetForensicReportWriter(&NoteReportMarks);
    }
    // The writer is shared by all jobs, so it is taken out again also after a failed check.
    const auto noReport = qScopeGuard([] { QSavingFilesThread::SetForensicReportWriter(nullptr); });
    // Leaves the three files of the top folder.
    for (uint32_t id : {2, 3, 4, 5, 6, 8})
        RecordsWithId(id).value(0)->bCheckClassic = kCheckUnchecked;
    QSavingFilesThread job;
    SavingTest::AnswerThread answers(job);
    answers.Get().ScriptAbort({answer});
    QList<uint32_t> done;
    int firstUnits = 0;
    // A saver of three units a file; the user presses stop in the first unit.
    job.itemSaverOverride = [&](FoundFileRecord& rec, uint8_t) -> uint8_t {
        int units = 0;
        for (int unit = 0; unit < 3; ++unit) {
            // done is empty only during the first file, so the stop is pressed once, after its
            // first unit.
            if (done.isEmpty() && unit == 1)
                gApp.bStopSaving = 1;
            // Asks the user if a stop is pending. False means to leave the file here, and true to
            // go on, be it for this file or for the whole run.
            if (!job.ContinueAfterStopTest(FoundRecordName(rec)))
                break;
            ++units;
        }
        if (done.isEmpty())
            firstUnits = units;
        done << rec.dwOwnId;
        // To be called at the end of every file: the answer "save file and abort" lets the units
        // run to the end and has its effect only after them.
        job.FinishFileAbort();
        return 1;
    };
    QSignalSpy finished(&job, &QSavingFilesThread::ProcessFinish);
    job.StartSaving(Dest(), 0, 0, 0, 1, 0, m_root, 3);
    QVERIFY(RunToEnd(job));
    QCOMPARE(done, saved);
    QCOMPARE(firstUnits, unitsOfFirst);
    // One question with the name of the file, although the test above is made for every unit. An
    // answer to continue has to withdraw the stop, or the next unit would ask again.
    QCOMPARE(answers.Get().AbortAsked(), QStringList{"skip.tmp"});
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), aborted);
    // Both marks are cleared at the end, so the next save does not start as stopped or as already
    // running.
    QCOMPARE(gApp.bStopSaving.load(), uint8_t(0));
    QCOMPARE(gApp.bSavingRunning.load(), uint8_t(0));
    QCOMPARE(g_reportMarks.calls, report ? 1 : 0);
    if (report) {
        QCOMPARE(g_reportMarks.running, uint8_t(1));
        QCOMPARE(g_reportMarks.stop, uint8_t(0)); // the walk's stop does not end the report
    }
}

void TestSavingWalk::secondStartIsIgnored()
{
    QSavingFilesThread job;
    InstallSaver(job);
    QSemaphore inSaver;
    QSemaphore release;
    // Holds the saving thread inside the first file. m_saved is touched by that thread alone at
    // this time.
    m_onSave = [&](FoundFileRecord&) {
        if (m_saved.size() == 1) {
            inSaver.release();
            release.acquire();
        }
    };
    job.StartSaving(Dest(), 0, 0, 0, 1, 0, m_root, 10);
    // Waits until the thread is known to be in the saver, so the second start certainly meets a
    // running save.
    QVERIFY(inSaver.tryAcquire(1, 60000));
    const QString other = m_dir->path() + "/other/";
    // Nearly every argument differs from the first call, so one that was taken over would show in
    // the fields or in the result.
    job.StartSaving(other, 1, 1, 1, 0, 5, nullptr, 1);
    // A start that stopped the running save first would have set this mark.
    QCOMPARE(gApp.bStopSaving.load(), uint8_t(0)); // no abort question for the running save
    QCOMPARE(job.strDestPath, Dest());
    QCOMPARE(job.bCreateZip, uint8_t(0));
    release.release();
    QVERIFY(RunToEnd(job));
    QCOMPARE(Saved().size(), 10);
    QVERIFY(!QFileInfo::exists(other));
}

void TestSavingWalk::destroyedWhileAQuestionWaits_data()
{
    QTest::addColumn<QString>("question");
    QTest::newRow("file exists") << "exists";
    QTest::newRow("abort") << "abort";
    QTest::newRow("tree update") << "tree";
}

void TestSavingWalk::destroyedWhileAQuestionWaits()
{
    QFETCH(QString, question);
    if (question == "exists") {
        QVERIFY(QDir().mkpath(Dest() + "#Root"));
        QVERIFY(WriteAll(Dest() + "#Root/a.txt", "old"));
    }
    // The job is a child of the page, so deleting the page destroys the job within the page's
    // destructor, on this thread.
    auto* page = new QObject; // the result page: parent and receiver, on this thread
    auto* job = new QSavingFilesThread(page);
    InstallSaver(*job);
    QSemaphore asked;
    // Counts how often the page was really asked, which must not happen once it is being deleted.
    std::atomic<int> slotRuns{0};
    if (question == "exists") {
        // Slots run in the order of connection. This one runs directly on the saving thread and
        // reports that the question is coming; the second then blocks that thread until this one
        // handles events, which the test does not do.
        QObject::connect(job, &QSavingFilesThread::FileExistAction, [&](QString*, const QString&) { asked.release(); });
        QObject::connect(job, &QSavingFilesThread::FileExistAction, page,
                         [&](QString*, const QString&) { ++slotRuns; }, Qt::BlockingQueuedConnection);
    } else if (question == "abort") {
        m_onSave = [](FoundFileRecord&) { gApp.bStopSaving = 1; };
        const auto save = job->itemSaverOverride;
        // The pointer is captured by value, as the saver may still be running while the local
        // names go out of use. The stop is set by the hook, so the test after the first file asks.
        job->itemSaverOverride = [job, save](FoundFileRecord& rec, uint8_t d) -> uint8_t {
            return save(rec, d) && job->ContinueAfterStopTest(FoundRecordName(rec)) ? 1 : 0;
        };
        QObject::connect(job, &QSavingFilesThread::AbortSaving, [&](const QString&, int*) { asked.release(); });
        QObject::connect(job, &QSavingFilesThread::AbortSaving, page, [&](const QString&, int* a) {
            ++slotRuns;
            *a = kAbortContinue;
        }, Qt::BlockingQueuedConnection);
    } else {
        QObject::connect(job, &QSavingFilesThread::CheckUncheckDirAfterSave, [&](ulong, int, uchar) { asked.release(); });
        QObject::connect(job, &QSavingFilesThread::CheckUncheckDirAfterSave, page, [&](ulong, int, uchar) { ++slotRuns; },
                         Qt::BlockingQueuedConnection);
    }
    // The saving thread comes to its question by itself; this thread goes on without an event
    // loop.
    job->StartSaving(Dest(), 0, 0, 0, 1, 0, m_root, 10);
    QVERIFY(asked.tryAcquire(1, 60000));
    // The page goes away while the thread waits for it; this must return.
    delete page;
    // A call still queued for the page would run here and be counted.
    QCoreApplication::processEvents();
    QCOMPARE(slotRuns.load(), 0);
    QCOMPARE(gApp.bSavingRunning.load(), uint8_t(0));
    if (question == "exists")
        QCOMPARE(ReadAll(Dest() + "#Root/a.txt"), QByteArray("old"));
    // The run stopped at the question: later files were not saved.
    QVERIFY(m_saved.size() < 10);
}

void TestSavingWalk::sourceData_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("subCode");
    // The factor is the sector size in units of 512 bytes, so 8 stands for 4096.
    QTest::addColumn<int>("factor");
    QTest::addColumn<QString>("driveType");
    QTest::addColumn<bool>("optical");
    QTest::addColumn<bool>("fileSource");
    QTest::addColumn<int>("expFamily");
    QTest::addColumn<int>("expFactor");
    QTest::addColumn<bool>("expRemovable");
    QTest::newRow("NTFS volume") << 1 << 4 << 7 << 1 << "FIXED" << false << false << 4 << 1 << false;
    QTest::newRow("removable exFAT, 4Kn") << 1 << 3 << 3 << 8 << "REMOVABLE" << false << false << 3 << 8 << true;
    // The family field says 4 here as in the first row, but sub code 4 marks a volume without a
    // known file system, and that is handled as family 2.
    QTest::newRow("RAW volume") << 1 << 4 << 4 << 1 << "FIXED" << false << false << 2 << 1 << false;
    QTest::newRow("forensic volume, removable") << 7 << 2 << 2 << 1 << "REMOVABLE" << false << true << 2 << 1 << true;
    QTest::newRow("image volume: no drive type") << 10 << 6 << 131 << 1 << "REMOVABLE" << false << true << 6 << 1
                                                 << false;
    // A whole disk has no family of its own and gets 2. The factor of a real disk is kept, while
    // the disk image in the next row gets 1 whatever its record says.
    QTest::newRow("fixed disk, 4Kn") << 0 << 0 << 0 << 8 << "" << false << false << 2 << 8 << false;
    QTest::newRow("removable disk image") << 9 << 0 << 0 << 8 << "" << false << true << 2 << 1 << false;
    // A factor of 77 fits no sector size and falls back to 1 instead of scaling every offset by a
    // wrong number.
    QTest::newRow("damaged factor") << 1 << 2 << 2 << 77 << "FIXED" << false << false << 2 << 1 << false;
    // The optical flag outranks the record: its family, factor and drive type are all replaced.
    QTest::newRow("optical drive") << 1 << 4 << 7 << 8 << "REMOVABLE" << true << false << 5 << 1 << false;
}

void TestSavingWalk::sourceData()
{
    QFETCH(int, kind);
    QFETCH(int, family);
    QFETCH(int, subCode);
    QFETCH(int, factor);
    QFETCH(QString, driveType);
    QFETCH(bool, optical);
    QFETCH(bool, fileSource);
    QFETCH(int, expFamily);
    QFETCH(int, expFactor);
    QFETCH(bool, expRemovable);
    // Disks and volumes have different record types behind one untyped pointer, and the node's
    // kind tells which it is. A record of the wrong type would be read with the wrong layout.
    void* record = nullptr;
    if (IsDiskKind(uint8_t(kind))) {
        DiskRecord* disk = NewDiskRecord();
        disk->sectorSizeFactor = uint32_t(factor);
        record = disk;
    } else {
        VolumeRecord* volume = NewVolumeRecord();
        volume->family = uint8_t(family);
        volume->fileSystemSubCode = uint8_t(subCode);
        volume->sectorSizeFactor = uint32_t(factor);
        SetText16(volume->driveTypeText, sizeof volume->driveTypeText, driveType);
        record = volume;
    }
    DriveNode* node = NewDriveNode(DriveNodeKind(kind), 300, record);
    gApp.bSourceIsFile = fileSource ? 1 : 0;
    QSavingFilesThread job;
    job.DeriveSourceData(node, optical);
    // Freed before the checks, so the job must have copied what it needs and not kept a pointer to
    // the node.
    FreeDriveNodes(node);
    QCOMPARE(int(job.bySourceFamily), expFamily);
    QCOMPARE(int(job.dwSectorFactor), expFactor);
    QCOMPARE(job.bRemovableSource != 0, expRemovable);
    // These two limits depend on whether the source is a file, and on nothing else in the record.
    QCOMPARE(job.qwLargeFileSize, uint64_t(fileSource ? 1048576 : 512000));
    QCOMPARE(job.dwProgressStep, fileSource ? 50u : 20u);
}

// The run copies the geometry of its family's reader: sectors per cluster
// and the FAT in use of a scanned FAT16 volume (4 sectors a cluster) and of
// a scanned exFAT volume (8).
void TestSavingWalk::readerGeometryAtRunStart()
{
    // Declared before the readers are made and still alive when the readers are let go below,
    // since those read through them.
    FileByteSource fatSource;
    FileByteSource exfatSource;
    QVERIFY(fatSource.Open(AgTest::FixtureDir() + "/fat/fat16.img"));
    QVERIFY(exfatSource.Open(AgTest::FixtureDir() + "/exfat/basic.img"));
    auto* fat = new CDosPartition;
    auto* exfat = new CexFAT;
    gApp.pFatFileSys.Reset(fat);
    gApp.pExFatFileSys.Reset(exfat);
    FoundCollector found;
    QVERIFY(fat->InitScanSource(&fatSource, 0, 0) && exfat->InitScanSource(&exfatSource, 0, 0));
    // The geometry is known after a scan, so both scans come before the job copies anything.
    fat->StartQuickScan(found);
    exfat->StartQuickScan(found);

    QSavingFilesThread job;
    job.bySourceFamily = savefamily::kFat;
    job.CopyReaderGeometry();
    QCOMPARE(int(job.bySectorsPerCluster), 4);
    QCOMPARE(int(job.byFatState), 0);
    // A value neither reader gives, so that the 0 expected below must have been written by the
    // copy for exFAT.
    job.byFatState = 9;
    job.bySourceFamily = savefamily::kExFat;
    job.CopyReaderGeometry();
    QCOMPARE(int(job.wClusterSectors), 8);
    QCOMPARE(int(job.byFatState), 0);
    // Without the family's reader the job keeps what it had.
    gApp.pFatFileSys.Reset();
    gApp.pExFatFileSys.Reset();
    job.bySourceFamily = savefamily::kFat;
    job.CopyReaderGeometry();
    // The 4 is from the first copy. A missing reader must not lead to a null access or to zero
    // sectors a cluster.
    QCOMPARE(int(job.bySectorsPerCluster), 4);
}

// A saver that writes what a damaged record claims (a new saver that does
// not bound its own loop): its copy ends where the source ends, as its
// output cuts it, and the file is listed as incomplete. A size the source
// can hold is written whole.
void TestSavingWalk::copiesEndWithTheSource_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<quint64>("volumeBytes");
    QTest::addColumn<quint64>("discSectors");
    QTest::addColumn<int>("attributes");
    QTest::addColumn<qint64>("claimed");
    QTest::addColumn<qint64>("expected");
    // 4096 bytes below 4 GiB, far more than any source in the rows can hold.
    const qint64 huge = 0xFFFFF000;
    QTest::newRow("volume, size past it") << int(savefamily::kFat) << quint64(1 << 20) << quint64(0) << 0x20 << huge
                                          << qint64(1 << 20);
    // 5000 bytes fit in the volume, so the limit must not touch them.
    QTest::newRow("volume, size within it")
        << int(savefamily::kNtfs) << quint64(1 << 20) << quint64(0) << 0x20 << qint64(5000) << qint64(5000);
    // The disc image has 100 raw sectors of 2352 bytes. How much of each is file data depends on
    // the kind of entry: 2048 bytes for a data file, 2324 for Form 2 and all 2352 for audio, so
    // the same claim is cut at 204800, 232400 and 235244 bytes.
    QTest::newRow("disc, data file") << int(savefamily::kOptical) << quint64(100 * 2352 + 44) << quint64(100)
                                     << int(optical::kOpticalAttrFile) << huge << qint64(100 * 2048);
    QTest::newRow("disc, Form 2 entry") << int(savefamily::kOptical) << quint64(100 * 2352 + 44) << quint64(100)
                                        << int(optical::kOpticalAttrForm2) << huge << qint64(100 * 2324);
    QTest::newRow("disc, audio track") << int(savefamily::kOptical) << quint64(100 * 2352 + 44) << quint64(100)
                                       << int(optical::kOpticalAttrAudio) << huge << qint64(100 * 2352 + 44);
    // The streams of a cloud image may expand beyond the image.
    QTest::newRow("cloud image") << int(savefamily::kCloud) << quint64(0) << quint64(0) << 0x20 << qint64(300000)
                                 << qint64(300000);
}

void TestSavingWalk::copiesEndWithTheSource()
{
    QFETCH(int, family);
    QFETCH(quint64, volumeBytes);
    QFETCH(quint64, discSectors);
    QFETCH(int, attributes);
    QFETCH(qint64, claimed);
    QFETCH(qint64, expected);
    QSavingFilesThread job;
    job.bySourceFamily = uint8_t(family);
    job.qwVolumeBytes = volumeBytes;
    job.qwDiscSectors = discSectors;
    job.strDestPath = Dest();
    job.strCurrentFolder = Dest();
    QVERIFY(QDir().mkpath(Dest()));
    FoundFileRecord rec{};
    // The claimed size is the one value of the record that is wrong; the saver loop below believes
    // it.
    rec.nSize = claimed;
    rec.bAttributes = uint8_t(attributes);
    // Should a copy run away, the destination refuses it at 8 MiB.
    platform::WritableFile::SetWriteLimitForTests(8 << 20);
    // Takes the limit away for later tests also when a check fails.
    auto unlimited = qScopeGuard([] { platform::WritableFile::SetWriteLimitForTests(-1); });
    SavedFileOutput out(job, rec);
    QVERIFY(out.OpenFile(QStringLiteral("claimed.bin")));
    const QByteArray chunk(1 << 16, 'x');
    bool written = true;
    // Writes blocks of 65536 bytes until the claim is used up, the last one shorter. For the 1 MiB
    // volume 16 blocks fit, and every later one must still be reported as written although nothing
    // is added.
    for (qint64 left = claimed; left > 0 && written; left -= chunk.size())
        written = out.Write(chunk.constData(), size_t(std::min<qint64>(left, chunk.size())));
    QVERIFY(written);
    out.Close();
    // Reaching the end of the source is a cut and not a failure: the file stays, is counted as
    // saved, and is named in the list of incomplete files.
    QVERIFY(!out.Failed());
    QCOMPARE(QFileInfo(Dest() + QStringLiteral("claimed.bin")).size(), expected);
    QCOMPARE(out.Cut(), expected < claimed);
    QCOMPARE(job.lstIncompleteFiles,
             expected < claimed ? QStringList{Dest() + QStringLiteral("claimed.bin")} : QStringList());
    QCOMPARE(job.nSavedFiles, 1u);
}

} // namespace tst_saving_walk

// The runs need a QCoreApplication for their queued signals but no display.
QTEST_GUILESS_MAIN(tst_saving_walk::TestSavingWalk)
#include "tst_saving_walk.moc"
