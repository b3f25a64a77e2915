// ext images made by others (../shared/testdata/fs): the DFTT ext3 keyword
// image and a small ext2 image with a non-ASCII source name. Every entry
// that `fls -r -p` shows, allocated or deleted, is listed at its path with
// its deleted mark; the allocated files' contents equal what icat gives.
#include "recovery/disk/ByteSource.h"
#include "recovery/fs/ext/LinuxFileSys.h"
#include "recovery/app/GlobalApp.h"
#include "tests/support/TestSupport.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QtTest>

namespace tst_ext_testdata {

namespace {

// What one line of the fls listing says about a path; the inode stays text because it goes back to
// icat as an argument.
struct FlsEntry {
    bool deleted = false;
    bool regular = false;
    QString inode;
};

// Maps each path to its entry. The exit code is not looked at here: a run that prints nothing
// gives an empty map, which the caller's minimum size turns into a failure.
QMap<QString, FlsEntry> Fls(const QString& image)
{
    QMap<QString, FlsEntry> out;
    const AgTest::ProcessResult r = AgTest::Run(QStringLiteral("fls"), {"-r", "-p", image});
    for (const QString& line : QString::fromUtf8(r.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const int tab = line.indexOf(QLatin1Char('\t'));
        // Without a tab, indexOf gives -1 and this takes the whole line, which the next test then
        // drops.
        const QString path = line.mid(tab + 1);
        if (tab < 0 || path.startsWith(QLatin1String("$OrphanFiles")))
            continue;
        FlsEntry e;
        const QString head = line.left(tab);
        e.deleted = head.contains(QLatin1Char('*'));
        e.regular = head.startsWith(QLatin1String("r/r"));
        // For "r/r * 12:" before the tab, the star marks it deleted, the last space-separated part
        // is "12:", and "12" is kept.
        e.inode = head.section(QLatin1Char(' '), -1).remove(QLatin1Char(':'));
        out.insert(path, e);
    }
    return out;
}

} // namespace

class TestExtTestData : public QObject {
    Q_OBJECT
private slots:
    void everyEntryTheKitShows_data()
    {
        QTest::addColumn<QString>("archive");
        QTest::addColumn<QString>("image");
        QTest::newRow("DFTT ext3 keyword image") << "dftt-4-kwsrch-ext3.zip" << "4-kwsrch-ext3/ext3-img-kw-1.dd";
        // An empty archive means the image lies unpacked in the test data and is opened in place.
        QTest::newRow("ext2 with a non-ASCII source name") << "" << "dfvfs-imynd.dd";
    }
    void everyEntryTheKitShows()
    {
        QFETCH(QString, archive);
        QFETCH(QString, image);
        if (!AgTest::HaveTool(QStringLiteral("fls")) || !AgTest::HaveTool(QStringLiteral("unzip")))
            QSKIP("The Sleuth Kit or unzip is not installed");
        // Declared before the source so that the unpacked image is deleted only after the source
        // is destroyed.
        QTemporaryDir tmp;
        QString path = AgTest::TestDataDir() + QStringLiteral("/fs/") + image;
        if (!archive.isEmpty()) {
            const AgTest::ProcessResult u = AgTest::Run(
                QStringLiteral("unzip"), {"-q", "-o", AgTest::TestDataDir() + QStringLiteral("/fs/") + archive, "-d", tmp.path()});
            QCOMPARE(u.exitCode, 0);
            path = tmp.path() + QLatin1Char('/') + image;
        }
        const QMap<QString, FlsEntry> fls = Fls(path);
        // Keeps the loop below from passing on an empty or nearly empty listing.
        QVERIFY(fls.size() >= 5);
        QString why;
        std::unique_ptr<ByteSource> source = OpenFileByteSource(path, &why);
        QVERIFY2(source, qPrintable(why));
        // Works on a raw pointer to the source, which this function owns and which has to outlive
        // the reads in the loop.
        LinuxFileSys fs;
        FoundCollector sink;
        QVERIFY(fs.InitScanSource(source.get(), 0, 0));
        QVERIFY(fs.StartQuickScan(sink) > 0);
        // Holds addresses of the collector's entries, so nothing more may be scanned into sink
        // while this map is in use.
        QMap<QString, const FoundEntry*> ours;
        for (const FoundEntry& e : sink.Entries())
            ours.insert(sink.PathOf(e), &e);
        // The check runs one way: an entry found by the scan but absent from fls does not fail the
        // test.
        for (auto it = fls.cbegin(); it != fls.cend(); ++it) {
            const FoundEntry* e = ours.value(it.key());
            QVERIFY2(e, qPrintable(QStringLiteral("fls shows %1").arg(it.key())));
            QCOMPARE(e->IsDeleted(), it.value().deleted);
            if (!it.value().regular || it.value().deleted)
                continue;
            const AgTest::ProcessResult icat = AgTest::Run(QStringLiteral("icat"), {path, it.value().inode});
            QByteArray data;
            bool complete = false;
            QVERIFY(fs.ReadFileData(e->ownId, e->size, [&](const char* p, size_t n) {
                data.append(p, int(n));
                return true;
            }, &complete));
            // Checked apart from the return value, since the read reports completeness separately.
            QVERIFY(complete);
            // Comparing digests keeps a failure message short, whatever the file's size.
            QCOMPARE(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex(),
                     QCryptographicHash::hash(icat.out, QCryptographicHash::Sha256).toHex());
        }
    }
};

} // namespace tst_ext_testdata

QTEST_GUILESS_MAIN(tst_ext_testdata::TestExtTestData)
#include "tst_ext_testdata.moc"
