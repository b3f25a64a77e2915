// The Resume Recovery page: which saved scans it lists, Add and Remove, and
// the resume of a listed scan whose source is there or missing.
#include "platform/Endian.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/scanthreads/ScanInfoChecks.h"
#include "recovery/scanthreads/ScanInfoFile.h"
#include "recovery/ui/dialogs/BitlockerDlg.h"
#include "recovery/ui/home/ResumeRecoveryWdgt.h"
#include "recovery/ui/widgets/QThreadLoad.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>

namespace tst_resume_page {

using namespace scaninfo;

namespace {

// Every value but Valid departs from a good file in one respect: the title, the version number,
// the file type, or a missing second block. The data tables carry the value as int, which a QTest
// column takes without a registered metatype.
enum class Variant { Valid, OtherProduct, OldVersion, LostPartitionFile, Truncated };

// Writes UTF-16 code units in little-endian order and cuts the text so that a terminator fits.
// With an 8-byte field, i = 2 passes (6 < 8) and i = 3 does not (8 < 8), so at most three units go
// in. The end of the text is not written here: the field must already be zeroed.
void PutText16(uint8_t* field, size_t bytes, const QString& text)
{
    for (int i = 0; i < text.size() && size_t(i + 1) * 2 < bytes; ++i)
        platform::StoreLE16(field + 2 * i, text.at(i).unicode());
}

// A saved scan of an image source: the header and second block, which are
// all the page reads.
// label: the second block's source name (the source's path when empty);
// virtualDisk: header byte 1188; lostSourceKind: second-block byte 621 of a
// lost-partition scan file.
bool MakeScanFile(const QString& path, Variant variant, const QString& source = QStringLiteral("/nowhere/card.img"),
                  const QString& label = QString(), uint8_t virtualDisk = 0, uint8_t lostSourceKind = 0,
                  const QString& date = QStringLiteral("2026-12-17 Thu 09:15:33"))
{
    ScanInfoHeader h;
    // Every byte that is not set below must read as zero, and the zeros also end the texts that
    // PutText16 writes.
    std::memset(&h, 0, sizeof h);
    h.writerKind = uint8_t(WriterKind::Fat);
    // The byte count is the photo title's in both cases, so the other title array must hold at
    // least as many bytes.
    std::memcpy(h.common.title, variant == Variant::OtherProduct ? kScanInfoTitleData : kScanInfoTitlePhoto,
                sizeof kScanInfoTitlePhoto);
    std::memcpy(h.common.makerText, kScanInfoMakerText, sizeof kScanInfoMakerText);
    // A good file takes the current number from ScanInfoVersionNumber(), so the fixtures stay
    // valid when that number changes. The fixed 12301 must remain a version that the checks
    // refuse.
    platform::StoreLE32(h.versionPhoto, variant == Variant::OldVersion ? 12301 : ScanInfoVersionNumber());
    // The same type goes into the second block further down, so the two blocks agree in each
    // variant.
    h.fileType = variant == Variant::LostPartitionFile ? 12 : kScanInfoFileType;
    h.common.sourceNodeKind = 6; // an image file
    h.common.virtualDiskType = virtualDisk;
    PutText16(h.common.sourcePath, sizeof h.common.sourcePath, source);
    ScanInfoSourceBlock b;
    std::memset(&b, 0, sizeof b);
    PutText16(b.dateText, sizeof b.dateText, date);
    // With an empty label both blocks name the same source. A separate label is how a test
    // describes an image inside a virtual disk: the inner path in the header, the disk's file
    // here.
    PutText16(b.sourceLabel, sizeof b.sourceLabel, label.isEmpty() ? source : label);
    b.fileType = h.fileType;
    // The position is a byte offset into the block, not a named member, hence the write through a
    // byte pointer. Scan files of the normal type get the default 0 here.
    reinterpret_cast<uint8_t*>(&b)[kLostVolumeSourceKindAt] = lostSourceKind;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(reinterpret_cast<const char*>(&h), sizeof h);
    // A truncated file ends right after the header, exactly where the second block would begin.
    if (variant != Variant::Truncated)
        f.write(reinterpret_cast<const char*>(&b), sizeof b);
    return true;
}

// Second-block bytes 622 and 623 of a saved scan: a BitLocker source, and
// one that carries a clear key.
bool SetBitLockerBytes(const QString& path, uint8_t bitLocker, uint8_t clearKey)
{
    // The file must already hold both blocks. ReadWrite keeps its contents, where WriteOnly alone
    // would empty it. The offset counts from the start of the second block, so the header's size
    // is added to 622.
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite) || !f.seek(qint64(sizeof(ScanInfoHeader)) + 622))
        return false;
    const char bytes[2] = {char(bitLocker), char(clearKey)};
    return f.write(bytes, 2) == 2;
}

