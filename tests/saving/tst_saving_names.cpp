// Destination names of saved files (safe names, the file-exists question and
// its answers) and the times saved files get from their found records.
#include "SavingTestHelpers.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/fs/fat/CDosPartition.h"
#include "recovery/fs/shared/FoundListIntake.h"
#include "recovery/fs/shared/FoundSink.h"
#include "recovery/saving/DestinationNames.h"
#include "recovery/saving/QSavingFilesThread.h"
#include "recovery/saving/SavedFileOutput.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include "tests/support/TestSupport.h"

#include <QtTest>
#include <cstring>
#include <ctime>
#include <quazip/quazip.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tst_saving_names {

using SavingTest::Exist;

namespace {

using AgTest::ReadAll;
using AgTest::WriteAll;

// 2020-05-17 13:45:30 in the forms of the file systems.
constexpr qint64 kUnix = 1589723130;
// A FILETIME counts steps of 100 nanoseconds from 1601-01-01 UTC, split here into two 32-bit
// halves. kUnix plus 11644473600 seconds is 13234196730 seconds, or 132341967300000000 steps, and
// that equals 30813265 * 2^32 + 1842018560.
constexpr uint32_t kFileTimeLow = 1842018560;
constexpr uint32_t kFileTimeHigh = 30813265;
// FAT packs a time as hour, minute and pairs of seconds: 13 << 11 | 45 << 5 | 15 is 28079. Thirty
// seconds are stored as 15, so the moment chosen for the tests needs an even second to come back
// unchanged.
constexpr uint32_t kDosTime = 28079;
// The FAT date holds the years since 1980, the month and the day: 40 << 9 | 5 << 5 | 17 is 20657.
constexpr uint32_t kDosDate = 20657;
// exFAT keeps the same two words in one 32-bit stamp, the date in the upper half and the time in
// the lower.
constexpr uint32_t kExFatStamp = (kDosDate << 16) | kDosTime;
// HFS counts seconds from 1904-01-01, which lies 2082844800 seconds before the Unix epoch:
// 1589723130 + 2082844800 is 3672567930. The sum no longer fits a signed 32-bit value.
constexpr uint32_t kHfsSeconds = 3672567930u;

// The zone is a setting of the whole process, so a test that changes it affects every later
// conversion of local time. cleanup() puts UTC back, which also covers a test that returned early
// from a failed check.
void SetTimeZone(const char* tz)
{
    qputenv("TZ", tz);
    // Changing the variable alone may leave the C library with the zone it read before; tzset()
    // makes it read TZ again.
    tzset();
}

// Fills the two time pairs of a record in the order modified, created, each as low then high
// value. What the two values mean depends on the file system, so callers pass them raw. Every
// other field stays zero, and a foreignBase of 0 means the record belongs to the file system that
// was scanned.
FoundFileRecord Record(uint32_t mLow, uint32_t mHigh, uint32_t cLow, uint32_t cHigh, uint8_t flags = 0,
                       uint64_t foreignBase = 0)
{
    FoundFileRecord rec;
    std::memset(&rec, 0, sizeof rec);
    rec.dwModifiedLow = mLow;
    rec.dwModifiedHigh = mHigh;
    rec.dwCreatedLow = cLow;
    rec.dwCreatedHigh = cHigh;
    rec.bFlags = flags;
    rec.qwForeignBase = foreignBase;
    return rec;
}

} // namespace

} // namespace tst_saving_names
// The macro specialises a template of Qt and has to stand at global scope, which is why the
// namespace is closed above and opened again below. Without it timesByFamily_data() could not put
// a record in a QVariant column.
Q_DECLARE_METATYPE(FoundFileRecord)
namespace tst_saving_names {

// Qt Test finds the private slots through the meta object and runs the tests in the order they are
// declared. A slot ending in _data fills the rows for the test of the same name, and init() and
// cleanup() run around every row, so each row gets its own empty folder.
class TestSavingNames : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void safeNames_data();
    void safeNames();
    void longNamesCutAtCharacterBoundaries();
    void copyNamesStayWithinTheLimit();

    void freeNameAsksNothing();
    void renameAllNumbersTheCopies();
    void skipAllSkipsOnlyExistingNames();
    void overwriteReplacesTheWholeFile();
    void typedRenameIsMadeSafeAndTestedAgain();
    void unansweredQuestionKeepsBothFiles();
    void takenNames_data();
    void takenNames();
    void perFileArchiveNamesCountAsTaken();
    void linkMadeAfterTheFreeNameIsNotFollowed_data();
    void linkMadeAfterTheFreeNameIsNotFollowed();

    void timesByFamily_data();
    void timesByFamily();
    void localTimeFormsFollowTheTimeZone();
    void applyFileTimesStampsTheSavedFile();
    void applyFileTimesLeavesLinksAndArchivesAlone();
    void fatTimesMatchThePeerTool();

private:
    // Points a job at the temporary folder in plain file mode. The tests then call the job's
    // methods directly on their own thread; none of them starts the saving thread.
    void Prepare(QSavingFilesThread& job);
    // Made in init() and deleted in cleanup(), so it lives for one test row; deleting it removes
    // the folder with all that was written there.
    QTemporaryDir* m_dir = nullptr;
};

