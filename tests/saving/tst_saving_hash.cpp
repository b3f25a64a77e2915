// The saving thread's hash pass and hash logs: digests of the chosen
// algorithms checked against the peer tools, which files a run reads, that
// an interrupted read leaves no digest, and the lines of the ".cfg" log.
// A stand-in reader feeds the file bytes in pieces, as the file-system
// readers do.
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/foundlist/FoundIndex.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/fs/shared/FoundFileHashes.h"
#include "recovery/saving/QSavingFilesThread.h"
#include "tests/support/TestSupport.h"

#include <QtTest>

#include <atomic>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>
#include "tests/support/FixedLocale.h"

namespace tst_saving_hash {

namespace {

// The file sizes in the tests are set against this piece length: 3 * kPiece + 17 is 12305 bytes,
// so the reader feeds three full pieces and a last one of 17 bytes.
constexpr int kPiece = 4096;

// Bytes that differ at every position, so a piece fed twice or skipped
// changes the digest.
QByteArray Pattern(int size, uint32_t seed)
{
    // The buffer starts without contents, so the loop has to write every byte. Size 0 gives an
    // empty array.
    QByteArray data(size, Qt::Uninitialized);
    uint32_t x = seed;
    for (int i = 0; i < size; ++i) {
        x = x * 1664525u + 1013904223u;
        // The top byte of the state is taken because the low bits of such a generator repeat after
        // a short cycle. The same seed gives the same bytes, so a failing digest can be
        // reproduced.
        data[i] = char(x >> 24);
    }
    return data;
}

struct TestFile {
    FoundFileRecord rec{};
    std::u16string name;
    QByteArray data;
};

// A found file: checked in the folder view, a FAT file of the root folder.
std::unique_ptr<TestFile> MakeFile(uint32_t ownId, const QString& name, const QByteArray& data)
{
    auto f = std::make_unique<TestFile>();
    f->name = name.toStdU16String();
    f->data = data;
    // Taken after name has its final text, since a later assignment could move the characters and
    // leave pName pointing at the old buffer.
    f->rec.pName = f->name.data();
    f->rec.dwOwnId = ownId;
    f->rec.dwParentId = kRootIdFatExFatExt;
    f->rec.nSize = data.size();
    f->rec.bAttributes = kFoundAttrArchive;
    f->rec.bFileSystemCode = uint8_t(FoundFsCode::Fat);
    // The check byte of the view that init() selects, so a file is picked by a hash run unless a
    // test changes its marks.
    f->rec.bCheckClassic = kCheckChecked;
    return f;
}

// A drive-list node with its volume or disk record, for the source name of
// the logs and the job's source family.
struct TestSource {
    DriveNode node{};
    VolumeRecord volume{};
    DiskRecord disk{};
    DiskIdentity identity{};

    static void Put(char16_t* field, size_t chars, const QString& text)
    {
        // Cuts the text to one character less than the field and writes no terminator: the closing
        // zero is the one left from the value-initialised record. A shorter text put over a longer
        // one would keep the old tail.
        const std::u16string s = text.left(int(chars) - 1).toStdU16String();
        std::memcpy(field, s.data(), s.size() * sizeof(char16_t));
    }
    void MakeVolume(uint8_t family, const QString& label, const QString& name)
    {
        node.kind = uint8_t(DriveNodeKind::Volume);
        node.record = &volume;
        volume.family = family;
        Put(volume.label, 33, label);
        Put(volume.name, 32, name);
    }
    void MakeImageVolume(const QString& fileName)
    {
        node.kind = uint8_t(DriveNodeKind::ForensicVolume);
        node.record = &volume;
        volume.family = uint8_t(VolumeFamily::Fat);
        Put(node.fileName, 208, fileName);
        // The length is in bytes, two per UTF-16 unit: "evidence.E01" has 12 characters and gives
        // 24.
        node.fileNameLength = uint32_t(fileName.size() * 2);
    }
    void MakeDisk(const QByteArray& model, const QByteArray& serial)
    {
        node.kind = uint8_t(DriveNodeKind::FixedDisk);
        node.record = &disk;
        disk.identity = &identity;
        // Model and serial are copied without a length check and without a terminator, so the
        // caller passes texts shorter than the fields, and the zeroed identity ends them.
        std::memcpy(identity.model, model.constData(), size_t(model.size()));
        std::memcpy(identity.serialNumber, serial.constData(), size_t(serial.size()));
    }
};

QByteArray ToolDigest(const QString& tool, const QString& path)
{
    const AgTest::ProcessResult r = AgTest::Run(tool, {path});
    // The tools print the digest, a space and then the path, so the text before the first space is
    // the digest. It is raised to upper case to match the stored form. A failed tool gives an
    // empty array, which cannot equal a stored digest.
    return r.exitCode == 0 ? r.out.left(r.out.indexOf(' ')).toUpper() : QByteArray();
}

// Returns the algorithm codes in the order the digests are chained, so a comparison checks both
// which digests exist and the order in which they were stored. A file without a hash record gives
// an empty list.
QList<int> NodeCodes(const FoundFileRecord& rec)
{
    QList<int> codes;
    const FoundHashRecord* h = FoundFileHashRecord(rec);
    for (const FoundHashEntry* e = h ? h->pFirstDigest : nullptr; e; e = e->pNext)
        codes.append(e->bAlgorithm);
    return codes;
}

// Walks the global chain rather than asking for one file, so a result of 0 shows that no file at
// all received a hash record.
int StoredEntries()
{
    int n = 0;
    for (const FoundHashRecord* h = gApp.pFoundHashFirst; h; h = h->pNext)
        ++n;
    return n;
}

} // namespace

class TestSavingHash : public QObject {
    Q_OBJECT
public:
    // Dates are written in local time with the system's month names: the test
    // pins both before the application starts.
    static void initMain() { PinTimeZoneAndLocale(); }

private slots:
    void init();
    void cleanup();