// The page has to read the store under these same two names for the arrays written here to reach
// it. QSettings can be neither copied nor moved, so the object must be returned directly as a
// temporary.
QSettings Store()
{
    return QSettings(QStringLiteral("Veltran"), QStringLiteral("DadovUzedezazOvav"));
}

// Replaces the whole array. Each entry's key inside its element is the array's own name: {a, b}
// under SaveScanInformation gives SaveScanInformation/1/SaveScanInformation = a,
// SaveScanInformation/2/SaveScanInformation = b and SaveScanInformation/size = 2. An empty list
// leaves a size of 0.
void WriteArray(const QString& array, const QStringList& paths)
{
    QSettings s = Store();
    // Without this, a shorter list would leave the higher-numbered elements of a longer one behind
    // in the store.
    s.remove(array);
    s.beginWriteArray(array);
    for (int i = 0; i < paths.size(); ++i) {
        s.setArrayIndex(i);
        s.setValue(array, paths.at(i));
    }
    // The size was not given to beginWriteArray, so it is endArray that writes it, from the
    // highest index used.
    s.endArray();
    s.sync();
}

// Returns the paths from top to bottom, so a comparison with an expected list checks the order of
// the rows as well as their presence.
QStringList ListedPaths(const ResumeRecoveryWdgt& page)
{
    QStringList out;
    for (int i = 0; i < page.m_pList->topLevelItemCount(); ++i)
        out << page.m_pList->topLevelItem(i)->text(ResumeRecoveryWdgt::kPath);
    return out;
}

} // namespace

// QtTest finds the private slots by name: initTestCase runs once, init runs before each test
// function and again before each of its data rows, and a slot ending in _data fills the table for
// the test of the same name.
class TestResumePage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // These globals are set before the first page is built and no test changes them
        // afterwards.
        gApp.nProductCode = 32;
        gApp.nThemeCode = 1;
    }
    // A test writes just the arrays it needs and counts on the other one being empty. The settings
    // outlive a test while its temporary directory does not, so old paths would otherwise carry
    // over into the next row.
    void init()
    {
        WriteArray(QStringLiteral("SaveScanInformation"), {});
        WriteArray(QStringLiteral("LostVolumeSaveScan"), {});
    }

    void listsOnlyFilesThatPassTheChecks_data();
    void listsOnlyFilesThatPassTheChecks();
    void removedRowComesBackAndSettingsStay();
    void addRefusesOrAdds_data();
    void addRefusesOrAdds();
    void resumeFindsTheSourceOrNamesIt_data();
    void resumeFindsTheSourceOrNamesIt();
    void lostPartitionRowsNameTheSourceByKind_data();
    void lostPartitionRowsNameTheSourceByKind();
    void datesInTheInterfaceLanguage_data();
    void datesInTheInterfaceLanguage();
    void bitLockerScanAsksForTheKey_data();
    void bitLockerScanAsksForTheKey();
    void apfsScanAsksForThePassword_data();
    void apfsScanAsksForThePassword();
};

void TestResumePage::listsOnlyFilesThatPassTheChecks_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<bool>("listed");
    QTest::newRow("valid") << int(Variant::Valid) << false << true;
    // The file is well formed here, so its absence is the sole reason for leaving it out.
    QTest::newRow("deleted since") << int(Variant::Valid) << true << false;
    QTest::newRow("other product's title") << int(Variant::OtherProduct) << false << false;
    QTest::newRow("older version") << int(Variant::OldVersion) << false << false;
    // The same kind of file is accepted from the LostVolumeSaveScan array, as
    // removedRowComesBackAndSettingsStay shows. What counts here is that the type does not match
    // the array it is listed in.
    QTest::newRow("lost-partition file in the scan list") << int(Variant::LostPartitionFile) << false << false;
    QTest::newRow("cut inside the second block") << int(Variant::Truncated) << false << false;
}

