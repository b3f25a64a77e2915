// The photo repair program's pictures: every resource name its windows use
// is drawn (at the size of its set), the names the program deliberately
// lacks stay absent, and the main window carries the set its scale chooses.
#include "photo_repair/app/BrowseRepairDlg.h"
#include "photo_repair/app/FennoliteLayout.h"
#include "photo_repair/app/PhotoUpdateOffer.h"

#include <QCheckBox>
#include <QFile>
#include <QFontDatabase>
#include <QRawFont>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

namespace tst_fennolite_pictures {

using namespace fennolite;

namespace {

// Collects the picture names that the sheets and windows use, loads them from the resources, and
// checks that the main window picks the set belonging to its scale. Names reach the checks either
// from lists or by being cut out of style-sheet text with UrlsOf. AbsentNames is shared by two
// cases that complement each other: one skips its names, the other demands that they do not exist.
// The window case builds a real dialog per row and reads back its sheets and ribbon, and the last
// case asks the installed fonts for the characters of four scripts. InitPictures has to run before
// any of the picture lookups.
const char* const kCodes[] = {"EN", "DE", "FR", "IT", "ES", "JA", "CN", "KO", "DU", "BR", "HI"};

// Returns the names in sheet order with repeats kept, and an empty list for a sheet without
// pictures.
QStringList UrlsOf(const QString& sheet)
{
    QStringList names;
    // Captures everything up to the first closing bracket, so names with spaces stay whole:
    // "url(:/images/96-DPI/add 1.png)" gives ":/images/96-DPI/add 1.png". The names must therefore
    // be unquoted and free of closing brackets.
    const QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
    for (auto it = url.globalMatch(sheet); it.hasNext();)
        names << it.next().captured(1);
    return names;
}

// The names the program's windows are built without on purpose.
const QStringList& AbsentNames()
{
    // Built on first use and then kept: 2 single names, 3 for each of three folders and 2 for each
    // of two, 15 in all. A name listed here is excused from the existence check, so add one only
    // when its picture is meant to be absent.
    static const QStringList names = [] {
        QStringList n = {QStringLiteral(":/images/96-DPI/close_1.png"),
                         QStringLiteral(":/images/120-DPI/Cancel- Normal.png")};
        for (const char* folder : {"96-DPI", "120-DPI", "144-DPI"}) {
            n << QStringLiteral(":/images/%1/preview1cn.png").arg(QLatin1String(folder))
              << QStringLiteral(":/images/%1/notSupportedcn100.png").arg(QLatin1String(folder))
              << QStringLiteral(":/images/%1/img_BlankTitle.png").arg(QLatin1String(folder));
        }
        // The 96-DPI folder is left out, so its two Japanese names are not excused: if a sheet
        // names them, they must load.
        for (const char* folder : {"120-DPI", "144-DPI"})
            n << QStringLiteral(":/images/%1/preview1ja.png").arg(QLatin1String(folder))
              << QStringLiteral(":/images/%1/notSupportedja100.png").arg(QLatin1String(folder));
        return n;
    }();
    return names;
}

} // namespace

class TestFennolitePictures : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls initTestCase once before the other cases and their tables, which makes it the
    // place for this set-up.
    void initTestCase() { InitPictures(); }
    void everyNamedPictureExists();
    void absentNamesStayAbsent();
    void picturesHaveTheirSetsSize_data();
    void picturesHaveTheirSetsSize();
    void windowCarriesItsSet_data();
    void windowCarriesItsSet();
    void scriptsHaveFonts_data();
    void scriptsHaveFonts();
};

