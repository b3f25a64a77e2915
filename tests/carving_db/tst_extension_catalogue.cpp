// The extension catalogue of the file-type view and the chosen-extension list.
#include "recovery/app/GlobalApp.h"
#include "recovery/carving/ExtensionCatalogue.h"
#include "recovery/carving/FileTypeDatabase.h"
#include "recovery/carving/FileTypeRecord.h"
#include "recovery/carving/SelectedExtensions.h"

#include <QSet>
#include <QtTest>

namespace tst_extension_catalogue {

} // namespace tst_extension_catalogue
// The macro specialises a Qt template, so it must stand at global scope, and before the rows and
// QFETCH use the enum as a column type.
Q_DECLARE_METATYPE(FileTypeCategory)
namespace tst_extension_catalogue {

// Each _data slot fills the table for the slot of the same name, which then runs once per row;
// cleanup follows every run, so no row sees the dynamic ids, lists or flags of the one before.
class TestExtensionCatalogue : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void catalogueIsConsistent();
    void namesToIdsAndCategories_data();
    void namesToIdsAndCategories();
    void dynamicIds();
    void groupNames();
    void selectedLists_data();
    void selectedLists();
    void verifySelected_data();
    void verifySelected();
    void longNameIsCut();
};

namespace {
QStringList SelectedList()
{
    QStringList out;
    for (const SelectedExtensionNode* n = gApp.pSelectedExtensions; n; n = n->pNext)
        out.append(QString::fromLatin1(n->szExtension));
    return out;
}

void Pick(uint8_t product, std::initializer_list<int> bytes)
{
    gApp.nProductCode = product;
    gApp.bScanCategory.fill(0);
    for (int b : bytes) gApp.bScanCategory[size_t(b)] = 1;
    BuildSelectedFileTypeList(gApp);
}
} // namespace

// FreeFileTypeLists also takes down nodes that a test linked in by hand, as longNameIsCut does.
void TestExtensionCatalogue::cleanup()
{
    ClearDynamicExtensionIds();
    FreeFileTypeLists();
    gApp.bScanCategory.fill(0);
}

void TestExtensionCatalogue::catalogueIsConsistent()
{
    int count = 0;
    const ExtensionCatalogueEntry* entries = ExtensionCatalogue(&count);
    QCOMPARE(count, 310);
    QSet<uint32_t> ids;
    QSet<QString> texts;
    int fixed = 0;
    // GetExtensionTypeId takes the counter by reference and moves it when it hands out a new
    // dynamic id.
    int32_t counter = kDynamicExtensionIdStart;
    for (int i = 0; i < count; ++i) {
        const auto& e = entries[i];
        const QString text = QString::fromLatin1(e.text);
        QVERIFY2(!texts.contains(text), e.text);
        texts.insert(text);
        // Lower case here, so that the lookups below have to ignore case to find the entry.
        const QString name = QStringLiteral("file.") + text.toLower();
        QCOMPARE(GetCategoryOfExtension(name), e.category);
        // An entry without a fixed id has only its category checked; with 310 entries and 303
        // fixed ids there are seven of them. Looking one up by id would take a dynamic id and move
        // the counter.
        if (!e.id) continue;
        ++fixed;
        QVERIFY2(!ids.contains(e.id), e.text);
        ids.insert(e.id);
        // Every fixed id round-trips through its name.
        QCOMPARE(GetExtensionTypeId(name, counter), e.id);
        QCOMPARE(GetFileTypeName(e.id), text);
    }
    QCOMPARE(fixed, 303);
    QCOMPARE(counter, kDynamicExtensionIdStart); // no dynamic id was needed
    QVERIFY(!ids.contains(kNoExtensionId));
}