// Puts the probe between two entries of a good file. A refused probe must leave {good} and an
// accepted one {good, probe}, so a bad entry may neither stop the fill nor disturb the order.
void TestResumePage::listsOnlyFilesThatPassTheChecks()
{
    QFETCH(int, variant);
    QFETCH(bool, deleted);
    QFETCH(bool, listed);
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.DAT"));
    const QString probe = dir.filePath(QStringLiteral("probe.DAT"));
    QVERIFY(MakeScanFile(good, Variant::Valid));
    QVERIFY(MakeScanFile(probe, Variant(variant)));
    if (deleted)
        QVERIFY(QFile::remove(probe));
    // The good file stands twice in the array: it is listed once.
    WriteArray(QStringLiteral("SaveScanInformation"), {good, probe, good});
    ResumeRecoveryWdgt page;
    QStringList messages;
    // The sink is set before the fill, so that a message raised while loading is recorded.
    page.SetMessageSink([&](const QString& title, const QString&) { messages << title; });
    page.LoadSavedScanList();
    const QStringList expected = listed ? QStringList{good, probe} : QStringList{good};
    QCOMPARE(ListedPaths(page), expected);
    QVERIFY(messages.isEmpty()); // the fill never tells
    // The first row is chosen, with its texts from the file.
    QCOMPARE(page.SelectedPath(), good);
    QCOMPARE(page.SelectedType(), int(ResumeRecoveryWdgt::kScanInfoRow));
    QTreeWidgetItem* row = page.m_pList->topLevelItem(0);
    QCOMPARE(row->text(ResumeRecoveryWdgt::kVolume).trimmed(), QStringLiteral("/nowhere/card.img"));
    QCOMPARE(row->text(ResumeRecoveryWdgt::kDate).trimmed(), QStringLiteral("2026-12-17 Thu 09:15:33"));
    // Compared with its padding, unlike the cells above. The fixture consists of the header and
    // the second block alone, so this text has to follow if either structure changes size.
    QCOMPARE(row->text(ResumeRecoveryWdgt::kSize), QStringLiteral("   3.5  KB "));
    QVERIFY(page.m_pRemoveButton->isEnabled());
}

// Remove takes a row out of the visible list and leaves the settings alone, so loading again
// brings the row back.
void TestResumePage::removedRowComesBackAndSettingsStay()
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.DAT")), b = dir.filePath(QStringLiteral("b.DAT"));
    QVERIFY(MakeScanFile(a, Variant::Valid));
    QVERIFY(MakeScanFile(b, Variant::Valid));
    WriteArray(QStringLiteral("SaveScanInformation"), {a, b});
    // A lost-partition file in its own array becomes a row of type 6.
    const QString lost = dir.filePath(QStringLiteral("lost.DAT"));
    QVERIFY(MakeScanFile(lost, Variant::LostPartitionFile));
    WriteArray(QStringLiteral("LostVolumeSaveScan"), {lost});
    ResumeRecoveryWdgt page;
    page.LoadSavedScanList();
    // The lost-partition row stands first although its array was written last: the fill puts that
    // array ahead of the saved scans.
    QCOMPARE(ListedPaths(page), (QStringList{lost, a, b}));
    QCOMPARE(page.m_pList->topLevelItem(0)->text(ResumeRecoveryWdgt::kType), QStringLiteral("6"));

    // Loading has already chosen the first row. Clearing that choice makes Remove act on row 1,
    // which is file a, and not on the lost-partition row.
    page.m_pList->clearSelection();
    page.m_pList->topLevelItem(1)->setSelected(true);
    page.OnRemove();
    QCOMPARE(ListedPaths(page), (QStringList{lost, b}));
    QCOMPARE(Store().value(QStringLiteral("SaveScanInformation/size")).toInt(), 2);
    // A second load must replace the rows and not append to them: three rows are expected, not the
    // two that are left plus three more.
    page.LoadSavedScanList();
    QCOMPARE(ListedPaths(page), (QStringList{lost, a, b}));
}

