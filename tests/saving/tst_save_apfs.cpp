// The APFS item saver on the public dfvfs image: every file saved in the
// three output forms with the bytes The Sleuth Kit's icat gives, and a file
// whose extents lie outside the container: the read-error question comes
// once, and its answers keep (full length, zeros, listed incomplete) or
// leave out the file.
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/fs/apfs/ApfsOnDisk.h"
#include "recovery/fs/apfs/QAPFS.h"
#include "recovery/fs/shared/FoundListIntake.h"
#include "recovery/saving/DestinationNames.h"
#include "recovery/saving/QSavingFilesThread.h"
#include "recovery/saving/SavedFileOutput.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/FoundListDump.h"
#include "recovery/foundlist/ResultSink.h"
#include "tests/saving/SaveFormJob.h"
#include "tests/support/TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QtTest>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

namespace tst_save_apfs {

namespace {

// icat's digests of the image's files with data.
const QHash<QString, QByteArray> kDigests = {
    {QStringLiteral(".fseventsd/000000001714941a"), "5be616427d4b664e6b3e93f1b8ac6fb1df72c09c9e54551590082fd5d6878d87"},
    {QStringLiteral(".fseventsd/000000001714941b"), "f0e46637ed3f06116c086e12a08725bb150b90deb757951d9b0ce11d06c204da"},
    {QStringLiteral(".fseventsd/fseventsd-uuid"), "7aae48e2eb21a9a2dcbf82448bd3df97da64747d815e101e8c5fd02a098d97a6"},
    {QStringLiteral("a_directory/a_file"), "4a49638d0e1055fd9e4c17fef7fdf4d6ccf892b6d9c2f64164203c4bfb0ec92d"},
    {QStringLiteral("a_directory/another_file"), "c7fbc0e821c0871805a99584c6a384533909f68a6bbe9a2a687d28d9f3b10c16"},
    {QStringLiteral("passwords.txt"), "02a2a6af2f1ecf4720d7d49d640f0d0a269a7ec733e41973bdd34f09dad0e252"},
};

std::vector<uint8_t> Image()
{
    QFile f(QDir(AgTest::TestDataDir()).filePath(QStringLiteral("fs/dfvfs-apfs.raw")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray b = f.readAll();
    return std::vector<uint8_t>(b.begin(), b.end());
}

QByteArray Sha(const QByteArray& b) { return QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex(); }

// Scans the image into the program's found list with the scanner in gApp.
QHash<QString, FoundFileRecord*> Scan(MemoryByteSource& src)
{
    QHash<QString, FoundFileRecord*> files;
    FreeFoundList();
    auto* fs = new QAPFS;
    gApp.pApfsFileSys.Reset(fs);
    fs->InitMembers();
    if (!fs->InitScanSource(&src, 0, 0))
        return files;
    {
        FoundListIntake intake(ScannerCode::Apfs, QStringLiteral("apfs"));
        fs->StartQuickScan(intake);
        ResultSink::Instance().Flush();
    }
    for (FoundFileRecord* rec = FoundListHead(); rec; rec = NextFoundRecord(rec))
        if (!(rec->bAttributes & kFoundAttrFolder))
            files.insert(FoundRecordPath(*rec), rec);
    return files;
}

struct Job : savetest::FormJob {
    explicit Job(const QString& form) : FormJob(savefamily::kApfs, form, false) {}
    // The bytes saved under name in the job's form.
    QByteArray Saved(const QString& form, const QString& name)
    {
        CloseArchive();
        if (form == QLatin1String("folder")) {
            QFile f(dir.path() + QLatin1Char('/') + name);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("missing");
        }
        const QString zip = form == QLatin1String("own archive") ? dir.path() + QLatin1Char('/') + name + QStringLiteral(".zip")
                                                                 : dir.path() + QStringLiteral("/Recovered Data.zip");
        // The job saved one file: the archive's one entry that is not a folder.
        QuaZip z(zip);
        if (!z.open(QuaZip::mdUnzip))
            return QByteArray("missing");
        for (bool more = z.goToFirstFile(); more; more = z.goToNextFile()) {
            if (z.getCurrentFileName().endsWith(QLatin1Char('/')))
                continue;
            QuaZipFile e(&z);
            if (!e.open(QIODevice::ReadOnly))
                return QByteArray("unreadable");
            return e.readAll();
        }
        return QByteArray("missing");
    }
};

} // namespace

class TestSaveApfs : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        FreeFoundList();
        gApp.pApfsFileSys.Reset();
    }