void TestSavingNames::initTestCase()
{
    // With UTC as the local zone, the forms that store local time and those that store UTC give
    // the same expected number, so the tables can use kUnix for both.
    SetTimeZone("UTC");
}

void TestSavingNames::init()
{
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    // The "all" answers are kept outside the job object, so one left from an earlier test would
    // answer this test's question before it is asked.
    SavingTest::ClearExistAnswers();
    gApp.bStopSaving = 0;
}

void TestSavingNames::cleanup()
{
    delete m_dir;
    m_dir = nullptr;
    SavingTest::ClearExistAnswers();
    SetTimeZone("UTC");
}

void TestSavingNames::Prepare(QSavingFilesThread& job)
{
    // The job joins folder and file name by plain concatenation, as the tests do with
    // strCurrentFolder + out, so both paths must end with a slash.
    job.strDestPath = m_dir->path() + QLatin1Char('/');
    job.strCurrentFolder = job.strDestPath;
    job.bCreateZip = 0;
    job.bZipSingleFile = 0;
}

// ---- safe names ------------------------------------------------------------

void TestSavingNames::safeNames_data()
{
    // Both columns hold text, and QFETCH in safeNames() must ask for them by the same name and
    // type.
    QTest::addColumn<QString>("found");
    QTest::addColumn<QString>("expected");
    QTest::newRow("question mark") << "a?b.jpg" << "a-b.jpg";
    QTest::newRow("underscores") << "my_file_1.txt" << "my-file-1.txt";
    // Thirty characters go in and thirty hyphens come out: the replacement is one for one, with no
    // merging of neighbours. The full stop, the hyphen and the space are not in the list because
    // they may stay.
    QTest::newRow("all thirty") << QString::fromUtf8("`~!@#$%^&*()_+=|:;<>,?/{}'\"[]\\")
                                << QString(30, QLatin1Char('-'));
    QTest::newRow("replacement character") << QString::fromUtf8("x\xEF\xBF\xBDy") << "x-y";
    QTest::newRow("kept as they are") << QString::fromUtf8("Über ß-Straße.v2 照片.jpg")
                                      << QString::fromUtf8("Über ß-Straße.v2 照片.jpg");
    // Only the two slashes change. The dots may stay because the result is a single component that
    // is no longer equal to "." or "..".
    QTest::newRow("separators and parents") << "../../x" << "..-..-x";
    // A name that is exactly "." or ".." means a folder to the file system, so here the dots
    // themselves are replaced, while three dots are an ordinary name.
    QTest::newRow("dot") << "." << "-";
    QTest::newRow("dot dot") << ".." << "--";
    QTest::newRow("three dots stay") << "..." << "...";
    QTest::newRow("empty") << "" << FallbackDestinationName();
    // The NUL is added as a QChar because a C string literal would end at it. Nothing stands
    // before it, so the name counts as empty and gets the fallback.
    QTest::newRow("nul first") << QString(QChar(0)) + "abc" << FallbackDestinationName();
    QTest::newRow("nul ends the name") << QString("ab") + QChar(0) + "cd" << "ab";
    // The literal is split after \x01 because a hex escape takes every hex digit that follows, and
    // the letter c would be read as part of it. Tab, 0x01 and 0x7F each become one hyphen.
    QTest::newRow("control characters") << QString("a\tb\x01" "c\x7F") << "a-b-c-";
    // Half of a surrogate pair has no UTF-8 form, so it is replaced like a forbidden character; a
    // whole pair, as in the last row, passes unchanged.
    QTest::newRow("lone high surrogate") << QString("a") + QChar(0xD800) + "b" << "a-b";
    QTest::newRow("lone low surrogate") << QString("a") + QChar(0xDC00) << "a-";
    QTest::newRow("pair kept") << QString::fromUtf8("\xF0\x9F\x93\xB7.jpg") << QString::fromUtf8("\xF0\x9F\x93\xB7.jpg");
}

void TestSavingNames::safeNames()
{
    QFETCH(QString, found);
    QFETCH(QString, expected);
    const QString safe = SafeDestinationName(found);
    QCOMPARE(safe, expected);
    // SafeDestinationName() and IsPlainName() must agree: a name made by the first and refused by
    // the second could not be used as a destination.
    QVERIFY(SavedFileOutput::IsPlainName(safe));
}