void TestResumePage::addRefusesOrAdds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("message"); // title of the message, empty: none
    QTest::addColumn<bool>("added");
    QTest::newRow("new scan file") << "new.DAT" << int(Variant::Valid) << QString() << true;
    QTest::newRow("already listed") << "listed.DAT" << int(Variant::Valid) << QString() << false;
    // The contents are those of a valid scan, so this refusal rests on the file's name and comes
    // without a message.
    QTest::newRow("disk image") << "disk.IMG" << int(Variant::Valid) << QString() << false;
    QTest::newRow("other product") << "other.DAT" << int(Variant::OtherProduct) << "Invalid Saved Scan" << false;
    QTest::newRow("older version") << "old.DAT" << int(Variant::OldVersion) << "Incompatible Saved Scan" << false;
    // Add takes this type although the SaveScanInformation array does not: the row's type is set
    // from the file.
    QTest::newRow("lost-partition file") << "lost.DAT" << int(Variant::LostPartitionFile) << QString() << true;
}

void TestResumePage::addRefusesOrAdds()
{
    QFETCH(QString, name);
    QFETCH(int, variant);
    QFETCH(QString, message);
    QFETCH(bool, added);
    QTemporaryDir dir;
    const QString listed = dir.filePath(QStringLiteral("listed.DAT"));
    QVERIFY(MakeScanFile(listed, Variant::Valid));
    WriteArray(QStringLiteral("SaveScanInformation"), {listed});
    const QString path = dir.filePath(name);
    // In the "already listed" case the chosen path is the listed file itself, which exists by now.
    if (path != listed)
        QVERIFY(MakeScanFile(path, Variant(variant)));
    ResumeRecoveryWdgt page;
    QStringList messages;
    page.SetMessageSink([&](const QString& title, const QString&) { messages << title; });
    // Stands in for the file dialog, which would otherwise wait for a user.
    page.SetFileChooser([path] { return path; });
    page.LoadSavedScanList();
    page.OnAdd();
    // An added file goes to the end, also when it is a lost-partition file, whereas a load from
    // the settings puts those first.
    QCOMPARE(ListedPaths(page), added ? (QStringList{listed, path}) : (QStringList{listed}));
    QCOMPARE(messages, message.isEmpty() ? QStringList() : QStringList{message});
    if (added) {
        QCOMPARE(page.SelectedPath(), path);
        // 6 is the row type of a lost-partition file and 7 that of a saved scan.
        QCOMPARE(page.SelectedType(), variant == int(Variant::LostPartitionFile) ? 6 : 7);
    }
    // An added file is not written into the settings.
    QCOMPARE(Store().value(QStringLiteral("SaveScanInformation/size")).toInt(), 1);
}

void TestResumePage::resumeFindsTheSourceOrNamesIt_data()
{
    QTest::addColumn<bool>("sourcePresent");
    QTest::newRow("source attached") << true;
    QTest::newRow("source missing") << false;
}

// Continue does not settle the matter itself. It leaves the resume pending while the connected
// drives are refreshed, and the outcome then arrives either at the resume handler or as a message
// plus the missing-source handler.
void TestResumePage::resumeFindsTheSourceOrNamesIt()
{
    QFETCH(bool, sourcePresent);
    QTemporaryDir dir;
    const QString image = dir.filePath(QStringLiteral("card.img"));
    if (sourcePresent) {
        QFile f(image);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The image holds nothing but zeros: for the source to count as found, the file merely has
        // to be there.
        f.write(QByteArray(4096, '\0'));
    }
    const QString scan = dir.filePath(QStringLiteral("scan.DAT"));
    QVERIFY(MakeScanFile(scan, Variant::Valid, image));
    WriteArray(QStringLiteral("SaveScanInformation"), {scan});
    ResumeRecoveryWdgt page;
    page.ConnectedDrivesRefresh()->nStartDelayMs = 0;
    QStringList messages;
    QString text;
    page.SetMessageSink([&](const QString& title, const QString& body) {
        messages << title;
        text = body;
    });
    QStringList resumed;
    page.SetResumeHandler([&](const QString& path) { resumed << path; });
    int keptResultPage = 0;
    page.SetMissingSourceHandler([&] { ++keptResultPage; });
    page.LoadSavedScanList();
    page.OnContinue();
    // Checked before the event loop runs again, so the resume must be pending as soon as
    // OnContinue returns.
    QVERIFY(page.ResumePending());
    // Runs the event loop until the refresh has delivered its outcome, and fails if that takes
    // longer than 60 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!page.ResumePending(), 60000);
    if (sourcePresent) {
        QCOMPARE(resumed, QStringList{scan});
        QVERIFY(messages.isEmpty());
    } else {
        QVERIFY(resumed.isEmpty());
        QCOMPARE(messages, QStringList{QStringLiteral("Source Not Found")});
        QVERIFY2(text.contains(QStringLiteral("Drive/Media or Image Name : ") + image), qPrintable(text));
        QCOMPARE(keptResultPage, 1);
    }
    // The list is usable again.
    QVERIFY(page.m_pAddButton->isEnabled());
    // A resume, successful or not, does not take the scan out of the list.
    QCOMPARE(ListedPaths(page), QStringList{scan});
    if (sourcePresent)
        return;

    // A scan of an image inside a virtual disk that is gone: the page names
    // the image, then the virtual disk's file. A scan of the virtual disk
    // itself names it once.
    const QString vmdk = dir.filePath(QStringLiteral("machine.vmdk"));
    // Neither file exists here. With inner set, the header names the image and the label the
    // virtual disk, so two hints are expected; otherwise both fields hold the virtual disk and one
    // hint is enough.
    for (const bool inner : {true, false}) {
        const QString vmScan = dir.filePath(inner ? QStringLiteral("inner.DAT") : QStringLiteral("disk.DAT"));
        QVERIFY(MakeScanFile(vmScan, Variant::Valid, inner ? image : vmdk, vmdk, 1));
        WriteArray(QStringLiteral("SaveScanInformation"), {vmScan});
        QStringList hints;
        // Keeps the part after the last " : ", which is the path alone. Each message adds one
        // entry, so the list also counts the messages. It lives for one pass of the loop, hence
        // the new sink each time.
        page.SetMessageSink([&](const QString&, const QString& body) { hints << body.section(QStringLiteral(" : "), -1); });
        page.LoadSavedScanList();
        page.OnContinue();
        QTRY_VERIFY_WITH_TIMEOUT(!page.ResumePending(), 60000);
        QCOMPARE(hints, inner ? QStringList({image, vmdk}) : QStringList{vmdk});
    }
}