void TestExtensionCatalogue::namesToIdsAndCategories_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<uint32_t>("id"); // 0: a dynamic id
    QTest::addColumn<FileTypeCategory>("category");
    QTest::newRow("mixed case") << QStringLiteral("photo.JpG") << 0x80001A8Du << FileTypeCategory::Photos;
    QTest::newRow("blanks around") << QStringLiteral("  photo.jpg  ") << 0x80001A8Du << FileTypeCategory::Photos;
    QTest::newRow("blank after dot") << QStringLiteral("x. jpg") << 0x80001A8Du << FileTypeCategory::Photos;
    // Only the part after the last dot is looked up: gz here, which has no fixed id.
    QTest::newRow("last dot counts") << QStringLiteral("archive.tar.gz") << 0u << FileTypeCategory::Others;
    // A dot at the start is a dot like the others, so bashrc is an extension and gets a dynamic
    // id.
    QTest::newRow("leading dot") << QStringLiteral(".bashrc") << 0u << FileTypeCategory::Others;
    QTest::newRow("no dot") << QStringLiteral("README") << kNoExtensionId << FileTypeCategory::Others;
    QTest::newRow("trailing dot") << QStringLiteral("name.") << kNoExtensionId << FileTypeCategory::Others;
    QTest::newRow("dot and blank") << QStringLiteral("name. ") << kNoExtensionId << FileTypeCategory::Others;
    QTest::newRow("cr3 dynamic photo") << QStringLiteral("x.cr3") << 0u << FileTypeCategory::Photos;
    // Id and category are independent: acc has a fixed id and still falls under Others, while aac
    // below has none and is Audio.
    QTest::newRow("acc fixed, others") << QStringLiteral("x.acc") << 0x7FFFF5D7u << FileTypeCategory::Others;
    QTest::newRow("aac dynamic audio") << QStringLiteral("x.aac") << 0u << FileTypeCategory::Audio;
    QTest::newRow("text") << QStringLiteral("notes.TXT") << 0x80001A92u << FileTypeCategory::Text;
    QTest::newRow("archive") << QStringLiteral("a.7z") << 0x7FFFF67Eu << FileTypeCategory::Archive;
    QTest::newRow("ani among video ids") << QStringLiteral("c.ani") << 0x7FFFF643u << FileTypeCategory::Photos;
}

void TestExtensionCatalogue::namesToIdsAndCategories()
{
    QFETCH(QString, name);
    QFETCH(uint32_t, id);
    QFETCH(FileTypeCategory, category);
    int32_t counter = kDynamicExtensionIdStart;
    QCOMPARE(GetCategoryOfExtension(name), category);
    const uint32_t got = GetExtensionTypeId(name, counter);
    if (id) {
        QCOMPARE(got, id);
        QCOMPARE(counter, kDynamicExtensionIdStart);
    } else {
        // The counter is lowered before use, so the first dynamic id is one below the start.
        QCOMPARE(got, uint32_t(kDynamicExtensionIdStart - 1));
    }
}

// The start is 2100000000. The first new extension gets 2099999999 and the next 2099999998; XyZ
// equals xyz apart from case, so it gets the first id again and the counter stays at 2099999998.
void TestExtensionCatalogue::dynamicIds()
{
    int32_t counter = kDynamicExtensionIdStart;
    QCOMPARE(GetExtensionTypeId(QStringLiteral("a.xyz"), counter), 2099999999u);
    QCOMPARE(GetExtensionTypeId(QStringLiteral("b.qqq"), counter), 2099999998u);
    QCOMPARE(GetExtensionTypeId(QStringLiteral("c.XyZ"), counter), 2099999999u);
    QCOMPARE(counter, 2099999998);
    QCOMPARE(GetFileTypeName(2099999999u), QStringLiteral("XYZ"));
    QCOMPARE(GetFileTypeName(kNoExtensionId), QStringLiteral("NO EXTENSION FILES"));
    // Clearing drops the names behind the ids, so the id that was XYZ a moment ago is now reported
    // like an unknown one.
    ClearDynamicExtensionIds();
    QCOMPARE(GetFileTypeName(2099999999u), QStringLiteral("OTHER FILES"));
    QCOMPARE(GetFileTypeName(0x800F3B09u), QStringLiteral("OTHER FILES"));
    QCOMPARE(GetFileTypeName(0), QStringLiteral("OTHER FILES"));
}

// The numeric values of two categories are pinned as well as a display text, so renumbering them
// fails here.
void TestExtensionCatalogue::groupNames()
{
    QCOMPARE(FileTypeCategoryName(FileTypeCategory::Text), QStringLiteral("Text"));
    QCOMPARE(uint32_t(FileTypeCategory::Text), 0x800F3B0Du);
    QCOMPARE(uint32_t(FileTypeCategory::Archive), 0x800F3B0Eu);
}

void TestExtensionCatalogue::selectedLists_data()
{
    QTest::addColumn<int>("product");
    QTest::addColumn<QList<int>>("bytes");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::newRow("photo product, all data") << int(kProductZudevOrorudod) << QList<int>{5, 6, 7} << 166
                                             << QStringLiteral("NEF") << QStringLiteral("BRAW");
    QTest::newRow("photo product, audio") << int(kProductZudevOrorudod) << QList<int>{7} << 38
                                          << QStringLiteral("WAV") << QStringLiteral("OPUS");
    // These six flags give the data product an empty list, whereas the documents and emails row
    // shows it listing 90 extensions for two of them. An empty list therefore does not mean that
    // no flag was set.
    QTest::newRow("data product, all data") << int(kProductDataRecovery) << QList<int>{0, 1, 4, 5, 6, 7} << 0
                                            << QString() << QString();
    QTest::newRow("documents and emails") << int(kProductDataRecovery) << QList<int>{1, 4} << 90
                                          << QStringLiteral("MDB") << QStringLiteral("VCF");
    QTest::newRow("nothing chosen") << int(kProductDataRecovery) << QList<int>{} << 0 << QString() << QString();
}