void TestSavingNames::longNamesCutAtCharacterBoundaries()
{
    struct Case {
        QString name;
        // Counted in UTF-16 units, as QString::size() does, while the limit itself is in UTF-8
        // bytes.
        int expectedChars;
    };
    const QString cjk = QString::fromUtf8("照").repeated(100);            // 300 bytes
    const QString emoji = QString::fromUtf8("\xF0\x9F\x93\xB7").repeated(70); // 280 bytes
    const QString latin = QString(300, QLatin1Char('a'));
    // The é takes bytes 255 and 256. Cutting at 255 bytes would leave half of it, so the whole
    // letter goes and 254 characters remain.
    const QString mixed = QString(254, QLatin1Char('a')) + QString::fromUtf8("é"); // 256 bytes
    // With a limit of 255 bytes, three-byte characters give 255 / 3 = 85. Four-byte ones give 63,
    // since 64 would need 256 bytes, and each of them is two UTF-16 units.
    const QList<Case> cases = {{cjk, 85}, {emoji, 63 * 2}, {latin, 255}, {mixed, 254}};
    for (const Case& c : cases) {
        const QString safe = SafeDestinationName(c.name);
        QCOMPARE(safe.size(), c.expectedChars);
        QVERIFY(safe.toUtf8().size() <= kMaxDestinationNameBytes);
        QCOMPARE(QString::fromUtf8(safe.toUtf8()), safe); // no character split
    }
    // The cut name is a name the file system takes.
    QFile file(m_dir->path() + QLatin1Char('/') + SafeDestinationName(cjk));
    // Common Unix file systems limit a name to 255 bytes rather than characters, so opening the
    // 85-character name shows that the limit is measured in the right unit.
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    // A smaller limit leaves room for ".zip".
    QVERIFY(SafeDestinationName(latin, 251).toUtf8().size() == 251);
}

// The prefix must not push a name over the limit. "Copy123_" adds 8 bytes to a name already cut to
// 255, which would make 263, so the name part has to be cut again, and again at a character
// boundary.
void TestSavingNames::copyNamesStayWithinTheLimit()
{
    QCOMPARE(CopyNumberName(QStringLiteral("a-b.jpg"), 1), QStringLiteral("Copy1_a-b.jpg"));
    QCOMPARE(CopyNumberName(QStringLiteral("a-b.jpg"), 12), QStringLiteral("Copy12_a-b.jpg"));
    const QString cjk = SafeDestinationName(QString::fromUtf8("照").repeated(100));
    const QString copy = CopyNumberName(cjk, 123);
    QVERIFY(copy.startsWith(QLatin1String("Copy123_")));
    QVERIFY(copy.toUtf8().size() <= kMaxDestinationNameBytes);
    QCOMPARE(QString::fromUtf8(copy.toUtf8()), copy);
}

// ---- the file-exists question ---------------------------------------------------

void TestSavingNames::freeNameAsksNothing()
{
    // The answering receiver is built after the job it listens to and is therefore destroyed
    // before it.
    QSavingFilesThread job;
    Prepare(job);
    SavingTest::AnswerThread answers(job);
    // An answer is scripted although none should be needed: if the question were asked, it would
    // show in ExistAsked() rather than go unnoticed.
    answers.Get().ScriptExist({{Exist::Overwrite, {}}});
    gApp.bFileExistSkip = 1; // left from an earlier file
    QString out;
    QCOMPARE(job.MakeDestinationName(out, QStringLiteral("a?b.jpg"), 10), 0u);
    QCOMPARE(out, QStringLiteral("a-b.jpg"));
    // The return value of MakeDestinationName() says whether the wanted name existed. With 0 the
    // skip flag set above must be ignored, or one skipped file would make the following new files
    // disappear from the save.
    QVERIFY(!QSavingFilesThread::SkipByExistAnswer(0));
    QVERIFY(answers.Get().ExistAsked().isEmpty());
}

void TestSavingNames::renameAllNumbersTheCopies()
{
    QSavingFilesThread job;
    Prepare(job);
    SavingTest::AnswerThread answers(job);
    answers.Get().ScriptExist({{Exist::RenameAll, {}}});
    QStringList written;
    for (int i = 0; i < 3; ++i) {
        QString out;
        // The first pass finds the name free. The second finds "a-b.jpg", asks, and takes the
        // number 1; the third finds both "a-b.jpg" and "Copy1_a-b.jpg" and goes on to 2. The
        // result 1 in the later passes refers to the wanted name, although the name in out is
        // free.
        const uint32_t existed = job.MakeDestinationName(out, QStringLiteral("a?b.jpg"), 10);
        QCOMPARE(existed, i == 0 ? 0u : 1u);
        QVERIFY(!QSavingFilesThread::SkipByExistAnswer(existed));
        // The file has to be written before the next pass, since the numbering looks at what is
        // really in the folder.
        QVERIFY(WriteAll(job.strCurrentFolder + out, QByteArray::number(i)));
        written << out;
    }
    // The braces stand inside parentheses because the preprocessor would otherwise take the commas
    // between the names for separators of macro arguments.
    QCOMPARE(written, QStringList({"a-b.jpg", "Copy1_a-b.jpg", "Copy2_a-b.jpg"}));
    QCOMPARE(answers.Get().ExistAsked(), QStringList({"a-b.jpg"})); // asked once
    QCOMPARE(ReadAll(job.strCurrentFolder + "a-b.jpg"), QByteArray("0"));
}