// The stored path is the same in every row and the kind byte alone decides what is shown: the full
// path for 0 and 4, the bare file name for 6 and 9, nothing for 5. The space in the name must
// survive.
void TestResumePage::lostPartitionRowsNameTheSourceByKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("shown");
    QTest::newRow("fixed disk") << 0 << QStringLiteral("/images/disk one.img");
    QTest::newRow("removable disk") << 4 << QStringLiteral("/images/disk one.img");
    QTest::newRow("disk image") << 6 << QStringLiteral("disk one.img");
    QTest::newRow("other file") << 9 << QStringLiteral("disk one.img");
    QTest::newRow("virtual disk or not found") << 5 << QString();
}

void TestResumePage::lostPartitionRowsNameTheSourceByKind()
{
    QFETCH(int, kind);
    QFETCH(QString, shown);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("partitions.DAT"));
    QVERIFY(MakeScanFile(file, Variant::LostPartitionFile, QStringLiteral("/images/disk one.img"), QString(), 0, uint8_t(kind)));
    WriteArray(QStringLiteral("LostVolumeSaveScan"), {file});
    ResumeRecoveryWdgt page;
    page.LoadSavedScanList();
    // Must come before the row is used, since topLevelItem(0) is null for an empty list.
    QCOMPARE(page.m_pList->topLevelItemCount(), 1);
    const QTreeWidgetItem* row = page.m_pList->topLevelItem(0);
    QCOMPARE(row->text(ResumeRecoveryWdgt::kVolume).trimmed(), shown);
    QCOMPARE(row->text(ResumeRecoveryWdgt::kDate).trimmed(), QStringLiteral("2026-12-17 Thu 09:15:33"));
}