    void digestsEqualPeerTools();
    void selectionAndSkipRules_data();
    void selectionAndSkipRules();
    void hashOnlyRunReaderOfFamily_data();
    void hashOnlyRunReaderOfFamily();
    void forensicHashingBeforeSave_data();
    void forensicHashingBeforeSave();
    void interruptedHashOnlyRun_data();
    void interruptedHashOnlyRun();
    void stopQuestionDuringSave_data();
    void stopQuestionDuringSave();
    void hashLogLines_data();
    void hashLogLines();
    void hashLogDates_data();
    void hashLogDates();
    void hashLogNotWritten_data();
    void hashLogNotWritten();

private:
    // The returned pointer stays valid until cleanup(), even when more files are added, because
    // the vector holds owning pointers and not the files themselves.
    TestFile* Add(uint32_t ownId, const QString& name, const QByteArray& data);
    // The stand-in reader: feeds rec's bytes in pieces; before each piece it
    // tests for a stop as the readers do (the abort question with
    // ask-on-stop 1) and, stopped, returns 1 for the part it read. onPiece
    // runs after each piece fed.
    uint32_t ReadInPieces(FoundFileRecord& rec, uint8_t askOnStop);
    // The job's current folder for a folder path below "#Root" (made).
    void EnterFolder(const QString& below);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QSavingFilesThread> m_thread;
    std::vector<std::unique_ptr<TestFile>> m_files;
    std::unique_ptr<TestSource> m_source;
    // Counts reader calls, one for each algorithm of each file, not files: one file hashed with
    // two algorithms gives 2. The counters are atomic because a run started with StartHashing()
    // calls the reader on the worker thread.
    std::atomic<int> m_reads{0};
    // -1 is no selector of a reader, so the value still being there after a run shows that no
    // reader was called.
    std::atomic<int> m_lastSelector{-1};
    std::atomic<int> m_lastAsk{-1};
    std::function<void(int piece)> m_onPiece;
};

TestFile* TestSavingHash::Add(uint32_t ownId, const QString& name, const QByteArray& data)
{
    m_files.push_back(MakeFile(ownId, name, data));
    TestFile* f = m_files.back().get();
    // The index is shared with the saving code and guarded by this mutex. It keeps the plain
    // address of the record, which is why cleanup() empties it before the files are freed.
    std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
    found_list_detail::Index().EnterById(&f->rec);
    return f;
}

// The result is 0 when the file cannot be read and 1 otherwise, even if a stop cut the read short.
// The caller cannot tell a partial read from a full one by the result and has to look at the stop
// state as well.
uint32_t TestSavingHash::ReadInPieces(FoundFileRecord& rec, uint8_t askOnStop)
{
    const TestFile* file = nullptr;
    // The search goes by address and not by id, so a copy of a record with the same id is not
    // taken for the file itself.
    for (const auto& f : m_files)
        if (&f->rec == &rec)
            file = f.get();
    if (!file)
        return 0;
    ++m_reads;
    const QString name = QString::fromStdU16String(file->name);
    int piece = 0;
    // An empty file skips the loop: nothing is fed, no stop is tested, and the read still counts
    // as done, which gives the digest of empty input.
    for (int at = 0; at < file->data.size(); at += kPiece, ++piece) {
        // The test comes before a piece is fed, so a stop raised by m_onPiece after piece 1 takes
        // effect before piece 2. One raised after the last piece is not seen by this call.
        if (askOnStop ? !m_thread->ContinueAfterStopTest(name) : gApp.bStopSaving != 0)
            return 1;
        // The last piece is shortened to what is left: in a file of 12305 bytes the fourth piece
        // starts at 12288 and has 17 bytes.
        m_thread->pCurrentHash->AddData(file->data.constData() + at, size_t(qMin(kPiece, file->data.size() - at)));
        if (m_onPiece)
            m_onPiece(piece);
    }
    return 1;
}

// QVERIFY leaves only this helper when it fails. The calling test goes on, although it is already
// marked as failed.
void TestSavingHash::EnterFolder(const QString& below)
{
    const QString root = m_dir->path() + QStringLiteral("/#Root");
    m_thread->strDestPath = m_dir->path() + QLatin1Char('/');
    m_thread->strRootFolderPath = root;
    // The current folder ends with a slash in both cases, since file names are appended to it
    // directly: "DCIM" gives ".../#Root/DCIM/" and an empty path gives ".../#Root/", without a
    // doubled slash.
    m_thread->strCurrentFolder = root + QLatin1Char('/') + (below.isEmpty() ? QString() : below + QLatin1Char('/'));
    QVERIFY(QDir().mkpath(m_thread->strCurrentFolder));
}

// gApp outlives a single test, so every setting that a test may change is put back here. A test
// that fails halfway then cannot influence the next one.
void TestSavingHash::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_thread = std::make_unique<QSavingFilesThread>();
    m_source = std::make_unique<TestSource>();
    m_source->MakeVolume(uint8_t(VolumeFamily::Fat), QStringLiteral("Local Disk"), QStringLiteral("C:"));
    gApp.pSelectedDrive = &m_source->node;
    m_thread->bySourceFamily = savefamily::kFat;
    m_reads = 0;
    m_lastSelector = -1;
    m_lastAsk = -1;
    m_onPiece = nullptr;
    // Selector and ask flag are recorded before the read starts, so they are known even if the
    // read is stopped at its first piece. With several algorithms the values of the last call
    // remain.
    m_thread->hashReaderStandIn = [this](FoundFileRecord& rec, uint8_t selector, uint8_t ask) {
        m_lastSelector = selector;
        m_lastAsk = ask;
        return ReadInPieces(rec, ask);
    };
    // MD5 and SHA-256, the pair most tests expect. Each selected file is therefore read twice.
    gApp.lstHashAlgorithms = {2, 5};
    gApp.nResultViewMode = 1;
    gApp.nProductMode = 0;
    gApp.bHashDuringSaving = 0;
    gApp.bIgnoreSystemFilesHash = 0;
    gApp.bStopSaving = 0;
    gApp.bFileExistSkip = gApp.bFileExistSkipAll = 0;
}

