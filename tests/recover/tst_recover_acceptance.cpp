// A whole save, headless: the probe scans a volume on its reader's scan
// thread, checks every found file and saves them through the saving thread.
// The Sleuth Kit is the reference: every regular file that fls lists, live
// or deleted, is saved at its path below "#Root" with the data that icat
// gives and the modification time of fls's body listing. Also: hostile
// names never leave the destination, a link in the destination is not
// written through, and a destination that fills up keeps what was saved
// whole and leaves no partial file.
#include "tests/support/KitSaveListing.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <QtTest>

namespace tst_recover_acceptance {

namespace {

AgTest::ProcessResult Recover(const QString& image, const QString& dest, const QStringList& extra = {})
{
    return AgTest::Run(AgTest::ProbePath(), QStringList{QStringLiteral("recover"), image, dest} + extra, 600000);
}

QString PreparedImage(const QString& name)
{
    if (!name.startsWith(QLatin1String("testdata:")))
        return AgTest::FixtureDir() + QLatin1Char('/') + name;
    // A public image packed as a zip: unpacked once into the temporary folder.
    const QString zip = AgTest::TestDataDir() + QLatin1Char('/') + name.mid(9).section(QLatin1Char('!'), 0, 0);
    const QString member = name.section(QLatin1Char('!'), 1);
    const QString dir = QDir::tempPath() + QStringLiteral("/recover-public");
    const QString out = dir + QLatin1Char('/') + QFileInfo(member).fileName();
    if (!QFile::exists(out)) {
        QDir().mkpath(dir);
        AgTest::Run(QStringLiteral("unzip"), {QStringLiteral("-o"), QStringLiteral("-j"), zip, member, QStringLiteral("-d"), dir});
    }
    return out;
}

} // namespace

class TestRecoverAcceptance : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        for (const char* tool : {"fls", "icat", "unzip"})
            if (!AgTest::HaveTool(QString::fromLatin1(tool)))
                QSKIP(AgTest::MissingTool(QString::fromLatin1(tool)).constData());
        QVERIFY(QFile::exists(AgTest::ProbePath()));
        QCOMPARE(qgetenv("TZ"), QByteArray("UTC"));
    }

    // Every file fls lists is saved at its path with icat's data and fls's
    // modification time.
    void savesWhatTheKitLists_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<bool>("emptyListed"); // the reader lists empty files
        QTest::addColumn<QStringList>("reusedDeleted"); // deleted files whose clusters another file took
        // GAP1.BIN's clusters were taken by a fragmented file after it was
        // deleted: what lies there now is not what the kit skips to.
        const QStringList gap{QStringLiteral("AP1.BIN")};
        QTest::newRow("FAT12") << "fat/fat12.img" << false << gap;
        QTest::newRow("FAT16") << "fat/fat16.img" << false << gap;
        QTest::newRow("FAT32") << "fat/fat32.img" << false << gap;
        QTest::newRow("exFAT") << "exfat/basic.img" << false << QStringList();
        QTest::newRow("NTFS 4 KiB clusters") << "ntfs/ntfs-4k.img" << true << QStringList();
        QTest::newRow("NTFS 512-byte clusters") << "ntfs/ntfs-512.img" << true << QStringList();
        QTest::newRow("NTFS public image") << "ntfs/velocidex-ntfs.raw" << true << QStringList();
        QTest::newRow("FAT public image") << "testdata:fs/dftt-2-kwsrch-fat.zip!2-kwsrch-fat/fat-img-kw.dd" << false
                                          << QStringList();
        QTest::newRow("FAT public image, daylight times") << "testdata:fs/dftt-5-fat-daylight.zip!5-fat-daylight/daylight.dd"
                                                          << false << QStringList();
    }
    void savesWhatTheKitLists()
    {
        QFETCH(QString, image);
        QFETCH(bool, emptyListed);
        QFETCH(QStringList, reusedDeleted);
        const QString path = PreparedImage(image);
        if (!QFile::exists(path))
            QSKIP(qPrintable(QStringLiteral("%1 is not there").arg(path)));
        const QList<AgTest::KitBodyEntry> body = AgTest::FlsBody(path);
        QVERIFY(!body.isEmpty());
        QTemporaryDir dest;
        const AgTest::ProcessResult r = Recover(path, dest.path());
        QVERIFY2(r.exitCode == 0, r.err.constData());
        const QString root = dest.path() + QStringLiteral("/#Root");
        const QHash<QString, AgTest::SavedFile> live = AgTest::SavedFiles(root, false);
        const QHash<QString, AgTest::SavedFile> deleted = AgTest::SavedFiles(root, true);
        int compared = 0;
        for (const AgTest::KitBodyEntry& e : body) {
            if (e.size == 0 && !emptyListed)
                continue;
            const QString key = AgTest::SavedKeyOf(e.path, e.deleted);
            const QHash<QString, AgTest::SavedFile>& saved = e.deleted ? deleted : live;
            const QString what = QStringLiteral("%1 %2%3").arg(image, e.path, e.deleted ? QStringLiteral(" (deleted)") : QString());
            QVERIFY2(saved.contains(key), qPrintable(what + QStringLiteral(" not saved")));
            const AgTest::SavedFile& s = saved[key];
            QVERIFY2(s.size == e.size, qPrintable(what));
            QVERIFY2(s.mtime == e.mtime, qPrintable(QStringLiteral("%1: time %2, the kit says %3").arg(what).arg(s.mtime).arg(e.mtime)));
            if (!(e.deleted && reusedDeleted.contains(e.path.section(QLatin1Char('/'), -1).mid(1))))
                QVERIFY2(AgTest::Sha256OfFile(s.path) == AgTest::IcatSha256(path, e.inode, e.deleted), qPrintable(what));
            ++compared;
        }
        QVERIFY(compared > 0);
    }

    // Names from the volume that try to climb out of the destination, hold
    // separators or control characters, or exceed the 255 bytes a Linux
    // name may have: everything is saved, inside the destination.
    void hostileNamesStayInside()
    {
        const QString image = AgTest::FixtureDir() + QStringLiteral("/hostile/hostile-fat32.img");
        QVERIFY(QFile::exists(image));
        QTemporaryDir base;
        const QString dest = base.path() + QStringLiteral("/dest");
        const QString outside = base.path() + QStringLiteral("/outside");
        QVERIFY(QDir().mkpath(dest + QStringLiteral("/#Root")));
        QVERIFY(QDir().mkpath(outside));
        // A link in the destination named like a file of the volume, aiming
        // outside: the save must not write through it.
        QFile target(outside + QStringLiteral("/target.txt"));
        QVERIFY(target.open(QIODevice::WriteOnly));
        target.write("must stay");
        target.close();
        QVERIFY(QFile::link(target.fileName(), dest + QStringLiteral("/#Root/link.txt")));
        const AgTest::ProcessResult r = Recover(image, dest);
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QFile check(target.fileName());
        QVERIFY(check.open(QIODevice::ReadOnly));
        QCOMPARE(check.readAll(), QByteArray("must stay"));
        QCOMPARE(QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("target.txt")});
        QCOMPARE(QDir(base.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 (QStringList{QStringLiteral("dest"), QStringLiteral("outside")}));
        // Every regular file of the volume is saved once, below #Root, under
        // a name Linux accepts; link.txt's content went to a file, not the link.
        const QString canonicalRoot = QFileInfo(dest + QStringLiteral("/#Root")).canonicalFilePath();
        int files = 0;
        QDirIterator it(dest, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info(it.next());
            if (info.isSymLink())
                continue;
            QVERIFY2(info.canonicalFilePath().startsWith(canonicalRoot + QLatin1Char('/')), qPrintable(info.filePath()));
            QVERIFY(info.fileName().toUtf8().size() <= 255);
            ++files;
        }
        const int listed = AgTest::FlsBody(image).size();
        QVERIFY(listed >= 7);
        QVERIFY2(files >= listed, qPrintable(QStringLiteral("%1 files saved, %2 listed").arg(files).arg(listed)));
    }

    // The destination fills up in the middle of the save: the run stops with
    // a message, what was saved before is whole, no partial file is left.
    void fullDestinationKeepsSavedFilesWhole()
    {
        const QString image = AgTest::FixtureDir() + QStringLiteral("/fat/fat32.img");
        QTemporaryDir full;
        const AgTest::ProcessResult whole = Recover(image, full.path());
        QVERIFY2(whole.exitCode == 0, whole.err.constData());
        QHash<QString, QByteArray> expected;
        qint64 total = 0;
        QDirIterator all(full.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (all.hasNext()) {
            const QString f = all.next();
            expected.insert(f.mid(full.path().size()), AgTest::Sha256OfFile(f));
            total += QFileInfo(f).size();
        }
        QVERIFY(expected.size() > 3);
        QTemporaryDir cut;
        const AgTest::ProcessResult r = Recover(image, cut.path(), {QStringLiteral("--write-limit=%1").arg(total / 2)});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains("refused"), r.err.constData());
        int kept = 0;
        QDirIterator it(cut.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            const QString rel = f.mid(cut.path().size());
            QVERIFY2(expected.contains(rel), qPrintable(rel));
            QVERIFY2(AgTest::Sha256OfFile(f) == expected[rel], qPrintable(rel + QStringLiteral(" is not whole")));
            ++kept;
        }
        QVERIFY(kept > 0);
        QVERIFY(kept < expected.size());
    }
};

} // namespace tst_recover_acceptance

QTEST_GUILESS_MAIN(tst_recover_acceptance::TestRecoverAcceptance)
#include "tst_recover_acceptance.moc"
