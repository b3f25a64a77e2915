// The Load Case page and the disk image page, offscreen, product code 16:
// the kind of an image from its first bytes and name; the detail rows of
// real and made images against ewfinfo and affinfo; images that do not
// open; the list's already-listed and remove rules; the analysis on the
// parser thread leading to the disk image page (rows against mmls) or to
// the scan of a single volume; the HFS+ and APFS volumes of a Mac disk's
// image; Back leaving no image node selected.
#include "recovery/app/DateTime.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/forensic/ImageDetailRows.h"
#include "recovery/fs/apfs/ApfsRegistration.h"
#include "recovery/fs/cloud/CloudRegistration.h"
#include "recovery/fs/fat/FatRegistration.h"
#include "recovery/fs/cloud/ForensicCloudParser.h"
#include "recovery/images/ForensicImageParser.h"
#include "recovery/images/ImageContainers.h"
#include "recovery/images/ThreadForensicImageParser.h"
#include "recovery/ui/forensiccase/ForensicDiskImageWdgt.h"
#include "recovery/ui/forensiccase/ForensicLoadImageWdgt.h"
#include "recovery/ui/imaging/ImagingPageParts.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "recovery/ui/widgets/ThemedButtons.h"
#include "tests/cloud/CloudImageWriter.h"
#include "tests/support/TestSupport.h"

#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <lz4.h>
#include <sys/stat.h>
#include "tests/support/ProgramResources.h"

namespace tst_forensic_load_case {

namespace {

QString Fix(const QString& name)
{
    return AgTest::FixtureDir() + QStringLiteral("/forensic-case/") + name;
}

QString Shared(const char* name)
{
    return AgTest::TestDataDir() + QStringLiteral("/image-formats/") + QLatin1String(name);
}

QString Write(const QTemporaryDir& dir, const QString& name, const QByteArray& data)
{
    const QString path = dir.filePath(name);
    return AgTest::WriteAll(path, data) ? path : QString();
}

// Label -> value of a peer's "Label: value" lines.
QMap<QString, QString> PeerLines(const QString& tool, const QStringList& args)
{
    const AgTest::ProcessResult r = AgTest::Run(tool, args);
    QMap<QString, QString> out;
    for (const QString& line : QString::fromUtf8(r.out).split(QLatin1Char('\n'))) {
        const int colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0 && !out.contains(line.left(colon).trimmed()))
            out.insert(line.left(colon).trimmed(), line.mid(colon + 1).trimmed());
    }
    return out;
}

QMap<QString, QString> TableRows(const QTableWidget* table)
{
    QMap<QString, QString> rows;
    for (int r = 0; r < table->rowCount(); ++r)
        if (table->item(r, 0) && table->item(r, 1))
            rows.insert(table->item(r, 0)->text(), table->item(r, 1)->text());
    return rows;
}

int CountKinds(std::initializer_list<DriveNodeKind> kinds)
{
    int n = 0;
    for (DriveNode* node = gApp.pDriveListHead; node; node = node->next)
        for (DriveNodeKind k : kinds)
            if (KindOf(node) == k)
                ++n;
    return n;
}

QByteArray Lz4(const QByteArray& text)
{
    QByteArray packed(LZ4_compressBound(text.size()), '\0');
    packed.resize(LZ4_compress_default(text.constData(), packed.data(), text.size(), packed.size()));
    return packed;
}

// The mmls rows of a partition table (MBR or GPT): start and length of each
// partition.
QList<QPair<qint64, qint64>> MmlsPartitions(const QString& image)
{
    const AgTest::ProcessResult r =
        AgTest::Run(QStringLiteral("mmls"), {QStringLiteral("-i"), QStringLiteral("ewf"), image});
    QList<QPair<qint64, qint64>> out;
    for (const QString& line : QString::fromUtf8(r.out).split(QLatin1Char('\n'))) {
        const QStringList f = line.simplified().split(QLatin1Char(' '));
        // The slot column: "000:000" in an MBR, "000" in a GPT; "Meta" and
        // "-------" rows are no partitions.
        if (f.size() >= 5 && !f[1].isEmpty() && f[1].at(0).isDigit())
            out.append({f[2].toLongLong(), f[4].toLongLong()});
    }
    return out;
}

} // namespace