void TestExtensionCatalogue::selectedLists()
{
    QFETCH(int, product);
    QFETCH(QList<int>, bytes);
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, last);
    Pick(uint8_t(kProductDataRecovery), {1, 4, 5, 6, 7}); // an earlier build to be replaced
    gApp.nProductCode = uint8_t(product);
    gApp.bScanCategory.fill(0);
    for (int b : bytes) gApp.bScanCategory[size_t(b)] = 1;
    BuildSelectedFileTypeList(gApp);
    const QStringList list = SelectedList();
    QCOMPARE(list.size(), count);
    if (count) {
        QCOMPARE(list.first(), first);
        QCOMPARE(list.last(), last);
    }
    // The 166 are 67 photos at 0 to 66, 38 audio extensions from 67 and 61 videos from 105. The
    // parts are joined without removing duplicates.
    if (product == kProductZudevOrorudod && count == 166) {
        // Photos, then audio, then videos; M4B is both audio and video.
        QCOMPARE(list.at(67), QStringLiteral("WAV"));
        QCOMPARE(list.at(67 + 38), QStringLiteral("AVI"));
        QCOMPARE(list.count(QStringLiteral("M4B")), 2);
    }
}

void TestExtensionCatalogue::verifySelected_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("selected");
    QTest::newRow("lower") << QStringLiteral("a.docx") << true;
    QTest::newRow("mixed") << QStringLiteral("a.DocX") << true;
    QTest::newRow("other") << QStringLiteral("a.doc") << false;
    // Unlike GetExtensionTypeId, this check does not skip a blank after the dot.
    QTest::newRow("blank after dot") << QStringLiteral("a. pdf") << false;
    QTest::newRow("no dot") << QStringLiteral("pdf") << false;
    QTest::newRow("pdf") << QStringLiteral("x.y.pdf") << true;
}

void TestExtensionCatalogue::verifySelected()
{
    QFETCH(QString, name);
    QFETCH(bool, selected);
    for (const char* ext : {"DOCX", "PDF"}) {
        // calloc leaves pNext null, which ends the list, and zeroes the text. Head and tail are
        // both kept up to date, as appending goes through the tail.
        auto* node = static_cast<SelectedExtensionNode*>(calloc(1, sizeof(SelectedExtensionNode)));
        strcpy(node->szExtension, ext);
        if (gApp.pSelectedExtensionsLast) gApp.pSelectedExtensionsLast->pNext = node;
        else gApp.pSelectedExtensions = node;
        gApp.pSelectedExtensionsLast = node;
    }
    QCOMPARE(VerifyExtensionSelected(reinterpret_cast<const char16_t*>(name.utf16())), selected);
    // Checked while the list is filled, so the refusal comes from the null name and not from an
    // empty list.
    QVERIFY(!VerifyExtensionSelected(nullptr));
    FreeFileTypeLists();
    QVERIFY(!VerifyExtensionSelected(reinterpret_cast<const char16_t*>(name.utf16()))); // empty list
}

// Names are compared within their first 255 units. The first name has 250 + 4 = 254 and is kept
// whole; the second has 256, so its last f is lost and the extension PD is not in the list.
void TestExtensionCatalogue::longNameIsCut()
{
    auto* node = static_cast<SelectedExtensionNode*>(calloc(1, sizeof(SelectedExtensionNode)));
    strcpy(node->szExtension, "PDF");
    gApp.pSelectedExtensions = gApp.pSelectedExtensionsLast = node;
    const QString within = QString(250, QLatin1Char('a')) + QStringLiteral(".pdf"); // 254 units
    const QString beyond = QString(252, QLatin1Char('a')) + QStringLiteral(".pdf"); // dot at 252, "pd" kept
    QVERIFY(VerifyExtensionSelected(reinterpret_cast<const char16_t*>(within.utf16())));
    QVERIFY(!VerifyExtensionSelected(reinterpret_cast<const char16_t*>(beyond.utf16())));
}

} // namespace tst_extension_catalogue

QTEST_GUILESS_MAIN(tst_extension_catalogue::TestExtensionCatalogue)
#include "tst_extension_catalogue.moc"