void TestSavingNames::skipAllSkipsOnlyExistingNames()
{
    QSavingFilesThread job;
    Prepare(job);
    SavingTest::AnswerThread answers(job);
    answers.Get().ScriptExist({{Exist::SkipAll, {}}});
    QVERIFY(WriteAll(job.strCurrentFolder + "one.txt", "old1"));
    QVERIFY(WriteAll(job.strCurrentFolder + "two.txt", "old2"));
    QString out;
    uint32_t existed = job.MakeDestinationName(out, QStringLiteral("one.txt"), 3);
    QVERIFY(QSavingFilesThread::SkipByExistAnswer(existed));
    existed = job.MakeDestinationName(out, QStringLiteral("two.txt"), 3);
    QVERIFY(QSavingFilesThread::SkipByExistAnswer(existed));
    // "Skip All" is still in force here, yet a name that does not exist must be saved and not
    // skipped.
    existed = job.MakeDestinationName(out, QStringLiteral("three.txt"), 3);
    QCOMPARE(existed, 0u);
    QCOMPARE(out, QStringLiteral("three.txt"));
    QVERIFY(!QSavingFilesThread::SkipByExistAnswer(existed));
    QCOMPARE(answers.Get().ExistAsked(), QStringList({"one.txt"}));
    QCOMPARE(ReadAll(job.strCurrentFolder + "two.txt"), QByteArray("old2"));
}

void TestSavingNames::overwriteReplacesTheWholeFile()
{
    QSavingFilesThread job;
    Prepare(job);
    SavingTest::AnswerThread answers(job);
    // The third answer should remain unused. It is there so that a third question would be
    // answered by a skip and counted below.
    answers.Get().ScriptExist({{Exist::Overwrite, {}}, {Exist::OverwriteAll, {}}, {Exist::Skip, {}}});
    const QString path = job.strCurrentFolder + "photo.jpg";
    // The old file is much longer than the three new bytes, so an open that did not truncate would
    // leave old data behind them.
    QVERIFY(WriteAll(path, QByteArray(4096, 'o')));
    QString out;
    const uint32_t existed = job.MakeDestinationName(out, QStringLiteral("photo.jpg"), 3);
    QCOMPARE(existed, 1u);
    QCOMPARE(out, QStringLiteral("photo.jpg"));
    QVERIFY(!QSavingFilesThread::SkipByExistAnswer(existed));
    {
        // The output is closed and destroyed before the file is read back, so nothing can still
        // wait in a buffer.
        SavedFileOutput output(job, FoundFileRecord{});
        QVERIFY(output.OpenFile(out));
        QVERIFY(output.Write("new", 3));
        output.Close();
    }
    QCOMPARE(ReadAll(path), QByteArray("new")); // nothing of the old file stays
    // "Overwrite" held for one file: the next existing name asks again, and
    // "Overwrite All" then holds without asking.
    QVERIFY(job.MakeDestinationName(out, QStringLiteral("photo.jpg"), 3) == 1 && out == "photo.jpg");
    QVERIFY(job.MakeDestinationName(out, QStringLiteral("photo.jpg"), 3) == 1 && out == "photo.jpg");
    // Three calls met the existing name and two of them asked: the first answer counted for one
    // file, the second for the rest.
    QCOMPARE(answers.Get().ExistAsked().size(), 2);
}

void TestSavingNames::typedRenameIsMadeSafeAndTestedAgain()
{
    QSavingFilesThread job;
    Prepare(job);
    SavingTest::AnswerThread answers(job);
    QVERIFY(WriteAll(job.strCurrentFolder + "a.txt", "a"));
    QVERIFY(WriteAll(job.strCurrentFolder + "b.txt", "b"));
    // The first typed name exists too: the question comes again for it.
    answers.Get().ScriptExist({{Exist::Rename, "b.txt"}, {Exist::Rename, "new:name?.txt"}});
    QString out;
    // "a.txt" is taken and so is the typed "b.txt". The second typed name becomes "new-name-.txt",
    // which is free and ends the loop. A typed name thus takes the same path as a found one and
    // cannot bring in forbidden characters.
    const uint32_t existed = job.MakeDestinationName(out, QStringLiteral("a.txt"), 1);
    QCOMPARE(existed, 1u);
    QCOMPARE(out, QStringLiteral("new-name-.txt"));
    QVERIFY(!QSavingFilesThread::SkipByExistAnswer(existed));
    QCOMPARE(answers.Get().ExistAsked(), QStringList({"a.txt", "b.txt"}));
    QCOMPARE(ReadAll(job.strCurrentFolder + "b.txt"), QByteArray("b"));

    // A receiver that keeps typing a taken name cannot hold the file forever.
    answers.Get().Forget();
    answers.Get().ScriptExist({{Exist::Rename, "b.txt"}});
    QVERIFY(QSavingFilesThread::SkipByExistAnswer(job.MakeDestinationName(out, QStringLiteral("a.txt"), 1)));
    // The loop gives up after kMaxRenameAsks questions and treats the file as skipped, so neither
    // existing file is touched.
    QCOMPARE(answers.Get().ExistAsked().size(), QSavingFilesThread::kMaxRenameAsks);
}

void TestSavingNames::unansweredQuestionKeepsBothFiles()
{
    QSavingFilesThread job; // nobody connected
    Prepare(job);
    QVERIFY(WriteAll(job.strCurrentFolder + "a.txt", "a"));
    QString out;
    // With no receiver there is no answer, and the choice made then has to lose nothing: the old
    // file stays and the new one gets a numbered name.
    const uint32_t existed = job.MakeDestinationName(out, QStringLiteral("a.txt"), 1);
    QCOMPARE(existed, 1u);
    QCOMPARE(out, QStringLiteral("Copy1_a.txt"));
    QVERIFY(!QSavingFilesThread::SkipByExistAnswer(existed));
    QCOMPARE(ReadAll(job.strCurrentFolder + "a.txt"), QByteArray("a"));
}