void TestSavingHash::cleanup()
{
    // The thread goes first, because its reader callback uses this object and its set of
    // unreadable files holds addresses of records that are freed further down.
    m_thread.reset();
    FreeFoundHashes();
    {
        // Locked in a scope of its own, so the mutex is free again before the files are destroyed.
        std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
        found_list_detail::Index().Clear();
    }
    m_files.clear();
    // Cleared before the source is freed, as it points into that object.
    gApp.pSelectedDrive = nullptr;
    m_source.reset();
    gApp.bStopSaving = 0;
    gApp.bSavingRunning = 0;
    gApp.lstHashAlgorithms.clear();
    m_dir.reset();
}

// One run over four files with six algorithms. The same bytes are then written to disk and hashed
// by independent programs, so a mistake shared by the thread and its own hash classes would still
// show.
void TestSavingHash::digestsEqualPeerTools()
{
    AG_REQUIRE_TOOL("md5sum");
    AG_REQUIRE_TOOL("sha1sum");
    AG_REQUIRE_TOOL("sha256sum");
    AG_REQUIRE_TOOL("python3");
    // SHA3-384 (code 9) before SHA3-256 (code 10) in the code table.
    gApp.lstHashAlgorithms = {2, 5, 3, 10, 9, 13};
    // The sizes cover no data at all, a single short piece, and several pieces with an odd
    // remainder of 17 and 3 bytes, where an error in feeding or padding would appear.
    const QList<TestFile*> files = {
        Add(10, QStringLiteral("empty.bin"), QByteArray()),
        Add(11, QStringLiteral("abc.txt"), QByteArrayLiteral("abc")),
        Add(12, QStringLiteral("three pieces.bin"), Pattern(3 * kPiece + 17, 1)),
        Add(13, QStringLiteral("many pieces.bin"), Pattern(16 * kPiece + 3, 2)),
    };
    TestFile* folder = Add(14, QStringLiteral("DCIM"), QByteArray());
    // The folder stays checked like the files, so it is the folder attribute alone that keeps it
    // from being hashed.
    folder->rec.bAttributes = kFoundAttrFolder;
    QSignalSpy range(m_thread.get(), &QSavingFilesThread::SetProgressRange);

    m_thread->HashSelectedFiles();

    // The bar counts every entry of the id table, folders too.
    QCOMPARE(range.count(), 1);
    QCOMPARE(range.at(0).at(0).value<ulong>(), ulong(5));
    // Each algorithm reads the file anew, so four files and six algorithms give 24 reads, and the
    // folder adds none.
    QCOMPARE(m_reads.load(), 4 * 6);
    QVERIFY(!FoundFileHashRecord(folder->rec));
    QStringList paths;
    for (TestFile* f : files) {
        // The copies are named after the record ids, which are unique.
        paths << m_dir->filePath(QString::number(f->rec.dwOwnId));
        // The file object ends with each turn of the loop, which flushes and closes the copy
        // before a tool opens it.
        QFile out(paths.last());
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(f->data), qint64(f->data.size()));
    }
    // SHA3-256 and SHA3-384 of every file, two lines per file.
    const AgTest::ProcessResult py = AgTest::Run(
        "python3", QStringList{"-c",
                               "import hashlib,sys\n"
                               "for p in sys.argv[1:]:\n"
                               "    d=open(p,'rb').read()\n"
                               "    print(hashlib.sha3_256(d).hexdigest()); print(hashlib.sha3_384(d).hexdigest())"}
                       + paths);
    QCOMPARE(py.exitCode, 0);
    // Trimming removes the final line break, which would otherwise give an empty ninth element.
    // File i then has its SHA3-256 at 2 * i and its SHA3-384 at 2 * i + 1.
    const QList<QByteArray> sha3 = py.out.toUpper().trimmed().split('\n');
    QCOMPARE(sha3.size(), 2 * files.size());
    for (int i = 0; i < files.size(); ++i) {
        const FoundFileRecord& rec = files[i]->rec;
        const QByteArray label = QByteArray::number(rec.dwOwnId);
        // The codes come back in the order of the selection, not sorted by number, so the order of
        // the digests follows the user's list.
        QCOMPARE(NodeCodes(rec), QList<int>({2, 5, 3, 10, 9, 13}));
        QCOMPARE(FoundFileDigest(rec, 2), ToolDigest("md5sum", paths[i]));
        QCOMPARE(FoundFileDigest(rec, 3), ToolDigest("sha1sum", paths[i]));
        QCOMPARE(FoundFileDigest(rec, 5), ToolDigest("sha256sum", paths[i]));
        QVERIFY2(FoundFileDigest(rec, 10) == sha3[2 * i], label.constData());
        QVERIFY2(FoundFileDigest(rec, 9) == sha3[2 * i + 1], label.constData());
    }
    // The original Keccak (no tool at hand): known answers.
    QCOMPARE(FoundFileDigest(files[0]->rec, 13),
             QByteArray("C5D2460186F7233C927E7DB2DCC703C0E500B653CA82273B7BFAD8045D85A470"));
    QCOMPARE(FoundFileDigest(files[1]->rec, 13),
             QByteArray("4E03657AEA45A94FC7D47BA826C8D667C0D1E6E33A64A036EC44F58FA12D6C45"));
}