// Gathers names from the sheets, the update pictures and the form, then tries to load each one.
// Failures are collected instead of stopping at the first, so one run reports them all.
void TestFennolitePictures::everyNamedPictureExists()
{
    QStringList names = MainWindowPictureNames();
    // 1.1 is missing here because its Add-file sheet is empty; 1.75 would only repeat the 144-DPI
    // names.
    for (float s : {1.0f, 1.25f, 1.5f})
        for (const char* code : kCodes)
            names << UrlsOf(AddFileButtonSheet(QString::fromLatin1(code), s));
    for (float s : {1.0f, 1.25f, 1.5f, 1.1f})
        names << UpdatePicture(s);
    for (const char* folder : {"96-DPI", "120-DPI", "144-DPI"})
        names << QStringLiteral(":/images/%1/24.png").arg(QLatin1String(folder));
    // The main window form's own pictures.
    for (const char* n : {"background.png",    "add 1.png",           "add 2.png",
                          "add 3.png",         "Remove File 1.png",   "Remove File 2.png",
                          "Remove File 3.png", "Repair 1.png",        "Repair 2.png",
                          "Repair 3.png",      "Product Name.png",    "info 1.png",
                          "info 2.png",        "info 3.png",          "img_Help.png",
                          "img_HelpHover.png", "img_HelpPressed.png", "img_MenuSeperator.png",
                          "img_Menu.png",      "img_MenuHover.png",   "img_MenuPress.png",
                          "close-1.png",       "close-2.png",         "save 1.png",
                          "save 2.png",        "save 3.png",          "minimize-1.png",
                          "minimize-2.png",    "stop-1.png",          "stop-2.png"})
        names << QStringLiteral(":/images/") + QLatin1String(n);
    // Sets and languages can share names. Without this a missing picture would be reported several
    // times and the count below would be inflated.
    names.removeDuplicates();
    // Guards against an empty pass: if the name lists shrank or UrlsOf stopped matching, the loop
    // would find nothing missing.
    QVERIFY(names.size() > 200);
    QStringList missing;
    for (const QString& name : names) {
        if (AbsentNames().contains(name))
            continue;
        // A null image means the file is absent or cannot be decoded, so this asks more than
        // QFile::exists would.
        if (QImage(name).isNull())
            missing << name;
        // A ".bmp" is a real BMP, so every reader of the name takes it.
        QFile file(name);
        // QImage can recognise a format by content, so a PNG named ".bmp" could load above; the
        // first two bytes of a real BMP are "BM". Other names stop at the suffix test and are not
        // opened. A missing ".bmp" is listed twice, once by each check.
        if (name.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive)
            && (!file.open(QIODevice::ReadOnly) || file.read(2) != "BM"))
            missing << name + QStringLiteral(" (not a BMP)");
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    // The sheets do name the deliberately absent close picture.
    QVERIFY(names.contains(QStringLiteral(":/images/96-DPI/close_1.png")));
}

// The existence check skips these names, so a picture added under one of them would go unnoticed
// without this case. Whoever adds one must also take its name out of AbsentNames.
void TestFennolitePictures::absentNamesStayAbsent()
{
    for (const QString& name : AbsentNames())
        QVERIFY2(!QFile::exists(name), qPrintable(name));
}

void TestFennolitePictures::picturesHaveTheirSetsSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("Add 96") << ":/images/96-DPI/add 1.png" << QSize(101, 32);
    // 101 x 1.25 = 126.25 is cut to 126, as the layout does, so the picture fills its button
    // without being stretched.
    QTest::newRow("Add 120") << ":/images/120-DPI/add 1.png" << QSize(126, 40);
    QTest::newRow("info 144") << ":/images/144-DPI/info 1.bmp" << QSize(30, 30);
    QTest::newRow("close 120") << ":/images/120-DPI/close_2.png" << QSize(56, 36);
    QTest::newRow("Add file KO 144") << ":/images/Korean/144-DPI/Add fileKO.png" << QSize(211, 211);
    QTest::newRow("update picture 120") << ":/images/120-DPI/img_SoftwareUpdate.png" << QSize(613, 463);
    // The picture is 20 pixels taller than the 850 x 600 window at scale 1.0.
    QTest::newRow("form's background") << ":/images/background.png" << QSize(850, 620);
}

void TestFennolitePictures::picturesHaveTheirSetsSize()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    // A picture that fails to load has size 0 x 0, so it fails here too.
    QCOMPARE(QImage(name).size(), size);
}