// Resumes of the page without a start delay: plain ones by path, keyed
// ones as "path|key|kind".
// The list shows a saved scan's date in the interface language's own short
// form (in English as its file keeps it, the day named in English), whatever
// language wrote the file; a text of another form or of no real date as it is.
void TestResumePage::datesInTheInterfaceLanguage_data()
{
    QTest::addColumn<int>("language"); // index of the language byte, -1 English
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("English") << -1 << "2026-12-14 Mon 18:42:07" << "2026-12-14 Mon 18:42:07";
    // The German form drops both the weekday and the seconds.
    QTest::newRow("German") << 0 << "2026-12-14 Mon 18:42:07" << "14.12.2026 18:42";
    QTest::newRow("Japanese") << 4 << "2026-12-14 Mon 18:42:07" << QString::fromUtf8("2026/12/14 18:42");
    QTest::newRow("Korean, written by a German machine")
        << 6 << "2026-12-17 Do. 09:15:33" << QString::fromUtf8("2026. 12. 17. 09:15");
    // In English just the weekday is replaced. The month and day keep their single digits, as the
    // file has them.
    QTest::newRow("English, written by a Japanese machine")
        << -1 << QString::fromUtf8("2026-1-3 土 07:05:00") << "2026-1-3 Sat 07:05:00";
    QTest::newRow("disk image's slashes") << 0 << "2026/12/19 Sat 10:30:05" << "19.12.2026 10:30";
    // The text has the right form but 30 February does not exist, so it stays unchanged even in
    // German, seconds included.
    QTest::newRow("no real date") << 0 << "2026-02-30 Mon 18:42:07" << "2026-02-30 Mon 18:42:07";
    QTest::newRow("another form") << 0 << "Mon Dec 14 18:42:07 2026" << "Mon Dec 14 18:42:07 2026";
}

void TestResumePage::datesInTheInterfaceLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dated.DAT"));
    QVERIFY(MakeScanFile(path, Variant::Valid, QStringLiteral("/nowhere/card.img"), QString(), 0, 0, stored));
    WriteArray(QStringLiteral("SaveScanInformation"), {path});
    // The order must match the language column: index 0 is German, 4 Japanese and 6 Korean. With
    // -1 no byte is set, which means English.
    uint8_t* bytes[] = {&gApp.bLangDE, &gApp.bLangFR, &gApp.bLangIT, &gApp.bLangES, &gApp.bLangJA,
                        &gApp.bLangCN, &gApp.bLangKO, &gApp.bLangDU, &gApp.bLangBR, &gApp.bLangHI};
    if (language >= 0)
        *bytes[language] = 1;
    ResumeRecoveryWdgt page;
    page.LoadSavedScanList();
    // The bytes are cleared before the first comparison, because a failing QCOMPARE leaves the
    // function at once and would hand the language on to later tests. The row's texts must
    // therefore be final once the load returns.
    for (uint8_t* b : bytes)
        *b = 0;
    QCOMPARE(page.m_pList->topLevelItemCount(), 1);
    QTreeWidgetItem* row = page.m_pList->topLevelItem(0);
    QCOMPARE(row->text(ResumeRecoveryWdgt::kDate).trimmed(), shown);
    // The tooltip has to match exactly, whereas the cell's text may carry padding.
    QCOMPARE(row->toolTip(ResumeRecoveryWdgt::kDate), shown);
}

// Keeps the two kinds of resume apart, so a test can tell which handler was called. A keyed one is
// recorded like "scan.DAT|anaconda|0", with the full path in front. The handlers hold the
// pointers, so both lists must still exist whenever the page can resume.
static void CatchResumes(ResumeRecoveryWdgt& page, QStringList* plainResumes, QStringList* resumes)
{
    page.ConnectedDrivesRefresh()->nStartDelayMs = 0;
    page.SetResumeHandler([plainResumes](const QString& path) { *plainResumes << path; });
    page.SetBitLockerResumeHandler([resumes](const QString& path, const QString& k, uint8_t kind) {
        *resumes << path + QLatin1Char('|') + k + QLatin1Char('|') + QString::number(kind);
    });
}

// A saved scan of a BitLocker volume: the key dialog opens once the source
// is found, and its answer goes with the resume (kind 0 a typed key, 1 a
// startup-key file); Cancel or an empty entry keep the resume pending; a
// volume with a clear key resumes without a dialog.
void TestResumePage::bitLockerScanAsksForTheKey_data()
{
    QTest::addColumn<bool>("clearKey");
    QTest::addColumn<QString>("answer"); // "password", "bek", "cancel", "empty", "close"
    QTest::addColumn<int>("dialogs");
    QTest::addColumn<bool>("resumed");
    QTest::addColumn<QString>("key"); // "<bek>": the key-file path
    QTest::addColumn<int>("keyKind");
    QTest::addColumn<bool>("pending");
    QTest::newRow("password") << false << "password" << 1 << true << "anaconda" << 0 << false;
    // Typed into the same field as a password and handed on with the same kind 0.
    QTest::newRow("recovery password") << false << "recovery" << 1 << true
                                       << "042647-302313-590458-071500-554323-116567-412181-516978" << 0 << false;
    QTest::newRow("startup-key file") << false << "bek" << 1 << true << "<bek>" << 1 << false;
    QTest::newRow("cancel") << false << "cancel" << 1 << false << "" << 0 << true;
    QTest::newRow("OK with an empty field") << false << "empty" << 1 << false << "" << 0 << true;
    // Closing the dialog by other means than its Cancel button ends the pending resume, while
    // Cancel keeps it.
    QTest::newRow("closed another way") << false << "close" << 1 << false << "" << 0 << false;
    // The resume still goes through the keyed handler, with an empty key and kind 0, so it is
    // recorded as the path followed by "||0".
    QTest::newRow("clear key") << true << "" << 0 << true << "" << 0 << false;
}