// Each row gives the view, the six mark bytes and the expected number of reads. In the mark bytes
// 1 is checked, 2 partly checked and 3 unchecked. Most rows set the bytes of the other views to
// the opposite, so that a lookup in the wrong byte changes the result.
void TestSavingHash::selectionAndSkipRules_data()
{
    // marks: check byte of the Classic List, File List, Deleted List with
    // its listed-in byte, tag list with its listed-in byte.
    QTest::addColumn<int>("view");
    QTest::addColumn<QList<int>>("algorithms");
    QTest::addColumn<int>("attributes");
    QTest::addColumn<QList<int>>("marks");
    QTest::addColumn<int>("readerFlags");
    QTest::addColumn<bool>("ignoreSystem");
    QTest::addColumn<QList<int>>("storedBefore");
    QTest::addColumn<bool>("namesakeHashed");
    QTest::addColumn<int>("reads");
    QTest::addColumn<QList<int>>("codesAfter");
    const QList<int> md5Sha256{2, 5};
    const QList<int> classic{1, 3, 3, 0, 3, 0};
    const QList<int> none;
    QTest::newRow("checked in the folder view") << 1 << md5Sha256 << 0x20 << classic << 0 << false << none << false << 2 << md5Sha256;
    // Only a full check selects a file: a partly checked one is treated like an unchecked one.
    QTest::newRow("partly checked") << 1 << md5Sha256 << 0x20 << QList<int>{2, 3, 3, 0, 3, 0} << 0 << false << none << false << 0 << none;
    QTest::newRow("unchecked") << 1 << md5Sha256 << 0x20 << QList<int>{3, 1, 1, 1, 1, 1} << 0 << false << none << false << 0 << none;
    QTest::newRow("folder") << 1 << md5Sha256 << 0x10 << classic << 0 << false << none << false << 0 << none;
    QTest::newRow("file-type view reads its own byte") << 2 << md5Sha256 << 0x20 << QList<int>{3, 1, 3, 0, 3, 0} << 0 << false << none << false << 2 << md5Sha256;
    QTest::newRow("file-type view, checked elsewhere") << 2 << md5Sha256 << 0x20 << classic << 0 << false << none << false << 0 << none;
    QTest::newRow("deleted list member") << 3 << md5Sha256 << 0x20 << QList<int>{3, 3, 1, 1, 3, 0} << 0 << false << none << false << 2 << md5Sha256;
    // Every check byte is set, yet nothing is read: in the deleted list the check counts only
    // together with the listed-in byte. The tag list rows below follow the same rule.
    QTest::newRow("deleted list, not a member") << 3 << md5Sha256 << 0x20 << QList<int>{1, 1, 1, 0, 1, 1} << 0 << false << none << false << 0 << none;
    QTest::newRow("tag list member") << 4 << md5Sha256 << 0x20 << QList<int>{3, 3, 3, 0, 1, 1} << 0 << false << none << false << 2 << md5Sha256;
    QTest::newRow("tag list, not a member") << 4 << md5Sha256 << 0x20 << QList<int>{1, 1, 1, 1, 1, 0} << 0 << false << none << false << 0 << none;
    // Both the 0x80 reader flag and the setting are needed to leave a file out. The next row keeps
    // the flag, turns the setting off, and the file is read.
    QTest::newRow("system file left out") << 1 << md5Sha256 << 0x20 << classic << 0x80 << true << none << false << 0 << none;
    QTest::newRow("system file while not left out") << 1 << md5Sha256 << 0x20 << classic << 0x80 << false << none << false << 2 << md5Sha256;
    QTest::newRow("both digests made before") << 1 << md5Sha256 << 0x20 << classic << 0 << false << md5Sha256 << false << 0 << md5Sha256;
    // The skip is decided for each algorithm, not for the whole file. SHA-256 is kept, MD5 costs
    // one read, and it is appended behind the older digest, hence the order 5, 2.
    QTest::newRow("one digest made before: only the other is made") << 1 << md5Sha256 << 0x20 << classic << 0 << false << QList<int>{5} << false << 1 << QList<int>{5, 2};
    QTest::newRow("another file of that id was hashed") << 1 << md5Sha256 << 0x20 << classic << 0 << false << none << true << 2 << md5Sha256;
    // Codes 0 and 16 are passed over without a read and without ending the loop, as code 2 between
    // them still gives its digest.
    QTest::newRow("codes outside the table make nothing") << 1 << QList<int>{0, 2, 16} << 0x20 << classic << 0 << false << none << false << 1 << QList<int>{2};
}

void TestSavingHash::selectionAndSkipRules()
{
    QFETCH(int, view);
    QFETCH(QList<int>, algorithms);
    QFETCH(int, attributes);
    QFETCH(QList<int>, marks);
    QFETCH(int, readerFlags);
    QFETCH(bool, ignoreSystem);
    QFETCH(QList<int>, storedBefore);
    QFETCH(bool, namesakeHashed);
    QFETCH(int, reads);
    QFETCH(QList<int>, codesAfter);

    gApp.nResultViewMode = uint32_t(view);
    gApp.lstHashAlgorithms = algorithms;
    gApp.bIgnoreSystemFilesHash = ignoreSystem ? 1 : 0;
    TestFile* f = Add(40, QStringLiteral("a.jpg"), Pattern(10000, 3));
    FoundFileRecord& rec = f->rec;
    rec.bAttributes = uint8_t(attributes);
    rec.bCheckClassic = uint8_t(marks[0]);
    rec.bCheckFileList = uint8_t(marks[1]);
    rec.bCheckDeleted = uint8_t(marks[2]);
    rec.bInDeletedList = uint8_t(marks[3]);
    rec.bCheckTagList = uint8_t(marks[4]);
    rec.bInTagList = uint8_t(marks[5]);
    rec.bReaderFlags = uint8_t(readerFlags);
    // These texts are no real digests, so a digest that was computed again would replace them
    // visibly.
    for (int code : storedBefore)
        StoreFoundFileDigest(rec, code, QByteArray("BEFORE") + QByteArray::number(code));
    // A copy with the same own id but another file system code. It must count as a different file,
    // so digests stored for it may neither spare the read of rec nor be overwritten by it.
    FoundFileRecord namesake = rec;
    namesake.bFileSystemCode = uint8_t(FoundFsCode::Ntfs);
    if (namesakeHashed)
        for (int code : {2, 5})
            StoreFoundFileDigest(namesake, code, QByteArray("NAMESAKE"));

    m_thread->HashSelectedFiles();

    QCOMPARE(m_reads.load(), reads);
    QCOMPARE(NodeCodes(rec), codesAfter);
    for (int code : storedBefore)
        QCOMPARE(FoundFileDigest(rec, code), QByteArray("BEFORE") + QByteArray::number(code));
    for (int code : codesAfter)
        if (!storedBefore.contains(code))
            QCOMPARE(FoundFileDigest(rec, code).size(), code == 2 ? 32 : 64);
    if (namesakeHashed)
        QCOMPARE(FoundFileDigest(namesake, 2), QByteArray("NAMESAKE"));
}