    void everyFileEqualsIcat_data()
    {
        QTest::addColumn<QString>("form");
        for (const char* form : {"folder", "own archive", "single archive"})
            QTest::newRow(form) << QString::fromLatin1(form);
    }
    void everyFileEqualsIcat()
    {
        QFETCH(QString, form);
        std::vector<uint8_t> img = Image();
        QVERIFY(!img.empty());
        MemoryByteSource src(img);
        const auto files = Scan(src);
        int compared = 0;
        for (auto it = kDigests.constBegin(); it != kDigests.constEnd(); ++it) {
            FoundFileRecord* rec = files.value(it.key());
            QVERIFY2(rec, qPrintable(it.key()));
            Job job(form);
            QCOMPARE(int(job.thread.SaveApfsItem(*rec, 0)), 1);
            QCOMPARE(job.thread.nSavedFiles, 1u);
            const QString name = SafeDestinationName(it.key().section(QLatin1Char('/'), -1));
            QCOMPARE(Sha(job.Saved(form, name)), it.value());
            QVERIFY(job.thread.lstIncompleteFiles.isEmpty());
            ++compared;
        }
        QCOMPARE(compared, 6);
    }

    void extentsOutsideTheContainer_data()
    {
        QTest::addColumn<int>("choice");
        QTest::newRow("continue") << kReadErrorContinue;
        QTest::newRow("ignore") << kReadErrorIgnore;
    }
    void extentsOutsideTheContainer()
    {
        QFETCH(int, choice);
        std::vector<uint8_t> img = Image();
        QVERIFY(!img.empty());
        for (size_t block = 0; block < img.size() / 4096; ++block) {
            uint8_t* b = img.data() + block * 4096;
            apfs::BtreeNode n;
            if (!apfs::ParseBtreeNode(b, 4096, &n) || !n.IsLeaf() || n.hdr.subtype != apfs::kSubtypeFsTree)
                continue;
            for (const apfs::NodeEntry& e : n.entries) {
                apfs::RecordKind kind;
                uint64_t oid;
                if (apfs::ParseRecordKey(b + e.keyOffset, e.keyLength, &kind, &oid) && kind == apfs::RecordKind::FileExtent)
                    for (int i = 0; i < 8; ++i)
                        b[e.valueOffset + 8 + i] = i < 4 ? 0xFF : 0;
            }
        }
        MemoryByteSource src(img);
        const auto files = Scan(src);
        FoundFileRecord* rec = files.value(QStringLiteral("passwords.txt"));
        QVERIFY(rec);
        Job job(QStringLiteral("folder"));
        QStringList questions;
        connect(&job.thread, &QSavingFilesThread::ErrorInfoMsg, this, [&](int* c, int* forAll, const QString& text) {
            questions << text;
            *c = choice;
            *forAll = 0;
        }, Qt::DirectConnection);
        const bool kept = choice == kReadErrorContinue;
        QCOMPARE(int(job.thread.SaveApfsItem(*rec, 0)), kept ? 1 : 0);
        QCOMPARE(questions.size(), 1);
        QVERIFY(questions.first().contains(QLatin1String("passwords.txt")));
        QCOMPARE(job.thread.lstIncompleteFiles.size(), kept ? 1 : 0);
        QCOMPARE(QFile::exists(job.dir.path() + QStringLiteral("/passwords.txt")), kept);
        if (kept)
            QCOMPARE(job.Saved(QStringLiteral("folder"), QStringLiteral("passwords.txt")), QByteArray(116, '\0'));
    }
};

} // namespace tst_save_apfs

QTEST_GUILESS_MAIN(tst_save_apfs::TestSaveApfs)
#include "tst_save_apfs.moc"
