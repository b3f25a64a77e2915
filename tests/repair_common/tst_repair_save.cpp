// The copy both repair programs save with: a copy lands whole or not at all,
// an existing file is replaced only when asked, and a failure says which;
// the same bytes whichever way the copy goes (the kernel's copy, the copy
// through memory, the kernel declining part way and memory taking the rest).
#include "platform/BlockIo.h"
#include "repair_common/save/SaveCopy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace tst_repair_save {

using namespace repair;

QByteArray Pattern(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 131 + i / 4099) & 0xff);
    return bytes;
}

bool Write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class TestRepairSave : public QObject {
    Q_OBJECT
private slots:
    void copies_data();
    void copies();
};

void TestRepairSave::copies_data()
{
    QTest::addColumn<int>("size");          // of the source; -1: no source
    QTest::addColumn<bool>("targetExists"); // a file of the target's name is there already
    QTest::addColumn<bool>("replace");
    QTest::addColumn<qint64>("writeLimit");  // bytes the disk takes (-1: no limit)
    QTest::addColumn<int>("failure");        // CopyFailure
    QTest::addColumn<uint>("ways");          // CopyWay: the quicker ways the copy may take
    QTest::addColumn<qint64>("kernelBytes"); // the kernel declines after this many (-1: never)
    const uint all = kCloneCopy | kKernelCopy;
    const int big = 9 * 1024 * 1024 + 3;
    QTest::newRow("new name") << 5000 << false << false << qint64(-1) << int(CopyFailure::None) << all << qint64(-1);
    QTest::newRow("in several pieces") << big << false << false << qint64(-1) << int(CopyFailure::None) << all
                                       << qint64(-1);
    QTest::newRow("in several pieces, through memory")
        << big << false << false << qint64(-1) << int(CopyFailure::None) << 0u << qint64(-1);
    QTest::newRow("kernel declines part way") << big << false << false << qint64(-1) << int(CopyFailure::None)
                                              << uint(kKernelCopy) << qint64(3 * 1024 * 1024 + 17);
    QTest::newRow("kernel declines at once")
        << big << false << false << qint64(-1) << int(CopyFailure::None) << uint(kKernelCopy) << qint64(0);
    QTest::newRow("empty file") << 0 << false << false << qint64(-1) << int(CopyFailure::None) << all << qint64(-1);
    QTest::newRow("existing kept") << 5000 << true << false << qint64(-1) << int(CopyFailure::Exists) << all
                                   << qint64(-1);
    QTest::newRow("existing replaced") << 5000 << true << true << qint64(-1) << int(CopyFailure::None) << all
                                       << qint64(-1);
    QTest::newRow("no source") << -1 << false << false << qint64(-1) << int(CopyFailure::Unreadable) << all
                               << qint64(-1);
    QTest::newRow("disk full") << 5 * 1024 * 1024 << false << false << qint64(4096) << int(CopyFailure::DestinationFull)
                               << all << qint64(-1);
    QTest::newRow("disk full, through memory")
        << 5 * 1024 * 1024 << false << false << qint64(4096) << int(CopyFailure::DestinationFull) << 0u << qint64(-1);
    QTest::newRow("disk full after the kernel declined")
        << 5 * 1024 * 1024 << false << false << qint64(2 * 1024 * 1024) << int(CopyFailure::DestinationFull)
        << uint(kKernelCopy) << qint64(1024 * 1024);
    QTest::newRow("disk full, existing replaced")
        << 5 * 1024 * 1024 << true << true << qint64(4096) << int(CopyFailure::DestinationFull) << all << qint64(-1);
}

void TestRepairSave::copies()
{
    QFETCH(int, size);
    QFETCH(bool, targetExists);
    QFETCH(bool, replace);
    QFETCH(qint64, writeLimit);
    QFETCH(int, failure);
    QFETCH(uint, ways);
    QFETCH(qint64, kernelBytes);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("out")));
    const QString source = dir.filePath(QStringLiteral("repaired.mov"));
    const QString target = dir.filePath(QStringLiteral("out/clip.mov"));
    const QByteArray bytes = size >= 0 ? Pattern(size) : QByteArray();
    if (size >= 0)
        QVERIFY(Write(source, bytes));
    const QByteArray before("what was there");
    if (targetExists)
        QVERIFY(Write(target, before));

    platform::WritableFile::SetWriteLimitForTests(writeLimit);
    SetCopyWaysForTests(ways, kernelBytes < 0 ? ~uint64_t(0) : uint64_t(kernelBytes));
    const CopyResult result = CopyIntoPlace(source, target, replace);
    SetCopyWaysForTests(kCloneCopy | kKernelCopy);
    platform::WritableFile::SetWriteLimitForTests(-1);

    QCOMPARE(int(result.failure), failure);
    QCOMPARE(result.Ok(), failure == int(CopyFailure::None));
    if (result.Ok()) {
        QCOMPARE(Read(target), bytes);
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(target).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), 0644);
    } else if (targetExists) {
        QCOMPARE(Read(target), before);
    } else {
        QVERIFY(!QFileInfo::exists(target));
    }
    // Nothing but the target, if it is there, is left in its folder.
    const QStringList left = QDir(dir.filePath(QStringLiteral("out")))
                                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QCOMPARE(left, QFileInfo::exists(target) ? QStringList{QStringLiteral("clip.mov")} : QStringList());
    if (size >= 0)
        QCOMPARE(Read(source), bytes); // the source is only read
}

} // namespace tst_repair_save

QTEST_MAIN(tst_repair_save::TestRepairSave)
#include "tst_repair_save.moc"
