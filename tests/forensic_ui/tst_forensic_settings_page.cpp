// The Forensic Settings page offscreen, as one table: a store (user and
// product keys seeded, or nothing), then clicks on the page, then the
// values the stores, the chosen list and GlobalApp hold and the message the
// page showed. Covers the first-run defaults, the algorithm keys read and
// rewritten, the two-algorithm rule of Apply, the flag order of the list,
// the mutual exclusion of the generate options, the HTML location keys and
// the tag names' checks.
#include "recovery/app/GeneralSettings.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/forensic/ForensicHashSettingsWdgt.h"
#include "recovery/ui/theme/StyleSheets.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QtTest>

#include <functional>
#include <memory>
#include "tests/support/ProgramResources.h"

namespace tst_forensic_settings_page {

namespace {

using Values = QList<QPair<QString, QVariant>>;
using Clicks = std::function<void(ForensicHashSettingsWdgt&)>;

// Brings one algorithm box to the wanted state with click(), which emits clicked as well as
// toggled, as a user's click does; setChecked would emit only toggled. A box already in that state
// is left alone, so Check(p, 5, false) on a fresh page clicks once and a second such call does
// nothing.
void Check(ForensicHashSettingsWdgt& p, int id, bool on)
{
    QCheckBox* box = p.AlgorithmBox(id);
    if (box->isChecked() != on)
        box->click();
}

// One row of the table. Cases() fills it by position, so a new field needs a value at the same
// place in the rows there. An expect list names only the keys to compare: with {} no key of that
// store is checked.
struct Case {
    const char* name;
    Values seedUser;
    Values seedProduct;
    // May be null; table() tests it before the call, and such a row checks what loading alone
    // does.
    Clicks clicks;
    // Both sides are compared as strings, so 1 matches a stored "1", but false gives "false" and
    // would not match a stored 0.
    Values expectUser; // keys and values after the clicks
    Values expectProduct;
    // Compared with its order, so {14, 13} and {13, 14} are different results. The ids in it are
    // also the boxes expected to be ticked after a reload.
    QList<int> expectList;
    const char* expectMessage; // heading of the last message, "" none
};

// Returned for a key that is absent, so a missing key cannot pass for an empty one: the fresh
// store row expects HTMLCustomLocPath to be "", and fails if the page never wrote it.
const QString kUnset = QStringLiteral("<unset>");

// Builds the whole list anew at each call. The row index is the link between table_data() and
// table(), so the order must be the same every time. The lambdas run after this function has
// returned, which is why they capture the long texts by value.
QList<Case> Cases()
{
    // One character over the limit of 30, while the next text is exactly at it, so the two rows
    // pin both sides of the boundary.
    const QString longName(31, QLatin1Char('n'));
    const QString thirty(30, QLatin1Char('m'));
    return {
        {"fresh store",
         {},
         {},
         nullptr,
         {{"HashDuringScanning", false},
          {"HashDuringSaving", true},
          {"IgnoreSystemFilesHash", false},
          {"SaveHashInLog", false},
          {"SaveHashInHTML", true},
          {"SaveHashInHTMLLocValue", "1"},
          {"HTMLCustomLocPath", ""},
          {"PreviewInForensicReport", false},
          {"MD5", 1},
          {"SHA256", 1},
          {"MD4", 0},
          {"Keccak_512", 0},
          {"Tag1Name", "Category 1"},
          {"Tag7Name", "Category 7"}},
         {{"EvidenceOnSaving", true}},
         {2, 5},
         ""},
        {"all algorithms 0",
         {{"MD5", 0}, {"SHA256", 0}, {"SHA1", 0}},
         {},
         nullptr,
         {{"MD5", 1}, {"SHA256", 1}, {"SHA1", 0}},
         {},
         {2, 5},
         ""},
        {"key 2 and text are not chosen",
         {{"SHA1", 2}, {"SHA224", "yes"}, {"MD4", 1}, {"SHA512", 1}},
         {},
         nullptr,
         {{"SHA1", 0}, {"SHA224", 0}, {"MD4", 1}, {"SHA512", 1}, {"MD5", 0}},
         {},
         {1, 7},
         ""},
        {"three keys by hand load as three",
         {{"MD5", 1}, {"SHA1", 1}, {"SHA256", 1}},
         {},
         nullptr,
         {},
         {},
         {2, 3, 5},
         ""},
        {"apply with three refused",
         {},
         {},
         [](ForensicHashSettingsWdgt& p) {
             // Added to the default pair 2 and 5, this makes three.
             Check(p, 3, true);
             QVERIFY(p.SaveChangesButton->isVisibleTo(&p));
             p.SaveChangesButton->click();
             // A refused Apply leaves the change pending, so the button has to stay.
             QVERIFY(p.SaveChangesButton->isVisibleTo(&p));
         },
         {{"SHA1", 0}, {"MD5", 1}},
         {},
         {2, 5},
         "More than two algorithms selected."},
        {"apply with one refused",
         {},
         {},
         [](ForensicHashSettingsWdgt& p) {
             // Leaves 2 alone. The stored SHA256 stays 1 because the refusal comes before any key
             // is written.
             Check(p, 5, false);
             p.SaveChangesButton->click();
         },
         {{"SHA256", 1}},
         {},
         {2, 5},
         "One algorithm has been selected."},
        {"apply with none refused",
         {},
         {},
         [](ForensicHashSettingsWdgt& p) {
             Check(p, 5, false);
             Check(p, 2, false);
             p.SaveChangesButton->click();
         },
         {{"MD5", 1}},
         {},
         {2, 5},
         "No algorithm selected."},
        {"unchecking again hides Apply",
         {},
         {},
         [](ForensicHashSettingsWdgt& p) {
             // The second click restores the applied pair {2, 5}, so the button must follow the
             // difference from the applied choice, not the fact that something was clicked.
             Check(p, 3, true);
             Check(p, 3, false);
             QVERIFY(!p.SaveChangesButton->isVisibleTo(&p));
         },
         {},
         {},
         {2, 5},
         ""},
        {"SHA1 and SHA256",
         {},
         {},
         [](ForensicHashSettingsWdgt& p) {
             // 2 goes before 3 is added, so two are ticked when Apply is pressed.
             Check(p, 2, false);
             Check(p, 3, true);
             p.SaveChangesButton->click();
             QVERIFY(!p.SaveChangesButton->isVisibleTo(&p));
         },
         {{"MD5", 0}, {"SHA1", 1}, {"SHA256", 1}},
         {},
         {3, 5},
         "Hash algorithms marked."},
        {"Keccak_384 before Keccak_256",
         {},
         {},
         [](ForensicHashSettingsWdgt& p) {
             Check(p, 2, false);
             Check(p, 5, false);
             // 13 is ticked before 14, yet the list expected is {14, 13}: it follows neither the
             // click order nor the numbers.
             Check(p, 13, true);
             Check(p, 14, true);
             p.SaveChangesButton->click();
         },
         {{"Keccak_256", 1}, {"Keccak_384", 1}},
         {},
         {14, 13},
         "Hash algorithms marked."},
        {"SHA3_384 before SHA3_256",
         {},
         {},
         [](ForensicHashSettingsWdgt& p) {
             Check(p, 2, false);
             Check(p, 5, false);
             // Again clicked in the opposite order to the list expected, here {9, 10}.
             Check(p, 10, true);
             Check(p, 9, true);
             p.SaveChangesButton->click();
         },
         {{"SHA3_256", 1}, {"SHA3_384", 1}},
         {},
         {9, 10},
         "Hash algorithms marked."},
        {"saving off then scanning on",
         {},
         {},
         [](ForensicHashSettingsWdgt& p) {
             // Saving is on by default and locks the scanning box. A click on a disabled box does
             // nothing, so saving has to be switched off first.
             QVERIFY(!p.ScanningProgressHashCheckBox->isEnabled());
             p.SavingHashCheckBox->click();
             QVERIFY(p.ScanningProgressHashCheckBox->isEnabled());
             // Still locked with both generate options off; it can be clicked only once scanning
             // is on.
             QVERIFY(!p.SystemFilesHashCheckBox->isEnabled());
             p.ScanningProgressHashCheckBox->click();
             QVERIFY(!p.SavingHashCheckBox->isEnabled());
             p.SystemFilesHashCheckBox->click();
         },
         {{"HashDuringScanning", true}, {"HashDuringSaving", false}, {"IgnoreSystemFilesHash", true}},
         {},
         {2, 5},
         ""},
        {"a generate click clears the system-files option",
         {{"IgnoreSystemFilesHash", true}},
         {},
         [](ForensicHashSettingsWdgt& p) {
             // The stored option is shown as it is on loading; the click on a generate option is
             // what clears it.
             QVERIFY(p.SystemFilesHashCheckBox->isChecked());
             p.SavingHashCheckBox->click();
         },
         {{"HashDuringScanning", false}, {"HashDuringSaving", false}, {"IgnoreSystemFilesHash", false}},
         {},
         {2, 5},
         ""},
        {"location 0 with the list on is read as #Root",
         {{"SaveHashInHTML", true}, {"SaveHashInHTMLLocValue", "0"}},
         {},
         nullptr,
         {{"SaveHashInHTMLLocValue", "1"}},
         {},
         {2, 5},
         ""},
        {"custom location without a folder stays #Root",
         {},
         {},
         [](ForensicHashSettingsWdgt& p) {
             // The section is opened first, since isVisibleTo() is false for a widget inside a
             // hidden parent.
             p.ExpandButtons[1]->click();
             p.CustomRadioButton->click();
             QVERIFY(p.PathLineEdit->isVisibleTo(&p));
         },
         {{"SaveHashInHTMLLocValue", "1"}, {"HTMLCustomLocPath", ""}},
         {},
         {2, 5},
         ""},
        {"custom location with a folder",
         {},
         {},
         [](ForensicHashSettingsWdgt& p) {
             p.CustomRadioButton->click();
             // Answers in place of a folder dialog, so it must be set before the button is
             // clicked.
             p.SetFolderChooserForTests([] { return QStringList{QStringLiteral("/srv/lists")}; });
             p.SelectPathButton->click();
         },
         {{"SaveHashInHTMLLocValue", "2"}, {"HTMLCustomLocPath", "/srv/lists"}},
         {},
         {2, 5},
         ""},
        {"list off stores 0 and keeps the folder on screen",
         {{"SaveHashInHTMLLocValue", "2"}, {"HTMLCustomLocPath", "/srv/lists"}},
         {},
         [](ForensicHashSettingsWdgt& p) {
             // The stored folder is emptied while the line edit keeps its text.
             p.ExportHashCheckBox->click();
             QCOMPARE(p.PathLineEdit->text(), QStringLiteral("/srv/lists"));
         },
         {{"SaveHashInHTML", false}, {"SaveHashInHTMLLocValue", "0"}, {"HTMLCustomLocPath", ""}},
         {},
         {2, 5},
         ""},
        {"evidence prompt off goes to the product store",
         {},
         {{"EvidenceOnSaving", true}},
         [](ForensicHashSettingsWdgt& p) { p.EvidenceInReportCheckBox->click(); },
         {},
         {{"EvidenceOnSaving", false}},
         {2, 5},
         ""},
        {"an empty tag shows its default, unchanged in the store",
         {{"Tag3Name", ""}},
         {},
         [](ForensicHashSettingsWdgt& p) { QCOMPARE(p.TagLineEdits[2]->text(), QStringLiteral("Category 3")); },
         {{"Tag3Name", ""}},
         {},
         {2, 5},
         ""},
        {"tag 7 empty stores nothing",
         {},
         {},
         [](ForensicHashSettingsWdgt& p) {
             // A valid edit beside the bad one: Tag1Name must keep "Category 1", which shows that
             // all the names are checked before the first is written.
             p.TagLineEdits[0]->setText(QStringLiteral("Suspect"));
             p.TagLineEdits[6]->clear();
             p.TagSaveButton->click();
         },
         {{"Tag1Name", "Category 1"}, {"Tag7Name", "Category 7"}},
         {},
         {2, 5},
         "The category text is empty"},
        {"a tag of 31 characters stores nothing",
         {},
         {},
         [longName](ForensicHashSettingsWdgt& p) {
             p.TagLineEdits[0]->setText(QStringLiteral("Suspect"));
             // The bad name is now in the middle, at index 4, which is Tag5Name.
             p.TagLineEdits[4]->setText(longName);
             p.TagSaveButton->click();
         },
         {{"Tag1Name", "Category 1"}, {"Tag5Name", "Category 5"}},
         {},
         {2, 5},
         "Category text exceeds 30 characters"},
        {"tags of 30 characters and of spaces are stored",
         {},
         {},
         [thirty](ForensicHashSettingsWdgt& p) {
             p.TagLineEdits[0]->setText(thirty);
             // Spaces count as text: the name is neither refused as empty nor trimmed.
             p.TagLineEdits[1]->setText(QStringLiteral("   "));
             p.TagSaveButton->click();
         },
         {{"Tag1Name", thirty}, {"Tag2Name", "   "}},
         {},
         {2, 5},
         "Category name updated"},
        {"reset",
         {{"Tag4Name", "Weapons"}},
         {},
         [](ForensicHashSettingsWdgt& p) { p.TagResetButton->click(); },
         {{"Tag4Name", "Category 4"}},
         {},
         {2, 5},
         "Category name reset"},
    };
}

} // namespace

class TestForensicSettingsPage : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots, so the theme, scale and product are in place
    // before a page is built.
    void initTestCase()
    {
        InitProgramResources();
        PageTheme::InitStyleSheetTable(gApp);
        gApp.nThemeCode = 3;
        gApp.fScaleFactor = 1.0f;
        gApp.nProductCode = kProductDataRecovery;
        gApp.strProductKey = QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Veltran Test\\Forensic Settings");
    }