class TestForensicLoadCase : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QStringList m_notices;

    // A page whose chooser hands over the next path and whose notices are
    // recorded.
    std::unique_ptr<ForensicLoadImageWdgt> NewPage(QString* next)
    {
        auto page = std::make_unique<ForensicLoadImageWdgt>();
        page->SetChooserForTests([next] { return *next; });
        page->SetNotifierForTests(
            [this](const QString& title, const QString& text) { m_notices << title + QStringLiteral(" / ") + text; });
        return page;
    }

    // Scan: the analysis runs on the parser thread; its end arrives queued.
    bool Analyse(ForensicLoadImageWdgt& page)
    {
        QSignalSpy disk(&page, &ForensicLoadImageWdgt::DiskImageAnalysed);
        QSignalSpy volume(&page, &ForensicLoadImageWdgt::VolumeImageAnalysed);
        const int notices = m_notices.size();
        page.AnalyzeImages();
        if (!AgTest::WaitForThreadEnd(*page.AnalysisThread(), 120000))
            return false;
        for (int i = 0; i < 200 && disk.isEmpty() && volume.isEmpty() && m_notices.size() == notices; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return !disk.isEmpty() || !volume.isEmpty() || m_notices.size() != notices;
    }

private slots:
    void initTestCase()
    {
        for (const char* tool : {"ewfinfo", "mmls"})
            if (!AgTest::HaveTool(QLatin1String(tool)))
                QFAIL(AgTest::MissingTool(QLatin1String(tool)));
        QVERIFY2(QFile::exists(Fix(QStringLiteral("part.E01"))), "fixture forensic-case missing");
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("folder.E01")));
        QVERIFY(::mkfifo(QFile::encodeName(m_dir.filePath(QStringLiteral("pipe.001"))).constData(), 0600) == 0);
        for (const char* name : {"volume.img", "volume.bin"})
            QVERIFY(QFile::copy(Fix(QStringLiteral("vol.raw")), m_dir.filePath(QLatin1String(name))));
        InitProgramResources();
        PageTheme::InitStyleSheetTable(gApp);
        gApp.nThemeCode = 2;
        gApp.fScaleFactor = 1.0f;
        gApp.nProductCode = kProductDataRecovery;
        cloud::RegisterCloudImageReader();
        RegisterImageContainers();
        fatfs::RegisterFatReader();
        apfs::RegisterApfsReader();
    }

    void init() { m_notices.clear(); }

    // The kind from the first 512 bytes, then from the name; a ZIP entry
    // name whose stated length runs past the bytes read is no cloud image.
    void detectImageType_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<int>("kind");
        auto zip = [](const QByteArray& first) {
            return cloudtest::WriteZip({{first, QByteArray("x")}, {"version.txt", "1"}});
        };
        QByteArray longName = zip("a");
        longName[26] = char(0xFF);
        longName[27] = char(0xFF);
        QTest::newRow("E01 header in an .img") << "case.img" << QByteArray("EVF\x09\x0d\x0a\xff", 7) << 1;
        QTest::newRow("Ex01") << "case.Ex01" << QByteArray("EVF2\x0d\x0a\x81", 7) << 7;
        QTest::newRow("AFF") << "case.bin" << QByteArray("AFF10\r\n", 7) << 3;
        QTest::newRow("zip with the description first") << "c.aff4" << zip("container.description") << 4;
        QTest::newRow("zip of the chunked layout") << "c.zip" << zip("S\\00000000") << 8;
        QTest::newRow("zip, other first entry") << "c.001" << zip("readme.txt") << 4;
        QTest::newRow("zip, name length past the head") << "c.aff4" << longName << 4;
        QTest::newRow("zip, short name") << "c.aff4" << zip("00000") << 4;
        QTest::newRow("numbered fragment") << "evidence.001" << QByteArray("raw") << 2;
        QTest::newRow("fragment 0") << "evidence.0" << QByteArray("raw") << 2;
        QTest::newRow("name ending in a dot") << "evidence." << QByteArray("raw") << 2;
        QTest::newRow("digits only") << "12345" << QByteArray("raw") << 2;
        QTest::newRow("negative number") << "evidence.-5" << QByteArray("raw") << 4;
        QTest::newRow("digit and letter") << "evidence.1a" << QByteArray("raw") << 4;
        QTest::newRow("dmimg") << "evidence.dmimg" << QByteArray("raw") << 5;
        QTest::newRow("cbin") << "evidence.cbin" << QByteArray("raw") << 6;
        QTest::newRow("number too large") << "evidence.99999999999" << QByteArray("raw") << 4;
        QTest::newRow("empty file named .E01") << "empty.E01" << QByteArray() << 4;
    }
    void detectImageType()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, head);
        QFETCH(int, kind);
        QTemporaryDir dir;
        const QString path = Write(dir, name, head);
        QVERIFY(!path.isEmpty());
        QCOMPARE(ForensicLoadImageWdgt::DetectImageType(path), kind);
    }

    // Real files: the public logical AFF4-L image (file layout) is a cloud
    // image; the public physical AFF4 (description first) is refused; a
    // path that does not exist is unsupported.
    void detectSharedImages_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("kind");
        QTest::newRow("AFF4-L logical") << Shared("aff4l-dream.aff4") << 8;
        QTest::newRow("AFF4 physical") << Shared("aff4-Base-Linear.aff4") << 4;
        QTest::newRow("split E01") << Shared("dfvfs-ext2.split.E01") << 1;
        QTest::newRow("split raw .000") << Shared("dfvfs-ext2.splitraw.000") << 2;
        QTest::newRow("gone") << m_dir.filePath(QStringLiteral("missing.E01")) << 4;
        QTest::newRow("a folder named .E01") << m_dir.filePath(QStringLiteral("folder.E01")) << 4;
        QTest::newRow("a pipe named .001") << m_dir.filePath(QStringLiteral("pipe.001")) << 4;
    }
    void detectSharedImages()
    {
        QFETCH(QString, path);
        QFETCH(int, kind);
        QCOMPARE(ForensicLoadImageWdgt::DetectImageType(path), kind);
    }

    // Adding an image analyses it at once: the kind and the detail rows
    // equal what ewfinfo (E01, S01) and affinfo (AFF) read, and raw
    // fragment sets count their fragments. Case fields go to the case list,
    // the rest after the three description pairs to the image list.
    void detailRowsMatchPeers_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("peer");
        QTest::newRow("public E01") << Shared("velocidex-test.ntfs.dd.E01") << 1 << "ewfinfo";
        QTest::newRow("public split E01") << Shared("dfvfs-ext2.split.E01") << 1 << "ewfinfo";
        QTest::newRow("public ext2 E01") << Shared("dfvfs-ext2.E01") << 1 << "ewfinfo";
        QTest::newRow("made partitioned E01") << Fix(QStringLiteral("part.E01")) << 1 << "ewfinfo";
        QTest::newRow("made S01") << Fix(QStringLiteral("vol.s01")) << 1 << "ewfinfo";
        QTest::newRow("made AFF") << Fix(QStringLiteral("volaff.aff")) << 3 << "affinfo";
        QTest::newRow("made split raw") << Fix(QStringLiteral("volsplit.001")) << 2 << "3 DD (.001)";
        QTest::newRow("made IMG") << m_dir.filePath(QStringLiteral("volume.img")) << 5 << "- IMG (.IMG)";
        QTest::newRow("made BIN") << m_dir.filePath(QStringLiteral("volume.bin")) << 6 << "- BIN (.BIN)";
    }
    void detailRowsMatchPeers()
    {
        QFETCH(QString, path);
        QFETCH(int, kind);
        QFETCH(QString, peer);
        if (!QFile::exists(path))
            QSKIP("image missing (affconvert not installed?)");
        QString next = path;
        auto page = NewPage(&next);
        page->SelectButton()->click();
        QVERIFY2(m_notices.isEmpty(), qPrintable(m_notices.join(QLatin1Char('\n'))));
        QCOMPARE(page->ImageList()->topLevelItemCount(), 1);
        QCOMPARE(page->ImageKindShown(), kind);
        QVERIFY(page->IsValidImage());
        QVERIFY(page->RemoveButton()->isEnabled());
        const QMap<QString, QString> rows = TableRows(page->DetailTable());
        QVERIFY(!rows.isEmpty());
        // The image list starts with the description pairs.
        QVERIFY(gApp.lstEvidenceDetails.size() >= 3);
        QCOMPARE(gApp.lstEvidenceDetails.at(0).second, QFileInfo(path).fileName());
        QCOMPARE(gApp.lstEvidenceDetails.at(1).second, path);
        QCOMPARE(gApp.lstEvidenceDetails.at(2).first, QStringLiteral("Acquisition Format"));
        // Every table row is in exactly one of the lists.
        QCOMPARE(gApp.lstCaseDetails.size() + gApp.lstEvidenceDetails.size() - 3, rows.size());
        const QFileInfo info(path);
        if (peer == QLatin1String("ewfinfo")) {
            const QMap<QString, QString> ewf = PeerLines(peer, {path});
            const QList<QPair<QString, QString>> pairs{{"Case Number", "Case number"},
                                                       {"Evidence Number", "Evidence number"},
                                                       {"Examiner Name", "Examiner name"},
                                                       {"Unique Description", "Description"},
                                                       {"Notes", "Notes"},
                                                       {"Sectors", "Number of sectors"},
                                                       {"Bytes Per Sector", "Bytes per sector"},
                                                       {"MD5 Hash", "MD5"}};
            for (const auto& p : pairs)
                QVERIFY2(rows.value(p.first).simplified().compare(ewf.value(p.second), Qt::CaseInsensitive) == 0,
                         qPrintable(p.first + QStringLiteral(": ") + rows.value(p.first) + QStringLiteral(" vs ")
                                    + ewf.value(p.second)));
            int caseRows = 0;
            for (const char* label : {"Case Number", "Evidence Number", "Examiner Name", "Unique Description", "Notes"})
                caseRows += rows.contains(QLatin1String(label)) ? 1 : 0;
            QCOMPARE(gApp.lstCaseDetails.size(), caseRows);
            QCOMPARE(gApp.lstEvidenceDetails.at(2).second, QStringLiteral("Encase (.E01)"));
        } else if (peer == QLatin1String("affinfo")) {
            const AgTest::ProcessResult r = AgTest::Run(QStringLiteral("affinfo"), {QStringLiteral("-a"), path});
            QRegularExpression size(QStringLiteral("imagesize\\s+\\S+\\s+\\S+\\s+= (\\d+)"));
            QRegularExpression sector(QStringLiteral("sectorsize\\s+(\\d+)"));
            const QString out = QString::fromUtf8(r.out);
            const qint64 bytes = size.match(out).captured(1).toLongLong();
            const qint64 bps = sector.match(out).captured(1).toLongLong();
            QVERIFY2(bytes > 0 && bps > 0, r.out.constData());
            QCOMPARE(rows.value(QStringLiteral("Bytes Per Sector")).toLongLong(), bps);
            QCOMPARE(rows.value(QStringLiteral("Sectors")).toLongLong(), bytes / bps);
            QCOMPARE(gApp.lstEvidenceDetails.at(2).second, QStringLiteral("Advance Forensic Format (.AFF)"));
        } else {
            // Raw images: "fragments format" (a single file has no
            // fragment row).
            const QString fragments = peer.section(QLatin1Char(' '), 0, 0);
            QCOMPARE(rows.value(QStringLiteral("Fragments Count")),
                     fragments == QLatin1String("-") ? QString() : fragments);
            QCOMPARE(gApp.lstEvidenceDetails.at(2).second, peer.section(QLatin1Char(' '), 1));
            QCOMPARE(rows.value(QStringLiteral("Sectors")).toLongLong(), qint64(16 * 1024 * 1024 / 512));
            QCOMPARE(rows.value(QStringLiteral("File System")), QStringLiteral("FAT16"));
            QVERIFY(gApp.lstCaseDetails.isEmpty());
            // The list shows the size of all fragments, not of the first.
            QCOMPARE(page->ImageList()->topLevelItem(0)->text(ForensicLoadImageWdgt::kSize), QStringLiteral("16 MB "));
        }
        QCOMPARE(page->ImageList()->topLevelItem(0)->text(ForensicLoadImageWdgt::kName), info.completeBaseName());
    }

    // The acquisition and system dates of an EWF image's header read in the
    // interface language (its own short form), the same moments as in
    // English.
    void headerDatesInTheInterfaceLanguage()
    {
        const QString pattern = QStringLiteral("MMM dd, yyyy hh:mm AP");
        QString next = Fix(QStringLiteral("vol.s01"));
        QStringList english;
        {
            auto page = NewPage(&next);
            page->SelectButton()->click();
            const QMap<QString, QString> rows = TableRows(page->DetailTable());
            for (const char* label : {"Acquisition Date", "System Date"}) {
                const QString value = rows.value(QLatin1String(label)).trimmed();
                QVERIFY2(QLocale::c().toDateTime(value, pattern).isValid(), qPrintable(label + (": " + value)));
                english << value;
            }
        }
        for (const QLocale::Language language : {QLocale::German, QLocale::Japanese}) {
            uint8_t& byte = language == QLocale::German ? gApp.bLangDE : gApp.bLangJA;
            byte = 1;
            auto page = NewPage(&next);
            page->SelectButton()->click();
            const QStringList values = TableRows(page->DetailTable()).values();
            byte = 0;
            const QLocale locale(language, language == QLocale::German ? QLocale::Germany : QLocale::Japan);
            for (const QString& value : english) {
                const QString shown = ShownDateTimeText(QLocale::c().toDateTime(value, pattern), locale);
                QVERIFY2(shown != value, qPrintable(shown));
                QVERIFY2(
                    std::any_of(values.cbegin(), values.cend(), [&](const QString& v) { return v.trimmed() == shown; }),
                    qPrintable(shown + QStringLiteral(" not in ") + values.join(QLatin1Char('|'))));
            }
        }
    }

    // Images that do not open are no images to scan, whatever their kind:
    // the table goes, the info label says so, and Scan is refused.
    void failedOpenIsNoValidImage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("data");
        QByteArray ewf = AgTest::ReadAll(Fix(QStringLiteral("part.E01"))).left(600);
        QTest::newRow("E01 cut short") << "cut.E01" << ewf;
        QTest::newRow("AFF header only") << "bad.aff" << QByteArray("AFF10\r\n\0\0\0\0", 11);
        QTest::newRow("empty raw fragment") << "empty.001" << QByteArray();
    }
    void failedOpenIsNoValidImage()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, data);
        QTemporaryDir dir;
        QString next = Write(dir, name, data);
        auto page = NewPage(&next);
        page->SelectButton()->click();
        QCOMPARE(page->ImageList()->topLevelItemCount(), 1);
        QVERIFY(!page->IsValidImage());
        QCOMPARE(page->InfoLabel()->text(), QStringLiteral("Invalid or corrupted image."));
        QVERIFY(page->DetailTable()->isHidden());
        QCOMPARE(page->DetailTable()->rowCount(), 0);
        QVERIFY(!page->CheckInvalidImage());
        QCOMPARE(m_notices.size(), 1);
        QVERIFY(m_notices.first().contains(QLatin1String("invalid or corrupted")));
    }

    // A second segment of a listed set is the same image; letter case
    // counts. Removing the last image empties the view and the lists and
    // leaves Deep Scan on.
    void listedTwiceAndRemove()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Other")));
        for (const char* n : {"set.E01", "set.E02", "Other/set.E01"})
            QVERIFY(QFile::copy(Shared("velocidex-test.ntfs.dd.E01"), dir.filePath(QLatin1String(n))));
        QString next = dir.filePath(QStringLiteral("set.E01"));
        auto page = NewPage(&next);
        page->SelectButton()->click();
        next = dir.filePath(QStringLiteral("set.E02"));
        page->SelectButton()->click();
        QCOMPARE(m_notices, QStringList{QStringLiteral(
                                "Select Forensic Image / Selected Forensic Image is already added in the list.")});
        next = dir.filePath(QStringLiteral("Other/set.E01"));
        page->SelectButton()->click();
        QVERIFY(page->IsValidImage());
        QCOMPARE(page->ImageList()->topLevelItemCount(), 2);
        QVERIFY(!gApp.lstEvidenceDetails.isEmpty());
        // Remove with nothing selected removes nothing and resets the view.
        page->ImageList()->clearSelection();
        page->RemoveButton()->click();
        QCOMPARE(page->ImageList()->topLevelItemCount(), 2);
        QVERIFY(!page->RemoveButton()->isEnabled());
        QVERIFY(page->DetailTable()->isHidden());
        QVERIFY(gApp.lstEvidenceDetails.isEmpty());
        // Removing the first: the one left is selected and shown again.
        page->ImageList()->topLevelItem(0)->setSelected(true);
        page->RemoveButton()->setEnabled(true);
        page->RemoveButton()->click();
        QCOMPARE(page->ImageList()->topLevelItemCount(), 1);
        if (page->ImageList()->topLevelItem(0)->isSelected()) {
            QVERIFY(!page->DetailTable()->isHidden());
            QCOMPARE(gApp.lstEvidenceDetails.at(1).second, dir.filePath(QStringLiteral("Other/set.E01")));
        }
        page->ImageList()->topLevelItem(0)->setSelected(true);
        page->RemoveButton()->setEnabled(true);
        page->RemoveButton()->click();
        QCOMPARE(page->ImageList()->topLevelItemCount(), 0);
        QVERIFY(gApp.lstEvidenceDetails.isEmpty() && gApp.lstCaseDetails.isEmpty());
        QCOMPARE(int(gApp.bDeepScan), 1);
        QVERIFY(!page->IsDetailView());
    }

    // A cloud image shows its rows; its credential is masked in the table
    // and the lists and is not kept in the parser once shown.
    void cloudImageCredentialNotKept()
    {
        const QByteArray secret = "tok-27182818";
        const QByteArray xml = "<Export><Hit><Fragment name=\"Username\">carol</Fragment>"
                               "<Fragment name=\"TokenOrPassword\">"
                               + secret + "</Fragment></Hit></Export>";
        std::vector<cloudtest::Member> members = cloudtest::StreamMembers({{"f.txt", {QByteArray(100, 'z')}, false}});
        members.push_back({"container.description", QByteArray("aff4://case\0", 12)});
        members.push_back({"Cloud\\Accounts%20Information\\Export.xml\\00000000", Lz4(xml)});
        QString next = Write(m_dir, QStringLiteral("cloud.aff4"), cloudtest::WriteZip(members));
        auto page = NewPage(&next);
        page->SelectButton()->click();
        QCOMPARE(page->ImageKindShown(), 8);
        const QMap<QString, QString> rows = TableRows(page->DetailTable());
        QCOMPARE(rows.value(QStringLiteral("Acquisition Format")), QStringLiteral("Cloud Image (.AFF4-L)"));
        QCOMPARE(rows.value(QStringLiteral("User Name")), QStringLiteral("carol"));
        QVERIFY(rows.contains(QStringLiteral("Token Or Password")));
        QVERIFY(!rows.value(QStringLiteral("Token Or Password")).contains(QLatin1String(secret)));
        for (const auto& pair : gApp.lstEvidenceDetails)
            QVERIFY(!pair.second.contains(QLatin1String(secret)));
        QVERIFY(gApp.lstCaseDetails.isEmpty());
        QVERIFY(!EnsureForensicCloudParser()->mapImageDetails.contains(QStringLiteral("TokenOrPassword")));

        // The public logical image is listed with its rows.
        next = Shared("aff4l-dream.aff4");
        page->SelectButton()->click();
        QCOMPARE(page->ImageKindShown(), 8);
        QCOMPARE(TableRows(page->DetailTable()).value(QStringLiteral("Acquisition Format")),
                 QStringLiteral("Cloud Image (.AFF4-L)"));
    }

    // The cloud rows from a detail map: the format always, the data source
    // only with a platform (the platform, a blank, the source), the
    // credential masked.
    void cloudDetailRows_data()
    {
        QTest::addColumn<QStringList>("map");  // key=value
        QTest::addColumn<QStringList>("rows"); // label=value
        QTest::newRow("empty map") << QStringList() << QStringList{"Acquisition Format=Cloud Image (.AFF4-L)"};
        QTest::newRow("platform without source")
            << QStringList{"Platform=P1"} << QStringList{"Acquisition Format=Cloud Image (.AFF4-L)", "Data Source=P1 "};
        QTest::newRow("source without platform")
            << QStringList{"DataSource=Mail"} << QStringList{"Acquisition Format=Cloud Image (.AFF4-L)"};
        QTest::newRow("all rows in order")
            << QStringList{"TokenOrPassword=s3cret", "Username=u", "StartTime=2024", "DataSource=Mail", "Platform=P",
                           "VersionCode=7",          "ImageId=i",  "UUID=aff4://x",  "av=2.1"}
            << QStringList{"Acquisition Format=Cloud Image (.AFF4-L)",
                           "Acquired Using=2.1",
                           "UUID=aff4://x",
                           "Image Id=i",
                           "Version Code=7",
                           "Data Source=P Mail",
                           "Acquisition Date=2024",
                           "User Name=u",
                           "Token Or Password=********"};
    }
    void cloudDetailRows()
    {
        QFETCH(QStringList, map);
        QFETCH(QStringList, rows);
        QMultiMap<QString, QString> details;
        for (const QString& kv : map)
            details.insert(kv.section(QLatin1Char('='), 0, 0), kv.section(QLatin1Char('='), 1));
        QStringList got;
        for (const forensic::ImageDetailRow& r : forensic::CloudDetailRows(details)) {
            QVERIFY(!r.evidence);
            got << r.label + QLatin1Char('=') + r.value;
        }
        QCOMPARE(got, rows);
    }

    // Scan over a partitioned E01: the disk image page lists the disk and
    // one child per mmls partition; a child becomes the source with its
    // sectors; Back frees the image's nodes and leaves nothing selected.
    // Scanning a single-volume image afterwards selects its one node.
    void partitionedE01ToDiskPageAndBack()
    {
        const QString image = Fix(QStringLiteral("part.E01"));
        QString next = image;
        auto page = NewPage(&next);
        page->SelectButton()->click();
        QVERIFY(page->IsValidImage());
        QSignalSpy disk(page.get(), &ForensicLoadImageWdgt::DiskImageAnalysed);
        QVERIFY(Analyse(*page));
        QCOMPARE(disk.count(), 1);
        QVERIFY2(m_notices.isEmpty(), qPrintable(m_notices.join(QLatin1Char('\n'))));
        QCOMPARE(CountKinds({DriveNodeKind::ForensicDisk}), 1);

        ForensicDiskImageWdgt diskPage;
        diskPage.SetNotifierForTests([this](const QString& text) { m_notices << text; });
        diskPage.RefreshPage();
        QTreeWidget* tree = diskPage.SourceTree();
        QCOMPARE(tree->topLevelItemCount(), 1);
        QTreeWidgetItem* top = tree->topLevelItem(0);
        const QList<QPair<qint64, qint64>> mmls = MmlsPartitions(image);
        QCOMPARE(mmls.size(), 2);
        QCOMPARE(top->childCount(), mmls.size());
        // The first volume is chosen at once, Deep Scan on and offered.
        QVERIFY(top->child(0)->isSelected());
        QVERIFY(gApp.pSelectedDrive);
        QCOMPARE(int(gApp.bDeepScan), 1);
        QVERIFY(diskPage.LostPartitionOption()->isHidden());
        for (int i = 0; i < mmls.size(); ++i) {
            diskPage.OnItemClicked(top->child(i), 0);
            QVERIFY(gApp.pSelectedDrive);
            QCOMPARE(KindOf(gApp.pSelectedDrive), DriveNodeKind::ImageVolume);
            QCOMPARE(gApp.nSourceFirstSector, mmls[i].first);
            const VolumeRecord* v = VolumeOf(gApp.pSelectedDrive);
            QCOMPARE(qint64(v->sectorCount), mmls[i].second);
            QCOMPARE(gApp.strSourceFilePath, image);
        }
        // The disk row: the whole image, raw recovery offered and checked.
        diskPage.OnItemClicked(top, 0);
        QCOMPARE(KindOf(gApp.pSelectedDrive), DriveNodeKind::ForensicDisk);
        QCOMPARE(gApp.nSourceFirstSector, qint64(0));
        QCOMPARE(gApp.nSourceLastSector, qint64(48 * 1024 * 1024 / 512));
        QVERIFY(diskPage.RawRecoveryChosen() && !diskPage.LostPartitionScanChosen());
        QVERIFY(!diskPage.LostPartitionOption()->isHidden());
        diskPage.LostPartitionOption()->click();
        QVERIFY(diskPage.LostPartitionScanChosen());

        QSignalSpy back(&diskPage, &ForensicDiskImageWdgt::BackRequested);
        diskPage.BackButton()->click();
        QCOMPARE(back.count(), 1);
        QVERIFY(!gApp.pSelectedDrive);
        QCOMPARE(CountKinds({DriveNodeKind::ForensicDisk, DriveNodeKind::ForensicVolume,
                             DriveNodeKind::RemovableDiskImage, DriveNodeKind::ImageVolume}),
                 0);
        QVERIFY(!diskPage.CheckSourceSelected());
        QCOMPARE(m_notices, QStringList{QStringLiteral("Choose a source to search for volumes.")});
        // Back on the Load Case page: the parser lets the image go.
        page->ResetImageParser();
        QVERIFY(!EnsureForensicImageParser()->IsImageLoaded());

        // A single volume: its node is the source and the scan starts.
        m_notices.clear();
        next = Fix(QStringLiteral("vol.s01"));
        page->SelectButton()->click();
        QSignalSpy volume(page.get(), &ForensicLoadImageWdgt::VolumeImageAnalysed);
        QVERIFY(Analyse(*page));
        QCOMPARE(volume.count(), 1);
        QVERIFY(gApp.pSelectedDrive);
        QCOMPARE(KindOf(gApp.pSelectedDrive), DriveNodeKind::ForensicVolume);
        QCOMPARE(gApp.strSourceFilePath, next);
        QCOMPARE(CountKinds({DriveNodeKind::ForensicVolume}), 1);
        diskPage.RefreshPage();
        QCOMPARE(diskPage.SourceTree()->topLevelItemCount(), 1);
        QCOMPARE(diskPage.SourceTree()->topLevelItem(0)->childCount(), 0);

        // A logical image next: its own node is the source, not the
        // volume image still listed.
        next = Shared("aff4l-dream.aff4");
        page->SelectButton()->click();
        QVERIFY(Analyse(*page));
        QCOMPARE(volume.count(), 2);
        QVERIFY(gApp.pSelectedDrive);
        QCOMPARE(gApp.strSourceFilePath, next);
        QCOMPARE(VolumeOf(gApp.pSelectedDrive)->family, uint8_t(VolumeFamily::LogicalImage));
        diskPage.OnBackPage();
        QVERIFY(!gApp.pSelectedDrive);
        QCOMPARE(CountKinds({DriveNodeKind::ForensicVolume}), 0);
    }

    // A second analysis frees the first image's nodes: the source chosen
    // on them is cleared, never left pointing at a freed node (ASan).
    void secondAnalysisClearsStaleSource()
    {
        QString next = Fix(QStringLiteral("part.E01"));
        auto page = NewPage(&next);
        page->SelectButton()->click();
        QVERIFY(Analyse(*page));
        ForensicDiskImageWdgt diskPage;
        diskPage.RefreshPage();
        DriveNode* stale = gApp.pSelectedDrive;
        QVERIFY(stale);
        // The same image again, without going back. The parser thread
        // leaves the list alone: when it has ended, before its end is
        // delivered, the earlier nodes are all still there.
        QList<DriveNode*> before;
        for (DriveNode* n = gApp.pDriveListHead; n; n = n->next)
            before << n;
        QSignalSpy disk(page.get(), &ForensicLoadImageWdgt::DiskImageAnalysed);
        page->AnalyzeImages();
        // Waiting without an event loop: the end is not delivered yet.
        QVERIFY(page->AnalysisThread()->wait(120000));
        QList<DriveNode*> during;
        for (DriveNode* n = gApp.pDriveListHead; n; n = n->next)
            during << n;
        QCOMPARE(during, before);
        // The source was let go when the analysis started.
        QVERIFY(!gApp.pSelectedDrive);
        QVERIFY(disk.wait(60000));
        // A new set of nodes; the stale one is not selected.
        QVERIFY(gApp.pSelectedDrive == nullptr || gApp.pSelectedDrive != stale);
        QCOMPARE(CountKinds({DriveNodeKind::ForensicDisk}), 1);
        diskPage.RefreshPage();
        QVERIFY(gApp.pSelectedDrive);
        QCOMPARE(diskPage.SourceTree()->topLevelItem(0)->childCount(), 2);
        diskPage.OnBackPage();
    }

    // A disk whose table lists no volume this program reads: the whole
    // image is one unallocated region, chosen with Deep Scan on and no
    // switch offered.
    void unallocatedRegionHasNoSwitch()
    {
        QString next = Fix(QStringLiteral("raw.E01"));
        auto page = NewPage(&next);
        page->SelectButton()->click();
        QSignalSpy disk(page.get(), &ForensicLoadImageWdgt::DiskImageAnalysed);
        QVERIFY(Analyse(*page));
        QCOMPARE(disk.count(), 1);
        ForensicDiskImageWdgt diskPage;
        diskPage.RefreshPage();
        QTreeWidgetItem* top = diskPage.SourceTree()->topLevelItem(0);
        QVERIFY(top);
        QCOMPARE(top->childCount(), 1);
        QVERIFY(top->child(0)->isSelected());
        QVERIFY(gApp.pSelectedDrive);
        QCOMPARE(VolumeOf(gApp.pSelectedDrive)->rawVolumeMarker, uint8_t(16));
        QCOMPARE(int(gApp.bDeepScan), 1);
        QVERIFY(diskPage.DeepScanFrame()->TrackLabel()->isHidden());
        // The disk row shows the options; the region again hides the switch.
        diskPage.OnItemClicked(top, 0);
        QVERIFY(!diskPage.RawRecoveryOption()->isHidden());
        diskPage.OnItemClicked(top->child(0), 0);
        QVERIFY(diskPage.RawRecoveryOption()->isHidden());
        QVERIFY(diskPage.DeepScanFrame()->TrackLabel()->isHidden());
        diskPage.OnBackPage();
    }

    // A forensic image of a Mac disk (a GPT with an EFI system partition,
    // an HFS+ partition and an APFS container) offers the HFS+ volume and
    // the container's volume, as E01, AFF and numbered raw fragments; the
    // places are the partitions mmls lists, and the probe's case-volumes
    // prints the same volumes.
    void macDiskVolumesOffered_data()
    {
        QTest::addColumn<QString>("image");
        QTest::newRow("E01") << QStringLiteral("mac.E01");
        QTest::newRow("AFF") << QStringLiteral("macaff.aff");
        QTest::newRow("raw fragments") << QStringLiteral("macsplit.001");
    }
    void macDiskVolumesOffered()
    {
        QFETCH(QString, image);
        QString next = Fix(image);
        if (!QFile::exists(next))
            QFAIL(qPrintable(
                QStringLiteral("fixture %1 missing (the shared HFS+ and APFS images, or affconvert?)").arg(image)));
        struct Want {
            qint64 start, sectors;
            VolumeFamily family;
            const char* fs;
            const char* name;
        };
        const Want want[] = {{4096, 8112, VolumeFamily::HfsPlus, "HFS+", "IMG_Volume 1"},
                             {12288, 8112, VolumeFamily::Apfs, "APFS", "apfs_test"}};
        const QList<QPair<qint64, qint64>> mmls = MmlsPartitions(Fix(QStringLiteral("mac.E01")));
        QCOMPARE(mmls.size(), 3); // the EFI system partition, which holds no volume, first
        for (int i = 0; i < 2; ++i)
            QCOMPARE(mmls[i + 1], qMakePair(want[i].start, want[i].sectors));

        auto page = NewPage(&next);
        page->SelectButton()->click();
        QVERIFY(page->IsValidImage());
        QSignalSpy disk(page.get(), &ForensicLoadImageWdgt::DiskImageAnalysed);
        QVERIFY(Analyse(*page));
        QCOMPARE(disk.count(), 1);
        ForensicDiskImageWdgt diskPage;
        diskPage.RefreshPage();
        QTreeWidgetItem* top = diskPage.SourceTree()->topLevelItem(0);
        QVERIFY(top);
        QCOMPARE(top->childCount(), 2);
        QStringList lines{QStringLiteral("start sectors fs name")};
        for (int i = 0; i < 2; ++i) {
            diskPage.OnItemClicked(top->child(i), 0);
            QVERIFY(gApp.pSelectedDrive);
            QCOMPARE(KindOf(gApp.pSelectedDrive), DriveNodeKind::ImageVolume);
            const VolumeRecord* v = VolumeOf(gApp.pSelectedDrive);
            QCOMPARE(qint64(v->firstSector), want[i].start);
            QCOMPARE(qint64(v->sectorCount), want[i].sectors);
            QCOMPARE(v->family, uint8_t(want[i].family));
            QCOMPARE(Text16(v->name, sizeof v->name), QLatin1String(want[i].name));
            QCOMPARE(gApp.strSourceFilePath, next);
            lines
                << QStringLiteral("%1 %2 %3 %4").arg(want[i].start).arg(want[i].sectors).arg(want[i].fs, want[i].name);
        }
        diskPage.OnBackPage();
        page->ResetImageParser();

        const AgTest::ProcessResult probe = AgTest::Run(AgTest::ProbePath(), {QStringLiteral("case-volumes"), next});
        QVERIFY2(probe.exitCode == 0, probe.err.constData());
        QCOMPARE(QString::fromUtf8(probe.out).trimmed(), lines.join(QLatin1Char('\n')));
    }

    // A language change empties the list.
    void languageChangeEmptiesList()
    {
        QString next = Fix(QStringLiteral("vol.s01"));
        auto page = NewPage(&next);
        page->SelectButton()->click();
        QCOMPARE(page->ImageList()->topLevelItemCount(), 1);
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(page.get(), &change);
        QCOMPARE(page->ImageList()->topLevelItemCount(), 0);
        QVERIFY(!page->RemoveButton()->isEnabled());
        QVERIFY(gApp.lstEvidenceDetails.isEmpty());
    }

    void cleanupTestCase()
    {
        ForensicImageParser* parser = EnsureForensicImageParser();
        parser->FreeImageIndex();
        parser->Reset();
        parser->AddImageVolumesToDriveList();
    }
};

} // namespace tst_forensic_load_case

QTEST_MAIN(tst_forensic_load_case::TestForensicLoadCase)
#include "tst_forensic_load_case.moc"