void TestSavingNames::takenNames_data()
{
    QTest::addColumn<QString>("kind");
    // The enum travels as an int because an int needs no meta type registration; takenNames()
    // turns it back.
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("skip");
    // A dangling link is a taken name; "Overwrite" replaces the link itself.
    QTest::newRow("dangling link, overwrite") << "dangling" << int(Exist::Overwrite) << "x.jpg" << false;
    // QFileInfo::exists() follows links and reports false for a dangling one, so a look based on
    // it alone would take this name for free.
    QTest::newRow("dangling link, skip") << "dangling" << int(Exist::Skip) << "x.jpg" << true;
    // What is not a file is never written over.
    QTest::newRow("folder, overwrite") << "folder" << int(Exist::Overwrite) << "Copy1_x.jpg" << false;
    // An "all" answer given for files must not reach a folder either: it gets a numbered copy name
    // beside it.
    QTest::newRow("folder, overwrite all") << "folder" << int(Exist::OverwriteAll) << "Copy1_x.jpg" << false;
    QTest::newRow("pipe, overwrite") << "fifo" << int(Exist::Overwrite) << "Copy1_x.jpg" << false;
}

void TestSavingNames::takenNames()
{
    QFETCH(QString, kind);
    QFETCH(int, answer);
    QFETCH(QString, expected);
    QFETCH(bool, skip);
    QSavingFilesThread job;
    Prepare(job);
    SavingTest::AnswerThread answers(job);
    answers.Get().ScriptExist({{Exist(answer), {}}});
    const QString path = job.strCurrentFolder + "x.jpg";
    // The target does not exist. If the saver opened the link for writing, this file would be
    // created, and the last check would find it.
    const QString outside = m_dir->path() + "/outside.txt";
    if (kind == "dangling")
        QVERIFY(QFile::link(outside, path));
    else if (kind == "folder")
        QVERIFY(QDir().mkdir(path));
    else
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    QString out;
    const uint32_t existed = job.MakeDestinationName(out, QStringLiteral("x.jpg"), 1);
    QCOMPARE(existed, 1u);
    QCOMPARE(QSavingFilesThread::SkipByExistAnswer(existed), skip);
    QCOMPARE(answers.Get().ExistAsked(), QStringList({"x.jpg"}));
    // After a skip the name in out is not meant for use, so nothing is opened with it.
    if (skip)
        return;
    QCOMPARE(out, expected);
    SavedFileOutput output(job, FoundFileRecord{});
    QVERIFY(output.OpenFile(out));
    QVERIFY(output.Write("data", 4));
    output.Close();
    QCOMPARE(ReadAll(job.strCurrentFolder + out), QByteArray("data"));
    QVERIFY(!QFileInfo::exists(outside)); // the link was not written through
}

void TestSavingNames::perFileArchiveNamesCountAsTaken()
{
    QSavingFilesThread job;
    Prepare(job);
    // These two flags together mean one archive for each saved file. The name that gets created is
    // then out + ".zip", so that is the name the look must test, while out itself comes back
    // without the ending.
    job.bCreateZip = 1;
    job.bZipSingleFile = 0;
    SavingTest::AnswerThread answers(job);
    answers.Get().ScriptExist({{Exist::RenameAll, {}}});
    QVERIFY(WriteAll(job.strCurrentFolder + "x.jpg.zip", "zip"));
    QString out;
    QCOMPARE(job.MakeDestinationName(out, QStringLiteral("x.jpg"), 1), 1u);
    QCOMPARE(out, QStringLiteral("Copy1_x.jpg"));
    // A long name leaves room for ".zip".
    QCOMPARE(job.MakeDestinationName(out, QString(300, QLatin1Char('n')), 1), 0u);
    // The 300 letters are cut to 251 bytes, and the four of ".zip" bring the name exactly to the
    // limit of 255.
    QCOMPARE((out + ".zip").toUtf8().size(), kMaxDestinationNameBytes);
}

// A name found free is created without a second look; a link that takes the
// name meanwhile is replaced as a link found by the look is: never written
// through, its target neither made nor changed.
void TestSavingNames::linkMadeAfterTheFreeNameIsNotFollowed_data()
{
    QTest::addColumn<bool>("ownArchive");
    QTest::addColumn<bool>("targetExists");
    QTest::newRow("file, dangling link") << false << false;
    QTest::newRow("file, link to a file") << false << true;
    QTest::newRow("own archive, dangling link") << true << false;
    QTest::newRow("own archive, link to a file") << true << true;
}