// A run without saving has no caller to name a reader, so the selector must follow from the source
// family. The numbers differ between the two, and families 7 and 8 share selector 5.
void TestSavingHash::hashOnlyRunReaderOfFamily_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("selector"); // -1: no reader runs
    QTest::newRow("FAT") << 2 << 1;
    QTest::newRow("exFAT") << 3 << 3;
    QTest::newRow("NTFS") << 4 << 2;
    QTest::newRow("optical") << 5 << 8;
    QTest::newRow("ext") << 6 << 4;
    QTest::newRow("HFS+") << 7 << 5;
    QTest::newRow("HFS standard through the HFS+ reader") << 8 << 5;
    QTest::newRow("APFS") << 9 << 6;
    QTest::newRow("Btrfs") << 10 << 7;
    QTest::newRow("logical image") << 11 << 9;
    QTest::newRow("no family") << 0 << -1;
}

void TestSavingHash::hashOnlyRunReaderOfFamily()
{
    QFETCH(int, family);
    QFETCH(int, selector);
    // Set directly, which works here because HashSelectedFiles() is called on the test's own
    // thread and not through StartHashing().
    m_thread->bySourceFamily = uint8_t(family);
    TestFile* f = Add(50, QStringLiteral("b.png"), Pattern(100, 4));

    m_thread->HashSelectedFiles();

    QCOMPARE(m_lastSelector.load(), selector);
    if (selector < 0) {
        QCOMPARE(m_reads.load(), 0);
        QVERIFY(!FoundFileHashRecord(f->rec));
    } else {
        // A hash-only run never asks the abort question.
        QCOMPARE(m_lastAsk.load(), 0);
        QCOMPARE(NodeCodes(f->rec), QList<int>({2, 5}));
    }
}

void TestSavingHash::forensicHashingBeforeSave_data()
{
    QTest::addColumn<int>("productMode");
    QTest::addColumn<bool>("ignoreSystem");
    QTest::addColumn<int>("readerFlags");
    QTest::addColumn<int>("reads");
    QTest::newRow("mode 6, system file left out") << 6 << true << 0x80 << 0;
    QTest::newRow("mode 7, system file left out") << 7 << true << 0x80 << 0;
    QTest::newRow("system file while not left out") << 6 << false << 0x80 << 2;
    QTest::newRow("not a system file") << 6 << true << 0x00 << 2;
}

// Calls the hash step of a save for one item. Unlike the hash-only run, it takes the reader from
// its caller, ignores the view's check marks and lets the reader ask the abort question.
void TestSavingHash::forensicHashingBeforeSave()
{
    QFETCH(int, productMode);
    QFETCH(bool, ignoreSystem);
    QFETCH(int, readerFlags);
    QFETCH(int, reads);
    gApp.nProductMode = uint32_t(productMode);
    gApp.bHashDuringSaving = 1;
    gApp.bIgnoreSystemFilesHash = ignoreSystem ? 1 : 0;
    TestFile* f = Add(60, QStringLiteral("c.doc"), Pattern(9000, 5));
    // The save hashes what is saved, checked or not in a view.
    f->rec.bCheckClassic = kCheckUnchecked;
    f->rec.bReaderFlags = uint8_t(readerFlags);

    m_thread->ComputeItemHashes(f->rec, 3);

    QCOMPARE(m_reads.load(), reads);
    if (reads) {
        // The source family set in init() is FAT, which would give selector 1, so a 3 here shows
        // that the caller's argument was used.
        QCOMPARE(m_lastSelector.load(), 3);
        QCOMPARE(m_lastAsk.load(), 1);
        // Qt's own hash classes serve as the second opinion, so this test needs no outside tool.
        QCOMPARE(FoundFileDigest(f->rec, 2), QCryptographicHash::hash(f->data, QCryptographicHash::Md5).toHex().toUpper());
        QCOMPARE(FoundFileDigest(f->rec, 5), QCryptographicHash::hash(f->data, QCryptographicHash::Sha256).toHex().toUpper());
        // Hashed once: a second save does not read it again.
        m_thread->ComputeItemHashes(f->rec, 3);
        QCOMPARE(m_reads.load(), reads);
    } else {
        QVERIFY(!FoundFileHashRecord(f->rec));
    }
}

void TestSavingHash::interruptedHashOnlyRun_data()
{
    QTest::addColumn<bool>("stopInsideFirstFile");
    QTest::newRow("stop request in the middle of a file") << true;
    QTest::newRow("reader that cannot read a file") << false;
}

void TestSavingHash::interruptedHashOnlyRun()
{
    QFETCH(bool, stopInsideFirstFile);
    // Through the thread's own run, as the hash command starts it, on a
    // FAT volume of a Linux disk (the job's family: FAT).
    m_source->node.kind = uint8_t(DriveNodeKind::LinuxVolume);
    TestFile* a = Add(70, QStringLiteral("a.mov"), Pattern(5 * kPiece, 6));
    TestFile* b = Add(71, QStringLiteral("b.mov"), Pattern(5 * kPiece, 7));
    if (stopInsideFirstFile) {
        // Piece 1 is the second piece, so 8192 of 20480 bytes have been fed when the stop is
        // raised, and the reader notices it before the third.
        m_onPiece = [](int piece) {
            if (piece == 1)
                gApp.bStopSaving = 1;
        };
    } else {
        // Returning 0 reports the file as unreadable. These calls do not reach ReadInPieces(), so
        // only the second file is read as usual.
        m_thread->hashReaderStandIn = [this, a](FoundFileRecord& rec, uint8_t, uint8_t ask) -> uint32_t {
            if (&rec == &a->rec)
                return 0;
            return ReadInPieces(rec, ask);
        };
    }
    // Created before the thread starts, so that a quick run cannot finish before the signal is
    // watched.
    QSignalSpy finished(m_thread.get(), &QSavingFilesThread::HashProcessFinish);

    m_thread->StartHashing();
    // Joined before the spy and the stored digests are read.
    QVERIFY(AgTest::WaitForThreadEnd(*m_thread, 60000));
    QCOMPARE(finished.count(), 1);

    // The signal's argument is true for a stopped run. A file that could not be read does not
    // count as a stop, and the run goes on to the next file.
    QCOMPARE(finished.at(0).at(0).toBool(), stopInsideFirstFile);
    // Completed or stopped, the run leaves no file marked.
    for (const TestFile* f : {a, b})
        QCOMPARE(f->rec.bCheckClassic, kCheckUnchecked);
    if (stopInsideFirstFile) {
        // The part read is not stored as the file's digest, and nothing
        // after the stop is read.
        QCOMPARE(m_reads.load(), 1);
        // The reader returned 1 for its partial read, so the count stays at 0 only if the stop
        // state is checked before a digest is stored.
        QCOMPARE(StoredEntries(), 0);
        // A stop is not a failed read: nothing is listed as unreadable.
        QVERIFY(m_thread->setUnreadableHashes.isEmpty());
    } else {
        QVERIFY(!FoundFileHashRecord(a->rec));
        QCOMPARE(NodeCodes(b->rec), QList<int>({2, 5}));
        // The hash list shows the file as unreadable, never with a digest.
        QCOMPARE(m_thread->setUnreadableHashes, QSet<const FoundFileRecord*>({&a->rec}));
    }
}