void TestResumePage::bitLockerScanAsksForTheKey()
{
    QFETCH(bool, clearKey);
    QFETCH(QString, answer);
    QFETCH(int, dialogs);
    QFETCH(bool, resumed);
    QFETCH(QString, key);
    QFETCH(int, keyKind);
    QFETCH(bool, pending);
    QTemporaryDir dir;
    const QString image = dir.filePath(QStringLiteral("card.img"));
    {
        QFile f(image);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, '\0'));
    }
    // No such file is created: the test follows the path from the chooser to the resume handler.
    const QString bek = dir.filePath(QStringLiteral("key.BEK"));
    const QString scan = dir.filePath(QStringLiteral("scan.DAT"));
    QVERIFY(MakeScanFile(scan, Variant::Valid, image));
    QVERIFY(SetBitLockerBytes(scan, 1, clearKey ? 1 : 0));
    WriteArray(QStringLiteral("SaveScanInformation"), {scan});
    ResumeRecoveryWdgt page;
    QStringList plainResumes, resumes;
    CatchResumes(page, &plainResumes, &resumes);
    int shown = 0;
    // Set up before Continue, because the dialog opens later, while the waits below run the event
    // loop. A failing QVERIFY in here leaves just the callback, yet still marks the test as
    // failed.
    AgTest::AnswerModals([&](QWidget* modal) {
        auto* dialog = qobject_cast<BitlockerDlg*>(modal);
        QVERIFY(dialog);
        ++shown;
        if (answer == QLatin1String("close")) {
            dialog->reject();
            return;
        }
        if (answer == QLatin1String("bek")) {
            dialog->StartupKeyRadioButton->click();
            // The chooser must be in place before Browse is clicked, or the click would have no
            // prepared answer to take.
            dialog->SetFileChooser([bek] { return bek; });
            dialog->BrowseStartUpKeyButton->click();
        } else if (answer != QLatin1String("empty")) {
            dialog->PasswordLineEdit->setText(key);
        }
        (answer == QLatin1String("cancel") ? dialog->CancelButton : dialog->OkButton)->click();
    });
    page.LoadSavedScanList();
    page.OnContinue();
    QVERIFY(page.ResumePending());
    // A case that resumes is over when the keyed handler has been called. The others call no
    // handler, so the end of the drive refresh is their sign.
    QTRY_VERIFY_WITH_TIMEOUT(shown == dialogs && (resumed ? !resumes.isEmpty() : !page.ConnectedDrivesRefresh()->isRunning()),
                             60000);
    // The callback counts the dialog before it clicks a button, so the pending state can settle
    // after the wait above and gets a wait of its own.
    QTRY_COMPARE_WITH_TIMEOUT(page.ResumePending(), pending, 60000);
    // The callback refers to local variables of this function, so it is withdrawn before they go
    // out of scope.
    AgTest::ClearModalAnswers();
    QCOMPARE(shown, dialogs);
    QVERIFY(plainResumes.isEmpty()); // a BitLocker scan never resumes without its key step
    // The table cannot know the temporary directory, so "<bek>" is replaced by the real path here.
    const QString expectedKey = key == QLatin1String("<bek>") ? bek : key;
    QCOMPARE(resumes, resumed ? QStringList{scan + QLatin1Char('|') + expectedKey + QLatin1Char('|')
                                            + QString::number(keyKind)}
                              : QStringList());
}