void TestSavingNames::linkMadeAfterTheFreeNameIsNotFollowed()
{
    QFETCH(bool, ownArchive);
    QFETCH(bool, targetExists);
    QSavingFilesThread job;
    Prepare(job);
    job.bCreateZip = ownArchive ? 1 : 0;
    SavingTest::AnswerThread answers(job);
    const QString outside = m_dir->path() + "/outside.txt";
    if (targetExists)
        QVERIFY(WriteAll(outside, "keep"));
    QString out;
    QCOMPARE(job.MakeDestinationName(out, QStringLiteral("x.jpg"), 1), 0u);
    // The link is made between the naming and the opening, at the very path the output will
    // create, so the earlier look cannot have seen it.
    QVERIFY(QFile::link(outside, job.strCurrentFolder + out + (ownArchive ? ".zip" : "")));
    const QString saved = job.strCurrentFolder + out + (ownArchive ? ".zip" : "");
    {
        SavedFileOutput output(job, FoundFileRecord{});
        QVERIFY(ownArchive ? output.OpenOwnArchive(out) : output.OpenFile(out));
        QVERIFY(output.Write("data", 4));
        output.Close();
    }
    QCOMPARE(job.nSavedFiles, 1u);
    // Both tests are needed: isFile() follows links, so a link left in place and pointing to a
    // file would pass it.
    QVERIFY(!QFileInfo(saved).isSymLink() && QFileInfo(saved).isFile());
    if (!ownArchive)
        QCOMPARE(ReadAll(saved), QByteArray("data"));
    // The target is as it was: not created through the dangling link, and with its old content
    // where it existed.
    QCOMPARE(QFileInfo::exists(outside), targetExists);
    if (targetExists)
        QCOMPARE(ReadAll(outside), QByteArray("keep"));
    QVERIFY(answers.Get().ExistAsked().isEmpty());
}

// ---- times -----------------------------------------------------------------

void TestSavingNames::timesByFamily_data()
{
    QTest::addColumn<FoundFileRecord>("rec");
    QTest::addColumn<int>("family");
    QTest::addColumn<bool>("hasModified");
    QTest::addColumn<qint64>("modified");
    QTest::addColumn<bool>("hasCreated");
    QTest::addColumn<qint64>("created");
    const qint64 hour = 3600;
    // A row lists the record, the family, then a flag and a value for each of the two times. The
    // value is compared where its flag is true, so the zeros beside false are fillers.
    auto row = [&](const char* name, const FoundFileRecord& rec, int family, bool hasM, qint64 m, bool hasC, qint64 c) {
        QTest::newRow(name) << rec << family << hasM << m << hasC << c;
    };
    // FAT words: time first, date second.
    row("FAT own", Record(kDosTime, kDosDate, kDosTime + 2, kDosDate - 1, 0), 2, true, kUnix, true,
        kUnix + 4 - 24 * hour);
    // The creation words of the row above are one step of two seconds later and one day earlier,
    // hence + 4 and - 24 * hour. Zero words are an empty slot, not the first day of 1980.
    row("FAT empty slots", Record(0, 0, 0, 0), 2, false, 0, false, 0);
    // A nonzero foreign base marks a record whose times have another file system's form. On a FAT
    // source this one is read as a FILETIME, and further down the same mark on an NTFS source
    // selects the FAT words.
    row("FAT, NTFS remains", Record(kFileTimeLow, kFileTimeHigh, 0, 0, 0, 0xFFFFFE), 2, true, kUnix, false, 0);
    row("exFAT own", Record(0, kExFatStamp, 0, kExFatStamp), 3, true, kUnix, true, kUnix);
    // The upper half 0x0020 is year 1980, month 1, day 0. There is no day 0, so the record has no
    // time.
    row("exFAT invalid stamp", Record(0, 0x00200000, 0, 0), 3, false, 0, false, 0);
    row("exFAT, FAT remains", Record(kDosTime, kDosDate, 0, 0, 0, 0x1000), 3, true, kUnix, false, 0);
    row("NTFS own", Record(kFileTimeLow, kFileTimeHigh, kFileTimeLow, kFileTimeHigh), 4, true, kUnix, true, kUnix);
    row("NTFS, FAT remains", Record(kDosTime, kDosDate, 0, 0, 0, 0xFFFFFE), 4, true, kUnix, false, 0);
    // With the highest bit set the value is negative as a signed 64-bit number and is refused.
    row("NTFS, top bit", Record(0, 0x80000000u, 0, 0), 4, false, 0, false, 0);
    // ext: Unix seconds in the first value of each pair, 0 in the second.
    row("ext own", Record(uint32_t(kUnix), 0, uint32_t(kUnix - 60), 0), 6, true, kUnix, true, kUnix - 60);
    row("HFS+ own", Record(kHfsSeconds, 0, kHfsSeconds, 0), 7, true, kUnix, true, kUnix);
    row("HFS+, NTFS remains", Record(kFileTimeLow, kFileTimeHigh, 0, 0, 0, 0xFFFFFE), 7, true, kUnix, false, 0);
    row("Btrfs, one minute", Record(60, 0, 0, 0), 10, true, 60, false, 0);
    row("APFS", Record(uint32_t(kUnix), 0, 0, 0), 9, true, kUnix, false, 0);
    // The optical reader gives decimal digits: 17052020 is day 17, month 05, year 2020, and 134530
    // is 13:45:30.
    row("optical decimal", Record(17052020, 134530, 0, 0), 5, true, kUnix, false, 0);
    FoundFileRecord hfsDisc = Record(kHfsSeconds, 0, 0, 0);
    hfsDisc.bReaderFlags = 0x25; // low four bits 5: an HFS disc
    // The creation pair of this record is zero, yet a creation time is expected: the one time
    // there is serves for both. The upper bits of 0x25 must not disturb the choice.
    row("optical HFS", hfsDisc, 5, true, kUnix, true, kUnix);
    // A carved file: one time, in the creation slot, for both.
    row("carved on FAT", Record(kDosTime, kDosDate, kFileTimeLow, kFileTimeHigh, kFoundBySignature), 2, true, kUnix,
        true, kUnix);
    // Without a time in the creation slot a carved file gets none at all, whatever family it was
    // found on.
    row("carved without time", Record(0, 0, 0, 0, kFoundBySignature), 4, false, 0, false, 0);
    row("carved on Btrfs", Record(60, 0, kFileTimeLow, kFileTimeHigh, kFoundBySignature), 10, true, kUnix, true,
        kUnix);
    // The pairs hold values that would decode well, so it is the family alone that withholds the
    // times.
    row("logical image", Record(kFileTimeLow, kFileTimeHigh, kFileTimeLow, kFileTimeHigh), 11, false, 0, false, 0);
    row("logical image, carved", Record(0, 0, kFileTimeLow, kFileTimeHigh, kFoundBySignature), 11, false, 0, false,
        0);
    row("no family", Record(kDosTime, kDosDate, 0, 0), 0, false, 0, false, 0);
}