// Abort at once drops the digest. The other two answers let the file finish, and they differ in
// what happens to the stop request afterwards.
void TestSavingHash::stopQuestionDuringSave_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("stopBeforeFile");
    QTest::addColumn<bool>("stored");
    QTest::newRow("Abort Immediately") << kAbortNow << false << false;
    QTest::newRow("Save File && Abort") << kAbortAfterFile << false << true;
    QTest::newRow("Continue Saving") << kAbortContinue << false << true;
    // The stop is already set when the first reader starts, so the question comes before any byte
    // is fed. The read was still entered, which is why one read is expected.
    QTest::newRow("stop before the file, Abort Immediately") << kAbortNow << true << false;
    QTest::newRow("stop before the file, Continue Saving") << kAbortContinue << true << true;
}

void TestSavingHash::stopQuestionDuringSave()
{
    QFETCH(int, answer);
    QFETCH(bool, stopBeforeFile);
    QFETCH(bool, stored);
    TestFile* f = Add(80, QStringLiteral("d.avi"), Pattern(6 * kPiece + 5, 8));
    int asked = 0;
    // The answer is written through the pointer before the emit returns. This works because the
    // item is hashed on the test's thread, where the connection is a direct call.
    connect(m_thread.get(), &QSavingFilesThread::AbortSaving, this, [&](const QString& name, int* out) {
        ++asked;
        QCOMPARE(name, QStringLiteral("d.avi"));
        *out = answer;
    });
    // The user presses stop between two files, or while the first
    // algorithm reads the file.
    if (stopBeforeFile) {
        gApp.bStopSaving = 1;
    } else {
        m_onPiece = [this](int piece) {
            // The read counter limits the stop to the first algorithm. Without it the second pass
            // would raise the stop again at its third piece, and after "Continue Saving" the
            // question would come twice.
            if (piece == 2 && m_reads == 1)
                gApp.bStopSaving = 1;
        };
    }

    // The file end is played through as in a save: first the digests, then the step that settles
    // an abort put off until after the file. The stop flag is compared only after both.
    m_thread->ComputeItemHashes(f->rec, 1);
    m_thread->FinishFileAbort();

    QCOMPARE(asked, 1);
    if (stored) {
        QCOMPARE(m_reads.load(), 2);
        QCOMPARE(FoundFileDigest(f->rec, 2), QCryptographicHash::hash(f->data, QCryptographicHash::Md5).toHex().toUpper());
        QCOMPARE(FoundFileDigest(f->rec, 5), QCryptographicHash::hash(f->data, QCryptographicHash::Sha256).toHex().toUpper());
    } else {
        // The second algorithm does not start and ask again.
        QCOMPARE(m_reads.load(), 1);
        QVERIFY(!FoundFileHashRecord(f->rec));
    }
    // Continuing takes the stop request back. With both abort answers it remains set, so the files
    // that follow are not saved.
    QCOMPARE(gApp.bStopSaving.load() != 0, answer != kAbortContinue);
}

// The first part of the path is the source name: label and drive name for a volume, the file name
// for an image, model and serial number for a disk. The folder and the file name follow it, and an
// empty folder adds no slash of its own.
void TestSavingHash::hashLogLines_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    QTest::newRow("file in a folder") << "volume" << "DCIM" << "IMG.JPG" << "Local Disk (C:)/DCIM/IMG.JPG";
    QTest::newRow("file of the root folder") << "volume" << "" << "IMG.JPG" << "Local Disk (C:)/IMG.JPG";
    // The literals are broken before the letter e because a hex escape takes in every hex digit
    // that follows it, and e would become part of the number.
    QTest::newRow("non-ASCII names, two levels") << "volume" << QString::fromUtf8("Fotos/Urlaub \xC3\xA4")
                                                 << QString::fromUtf8("Stra\xC3\x9F" "e \xE5\x86\x99\xE7\x9C\x9F.jpg")
                                                 << QString::fromUtf8("Local Disk (C:)/Fotos/Urlaub \xC3\xA4/Stra\xC3\x9F"
                                                                      "e \xE5\x86\x99\xE7\x9C\x9F.jpg");
    QTest::newRow("volume of an image file") << "image" << "DCIM" << "IMG.JPG" << "evidence.E01/DCIM/IMG.JPG";
    QTest::newRow("physical disk") << "disk" << "DCIM" << "IMG.JPG" << "WDC WD10 (WX41A)/DCIM/IMG.JPG";
}