// A saved scan of an encrypted APFS volume (writer kind 9, header byte
// 1274): the password is asked again, in the key dialog without its
// key-file choice, and goes with the resume as a typed key; Cancel or an
// empty entry keep the resume pending; a scan of a plain APFS volume
// resumes without a dialog.
void TestResumePage::apfsScanAsksForThePassword_data()
{
    QTest::addColumn<bool>("encrypted");
    QTest::addColumn<QString>("answer"); // "password", "cancel", "empty", "close"
    QTest::addColumn<bool>("resumed");
    QTest::addColumn<bool>("pending");
    QTest::newRow("password") << true << "password" << true << false;
    QTest::newRow("cancel") << true << "cancel" << false << true;
    QTest::newRow("OK with an empty field") << true << "empty" << false << true;
    QTest::newRow("closed another way") << true << "close" << false << false;
    // The resumed column speaks of the keyed handler alone. This scan does resume, but through the
    // plain handler, which the last comparison of the test checks.
    QTest::newRow("plain volume") << false << "" << false << false;
}

void TestResumePage::apfsScanAsksForThePassword()
{
    QFETCH(bool, encrypted);
    QFETCH(QString, answer);
    QFETCH(bool, resumed);
    QFETCH(bool, pending);
    QTemporaryDir dir;
    const QString image = dir.filePath(QStringLiteral("mac.img"));
    {
        QFile f(image);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, '\0'));
    }
    const QString scan = dir.filePath(QStringLiteral("scan.DAT"));
    QVERIFY(MakeScanFile(scan, Variant::Valid, image));
    {
        QFile f(scan);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // MakeScanFile wrote the Fat writer kind into this first byte, so it is replaced in the
        // finished file.
        QVERIFY(f.seek(0) && f.write("\x09", 1) == 1);
        // The explicit length of 1 is needed for the zero flag: "\x00" taken as a C string is
        // empty and nothing would be written.
        QVERIFY(f.seek(1274) && f.write(encrypted ? "\x01" : "\x00", 1) == 1);
    }
    // Reads the flag back through the program's own reader, so a wrong offset in the fixture fails
    // here and not later as a missing dialog.
    QCOMPARE(ReadApfsEncryptedFlag(scan), encrypted);
    WriteArray(QStringLiteral("SaveScanInformation"), {scan});
    ResumeRecoveryWdgt page;
    QStringList plainResumes, resumes;
    CatchResumes(page, &plainResumes, &resumes);
    int shown = 0;
    AgTest::AnswerModals([&](QWidget* modal) {
        auto* dialog = qobject_cast<BitlockerDlg*>(modal);
        QVERIFY(dialog);
        ++shown;
        QVERIFY(dialog->PasswordOnly());
        // isVisibleTo(dialog) tells whether the widget is hidden within the dialog, whatever the
        // state of the dialog's own window.
        QVERIFY(!dialog->StartupKeyRadioButton->isVisibleTo(dialog));
        QVERIFY(!dialog->BrowseStartUpKeyButton->isVisibleTo(dialog));
        if (answer == QLatin1String("close")) {
            dialog->reject();
            return;
        }
        // The password is typed in the Cancel case too, so that case also shows that a typed text
        // is dropped on Cancel.
        if (answer != QLatin1String("empty"))
            dialog->PasswordLineEdit->setText(QStringLiteral("swordfish"));
        (answer == QLatin1String("cancel") ? dialog->CancelButton : dialog->OkButton)->click();
    });
    page.LoadSavedScanList();
    page.OnContinue();
    QVERIFY(page.ResumePending());
    const int dialogs = encrypted ? 1 : 0;
    // An encrypted scan that resumes and a plain one both end with an entry in one of the two
    // lists. Cancel, an empty entry and a closed dialog add none, so for them the wait is for the
    // refresh to stop.
    QTRY_VERIFY_WITH_TIMEOUT(shown == dialogs
                                 && (resumed || !encrypted ? !(resumes.isEmpty() && plainResumes.isEmpty())
                                                           : !page.ConnectedDrivesRefresh()->isRunning()),
                             60000);
    QTRY_COMPARE_WITH_TIMEOUT(page.ResumePending(), pending, 60000);
    AgTest::ClearModalAnswers();
    QCOMPARE(shown, dialogs);
    QCOMPARE(resumes, resumed ? QStringList{scan + QStringLiteral("|swordfish|0")} : QStringList());
    // A plain volume must reach the plain handler exactly once, and an encrypted one never, not
    // even after Cancel.
    QCOMPARE(plainResumes, encrypted ? QStringList() : QStringList{scan});
}

} // namespace tst_resume_page

// Supplies main() with the application object that the widgets need. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_resume_page::TestResumePage)
#include "tst_resume_page.moc"
