// Pages 27 and 28, offscreen, product code 16. Verify by hash: the digest
// of an image's data equals md5sum / sha1sum of that data (ewfexport for
// EWF images, the raw source otherwise), a different value is reported
// as different, a damaged image is not verified. Find by hash: planted
// copies are found in nested and hidden folders, nothing else is, a pipe
// is never read, and values that are not digests of the algorithm start
// nothing.
#include "recovery/app/GlobalApp.h"
#include "recovery/forensic/HashLookupThreads.h"
#include "recovery/ui/forensiccase/ForensicDiskImageWdgt.h"
#include "recovery/ui/forensiccase/ForensicLoadImageWdgt.h"
#include "recovery/ui/forensiccase/HashLookupPages.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "recovery/ui/widgets/ThemedButtons.h"
#include "tests/support/LanguageTexts.h"
#include "tests/support/TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <sys/stat.h>
#include "tests/support/ProgramResources.h"

namespace tst_forensic_hash_pages {

namespace {

// Only joins the path and checks nothing. initTestCase makes sure of part.E01 alone, so a test
// using another fixture has to cope with a missing file itself.
QString Fix(const QString& name)
{
    return AgTest::FixtureDir() + QStringLiteral("/forensic-case/") + name;
}

// Same idea for the image set under the test data folder; the name is read as Latin-1, so keep it
// plain ASCII.
QString Shared(const char* name)
{
    return AgTest::TestDataDir() + QStringLiteral("/image-formats/") + QLatin1String(name);
}

// The first field of a *sum tool's output.
QString SumOf(const char* tool, const QString& file)
{
    // The exit code is not looked at: a tool that fails and prints nothing yields an empty string.
    // verifyMatchesPeers catches that by checking the digest's length.
    const AgTest::ProcessResult r = AgTest::Run(QLatin1String(tool), {file});
    return QString::fromLatin1(r.out).section(QLatin1Char(' '), 0, 0).trimmed();
}

// A template because the two pages have different worker classes. False means the thread had not
// ended within 300000 ms. After the end, events still queued for this thread are handled, so that
// a caller reads the page's labels and results only once they are delivered.
template <class Thread> bool RunToEnd(Thread* worker)
{
    if (!AgTest::WaitForThreadEnd(*worker, 300000))
        return false;
    QCoreApplication::processEvents();
    return true;
}

} // namespace

// m_dir lives as long as the test object: it holds the ewfexport output and serves findRefusals as
// a folder that exists. Tests that plant or damage files use a QTemporaryDir of their own, so
// nothing they write ends up here.
class TestForensicHashPages : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // The media of each EWF image, as ewfexport writes it.
    QString Exported(const QString& image)
    {
        // completeBaseName drops only the last suffix: dfvfs-ext2.split.E01 gives
        // dfvfs-ext2.split-export. Two images whose names differ only in that suffix would share
        // one export.
        const QString base = m_dir.filePath(QFileInfo(image).completeBaseName() + QStringLiteral("-export"));
        // An export already present is reused. -u runs ewfexport unattended, as it would otherwise
        // ask for its settings; -t takes the target without a suffix, and the tool appends .raw
        // itself.
        if (!QFile::exists(base + QStringLiteral(".raw")))
            AgTest::Run(QStringLiteral("ewfexport"),
                        {QStringLiteral("-u"), QStringLiteral("-q"), QStringLiteral("-f"), QStringLiteral("raw"),
                         QStringLiteral("-t"), base, image},
                        300000);
        // The path is returned even when the export failed; the caller's check that the file
        // exists turns that into a test failure.
        return base + QStringLiteral(".raw");
    }

private slots:
    // Qt Test runs this once before the other slots, and a failure here keeps them from running. A
    // missing tool is therefore a failure, not a skip.
    void initTestCase()
    {
        for (const char* tool : {"ewfexport", "md5sum", "sha1sum", "sha256sum", "mkfifo"})
            if (!AgTest::HaveTool(QLatin1String(tool)))
                QFAIL(AgTest::MissingTool(QLatin1String(tool)));
        QVERIFY2(QFile::exists(Fix(QStringLiteral("part.E01"))), "fixture forensic-case missing");
        QVERIFY(m_dir.isValid());
        InitProgramResources();
        PageTheme::InitStyleSheetTable(gApp);
        gApp.nThemeCode = 3;
        gApp.fScaleFactor = 1.0f;
        gApp.nProductCode = kProductDataRecovery;
    }