void TestSavingHash::hashLogLines()
{
    QFETCH(QString, source);
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, path);
    // A fresh source is needed, since the texts are written without terminators and rely on zeroed
    // fields.
    m_source = std::make_unique<TestSource>();
    if (source == QLatin1String("image"))
        m_source->MakeImageVolume(QStringLiteral("evidence.E01"));
    else if (source == QLatin1String("disk"))
        m_source->MakeDisk("WDC WD10", "WX41A");
    else
        m_source->MakeVolume(uint8_t(VolumeFamily::Fat), QStringLiteral("Local Disk"), QStringLiteral("C:"));
    // Points the selection at the new node, as the one chosen in init() was freed with its source.
    gApp.pSelectedDrive = &m_source->node;
    EnterFolder(folder);
    TestFile* f = Add(90, name, QByteArray());
    // 123456789 / 1048576 is about 117.7376, and the log is expected to show 117.73: the size is
    // cut after two decimals, not rounded.
    f->rec.nSize = 123456789;
    // FAT time word: 13 * 2048 + 5 * 32 + 3 = 26787, with the seconds stored in steps of two.
    f->rec.dwModifiedLow = 26787;  // 13:05:06
    // FAT date word with years counted from 1980: 41 * 512 + 3 * 32 + 4 = 21092.
    f->rec.dwModifiedHigh = 21092; // 2021-03-04
    // The log prints what is stored and reads no file data, so repeated letters are enough to
    // recognise each digest line.
    StoreFoundFileDigest(f->rec, 2, QByteArray(32, 'A'));
    StoreFoundFileDigest(f->rec, 5, QByteArray(64, 'B'));

    // The log gives minutes only. A stamp made at 10:15:59 reads back as 10:15:00, so a minute of
    // slack on each side keeps the comparison from failing by chance.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-60);
    m_thread->WriteHashLog(f->rec);
    const QDateTime after = QDateTime::currentDateTime().addSecs(60);

    QFile log(m_thread->strCurrentFolder + name + QStringLiteral(".cfg"));
    QVERIFY2(log.open(QIODevice::ReadOnly), qPrintable(log.fileName()));
    const QByteArray bytes = log.readAll();
    const QString expected = QStringLiteral("File Path: ") + path + QStringLiteral("\nFile Name: ") + name +
                             QStringLiteral("\nFile Size: 117.73 MB\n"
                                            "File Modified On: Mar 04, 2021 01:05 PM\n"
                                            "MD5: ") + QString(32, QLatin1Char('A')) +
                             QStringLiteral("\nSHA256: ") + QString(64, QLatin1Char('B')) +
                             QStringLiteral("\nHash Created and Saved On: ");
    // The text is compared up to the creation stamp, whose value depends on the clock and is
    // checked separately below.
    QVERIFY2(bytes.startsWith(expected.toUtf8()), bytes.constData());
    QVERIFY(bytes.endsWith('\n'));
    QVERIFY(!bytes.contains('\r'));
    // What remains after the expected text is the stamp and the closing line break, which is cut
    // off.
    const QString stamp = QString::fromUtf8(bytes.mid(expected.toUtf8().size())).chopped(1);
    const QDateTime made = QDateTime::fromString(stamp, QStringLiteral("MMM dd, yyyy hh:mm AP"));
    QVERIFY2(made.isValid(), qPrintable(stamp));
    QVERIFY(made >= before && made <= after);
}

// How the two stored values are read depends on the source family, the foreign base and the
// signature flag. The rows use the same few moments in different encodings, so a wrong choice
// gives another date or none.
void TestSavingHash::hashLogDates_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("flags");
    QTest::addColumn<qulonglong>("foreignBase");
    QTest::addColumn<QList<uint>>("times"); // modified pair, created pair
    QTest::addColumn<QString>("created");   // empty: no line
    QTest::addColumn<QString>("modified");
    // 2021-03-04 13:05:06 as FAT words; 2000-01-01 00:00:00 as FAT words;
    // 2020-01-02 03:04:05 UTC as a FILETIME; Unix and HFS seconds.
    const uint dosTime = 26787, dosDate = 21092, dosY2k = 10273;
    const uint ftLow = 1254359168u, ftHigh = 30785817u;
    const uint unix2019 = 1562577011u, unix2022 = 1669852798u;
    // HFS counts seconds from 1904, which lies 2082844800 seconds before 1970. The sum is
    // 3752697598 and fits only an unsigned 32-bit value.
    const uint hfs2022 = unix2022 + 2082844800u;
    const QString march = QStringLiteral("Mar 04, 2021 01:05 PM");
    const QString y2k = QStringLiteral("Jan 01, 2000 12:00 AM");
    const QString jan2020 = QStringLiteral("Jan 02, 2020 03:04 AM");
    const QString nov2022 = QStringLiteral("Nov 30, 2022 11:59 PM");
    QTest::newRow("FAT, no creation time") << 2 << 0 << 0ull << QList<uint>{dosTime, dosDate, 0, 0} << "" << march;
    // The time word of the creation pair is 0, which is midnight and not a missing time. A line is
    // left out when the date is missing, as in the row above.
    QTest::newRow("FAT, both") << 2 << 0 << 0ull << QList<uint>{dosTime, dosDate, 0, dosY2k} << y2k << march;
    QTest::newRow("NTFS") << 4 << 0 << 0ull << QList<uint>{ftLow, ftHigh, ftLow, ftHigh} << jan2020 << jan2020;
    // A base other than 0 marks a file from an area with another file system, so its times are FAT
    // words although the source is NTFS.
    QTest::newRow("FAT area inside NTFS") << 4 << 0 << 63ull << QList<uint>{dosTime, dosDate, 0, dosY2k} << y2k << march;
    // On a FAT source this base has the opposite effect: the pair is read as a FILETIME.
    QTest::newRow("NTFS remains inside FAT") << 2 << 0 << 0xFFFFFEull << QList<uint>{ftLow, ftHigh, 0, 0} << "" << jan2020;
    QTest::newRow("FAT area inside ext") << 6 << 0 << 2048ull << QList<uint>{dosTime, dosDate, 0, 0} << "" << march;
    // The second value holds the date in its upper and the time in its lower 16 bits. The first
    // value is filled with an unrelated number to show that it is not used as the time.
    QTest::newRow("exFAT: the packed second value") << 3 << 0 << 0ull
                                                    << QList<uint>{0x1234, (dosDate << 16) | dosTime, 0, 0} << "" << march;
    QTest::newRow("ext: Unix seconds in the first values") << 6 << 0 << 0ull << QList<uint>{unix2022, 0, unix2019, 0}
                                                           << "Jul 08, 2019 09:10 AM" << nov2022;
    QTest::newRow("HFS+") << 7 << 0 << 0ull << QList<uint>{hfs2022, 0, 0, 0} << "" << nov2022;
    QTest::newRow("HFS standard") << 8 << 0 << 0ull << QList<uint>{hfs2022, 0, hfs2022, 0} << nov2022 << nov2022;
    // The second value of each pair is no part of the time: 7 leaves the modified date as it is,
    // and it does not create a creation date when the first value is 0.
    QTest::newRow("APFS") << 9 << 0 << 0ull << QList<uint>{unix2022, 7, 0, 7} << "" << nov2022;
    QTest::newRow("Btrfs") << 10 << 0 << 0ull << QList<uint>{unix2022, 0, unix2019, 0} << "Jul 08, 2019 09:10 AM" << nov2022;
    // Both pairs are filled, yet only the creation line is expected, since the modified time is
    // not shown for a file found by signature.
    QTest::newRow("found by signature: creation only") << 4 << int(kFoundBySignature) << 0ull
                                                       << QList<uint>{ftLow, ftHigh, ftLow, ftHigh} << jan2020 << "";
    QTest::newRow("found by signature without a time") << 2 << int(kFoundBySignature) << 0ull
                                                       << QList<uint>{dosTime, dosDate, 0, 0} << "" << "";
    // Both pairs hold usable Unix seconds, so the missing lines come from the family and not from
    // empty values.
    QTest::newRow("logical image: no dates") << 11 << 0 << 0ull << QList<uint>{unix2022, 0, unix2022, 0} << "" << "";
    QTest::newRow("optical without its reader") << 5 << 0 << 0ull << QList<uint>{1, 2, 3, 4} << "" << "";
}