void TestSavingNames::timesByFamily()
{
    QFETCH(FoundFileRecord, rec);
    QFETCH(int, family);
    QFETCH(bool, hasModified);
    QFETCH(qint64, modified);
    QFETCH(bool, hasCreated);
    QFETCH(qint64, created);
    const SavedFileTimes times = ChooseSavedFileTimes(rec, uint8_t(family));
    QCOMPARE(times.hasModified, hasModified);
    QCOMPARE(times.hasCreated, hasCreated);
    if (hasModified)
        QCOMPARE(qint64(times.modified), modified);
    if (hasCreated)
        QCOMPARE(qint64(times.created), created);
}

void TestSavingNames::localTimeFormsFollowTheTimeZone()
{
    // Central European summer time: two hours ahead of UTC on 2020-05-17.
    SetTimeZone("CET-1CEST,M3.5.0,M10.5.0/3");
    struct Case {
        const char* name;
        FoundFileRecord rec;
        uint8_t family;
        int64_t expected;
    };
    const QList<Case> cases = {
        {"FAT words are local", Record(kDosTime, kDosDate, 0, 0), 2, kUnix - 7200},
        {"exFAT stamps are local", Record(0, kExFatStamp, 0, 0), 3, kUnix - 7200},
        {"FILETIME is UTC", Record(kFileTimeLow, kFileTimeHigh, 0, 0), 4, kUnix},
        {"ext seconds are UTC", Record(uint32_t(kUnix), 0, 0, 0), 6, kUnix},
        {"HFS+ seconds are UTC", Record(kHfsSeconds, 0, 0, 0), 7, kUnix},
        {"HFS standard is local", Record(kHfsSeconds, 0, 0, 0), 8, kUnix - 7200},
    };
    for (const Case& c : cases) {
        const SavedFileTimes times = ChooseSavedFileTimes(c.rec, c.family);
        QVERIFY2(times.hasModified, c.name);
        // The cases run in one loop without data rows, so the name is passed along to tell in a
        // failure which one it was.
        QVERIFY2(times.modified == c.expected, c.name);
    }
}

void TestSavingNames::applyFileTimesStampsTheSavedFile()
{
    QSavingFilesThread job;
    Prepare(job);
    job.bySourceFamily = savefamily::kFat;
    const QString path = job.strCurrentFolder + "a.jpg";
    QVERIFY(WriteAll(path, "data"));
    job.ApplyFileTimes(Record(kDosTime, kDosDate, 0, 0), QStringLiteral("a.jpg"));
    QCOMPARE(QFileInfo(path).lastModified().toSecsSinceEpoch(), kUnix);
    // The access time is set together with the modification time. Nothing has read the file in
    // between, so the value is still the stamped one.
    QCOMPARE(QFileInfo(path).lastRead().toSecsSinceEpoch(), kUnix);

    // Btrfs seconds: 60 is one minute into 1970.
    job.bySourceFamily = savefamily::kBtrfs;
    job.ApplyFileTimes(Record(60, 0, 0, 0), QStringLiteral("a.jpg"));
    QCOMPARE(QFileInfo(path).lastModified().toUTC(), QDateTime(QDate(1970, 1, 1), QTime(0, 1, 0), Qt::UTC));

    // A logical image gives no times: the file keeps the ones it has.
    job.bySourceFamily = savefamily::kCloud;
    job.ApplyFileTimes(Record(kFileTimeLow, kFileTimeHigh, kFileTimeLow, kFileTimeHigh), QStringLiteral("a.jpg"));
    // The 60 seconds set by the previous call are still there, which tells "left alone" from "set
    // to some default".
    QCOMPARE(QFileInfo(path).lastModified().toSecsSinceEpoch(), qint64(60));
}