    void verifyMatchesPeers_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("data"); // the raw data; empty: ewfexport of the image
        QTest::newRow("made partitioned E01") << Fix(QStringLiteral("part.E01")) << QString();
        QTest::newRow("made S01") << Fix(QStringLiteral("vol.s01")) << QString();
        QTest::newRow("public split E01") << Shared("dfvfs-ext2.split.E01") << QString();
        // This row and the next share vol.raw as their reference, so the digest has to cover the
        // data inside the container. Hashing the bytes of the .aff file, or only the first
        // fragment of the split set, would give another value.
        QTest::newRow("made AFF") << Fix(QStringLiteral("volaff.aff")) << Fix(QStringLiteral("vol.raw"));
        QTest::newRow("made split raw") << Fix(QStringLiteral("volsplit.001")) << Fix(QStringLiteral("vol.raw"));
    }
    void verifyMatchesPeers()
    {
        QFETCH(QString, image);
        QFETCH(QString, data);
        // Only a missing image is skipped, and before ewfexport is started on it. Missing
        // reference data is a failure further down.
        if (!QFile::exists(image))
            QSKIP("image missing (affconvert not installed?)");
        if (data.isEmpty())
            data = Exported(image);
        QVERIFY2(QFile::exists(data), qPrintable(data));
        VerifyImageByHashWdgt page;
        page.ImageEdit()->setText(image);
        // The page's algorithm id is paired with the tool that computes the same digest: 2 with
        // md5sum (32 digits), 3 with sha1sum (40 digits). Both rounds use one page, so the second
        // also shows that a finished page can verify again.
        for (const auto& [id, tool] : {std::pair<int, const char*>{2, "md5sum"}, {3, "sha1sum"}}) {
            const QString expected = SumOf(tool, data);
            QCOMPARE(expected.size(), id == 2 ? 32 : 40);
            page.SetChosenAlgorithm(id);
            // Given in lower case with blanks: read as the same value.
            page.HashEdit()->setText(QStringLiteral(" ") + expected.left(8) + QStringLiteral(" ") + expected.mid(8));
            page.VerifyButton()->click();
            QVERIFY(RunToEnd(page.Worker()));
            // The sum tools print lower case while the page keeps its digest in upper case, hence
            // toUpper: a digest starting d41d is compared as D41D.
            QCOMPARE(page.LastDigest(), expected.toUpper());
            QVERIFY2(page.LastMatched(), qPrintable(page.StatusLabel()->text()));
            // Needed by the next round too: click() does nothing on a disabled button.
            QVERIFY(page.VerifyButton()->isEnabled());
        }
        // One digit off: computed, not matched.
        QString wrong = SumOf("md5sum", data);
        // A leading 0 becomes 1 and any other digit becomes 0, so the value always differs yet
        // stays 32 hexadecimal digits. It passes the input check and fails only in the comparison.
        wrong[0] = wrong[0] == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
        page.SetChosenAlgorithm(2);
        page.HashEdit()->setText(wrong);
        page.VerifyButton()->click();
        QVERIFY(RunToEnd(page.Worker()));
        // The rounds above left this true, so the check also shows that an earlier match does not
        // linger.
        QVERIFY(!page.LastMatched());
        QVERIFY(page.StatusLabel()->text().startsWith(QLatin1String("Not verified")));
    }

    // A damaged image, a value of the wrong length and a file that is no
    // image: no digest, a reason instead.
    void verifyRefusals()
    {
        QTemporaryDir dir;
        const QByteArray whole = AgTest::ReadAll(Fix(QStringLiteral("part.E01")));
        const QString cut = dir.filePath(QStringLiteral("cut.E01"));
        // Half of the file keeps its beginning, so it still starts like an E01 image; what is
        // missing is the rest of its data.
        QVERIFY(AgTest::WriteAll(cut, whole.left(whole.size() / 2)));
        VerifyImageByHashWdgt page;
        page.SetChosenAlgorithm(2);
        page.ImageEdit()->setText(cut);
        // A well-formed MD5 value, so the refusal can only come from the image.
        page.HashEdit()->setText(QString(32, QLatin1Char('A')));
        page.VerifyButton()->click();
        QVERIFY(RunToEnd(page.Worker()));
        QVERIFY(page.LastDigest().isEmpty());
        QVERIFY2(page.StatusLabel()->text().startsWith(QLatin1String("The image could not be verified")),
                 qPrintable(page.StatusLabel()->text()));
        // One digit short. The cut image is still set, yet the message is about the value, and the
        // worker is not started for it.
        page.HashEdit()->setText(QString(31, QLatin1Char('A')));
        page.VerifyButton()->click();
        QVERIFY(!page.Worker()->isRunning());
        QVERIFY(page.StatusLabel()->text().contains(QLatin1String("hexadecimal")));
        const QString text = dir.filePath(QStringLiteral("notes.txt"));
        QVERIFY(AgTest::WriteAll(text, "just text"));
        page.ImageEdit()->setText(text);
        // The value is well formed again, which leaves the text file as the only reason to refuse.
        page.HashEdit()->setText(QString(32, QLatin1Char('A')));
        page.VerifyButton()->click();
        QVERIFY(!page.Worker()->isRunning());
        QCOMPARE(page.StatusLabel()->text(), QStringLiteral("Unsupported or corrupted image format."));
    }

    // The planted file is found wherever it lies (nested, hidden folder),
    // twice when copied twice; a file that differs by one byte is not; a
    // pipe in the tree is skipped (the search ends).
    void findPlantedFile()
    {
        QTemporaryDir dir;
        QDir root(dir.path());
        QVERIFY(root.mkpath(QStringLiteral("a/b/c")) && root.mkpath(QStringLiteral(".hidden")));
        QByteArray planted(200000, '\0');
        for (int i = 0; i < planted.size(); ++i)
            planted[i] = char((i * 131 + 7) & 0xFF);
        // Same length as the planted file, so size cannot tell them apart. Byte 100 is (100 * 131
        // + 7) & 0xFF = 13107 & 0xFF = 51, and flipping its lowest bit makes it 50.
        QByteArray near = planted;
        near[100] = char(near[100] ^ 1);
        QVERIFY(AgTest::WriteAll(root.filePath(QStringLiteral("a/b/c/evidence.bin")), planted));
        QVERIFY(AgTest::WriteAll(root.filePath(QStringLiteral(".hidden/copy.dat")), planted));
        QVERIFY(AgTest::WriteAll(root.filePath(QStringLiteral("a/near.bin")), near));
        QVERIFY(AgTest::WriteAll(root.filePath(QStringLiteral("empty")), QByteArray()));
        // Opening a pipe for reading blocks until a writer appears, and none ever does here. A
        // search that opened it would hang until RunToEnd gives up.
        QVERIFY(::mkfifo(QFile::encodeName(root.filePath(QStringLiteral("a/pipe"))).constData(), 0600) == 0);
        const QString sha256 = SumOf("sha256sum", root.filePath(QStringLiteral("a/b/c/evidence.bin")));
        const QString other = SumOf("sha256sum", root.filePath(QStringLiteral("empty")));

        FindFileByHashWdgt page;
        page.SetChosenAlgorithm(5);
        page.FolderEdit()->setText(dir.path());
        // The blank line between the values must be passed over, not refused. The second value is
        // FFFF plus the 60 remaining digits of a real digest: 64 valid digits that no planted file
        // should match.
        page.HashesEdit()->setPlainText(sha256 + QStringLiteral("\n\n") + QStringLiteral("FFFF") + other.mid(4));
        page.FindButton()->click();
        QVERIFY(RunToEnd(page.Worker()));
        QStringList found;
        for (int i = 0; i < page.ResultList()->topLevelItemCount(); ++i)
            found << QDir::fromNativeSeparators(page.ResultList()->topLevelItem(i)->text(2));
        // The order in which a folder's entries are visited is not fixed, so both lists are sorted
        // before they are compared.
        found.sort();
        QStringList want{root.filePath(QStringLiteral(".hidden/copy.dat")),
                         root.filePath(QStringLiteral("a/b/c/evidence.bin"))};
        want.sort();
        QCOMPARE(found, want);
        // The four are evidence.bin, copy.dat, near.bin and the empty file; the pipe is not
        // counted. Only the first two match.
        QVERIFY2(page.StatusLabel()->text().contains(QLatin1String("4 files hashed, 2 found.")),
                 qPrintable(page.StatusLabel()->text()));
    }

    // Values that are no digests of the chosen algorithm, or no folder:
    // nothing starts.
    void findRefusals_data()
    {
        QTest::addColumn<QString>("values");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QString>("status");
        const QString md5 = QStringLiteral("d41d8cd98f00b204e9800998ecf8427e");
        QTest::newRow("an MD5 value for SHA256") << md5 << true << "Enter one SHA256 value in hexadecimal per line.";
        // 64 characters is the right length for SHA256, so only the check of the digits can refuse
        // this row; the MD5 row above has valid digits but just 32 of them.
        QTest::newRow("not hexadecimal") << QString(64, QLatin1Char('g')) << true
                                         << "Enter one SHA256 value in hexadecimal per line.";
        QTest::newRow("nothing") << QString() << true << "Enter one SHA256 value in hexadecimal per line.";
        // The value is well formed here, so the folder is the only thing left to refuse.
        QTest::newRow("no folder") << QString(64, QLatin1Char('a')) << false << "Choose a folder to search in.";
    }
    void findRefusals()
    {
        QFETCH(QString, values);
        QFETCH(bool, folder);
        QFETCH(QString, status);
        FindFileByHashWdgt page;
        page.SetChosenAlgorithm(5);
        // Nothing creates "nowhere", so this path does not exist.
        page.FolderEdit()->setText(folder ? m_dir.path() : m_dir.filePath(QStringLiteral("nowhere")));
        page.HashesEdit()->setPlainText(values);
        page.FindButton()->click();
        QVERIFY(!page.Worker()->isRunning());
        QCOMPARE(page.StatusLabel()->text(), status);
    }
    // Stop, pressed once the worker is under way on a 64 GiB (sparse) image
    // or file, ends it long before the data could be read through: the
    // page says it was stopped and reports no result; Stop is enabled only
    // while a look-up runs.
    void stopEndsTheLookUp_data()
    {
        QTest::addColumn<bool>("verify");
        QTest::newRow("Verify Case Image") << true;
        QTest::newRow("Find File By Hash") << false;
    }
    void stopEndsTheLookUp()
    {
        QFETCH(bool, verify);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The numbered suffix lets the Verify page take the file as a raw image, as with
        // volsplit.001. For the search it is the only file in the folder.
        const QString big = dir.filePath(QStringLiteral("big.001"));
        {
            QFile file(big);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // 64 << 30 is 68719476736 bytes, too large for a 32-bit int, hence the qint64.
            // resize() sets the length without writing data, and the enclosing block closes the
            // file before a page opens it.
            QVERIFY(file.resize(qint64(64) << 30));
        }
        const QString md5 = QString(32, QLatin1Char('A'));
        if (verify) {
            VerifyImageByHashWdgt page;
            page.show();
            QVERIFY(!page.StopButton()->isEnabled());
            QCOMPARE(page.StopButton()->text(), QStringLiteral("Stop"));
            page.SetChosenAlgorithm(2);
            page.ImageEdit()->setText(big);
            page.HashEdit()->setText(md5);
            // Stop as soon as the first block is hashed.
            connect(page.Worker(), &forensic::ThreadVerifyImageHash::ProgressValue, page.StopButton(),
                    [&page] {
                        // The button is the connection's context object, so a signal from the
                        // worker thread is queued and this runs on the GUI thread. Progress may be
                        // reported again after Stop was pressed; the test for an enabled button
                        // ignores that.
                        if (page.StopButton()->isEnabled())
                            page.StopButton()->click();
                    });
            page.VerifyButton()->click();
            // This and the next two checks come before any event is processed. The queued progress
            // signal cannot have pressed Stop yet, so they see the running state.
            QVERIFY(page.Worker()->isRunning());
            QVERIFY(page.StopButton()->isEnabled());
            QVERIFY(!page.VerifyButton()->isEnabled());
            QVERIFY(RunToEnd(page.Worker()));
            // Being stopped has a text of its own, distinct from both a mismatch and an image that
            // could not be verified.
            QCOMPARE(page.StatusLabel()->text(), QStringLiteral("Verification stopped."));
            QVERIFY(page.LastDigest().isEmpty());
            QVERIFY(!page.LastMatched());
            QVERIFY(!page.StopButton()->isEnabled());
            QVERIFY(page.VerifyButton()->isEnabled());
        } else {
            FindFileByHashWdgt page;
            page.show();
            QVERIFY(!page.StopButton()->isEnabled());
            QCOMPARE(page.StopButton()->text(), QStringLiteral("Stop"));
            page.SetChosenAlgorithm(2);
            page.FolderEdit()->setText(dir.path());
            page.HashesEdit()->setPlainText(md5);
            connect(page.Worker(), &forensic::ThreadFindFileByHash::FileLooked, page.StopButton(), [&page] {
                if (page.StopButton()->isEnabled())
                    page.StopButton()->click();
            });
            // The connection is made before the search starts, so that the first FileLooked is not
            // missed; this folder holds just one file.
            page.FindButton()->click();
            QVERIFY(page.Worker()->isRunning());
            QVERIFY(page.StopButton()->isEnabled());
            QVERIFY(RunToEnd(page.Worker()));
            const QString status = page.StatusLabel()->text();
            QVERIFY2(status.startsWith(QLatin1String("Search stopped.")), qPrintable(status));
            // The big file was not hashed to its end, nor counted unreadable.
            QVERIFY2(status.contains(QLatin1String("0 files hashed, 0 found.")), qPrintable(status));
            QVERIFY2(!status.contains(QLatin1String("could not be read")), qPrintable(status));
            QCOMPARE(page.ResultList()->topLevelItemCount(), 0);
            QVERIFY(!page.StopButton()->isEnabled());
            QVERIFY(page.FindButton()->isEnabled());
        }
    }

    void textsInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* l : AgTest::kShippedLanguages)
            QTest::newRow(l) << QString::fromLatin1(l);
    }
    // Load Case, the case disk image page and the hash find and verify pages
    // show their texts in the chosen language.
    void textsInEveryLanguage()
    {
        QFETCH(QString, language);
        // Declared before the pages, so it is in place when they are built and is destroyed after
        // them.
        const AgTest::LanguageCatalogue catalogue(language);
        QVERIFY2(catalogue.Loaded(), qPrintable(catalogue.Path()));
        ForensicLoadImageWdgt load;
        ForensicDiskImageWdgt disk;
        FindFileByHashWdgt find;
        VerifyImageByHashWdgt verify;
        // Each entry gives a widget, a translation context and the English source text. The last
        // two have no widget: they are messages that a freshly built page does not show. The
        // misses are collected, so one run names every text that failed in the language.
        const QStringList failed = AgTest::TextsNotInLanguage(catalogue, {
            {&load, "ForensicLoadImageWdgt", "Load Case"},
            {&load, "ForensicLoadImageWdgt", "Select Forensic Image"},
            {&disk, "ForensicDiskImageWdgt", "Select Source"},
            {&disk, "ForensicDiskImageWdgt", "Scan for lost partitions"},
            {&disk, "ForensicDiskImageWdgt", "Raw Recovery on disk image"},
            {&find, "FindFileByHashWdgt", "Find File By Hash"},
            {&find, "FindFileByHashWdgt", "Find"},
            {&find, "FindFileByHashWdgt", "Stop"},
            {&verify, "VerifyImageByHashWdgt", "Verify Case Image"},
            {&verify, "VerifyImageByHashWdgt", "Verify"},
            {&verify, "VerifyImageByHashWdgt", "Stop"},
            {nullptr, "VerifyImageByHashWdgt", "Verified: the image's %1 value matches.\n%2"},
            {nullptr, "ForensicLoadImageWdgt", "Unsupported or corrupted image format."},
        });
        QVERIFY2(failed.isEmpty(), qPrintable(language + QLatin1Char(' ') + failed.join(QLatin1Char('\n'))));
    }
};

} // namespace tst_forensic_hash_pages

// Supplies main() with a QApplication, which the widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tst_forensic_hash_pages::TestForensicHashPages)
#include "tst_forensic_hash_pages.moc"
