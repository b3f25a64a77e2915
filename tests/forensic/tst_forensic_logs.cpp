// The hash logs of the Create Hash results: eight lines beside the file
// with MD5 and SHA256, and a name already taken (a file, a link) left as it
// is and reported.
#include "recovery/forensic/ThreadHashResultSave.h"
#include "tests/support/TestSupport.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace tst_forensic_logs {

// Checks the hash log in two ways: the text is built directly from made-up digests and compared
// line by line, then the probe program is run on real files and its effects on disk are read back.
// Each test works in its own temporary folder, so they share no state and can run in any order.
class TestForensicLogs : public QObject {
    Q_OBJECT
private slots:
    void logText()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("a.txt"));
        QVERIFY(AgTest::WriteAll(file, QByteArray("abc")));
        // The digests are placeholders, matched by position with the algorithm codes passed below:
        // code 8 labels AAAA as SHA3_224, code 3 labels BBBB as SHA1.
        const forensic::HashedFile h{file, {QStringLiteral("AAAA"), QStringLiteral("BBBB")}};
        QCOMPARE(ThreadHashResultSave::LogPathOf(file), file + QStringLiteral(".cfg"));
        const QStringList lines = QString::fromUtf8(ThreadHashResultSave::LogText(
                                      h, {8, 3}, QDateTime(QDate(2024, 1, 15), QTime(14, 5))))
                                      .split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 9); // eight lines, each ending in a line feed
        QCOMPARE(lines[0], QStringLiteral("File Path: ") + file);
        QCOMPARE(lines[1], QStringLiteral("File Name: a.txt"));
        // Only the label is checked, so the wording of the size may change without failing here.
        QVERIFY(lines[2].startsWith(QStringLiteral("File Size: ")));
        QCOMPARE(lines[5], QStringLiteral("SHA3_224: AAAA"));
        QCOMPARE(lines[6], QStringLiteral("SHA1: BBBB"));
        // The fixed time 14:05 must come out on the 12-hour clock, as 02:05 PM.
        QCOMPARE(lines[7], QStringLiteral("Hash Created and Saved On: Jan 15, 2024 02:05 PM"));
        QCOMPARE(lines[8], QString());
    }

    void probeWritesLogsAndKeepsWhatExists()
    {
        QTemporaryDir dir;
        const QString a = dir.filePath(QStringLiteral("a.txt")), b = dir.filePath(QStringLiteral("b.txt")),
                      c = dir.filePath(QStringLiteral("c.txt"));
        // Each file holds its own path as content, so the three digests differ and the expected
        // MD5 can be computed from the path alone.
        for (const QString& f : {a, b, c}) QVERIFY(AgTest::WriteAll(f, f.toUtf8()));
        // b's log name is an existing file, c's a link to another file.
        QVERIFY(AgTest::WriteAll(b + QStringLiteral(".cfg"), QByteArray("keep me")));
        const QString target = dir.filePath(QStringLiteral("elsewhere"));
        QVERIFY(AgTest::WriteAll(target, QByteArray("untouched")));
        QVERIFY(QFile::link(target, c + QStringLiteral(".cfg")));
        const auto r = AgTest::Run(AgTest::ProbePath(), {QStringLiteral("hash"), QStringLiteral("--algorithms=MD5,SHA256"),
                                                         QStringLiteral("--logs"), a, b, c});
        // Two refused logs make the whole run exit with 1, although a's log is still written.
        QCOMPARE(r.exitCode, 1);
        QVERIFY(r.err.contains("b.txt.cfg") && r.err.contains("c.txt.cfg"));
        const QStringList log = QString::fromUtf8(AgTest::ReadAll(a + QStringLiteral(".cfg"))).split(QLatin1Char('\n'));
        QCOMPARE(log.size(), 9);
        QCOMPARE(log[5], QStringLiteral("MD5: ") + QString::fromLatin1(QCryptographicHash::hash(a.toUtf8(), QCryptographicHash::Md5).toHex().toUpper()));
        QCOMPARE(AgTest::ReadAll(b + QStringLiteral(".cfg")), QByteArray("keep me"));
        // Writing through the link at c's log name would have changed this file.
        QCOMPARE(AgTest::ReadAll(target), QByteArray("untouched"));
    }
};

} // namespace tst_forensic_logs

QTEST_GUILESS_MAIN(tst_forensic_logs::TestForensicLogs)
#include "tst_forensic_logs.moc"