    void table_data()
    {
        // Only the index goes through the data table, which keeps Case, with its std::function,
        // out of Qt's meta type system.
        QTest::addColumn<int>("index");
        const QList<Case> cases = Cases();
        for (int i = 0; i < cases.size(); ++i)
            QTest::newRow(cases[i].name) << i;
    }
    // Seeds the stores, builds the page, runs the clicks, then compares stores, list, message and
    // flags, and last reloads the page.
    void table()
    {
        QFETCH(int, index);
        // A copy, because the list returned by Cases() is gone at the end of this statement.
        const Case c = Cases()[index];
        {
            // The block confines the seeding handles; the comparison below opens its own.
            auto user = OpenGeneralStore(SettingsStore::User);
            // Removes what the previous row left, so a row without seeds is a true first run.
            user->clear();
            for (const auto& kv : c.seedUser)
                user->setValue(kv.first, kv.second);
            auto product = OpenGeneralStore(SettingsStore::Product);
            product->clear();
            for (const auto& kv : c.seedProduct)
                product->setValue(kv.first, kv.second);
        }
        // The list is global and outlives the page, so it is emptied to show that this page fills
        // it.
        gApp.lstHashAlgorithms.clear();
        // Built only after the seeding, as construction already loads the stores and writes the
        // defaults.
        ForensicHashSettingsWdgt page;
        QString message = QStringLiteral("");
        page.SetNotifierForTests(
            [&message](const QString&, const QString& heading, const QString&) { message = heading; });
        // Loading is not a change, even when three algorithms are stored.
        QVERIFY(!page.SaveChangesButton->isVisibleTo(&page));
        if (c.clicks)
            c.clicks(page);
        // A QVERIFY that fails inside a clicks lambda returns only from the lambda, so the row has
        // to be stopped here.
        if (QTest::currentTestFailed())
            return;

        auto user = OpenGeneralStore(SettingsStore::User);
        for (const auto& kv : c.expectUser)
            QCOMPARE(user->value(kv.first, kUnset).toString(), kv.second.toString());
        auto product = OpenGeneralStore(SettingsStore::Product);
        for (const auto& kv : c.expectProduct)
            QCOMPARE(product->value(kv.first, kUnset).toString(), kv.second.toString());
        QCOMPARE(gApp.lstHashAlgorithms, c.expectList);
        QCOMPARE(message, QLatin1String(c.expectMessage));
        // The members follow the stored options.
        QCOMPARE(gApp.bHashDuringSaving != 0, user->value(QStringLiteral("HashDuringSaving")).toBool());
        QCOMPARE(gApp.bHashDuringScanning != 0, user->value(QStringLiteral("HashDuringScanning")).toBool());
        QCOMPARE(gApp.bIgnoreSystemFilesHash != 0, user->value(QStringLiteral("IgnoreSystemFilesHash")).toBool());
        QVERIFY(!(gApp.bHashDuringSaving && gApp.bHashDuringScanning));

        // Coming back shows the applied choice again.
        page.LoadSettings();
        // Ticks that were not applied are dropped by the reload: after the refusal with three, box
        // 3 is clear again and 2 and 5 are set.
        for (int id = 1; id <= 15; ++id)
            QCOMPARE(page.AlgorithmBox(id)->isChecked(), c.expectList.contains(id));
        QVERIFY(!page.SaveChangesButton->isVisibleTo(&page));
    }

    // The accordion: one section open at a time, its button not closing it.
    void accordion()
    {
        ForensicHashSettingsWdgt page;
        QVERIFY(page.SectionFrames[0]->isVisibleTo(&page));
        // Section 0 is open at the start, so it comes last; each click then opens a section that
        // was closed.
        for (int s : {2, 1, 3, 0}) {
            page.ExpandButtons[size_t(s)]->click();
            for (int o = 0; o < 4; ++o) {
                QCOMPARE(page.SectionFrames[size_t(o)]->isVisibleTo(&page), o == s);
                QCOMPARE(page.ExpandButtons[size_t(o)]->isEnabled(), o != s);
            }
        }
    }
};

} // namespace tst_forensic_settings_page

// With Qt Widgets in use this macro creates a QApplication, which the page needs as a widget.
QTEST_MAIN(tst_forensic_settings_page::TestForensicSettingsPage)
#include "tst_forensic_settings_page.moc"