void TestSavingNames::applyFileTimesLeavesLinksAndArchivesAlone()
{
    QSavingFilesThread job;
    Prepare(job);
    job.bySourceFamily = savefamily::kNtfs;
    const FoundFileRecord rec = Record(kFileTimeLow, kFileTimeHigh, 0, 0);
    const QString target = m_dir->path() + "/target.txt";
    QVERIFY(WriteAll(target, "t"));
    // The file was written a moment ago, so its time is far from the one in rec and any stamping
    // would show.
    const qint64 before = QFileInfo(target).lastModified().toSecsSinceEpoch();
    QVERIFY(QFile::link(target, job.strCurrentFolder + "link.txt"));
    job.ApplyFileTimes(rec, QStringLiteral("link.txt"));
    // Setting times on a path normally follows links and would have changed the target.
    QCOMPARE(QFileInfo(target).lastModified().toSecsSinceEpoch(), before);
    // Names that are not one plain component are refused.
    job.ApplyFileTimes(rec, QStringLiteral("../target.txt"));
    QCOMPARE(QFileInfo(target).lastModified().toSecsSinceEpoch(), before);
    // Entries of the single archive are not files of the destination.
    QVERIFY(WriteAll(job.strCurrentFolder + "entry.txt", "e"));
    const qint64 entryBefore = QFileInfo(job.strCurrentFolder + "entry.txt").lastModified().toSecsSinceEpoch();
    QuaZip archive;
    // The archive is never opened; a pointer that is not null is enough to put the job in single
    // archive mode.
    job.pArchive = &archive;
    job.ApplyFileTimes(rec, QStringLiteral("entry.txt"));
    // archive is declared after job and is destroyed first, so the pointer is cleared before it
    // can dangle.
    job.pArchive = nullptr;
    QCOMPARE(QFileInfo(job.strCurrentFolder + "entry.txt").lastModified().toSecsSinceEpoch(), entryBefore);
}

// The modification time a file saved from a scanned FAT image gets is the
// one The Sleuth Kit reads from its directory entry.
void TestSavingNames::fatTimesMatchThePeerTool()
{
    AG_REQUIRE_TOOL("fls");
    AG_REQUIRE_TOOL("istat");
    const QString path = AgTest::FixtureDir() + "/fat/fat12.img";
    QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    // The scanner keeps using the source, so the source is declared first and destroyed last.
    FileByteSource source;
    CDosPartition scanner;
    FoundCollector found;
    QVERIFY(source.Open(path) && scanner.InitScanSource(&source, 0, 0));
    scanner.StartQuickScan(found);

    // Live files by path, with their inode numbers.
    QHash<QString, QString> inodes;
    // The options ask for a recursive list with full paths, of files only and without deleted
    // entries.
    const AgTest::ProcessResult fls = AgTest::Run("fls", {"-r", "-p", "-F", "-u", path});
    QCOMPARE(fls.exitCode, 0);
    for (const QString& line : QString::fromUtf8(fls.out).split('\n', Qt::SkipEmptyParts)) {
        const QStringList f = line.split('\t');
        // A line looks like "r/r 5:", a tab and the path. The part before the tab ends in the
        // inode number with a colon, and the colon is dropped to give the form istat takes.
        if (f.size() == 2 && line.startsWith("r/r "))
            inodes.insert(f[1], f[0].section(' ', -1).remove(':'));
    }
    QSavingFilesThread job;
    Prepare(job);
    job.bySourceFamily = savefamily::kFat;
    QVERIFY(WriteAll(job.strCurrentFolder + "saved", "x"));
    const QRegularExpression written(QStringLiteral("Written:\\s+(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d)"));
    int compared = 0;
    for (const FoundEntry& e : found.Entries()) {
        // The path links the two tools' results. A path that fls did not list gives an empty
        // string, and the entry is passed over.
        const QString inode = inodes.value(found.PathOf(e));
        if (e.IsFolder() || e.IsDeleted() || inode.isEmpty())
            continue;
        if (compared == 6)
            break; // enough to show the reading; each look is a run of istat
        const AgTest::ProcessResult istat = AgTest::Run("istat", {"-z", "UTC", path, inode});
        const QRegularExpressionMatch m = written.match(QString::fromUtf8(istat.out));
        QVERIFY2(m.hasMatch(), istat.out.constData());
        QDateTime peer = QDateTime::fromString(m.captured(1), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        // The text carries no zone and was parsed as local time. This marks it as UTC without
        // moving the clock reading, in line with the zone istat was told to use.
        peer.setTimeSpec(Qt::UTC);
        job.ApplyFileTimes(FoundListIntake::ToRecord(e), QStringLiteral("saved"));
        QCOMPARE(QFileInfo(job.strCurrentFolder + "saved").lastModified().toUTC(), peer);
        ++compared;
    }
    // Requires six real comparisons, so the test cannot pass because no path matched.
    QCOMPARE(compared, 6);
}

} // namespace tst_saving_names

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_saving_names::TestSavingNames)
#include "tst_saving_names.moc"