void TestSavingHash::hashLogDates()
{
    QFETCH(int, family);
    QFETCH(int, flags);
    QFETCH(qulonglong, foreignBase);
    QFETCH(QList<uint>, times);
    QFETCH(QString, created);
    QFETCH(QString, modified);
    m_thread->bySourceFamily = uint8_t(family);
    EnterFolder(QString());
    TestFile* f = Add(100, QStringLiteral("e.jpg"), QByteArray());
    f->rec.bFlags = uint8_t(flags);
    f->rec.qwForeignBase = foreignBase;
    f->rec.dwModifiedLow = times[0];
    f->rec.dwModifiedHigh = times[1];
    f->rec.dwCreatedLow = times[2];
    f->rec.dwCreatedHigh = times[3];
    // At least one digest must exist, as no log is written without one.
    StoreFoundFileDigest(f->rec, 3, QByteArray(40, 'C'));

    m_thread->WriteHashLog(f->rec);

    QFile log(m_thread->strCurrentFolder + QStringLiteral("e.jpg.cfg"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = log.readAll().split('\n');
    // value() gives an empty line when the log is too short, so a missing line fails the
    // comparison instead of stopping the program.
    QCOMPARE(lines.value(2), QByteArray("File Size: 0  KB"));
    QList<QByteArray> dateLines;
    if (!created.isEmpty())
        dateLines << "File Created On: " + created.toLatin1();
    if (!modified.isEmpty())
        dateLines << "File Modified On: " + modified.toLatin1();
    QCOMPARE(lines.mid(3, dateLines.size()), dateLines);
    // The digest must follow directly after the expected date lines. This also catches a date line
    // that should not be there, which the comparison of the lines above would not notice.
    QCOMPARE(lines.value(3 + dateLines.size()), QByteArray("SHA1: ") + QByteArray(40, 'C'));
}

// Every row but the first changes one condition only. The control row shows that the same setup
// does write a log, so a missing one in the other rows is due to the blocker.
void TestSavingHash::hashLogNotWritten_data()
{
    QTest::addColumn<QString>("blocker");
    QTest::newRow("control: the log is written") << "";
    QTest::newRow("no digest") << "no digest";
    QTest::newRow("system file left out") << "system file";
    QTest::newRow("archive mode") << "archive";
    QTest::newRow("existing log after Skip All") << "skip all";
    QTest::newRow("existing log after Skip") << "skip";
}

void TestSavingHash::hashLogNotWritten()
{
    QFETCH(QString, blocker);
    EnterFolder(QStringLiteral("DCIM"));
    TestFile* f = Add(110, QStringLiteral("f.jpg"), QByteArray());
    const QString logPath = m_thread->strCurrentFolder + QStringLiteral("f.jpg.cfg");
    if (blocker != QLatin1String("no digest"))
        StoreFoundFileDigest(f->rec, 2, QByteArray(32, 'D'));
    if (blocker == QLatin1String("system file")) {
        f->rec.bReaderFlags = 0x80;
        gApp.bIgnoreSystemFilesHash = 1;
    }
    if (blocker == QLatin1String("archive"))
        m_thread->bCreateZip = 1;
    // The prefix matches both "skip" and "skip all", the two rows that start with a log already in
    // place.
    const bool existing = blocker.startsWith(QLatin1String("skip"));
    if (existing) {
        QFile old(logPath);
        // The old log holds a text that no hash log would contain, so overwriting or appending
        // would both show.
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("kept");
        old.close();
        (blocker == QLatin1String("skip all") ? gApp.bFileExistSkipAll : gApp.bFileExistSkip) = 1;
    }

    m_thread->WriteHashLog(f->rec);

    QFile log(logPath);
    if (blocker.isEmpty()) {
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().contains("MD5: " + QByteArray(32, 'D') + '\n'));
    } else if (existing) {
        QVERIFY(log.open(QIODevice::ReadOnly));
        QCOMPARE(log.readAll(), QByteArray("kept"));
    } else {
        QVERIFY(!log.exists());
    }
    // cleanup() leaves these two flags alone. If a check above returns early, init() of the next
    // test clears them.
    gApp.bFileExistSkip = gApp.bFileExistSkipAll = 0;
}

} // namespace tst_saving_hash

// Runs the tests with a core application and no window system, and calls initMain() before that
// application is created.
QTEST_GUILESS_MAIN(tst_saving_hash::TestSavingHash)
#include "tst_saving_hash.moc"