void TestFennolitePictures::windowCarriesItsSet_data()
{
    QTest::addColumn<float>("scale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("addSheet"); // AddFilesBtnN's sheet holds this
    QTest::addColumn<QString>("addFile");  // the Add-file button's sheet holds this ("" : empty sheet)
    QTest::addColumn<QString>("ribbon");   // topBar's pixmap key
    QTest::newRow("1.0 EN") << 1.0f << "EN"
                            << "url(:/images/96-DPI/add 1.png)"
                            << ":/images/96-DPI/Add fileEN.png"
                            << ":/images/96-DPI/top ribbon.png";
    QTest::newRow("1.25 DE: the Add picture, not Cancel") << 1.25f << "DE"
                                                          << "url(:/images/120-DPI/add 1.png)"
                                                          << ":/images/120-DPI/Add fileGR.png"
                                                          << ":/images/120-DPI/top ribbon.png";
    // This row asks for "border-image", which a sheet with a plain "image" rule does not contain.
    QTest::newRow("1.5 KO") << 1.5f << "KO"
                            << "border-image: url(:/images/144-DPI/add 1.png)"
                            << ":/images/Korean/144-DPI/Add fileKO.png"
                            << ":/images/144-DPI/top ribbon.png";
    // The Add button and the ribbon follow the range rule, which gives 144-DPI at 1.1, while the
    // Add-file button matches the step rule, which gives no folder.
    QTest::newRow("1.1: 144 set, no Add-file picture") << 1.1f << "EN"
                                                       << "url(:/images/144-DPI/add 1.png)"
                                                       << ""
                                                       << ":/images/144-DPI/top ribbon.png";
    // The reverse of 1.1: the range rule gives no folder, so the Add button keeps a picture
    // outside the sets and the ribbon stays empty, while the Add-file button still has its 144-DPI
    // picture.
    QTest::newRow("2.25: the form's sheets stay") << 2.25f << "EN"
                                                  << "url(:/images/add 1.png)"
                                                  << ":/images/144-DPI/Add fileEN.png"
                                                  << "";
}

void TestFennolitePictures::windowCarriesItsSet()
{
    QFETCH(float, scale);
    QFETCH(QString, language);
    QFETCH(QString, addSheet);
    QFETCH(QString, addFile);
    QFETCH(QString, ribbon);
    // The window is never shown; its constructor alone must have set the sheets and the ribbon.
    BrowseRepairDlg w(scale, language);
    QVERIFY2(w.AddFilesBtnN->styleSheet().contains(addSheet), qPrintable(w.AddFilesBtnN->styleSheet()));
    // An empty expectation needs its own branch, because contains("") is true for any sheet.
    if (addFile.isEmpty())
        QVERIFY(w.addFileButton->styleSheet().isEmpty());
    else
        QVERIFY2(w.addFileButton->styleSheet().contains(addFile), qPrintable(w.addFileButton->styleSheet()));
    auto* topBar = w.findChild<QLabel*>(QStringLiteral("topBar"));
    QVERIFY(topBar);
    if (ribbon.isEmpty()) {
        // A label without a picture may return a null pointer, so that is tested before the pixmap
        // is touched.
        QVERIFY(topBar->pixmap() == nullptr || topBar->pixmap()->isNull());
    } else {
        QVERIFY(topBar->pixmap() && !topBar->pixmap()->isNull());
        // Images of different formats compare as unequal, and turning a file into a pixmap can
        // change its format. The expected picture is therefore converted to the pixmap's format
        // first.
        QCOMPARE(topBar->pixmap()->toImage(), QImage(ribbon).convertToFormat(topBar->pixmap()->toImage().format()));
    }
    // Every picture button of the start page names a picture that exists.
    for (QPushButton* b : w.findChildren<QPushButton*>()) {
        // Covers push buttons at any depth, those on hidden pages included. The one name let
        // through is the absent 96-DPI close picture, which the sheets do use.
        for (const QString& name : UrlsOf(b->styleSheet()))
            QVERIFY2(QFile::exists(name) || name == QLatin1String(":/images/96-DPI/close_1.png"),
                     qPrintable(b->objectName() + QLatin1Char(' ') + name));
    }
}

void TestFennolitePictures::scriptsHaveFonts_data()
{
    // The writing system travels as an int and is cast back in the test.
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("text");
    QTest::newRow("JA") << int(QFontDatabase::Japanese) << QStringLiteral("ファイルを追加");
    QTest::newRow("CN") << int(QFontDatabase::SimplifiedChinese) << QStringLiteral("添加文件");
    QTest::newRow("KO") << int(QFontDatabase::Korean) << QStringLiteral("파일 추가");
    QTest::newRow("HI") << int(QFontDatabase::Devanagari) << QStringLiteral("फ़ाइल जोड़ें");
}

void TestFennolitePictures::scriptsHaveFonts()
{
    // The Add-file pictures and the translated texts of these languages need
    // a font with every character (else they show boxes): one of the Noto
    // fonts the program depends on.
    QFETCH(int, system);
    QFETCH(QString, text);
    const QFontDatabase db;
    QStringList covering;
    // The database is asked just for families that claim the script; the loop below then checks
    // the actual characters, since a family may cover a script only in part.
    for (const QString& family : db.families(QFontDatabase::WritingSystem(system))) {
        if (!family.startsWith(QLatin1String("Noto")))
            continue;
        const QRawFont raw = QRawFont::fromFont(QFont(family, 12));
        bool all = raw.isValid();
        // toUcs4 gives whole code points, so a character stored as two UTF-16 units is looked up
        // once and correctly. Combining marks, such as the Hindi vowel signs, are looked up too;
        // spaces are not.
        for (const uint c : text.toUcs4())
            all = all && (c == ' ' || raw.supportsCharacter(c));
        if (all)
            covering << family;
    }
    // One family covering the whole text is enough; several that each cover a part are not.
    QVERIFY2(!covering.isEmpty(), "no Noto font for the script: fonts-noto-cjk / fonts-noto-core missing?");
}

} // namespace tst_fennolite_pictures

// Widgets, pixmaps and the font database need a GUI application, so this uses the full main,
// unlike the layout test.
QTEST_MAIN(tst_fennolite_pictures::TestFennolitePictures)
#include "tst_fennolite_pictures.moc"
