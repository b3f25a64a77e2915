// The General settings page: the first start with empty stores, what a click
// or a choice writes, stored values shown on load, the theme switch
// re-theming an open window without a restart, the interface language switch
// German <-> English with the build's real translations, and the page's
// layout and theme tables.
#include "platform/Settings.h"
#include "recovery/app/GeneralSettings.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/theme/ScrollBarStyleSheet.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/dialogs/settings/GeneralWdgt.h"
#include "recovery/ui/dialogs/settings/GeneralWdgtTables.h"
#include "recovery/ui/startup/Startup.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "tests/support/KeyWalk.h"
#include "tests/support/PickListChecks.h"
#include "tests/support/TestSupport.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest>
#include "tests/support/ProgramResources.h"

namespace tst_dialogs_settings {

namespace {

using StoreValues = QList<QPair<QString, QVariant>>;

// The holder owns the open settings; the returned reference is valid only until the holder is
// given another store or reset. Opening the next store destroys the previous QSettings object,
// which writes out what it still has pending.
QSettings& Store(std::unique_ptr<QSettings>& holder, SettingsStore store)
{
    holder = OpenGeneralStore(store);
    return *holder;
}

// Opens the store anew on each call, so a check sees what was saved and not what a page's controls
// hold. A missing key gives an invalid QVariant, which turns into 0 or false; use Stored() where
// absence has to be told from such a value.
QVariant StoredValue(SettingsStore store, const char* key)
{
    auto settings = OpenGeneralStore(store);
    return settings->value(QLatin1String(key));
}

// Tells a key that was never written from one that holds 0, false or an empty text.
bool Stored(SettingsStore store, const char* key)
{
    auto settings = OpenGeneralStore(store);
    return settings->contains(QLatin1String(key));
}

// Writes behind the page's back: an open page keeps showing its old values until it loads again.
// Several tests use that gap to prove where a later value came from.
void Put(SettingsStore store, const char* key, const QVariant& value)
{
    auto settings = OpenGeneralStore(store);
    settings->setValue(QLatin1String(key), value);
    // Written out at once, so the page's own settings object finds the value when it opens the
    // store.
    settings->sync();
}

int SiblingLanguage(int sibling)
{
    // A missing value reads as -1, which is no language row, so it can't pass for English, row 0.
    return platform::OpenRegistryKey(QString::fromLatin1(kSiblingLanguageKeys[sibling]))
        ->value(QStringLiteral("LanguageType"), -1)
        .toInt();
}

// Chooses a row of a combo as the user does with the keyboard: opens its
// list, moves to the row and presses Return.
void ChooseInCombo(QComboBox* combo, int row)
{
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    // A failed check in here returns from this helper only; the calling test continues, already
    // marked as failed.
    QVERIFY(view->isVisible());
    const int from = combo->currentIndex();
    // At most one of the two loops runs. From row 2 to row 5 it takes three Down presses; from row
    // 1 to row 0, one Up. If the row is already current neither runs, and Return picks the same
    // row again, which a combo box still reports as a choice.
    for (int i = from; i < row; ++i)
        QTest::keyClick(view, Qt::Key_Down);
    for (int i = from; i > row; --i)
        QTest::keyClick(view, Qt::Key_Up);
    // Checked before Return, so a list that skips or wraps rows fails here instead of storing a
    // wrong choice.
    QCOMPARE(view->currentIndex().row(), row);
    QTest::keyClick(view, Qt::Key_Return);
    QVERIFY(!view->isVisible());
}

QColor TextColour(const QWidget* widget)
{
    // The Active group is named explicitly, so the result doesn't depend on whether the test's
    // window has the focus at that moment.
    return widget->palette().color(QPalette::Active, QPalette::WindowText);
}

// A window that is open while the theme changes: it follows the program's
// theme as the main window does, by the application state's signal.
class OpenWindow : public QLabel {
public:
    OpenWindow()
    {
        Apply();
        // Passing this as the context object ends the connection with the window. Without it the
        // signal of the longer-lived gApp would call into a destroyed label.
        QObject::connect(&gApp, &GlobalApp::ThemeChanged, this, [this] { Apply(); });
    }
    void Apply() { setStyleSheet(DialogTheme::BackgroundSheet(0)); }
};

} // namespace

// Qt Test runs initTestCase() once, then init() and cleanup() around each test function and around
// each row of a data-driven one. A slot named like a test with _data added supplies that test's
// rows, so the two names have to stay in step.
class TestDialogsSettings : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void firstStartWritesEveryDefault_data();
    void firstStartWritesEveryDefault();
    void firstStartControls();
    void storedValuesShown_data();
    void storedValuesShown();
    void clickSavesEveryOption_data();
    void clickSavesEveryOption();
    void smallPartitionRow();
    void restartNoticeOnEveryDpiClick();
    void noUpdateCheckWhenSwitchedOff();
    void unwritableStoreIsReported();
    void themeSwitch_data();
    void themeSwitch();
    void languageSwitch_data();
    void languageSwitch();
    void geometry_data();
    void geometry();
    void themeTable_data();
    void themeTable();
    void combosOpenByMouseAndKeyboard_data();
    void combosOpenByMouseAndKeyboard();
    void tabRingBothWays();
    void themeAndLanguageNamesFollowTheLanguage();
    void oneGermanNameEach_data();
    void oneGermanNameEach();
};

void TestDialogsSettings::initTestCase()
{
    // The resources come first: the pictures and style sheets used further down are looked up
    // under resource paths such as :/images/Res.
    InitProgramResources();
    SetStartupValues(AgTest::BinDir());
    PageTheme::InitStyleSheetTable(gApp);
    ScrollBarStyleSheet scrollBars; // the scaled sheets, the drop-down lists' one among them
    // Without the German file the language tests would only show English texts. Failing here stops
    // the whole run and prints the folder that was searched.
    QVERIFY2(QFile::exists(AgTest::BinDir() + "/Translation/DE/LANG_DE.qm"), qPrintable(AgTest::BinDir()));
    LoadTranslators(AgTest::BinDir());
}

// Every test starts in English with empty stores, Dark, at scale 1.0, as the
// program's own product.
void TestDialogsSettings::init()
{
    // Done before the stores are cleared, so that anything a switch might save is wiped too. The
    // posted language-change events are handled straight away and can't reach the next test's
    // page.
    SwitchInterfaceLanguage(0);
    QCoreApplication::processEvents();
    std::unique_ptr<QSettings> holder;
    for (uint8_t product : {kProductDataRecovery, kProductZudevOrorudod}) {
        gApp.nProductCode = product; // each product has a user store of its own
        for (SettingsStore store : {SettingsStore::User, SettingsStore::Product}) {
            Store(holder, store).clear();
            holder->sync();
        }
    }
    // The sibling programs' keys lie outside the two stores, so the loop above doesn't reach them.
    for (const char* sibling : kSiblingLanguageKeys) {
        auto settings = platform::OpenRegistryKey(QString::fromLatin1(sibling));
        settings->clear();
        settings->sync();
    }
    // The loop above leaves the other values of nProductCode behind, and tests change product,
    // theme, scale and threshold freely. All four are put back here, because a page takes them
    // from gApp and not from arguments.
    gApp.nProductCode = kProductZudevOrorudod;
    gApp.nThemeCode = 2;
    gApp.fScaleFactor = 1.0f;
    gApp.nSmallDiskSectors = 0;
}

void TestDialogsSettings::cleanup()
{
    // An answer that a test set up but didn't use would otherwise close a dialog of a later test.
    AgTest::ClearModalAnswers();
}

void TestDialogsSettings::firstStartWritesEveryDefault_data()
{
    QTest::addColumn<int>("store");
    QTest::addColumn<QString>("key");
    // An invalid value marks a key that must still be missing after the load; ThemeType is the one
    // such row.
    QTest::addColumn<QVariant>("expected"); // invalid: the page never writes it
    const int user = int(SettingsStore::User), product = int(SettingsStore::Product);
    QTest::newRow("HideSmallDisk") << user << "HideSmallDisk" << QVariant(true);
    QTest::newRow("SmallDiskSize") << user << "SmallDiskSize" << QVariant(QStringLiteral("512 MB"));
    QTest::newRow("CheckForAutoUpdate") << user << "CheckForAutoUpdate" << QVariant(true);
    QTest::newRow("ShowThumbPreview") << user << "ShowThumbPreview" << QVariant(true);
    QTest::newRow("CovertThumbPreview") << user << "CovertThumbPreview" << QVariant(true);
    QTest::newRow("FullDonotAskAgain") << user << "FullDonotAskAgain" << QVariant(false);
    QTest::newRow("SkipBadSectorsInImaging") << user << "SkipBadSectorsInImaging" << QVariant(false);
    QTest::newRow("ShowPreviewDuringScanning") << user << "ShowPreviewDuringScanning" << QVariant(false);
    // The two file sizes are whole multiples of 1024 * 1024: 104857600 is 100 times that, 1048576
    // is once.
    QTest::newRow("LargeFileSizeValue") << user << "LargeFileSizeValue" << QVariant(qlonglong(104857600));
    QTest::newRow("DuplicateFileSizeValue") << user << "DuplicateFileSizeValue" << QVariant(qlonglong(1048576));
    QTest::newRow("ResizeAppforDPI") << product << "ResizeAppforDPI" << QVariant(true);
    QTest::newRow("LanguageType") << product << "LanguageType" << QVariant(0);
    QTest::newRow("ThemeType, start-up's key") << product << "ThemeType" << QVariant();
}

// Empty stores: once built and shown, every key of the page holds its default.
void TestDialogsSettings::firstStartWritesEveryDefault()
{
    QFETCH(int, store);
    QFETCH(QString, key);
    QFETCH(QVariant, expected);
    const QByteArray name = key.toLatin1();

    GeneralWdgt page;
    // The constructor alone must leave the threshold untouched; LoadSettings() is what publishes
    // it.
    QCOMPARE(gApp.nSmallDiskSectors, int64_t(0)); // nothing published before the first load
    page.LoadSettings();
    // The default of 512 MB counted in sectors of 512 bytes: 512 * 1024 * 1024 / 512 = 1048576.
    QCOMPARE(gApp.nSmallDiskSectors, int64_t(1048576));

    if (!expected.isValid()) {
        QVERIFY(!Stored(SettingsStore(store), name.constData()));
        return;
    }
    // Presence is checked before the value, because reading a missing key could yield the default
    // and hide that nothing was written.
    QVERIFY2(Stored(SettingsStore(store), name.constData()), name.constData());
    const GeneralSettingKey* described = FindGeneralSetting(name.constData());
    QVERIFY(described);
    auto settings = OpenGeneralStore(SettingsStore(store));
    // Read through the setting's description, not as a raw value: a text-based store may hand back
    // a string where a bool or number was saved, and that wouldn't compare equal to the typed
    // expectation.
    QCOMPARE(ReadGeneralSetting(*settings, *described), expected);
}

void TestDialogsSettings::firstStartControls()
{
    GeneralWdgt page;
    page.LoadSettings();
    QVERIFY(page.DPICheckBox->isChecked());
    QVERIFY(page.ThumbPreviewCheckBox->isChecked());
    QVERIFY(page.ThumbConvertCheckBox->isChecked());
    // This box is the reverse of its key: FullDonotAskAgain defaults to false, so the box starts
    // checked.
    QVERIFY(page.FullVersionCheckBox->isChecked());
    QVERIFY(!page.SkipBadSectorsCheckBox->isChecked());
    QVERIFY(page.SoftwareUpdateCheckBox->isChecked());
    QCOMPARE(page.LanguagesComboBox->currentText(), QStringLiteral("English"));
    // The combo follows the stored ThemeType, not the running theme. init() sets theme code 2,
    // Dark, but the product store has no ThemeType, and that shows as the first row, Vibrant.
    QCOMPARE(page.ProductThemeComboBox->currentText(), QStringLiteral("Vibrant"));
    QCOMPARE(page.LanguagesComboBox->count(), kLanguageCount);
    // A language's row number is also the value stored as LanguageType, so inserting or moving a
    // row would change the meaning of settings already saved. Rows 8 and 9 pin the order near the
    // end of the list.
    QCOMPARE(page.LanguagesComboBox->itemText(8), QStringLiteral("Dutch"));
    QCOMPARE(page.LanguagesComboBox->itemText(9), QStringLiteral("Portuguese Brazil"));
    // The program's own product has no lost-partition search.
    QVERIFY(!page.HidePartitionCheckBox->isVisibleTo(&page));
    // isVisibleTo() asks whether the widget would be visible if the page were, which works
    // although this page is never shown.
    QVERIFY(!page.PartitionHideComboBox->isVisibleTo(&page));
    QVERIFY(!page.HidePartitionLabel->isVisibleTo(&page));
    // Every check box and combo box is a Tab stop; each combo box and its
    // field are named by the caption beside them.
    for (QWidget* w : std::initializer_list<QWidget*>{
             page.DPICheckBox, page.ThumbPreviewCheckBox, page.ThumbConvertCheckBox, page.FullVersionCheckBox,
             page.SkipBadSectorsCheckBox, page.SoftwareUpdateCheckBox, page.HidePartitionCheckBox,
             page.LanguagesComboBox, page.ProductThemeComboBox, page.PartitionHideComboBox})
        QVERIFY2((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus, qPrintable(w->objectName()));
    const std::pair<QComboBox*, QString> names[] = {
        {page.LanguagesComboBox, QStringLiteral("Select language")},
        {page.ProductThemeComboBox, QStringLiteral("Change theme")},
        {page.PartitionHideComboBox, QStringLiteral("Hide partitions with size less than or equals to")}};
    for (const auto& [combo, name] : names) {
        QCOMPARE(combo->accessibleName(), name);
        QCOMPARE(combo->lineEdit()->accessibleName(), name);
    }
    // A combo box has a line edit only when it is editable, so these boxes are, and the read-only
    // flag keeps the user from typing a text that is no row.
    QVERIFY(page.LanguagesComboBox->lineEdit()->isReadOnly());
}

void TestDialogsSettings::storedValuesShown_data()
{
    QTest::addColumn<StoreValues>("user");
    QTest::addColumn<StoreValues>("product");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("theme");
    // Index into the size list, where 2 is 512 MB, 4 is 2 GB and 5 is 4 GB.
    QTest::addColumn<int>("sizeIndex");
    QTest::addColumn<qlonglong>("sectors");
    QTest::addColumn<bool>("fullVersionChecked");

    // 2 GB in sectors of 512 bytes is 2 * 1024 * 1024 * 1024 / 512 = 4194304.
    QTest::newRow("size 2 GB, Light, German")
        << StoreValues{{"HideSmallDisk", true}, {"SmallDiskSize", "2 GB"}}
        << StoreValues{{"ThemeType", 3}, {"LanguageType", 1}} << "German" << "Light" << 4 << 4194304LL << true;
    // Size texts are matched exactly, so "1 gb" finds no row: the combo stays at row 0 and the
    // threshold at the 0 that init() set.
    QTest::newRow("size in another letter case")
        << StoreValues{{"HideSmallDisk", true}, {"SmallDiskSize", "1 gb"}} << StoreValues{{"ThemeType", 2}}
        << "English" << "Dark" << 0 << 0LL << true;
    QTest::newRow("size not in the list")
        << StoreValues{{"HideSmallDisk", true}, {"SmallDiskSize", "3 GB"}} << StoreValues{} << "English"
        << "Vibrant" << 0 << 0LL << true;
    // With hiding off the stored 8 GB isn't selected either; the combo stays at row 0.
    QTest::newRow("hiding off: no threshold")
        << StoreValues{{"HideSmallDisk", false}, {"SmallDiskSize", "8 GB"}} << StoreValues{} << "English"
        << "Vibrant" << 0 << 0LL << true;
    // The user store has no size here, so the 512 MB default applies: row 2 and 1048576 sectors.
    // The true in FullDonotAskAgain shows as an unchecked box.
    QTest::newRow("language 11 and theme 7")
        << StoreValues{{"FullDonotAskAgain", true}} << StoreValues{{"LanguageType", 11}, {"ThemeType", 7}}
        << "English" << "Vibrant" << 2 << 1048576LL << false;
    QTest::newRow("language -1")
        << StoreValues{} << StoreValues{{"LanguageType", -1}} << "English" << "Vibrant" << 2 << 1048576LL << true;
    // ThemeType counts from 1 while the combo's rows count from 0, so type 1 is row 0, Vibrant.
    // LanguageType has no such offset.
    QTest::newRow("Portuguese Brazil is row 9")
        << StoreValues{} << StoreValues{{"LanguageType", 9}, {"ThemeType", 1}} << "Portuguese Brazil" << "Vibrant"
        << 2 << 1048576LL << true;
}

// What the stores hold is what the page shows; values outside the tables
// become English and Vibrant, a size text other than the seven changes nothing.
void TestDialogsSettings::storedValuesShown()
{
    QFETCH(StoreValues, user);
    QFETCH(StoreValues, product);
    QFETCH(QString, language);
    QFETCH(QString, theme);
    QFETCH(int, sizeIndex);
    QFETCH(qlonglong, sectors);
    QFETCH(bool, fullVersionChecked);
    // Has to come before the writes below: the user store depends on the product code, and values
    // put under the other product would not be found by the page.
    gApp.nProductCode = kProductDataRecovery; // the size row is shown
    for (const auto& kv : user)
        Put(SettingsStore::User, kv.first.toLatin1().constData(), kv.second);
    for (const auto& kv : product)
        Put(SettingsStore::Product, kv.first.toLatin1().constData(), kv.second);
    // A value that can't be read as a number; the check at the end shows whether the load left it
    // alone or replaced it with the default.
    Put(SettingsStore::User, "LargeFileSizeValue", QStringLiteral("not a number"));

    GeneralWdgt page;
    page.LoadSettings();
    QCOMPARE(page.LanguagesComboBox->currentText(), language);
    QCOMPARE(page.ProductThemeComboBox->currentText(), theme);
    QCOMPARE(page.PartitionHideComboBox->currentIndex(), sizeIndex);
    QCOMPARE(gApp.nSmallDiskSectors, int64_t(sectors));
    QCOMPARE(page.FullVersionCheckBox->isChecked(), fullVersionChecked);
    // The size can be chosen only while hiding is switched on, and a load has to bring both
    // controls into that state.
    QCOMPARE(page.PartitionHideComboBox->isEnabled(), page.HidePartitionCheckBox->isChecked());
    // The language is brought into line with the combo: a stored 11 or -1 shows as row 0, so this
    // comparison holds only when the load has put 0 into the store.
    QCOMPARE(StoredValue(SettingsStore::Product, "LanguageType").toInt(), page.LanguagesComboBox->currentIndex());
    // Present values are never rewritten by a load.
    QCOMPARE(StoredValue(SettingsStore::User, "LargeFileSizeValue").toString(), QStringLiteral("not a number"));
}

void TestDialogsSettings::clickSavesEveryOption_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("store");
    QTest::addColumn<QString>("key");
    // True where the key holds the opposite of what the box shows.
    QTest::addColumn<bool>("inverted");
    QTest::addColumn<bool>("accessible"); // toggled through assistive technology's action, not clicked
    const int user = int(SettingsStore::User);
    const struct {
        const char* name;
        const char* box;
        const char* key;
        bool inverted;
    } rows[] = {
        {"update check", "SoftwareUpdateCheckBox", "CheckForAutoUpdate", false},
        {"skip bad blocks", "SkipBadSectorsCheckBox", "SkipBadSectorsInImaging", false},
        {"thumbnail preview", "ThumbPreviewCheckBox", "ShowThumbPreview", false},
        {"safe-mode preview", "ThumbConvertCheckBox", "CovertThumbPreview", false},
        {"large-file question", "FullVersionCheckBox", "FullDonotAskAgain", true},
    };
    // Two rows for each box, one by mouse and one by the accessible action, so the five boxes give
    // ten rows.
    for (const auto& r : rows)
        for (const bool accessible : {false, true})
            QTest::addRow("%s%s", r.name, accessible ? ", toggle action" : "")
                << QString::fromLatin1(r.box) << user << QString::fromLatin1(r.key) << r.inverted << accessible;
}

// A click on any box, or its toggle through assistive technology, saves
// every option: its own key follows the box, the others keep what the
// controls show, and the scanning preview is off again.
void TestDialogsSettings::clickSavesEveryOption()
{
    QFETCH(QString, box);
    QFETCH(int, store);
    QFETCH(QString, key);
    QFETCH(bool, inverted);
    QFETCH(bool, accessible);
    const QByteArray name = key.toLatin1();

    GeneralWdgt page;
    page.show();
    page.LoadSettings();
    // Set to true after the load, so that finding false later proves the save wrote the key and
    // didn't just leave its default.
    Put(SettingsStore::User, "ShowPreviewDuringScanning", true);
    // The box still shows the checked state from the load. A save takes its values from the
    // controls, so clicking some other box must turn this stored false back into true.
    Put(SettingsStore::User, "ShowThumbPreview", false); // not shown until the next load
    auto* check = page.findChild<QCheckBox*>(box);
    QVERIFY(check);

    // Two rounds take the box there and back, so both directions are saved and checked.
    for (int round = 0; round < 2; ++round) {
        const bool was = check->isChecked();
        if (accessible) {
            // The path a screen reader takes: no mouse event is sent, so a save tied to the mouse
            // alone would be missed here.
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(check);
            QVERIFY(iface && iface->actionInterface());
            QVERIFY(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
            iface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        } else {
            // Aims near the left edge. A check box reacts only on its indicator and text, and the
            // middle of such a wide box can lie to the right of both.
            QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
        }
        QCOMPARE(check->isChecked(), !was);
        // For the inverted box the first round goes from checked to unchecked: false != true gives
        // true, so FullDonotAskAgain must hold true. For the others inverted is false and the key
        // equals the box.
        QCOMPARE(StoredValue(SettingsStore(store), name.constData()).toBool(), check->isChecked() != inverted);
        QCOMPARE(StoredValue(SettingsStore::User, "ShowPreviewDuringScanning").toBool(), false);
        // Left out for the preview box itself, whose key follows its own click instead.
        if (box != QLatin1String("ThumbPreviewCheckBox"))
            QCOMPARE(StoredValue(SettingsStore::User, "ShowThumbPreview").toBool(), true);
        // This key lies in the other store, so a click on a box of the user store must save the
        // product store as well.
        QCOMPARE(StoredValue(SettingsStore::Product, "ResizeAppforDPI").toBool(), true);
        QCOMPARE(gApp.nSmallDiskSectors, int64_t(1048576)); // the hidden size row still saves
    }
}

// The data-recovery product's size row: the box enables the combo, a chosen
// size is stored in English with its threshold, switching off keeps the size.
void TestDialogsSettings::smallPartitionRow()
{
    // Set before the page is built, since the product decides whether the size row is there and
    // which user store is opened.
    gApp.nProductCode = kProductDataRecovery;
    GeneralWdgt page;
    page.show();
    page.LoadSettings();
    QVERIFY(page.HidePartitionCheckBox->isVisible());

    // From the default row 2, three steps down to row 5, which is 4 GB.
    ChooseInCombo(page.PartitionHideComboBox, 5);
    QCOMPARE(StoredValue(SettingsStore::User, "SmallDiskSize").toString(), QStringLiteral("4 GB"));
    // 4 GB in sectors of 512 bytes: 4 * 1024 * 1024 * 1024 / 512 = 8388608.
    QCOMPARE(gApp.nSmallDiskSectors, int64_t(8388608));

    // The box starts checked by default, so this one click switches hiding off.
    QTest::mouseClick(page.HidePartitionCheckBox, Qt::LeftButton, {}, QPoint(8, 10));
    QVERIFY(!page.PartitionHideComboBox->isEnabled());
    QCOMPARE(StoredValue(SettingsStore::User, "HideSmallDisk").toBool(), false);
    QCOMPARE(StoredValue(SettingsStore::User, "SmallDiskSize").toString(), QStringLiteral("4 GB"));
    // The threshold is 0 whenever hiding is off, whatever size stays stored.
    QCOMPARE(gApp.nSmallDiskSectors, int64_t(0));

    // A language change while hiding is off puts the size back to 512 MB.
    SwitchInterfaceLanguage(0);
    // The language-change event is posted, not sent, so the page refills its size list only once
    // the events are processed. Choosing the language already in use is enough to set this off.
    QCoreApplication::processEvents();
    QCOMPARE(page.PartitionHideComboBox->currentIndex(), 2);
    QCOMPARE(StoredValue(SettingsStore::User, "SmallDiskSize").toString(), QStringLiteral("512 MB"));
}

// Every click of the scaling box, checked or not, saves it and tells the
// user to restart; the scale itself stays.
void TestDialogsSettings::restartNoticeOnEveryDpiClick()
{
    GeneralWdgt page;
    page.show();
    page.LoadSettings();
    QStringList notices;
    // Runs for each modal dialog the click opens. It holds notices by reference, so the list has
    // to outlive every click. Title and text are joined with a bar, so one comparison covers both.
    const auto answer = [&notices](QWidget* modal) {
        auto* box = qobject_cast<ExtendedSmallMessageDlg*>(modal);
        QVERIFY(box);
        notices << box->Title() + QLatin1Char('|') + box->textEdit->toPlainText().trimmed();
        QVERIFY(!box->ViewDetailsButton->isVisible());
        // The dialog is closed through its own button, after its texts have been read.
        box->OkButton->click();
    };
    // The box starts checked, so the first click has to store false and the second true.
    for (bool expected : {false, true}) {
        // Set up before the click, because the dialog opens while the click is still being
        // handled.
        AgTest::AnswerModals(answer);
        QTest::mouseClick(page.DPICheckBox, Qt::LeftButton, {}, QPoint(8, 10));
        QCOMPARE(StoredValue(SettingsStore::Product, "ResizeAppforDPI").toBool(), expected);
    }
    const QString notice = QStringLiteral("Restart app|Restart app to let the changes take effect.");
    // One entry for each click: the notice appears both for switching off and for switching on.
    QCOMPARE(notices, QStringList({notice, notice}));
    QCOMPARE(gApp.fScaleFactor, 1.0f);
}

// A store that cannot be written (here a folder stands where its file
// belongs) is reported instead of being taken as saved.
void TestDialogsSettings::unwritableStoreIsReported()
{
    GeneralWdgt page;
    page.show();
    page.LoadSettings();
    std::unique_ptr<QSettings> holder;
    // The path is taken from an open store, so the test follows wherever the settings are kept.
    // The load has already written the defaults, which is why the file exists to be removed.
    const QString path = Store(holder, SettingsStore::User).fileName();
    // Closes the test's own settings object before its file is swapped for a folder.
    holder.reset();
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkpath(path));
    QStringList notices;
    AgTest::AnswerModals([&notices](QWidget* modal) {
        auto* box = qobject_cast<ExtendedSmallMessageDlg*>(modal);
        QVERIFY(box);
        notices << box->Title();
        box->OkButton->click();
    });
    const bool saved = page.SaveSettings();
    // The folder is removed before the result is checked. A failed check leaves the test at once,
    // and a folder left behind would block the store for the tests that follow.
    QVERIFY(QDir(path).removeRecursively());
    QVERIFY(!saved);
    // Exactly one dialog: the failure is neither silent nor reported twice.
    QCOMPARE(notices, QStringList({QStringLiteral("Settings")}));
    QVERIFY(page.SaveSettings()); // writable again: saved, nothing shown
    QCOMPARE(notices.size(), 1);
}

void TestDialogsSettings::noUpdateCheckWhenSwitchedOff()
{
    // Static, so the lambda can count without capturing anything.
    static int created = 0;
    GeneralWdgt::SetUpdateCheckerFactory([](QWidget*) -> QObject* {
        ++created;
        return nullptr;
    });
    GeneralWdgt page;
    page.LoadSettings();
    // Written after the load, so the box still shows the check as switched on.
    // RunAutoUpdateCheck() therefore has to go by the store and not by the control.
    Put(SettingsStore::User, "CheckForAutoUpdate", false);
    QVERIFY(!page.RunAutoUpdateCheck());
    // The return value alone isn't enough; the factory must not have been called at all.
    QCOMPARE(created, 0);
    // The factory belongs to the class and not to this page, so it would otherwise stay in place
    // for later tests.
    GeneralWdgt::SetUpdateCheckerFactory(nullptr);
}

void TestDialogsSettings::themeSwitch_data()
{
    // Three numberings meet in these rows. The combo's rows 0, 1, 2 are Vibrant, Dark, Light; the
    // stored ThemeType is the row plus 1; the running theme code is 3 minus the row. Light is thus
    // row 2, type 3, code 1. Vibrant's pictures lie in the folder named Rainbow.
    QTest::addColumn<int>("startCode");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("themeType");
    QTest::addColumn<int>("themeCode");
    QTest::addColumn<QString>("folder");
    QTest::newRow("Dark to Vibrant") << 2 << 0 << 1 << 3 << "Rainbow";
    QTest::newRow("Vibrant to Dark") << 3 << 1 << 2 << 2 << "Dark";
    QTest::newRow("Dark to Light") << 2 << 2 << 3 << 1 << "Light";
    QTest::newRow("Light to Dark") << 1 << 1 << 2 << 2 << "Dark";
    QTest::newRow("Dark again") << 2 << 1 << 2 << 2 << "Dark";
}

// Choosing a theme writes ThemeType, sets the theme code and re-themes the
// page and every other open window at once; the other options are saved.
void TestDialogsSettings::themeSwitch()
{
    QFETCH(int, startCode);
    QFETCH(int, row);
    QFETCH(int, themeType);
    QFETCH(int, themeCode);
    QFETCH(QString, folder);
    gApp.nThemeCode = uint8_t(startCode);
    // Puts the store in step with the running theme, so the combo opens on the right row: code 3
    // becomes type 1, 2 stays 2 and 1 becomes 3.
    Put(SettingsStore::Product, "ThemeType", startCode == 3 ? 1 : startCode == 2 ? 2 : 3);

    OpenWindow other;
    other.show();
    // Kept from before the choice, to prove below that the sheet really changed.
    const QString otherBefore = other.styleSheet();
    GeneralWdgt page;
    page.show();
    page.LoadSettings();
    Put(SettingsStore::User, "ShowPreviewDuringScanning", true);
    {
        auto settings = OpenGeneralStore(SettingsStore::Product);
        settings->remove(QStringLiteral("ThemeType")); // written again even for the active theme
    }
    // Created only now, so the count covers the choice alone and nothing that happened while the
    // page was built and loaded.
    QSignalSpy themeChanged(&gApp, &GlobalApp::ThemeChanged);

    ChooseInCombo(page.ProductThemeComboBox, row);

    // One signal for each choice, also for the theme already in use; a second one would style
    // every open window twice.
    QCOMPARE(themeChanged.count(), 1);
    QCOMPARE(StoredValue(SettingsStore::Product, "ThemeType").toInt(), themeType);
    QCOMPARE(int(gApp.nThemeCode), themeCode);
    QCOMPARE(StoredValue(SettingsStore::User, "ShowPreviewDuringScanning").toBool(), false);
    // The other window follows without a restart.
    QCOMPARE(other.styleSheet(), DialogTheme::BackgroundSheet(0));
    // The row that chooses Dark again is left out, since its sheet rightly stays the same.
    if (themeCode != startCode)
        QVERIFY(other.styleSheet() != otherBefore);
    // The page itself: sheets, pictures and text colours of the new theme.
    const QString prefix = QStringLiteral(":/images/Res/%1/").arg(folder);
    QVERIFY(page.SoftwareUpdateCheckBox->styleSheet().contains(prefix + "img_Select.png"));
    QVERIFY(page.LanguagesComboBox->styleSheet().contains(prefix + "img_GeneralCombo.png"));
    const QImage expectedLine = QPixmap(prefix + "img_GeneralSep1.png").toImage();
    // A picture that can't be found loads as a null image, and two null images compare equal, so
    // without this check the next line could pass with no picture at all.
    QVERIFY(!expectedLine.isNull());
    QCOMPARE(page.Line6->pixmap(Qt::ReturnByValue).toImage(), expectedLine);
    // The expected colours come from the page's own table, so this checks that they are applied;
    // themeTable() checks the values themselves.
    const auto* colours = GeneralPageTables::ThemeColoursOf(uint8_t(themeCode));
    QCOMPARE(TextColour(page.LanguagesLabel), QColor(QRgb(colours->captionRgb)));
    QCOMPARE(TextColour(page.DPILabel), QColor(QRgb(colours->descriptionRgb)));
}

void TestDialogsSettings::languageSwitch_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("dpiText");
    QTest::addColumn<QString>("title");
    // The German layout places the first box one pixel higher than the English one, so this value
    // shows that the layout was switched along with the texts.
    QTest::addColumn<int>("dpiY");
    QTest::newRow("German to English") << 1 << 0 << "Set application scaling as per system DPI" << "General" << 1;
    QTest::newRow("English to German") << 0 << 1 << "Anwendung gemäß System-DPI skalieren" << "Allgemein" << 0;
    QTest::newRow("German again") << 1 << 1 << "Anwendung gemäß System-DPI skalieren" << "Allgemein" << 0;
}

// The language combo switches the running program: the page's texts and
// layout follow at once, the language goes to the product store and the two
// sibling programs' keys, and the size texts are refilled.
void TestDialogsSettings::languageSwitch()
{
    QFETCH(int, start);
    QFETCH(int, row);
    QFETCH(QString, dpiText);
    QFETCH(QString, title);
    QFETCH(int, dpiY);
    SwitchInterfaceLanguage(start);
    QCoreApplication::processEvents();
    // Both keys start at 7, which no row of this test chooses, so finding the chosen row there
    // afterwards proves it was written.
    for (int sibling = 0; sibling < kSiblingLanguageKeyCount; ++sibling)
        platform::OpenRegistryKey(QString::fromLatin1(kSiblingLanguageKeys[sibling]))
            ->setValue(QStringLiteral("LanguageType"), 7);

    GeneralWdgt page;
    page.show();
    page.LoadSettings();
    // The test itself puts no LanguageType into the store, yet the combo must open on the language
    // the program is running in.
    QCOMPARE(page.LanguagesComboBox->currentIndex(), start);
    ChooseInCombo(page.LanguagesComboBox, row);
    QCoreApplication::processEvents(); // the language-change events are posted

    QCOMPARE(ChosenLanguage(), row);
    // Only German sets this flag, so it is 0 again after a switch to English.
    QCOMPARE(int(gApp.bLangDE), row == 1 ? 1 : 0);
    QCOMPARE(StoredValue(SettingsStore::Product, "LanguageType").toInt(), row);
    for (int sibling = 0; sibling < kSiblingLanguageKeyCount; ++sibling)
        QCOMPARE(SiblingLanguage(sibling), row);
    QCOMPARE(page.LanguagesComboBox->currentIndex(), row);
    QCOMPARE(page.DPICheckBox->text(), dpiText);
    QCOMPARE(page.m_pTitleLabel->text(), title);
    QCOMPARE(page.DPICheckBox->geometry(), QRect(0, dpiY, 711, 20));
    // The list is refilled, not added to: the count must still be that of the table after the
    // switch.
    QCOMPARE(page.PartitionHideComboBox->count(), kSmallDiskSizeCount);
    // The choice and its threshold survive the refill, since hiding is on here;
    // smallPartitionRow() covers the case where it is off.
    QCOMPARE(page.PartitionHideComboBox->currentText(), QStringLiteral("512 MB"));
    QCOMPARE(gApp.nSmallDiskSectors, int64_t(1048576));
}

void TestDialogsSettings::geometry_data()
{
    QTest::addColumn<int>("product");
    QTest::addColumn<int>("language"); // DialogGeometry::Language
    QTest::addColumn<float>("scale");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QRect>("expected");
    using namespace DialogGeometry;
    const int own = kProductZudevOrorudod, recovery = kProductDataRecovery;
    QTest::newRow("English first box") << own << int(English) << 1.0f << "DPICheckBox" << QRect(0, 1, 711, 20);
    QTest::newRow("German first box") << own << int(German) << 1.0f << "DPICheckBox" << QRect(0, 0, 711, 20);
    // Truncation at work: x is 23 * 1.25 = 28.75, which becomes 28. Rounding would give 29 and
    // fail this row.
    QTest::newRow("English preview text at 1.25")
        << own << int(English) << 1.25f << "ThumbPreviewLabel" << QRect(28, 106, 900, 40);
    QTest::newRow("Hindi preview text") << own << int(Hindi) << 1.0f << "ThumbPreviewLabel" << QRect(23, 70, 720, 40);
    // Scaled from the values at 1.0: 150, 416, 100 and 20, each times 1.5.
    QTest::newRow("theme combo at 1.5") << own << int(Japanese) << 1.5f << "ProductThemeComboBox"
                                        << QRect(225, 624, 150, 30);
    QTest::newRow("language row") << own << int(English) << 1.0f << "LanguagesComboBox" << QRect(150, 350, 142, 20);
    QTest::newRow("recovery English box")
        << recovery << int(English) << 1.0f << "HidePartitionCheckBox" << QRect(0, 230, 340, 20);
    QTest::newRow("recovery French size combo")
        << recovery << int(French) << 1.0f << "PartitionHideComboBox" << QRect(360, 230, 100, 20);
    QTest::newRow("recovery French text")
        << recovery << int(French) << 1.0f << "HidePartitionLabel" << QRect(23, 250, 690, 40);
    QTest::newRow("recovery English text")
        << recovery << int(English) << 1.0f << "HidePartitionLabel" << QRect(23, 251, 690, 32);
    QTest::newRow("recovery Chinese box")
        << recovery << int(Chinese) << 1.0f << "HidePartitionCheckBox" << QRect(0, 230, 240, 20);
    QTest::newRow("recovery Dutch combo")
        << recovery << int(Dutch) << 1.0f << "PartitionHideComboBox" << QRect(370, 230, 100, 20);
    QTest::newRow("recovery Korean box")
        << recovery << int(Korean) << 1.0f << "HidePartitionCheckBox" << QRect(0, 230, 300, 20);
    QTest::newRow("recovery English skip") << recovery << int(English) << 1.0f << "SkipBadSectorsCheckBox"
                                           << QRect(0, 281, 721, 20);
    // The French description above is 40 high and starts at 250, so this box begins where that
    // text ends, at 290.
    QTest::newRow("recovery French skip") << recovery << int(French) << 1.0f << "SkipBadSectorsCheckBox"
                                          << QRect(0, 290, 721, 20);
    QTest::newRow("recovery Italian skip") << recovery << int(Italian) << 1.0f << "SkipBadSectorsCheckBox"
                                           << QRect(0, 280, 721, 20);
    QTest::newRow("recovery theme row") << recovery << int(Spanish) << 1.0f << "ProductThemeComboBox"
                                        << QRect(150, 454, 100, 20);
    QTest::newRow("recovery last line") << recovery << int(English) << 1.0f << "Line5" << QRect(0, 496, 730, 1);
}

// The layout tables at a language, product and scale, as the page applies
// them (each value times the scale, truncated).
void TestDialogsSettings::geometry()
{
    QFETCH(int, product);
    QFETCH(int, language);
    QFETCH(float, scale);
    QFETCH(QString, widget);
    QFETCH(QRect, expected);
    // This array and the next run in parallel: the flag at place i belongs to the language at
    // place i. A new language has to go into both at the same place. English has no flag; it is
    // the case where all of them are 0.
    uint8_t* bytes[] = {&gApp.bLangDE, &gApp.bLangFR, &gApp.bLangIT, &gApp.bLangES, &gApp.bLangJA,
                        &gApp.bLangCN, &gApp.bLangKO, &gApp.bLangDU, &gApp.bLangBR, &gApp.bLangHI};
    const uint16_t order[] = {DialogGeometry::German,  DialogGeometry::French,  DialogGeometry::Italian,
                              DialogGeometry::Spanish, DialogGeometry::Japanese, DialogGeometry::Chinese,
                              DialogGeometry::Korean,  DialogGeometry::Dutch,   DialogGeometry::BrazilianPortuguese,
                              DialogGeometry::Hindi};
    // The flags are set directly, without switching the language, so the layout is tested apart
    // from the translated texts.
    for (int i = 0; i < 10; ++i)
        *bytes[i] = order[i] == language ? 1 : 0;
    // Product and scale must be set before the page is built, as the constructor does the layout;
    // this test neither loads nor shows the page.
    gApp.nProductCode = uint8_t(product);
    gApp.fScaleFactor = scale;

    GeneralWdgt page;
    // Looked up by object name, so renaming a widget breaks its rows here.
    auto* target = page.frame->findChild<QWidget*>(widget);
    QVERIFY(target);
    QCOMPARE(target->geometry(), expected);
    // Truncated like the rest: at 1.25 the smallest size is 731 * 1.25 = 913.75, so 913, by 521 *
    // 1.25 = 651.25, so 651.
    QCOMPARE(page.frame->minimumSize(), QSize(int(731 * scale), int(521 * scale)));
    // The flags are global and would otherwise give a later page this row's layout.
    for (uint8_t* byte : bytes)
        *byte = 0;
}

void TestDialogsSettings::themeTable_data()
{
    QTest::addColumn<int>("themeCode");
    QTest::addColumn<float>("scale");
    QTest::addColumn<QColor>("caption");
    QTest::addColumn<QColor>("description");
    // Pieces the style sheets have to contain, not the whole sheets.
    QTest::addColumn<QString>("comboPart");
    QTest::addColumn<QString>("checkPart");
    // The combo's piece runs from the end of one rule into the start of the next, so it also fixes
    // the order in which the parts are joined.
    QTest::newRow("Light") << 1 << 1.0f << QColor(19, 19, 19) << QColor(Qt::black)
                           << "color:#000000;}QComboBox::item{background-color:#FFFFFF;color:#000000;}"
                              "QComboBox {border: 1px solid #444444;"
                           << "spacing: 10px;color:#000000;}";
    QTest::newRow("Dark") << 2 << 1.0f << QColor(255, 255, 255) << QColor(223, 223, 223)
                          << "QComboBox {border: 1px solid #6E6E6E;" << "spacing: 10px;color:#FFFFFF;}";
    QTest::newRow("Vibrant at 1.25")
        << 3 << 1.25f << QColor(255, 255, 255) << QColor(223, 223, 223)
        << "image: url(:/images/Res/Rainbow/img_GeneralCombo.png);width: 30px;height: 25px;"
        << "QCheckBox::indicator { width: 20px; height:20px;}";
}

// Colours, sheets and pictures of each theme.
void TestDialogsSettings::themeTable()
{
    QFETCH(int, themeCode);
    QFETCH(float, scale);
    QFETCH(QColor, caption);
    QFETCH(QColor, description);
    QFETCH(QString, comboPart);
    QFETCH(QString, checkPart);
    // Theme and scale are set before the page is built, so the first styling already uses them.
    gApp.nThemeCode = uint8_t(themeCode);
    gApp.fScaleFactor = scale;
    GeneralWdgt page;
    page.LoadSettings();
    // All three colour groups are checked, so a caption doesn't turn grey when the window loses
    // the focus or the label is disabled.
    for (QLabel* label : {page.m_pTitleLabel, page.LanguagesLabel, page.ProductThemeLabel})
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            QCOMPARE(label->palette().color(group, QPalette::WindowText), caption);
    for (QLabel* label : {page.DPILabel, page.ThumbPreviewLabel, page.ThumbConvertLabel, page.HidePartitionLabel})
        QCOMPARE(TextColour(label), description);
    for (QComboBox* combo : {page.LanguagesComboBox, page.ProductThemeComboBox, page.PartitionHideComboBox}) {
        QVERIFY2(combo->styleSheet().contains(comboPart), qPrintable(combo->styleSheet()));
        // The drop-down list is styled apart from its combo: its own rules come first and the
        // shared sheet from entry 79 of the table comes last. That entry is filled in
        // initTestCase().
        QVERIFY(combo->view()->styleSheet().startsWith(QLatin1String("QListView{")));
        QVERIFY(combo->view()->styleSheet().endsWith(gApp.strStyleSheets[79]));
    }
    QVERIFY2(page.ThumbPreviewCheckBox->styleSheet().contains(checkPart),
             qPrintable(page.ThumbPreviewCheckBox->styleSheet()));
    // Every picture the sheets and separators name exists in the theme's folder.
    const QString folder = DialogTheme::ImageFolder();
    // QPixmap gives no error for a missing file, it is just null, and a style sheet naming such a
    // file would quietly show nothing. The failing name is printed.
    for (const char* name : {"img_GeneralSep1.png", "img_GeneralSep2.png", "img_GeneralSep3.png",
                             "img_GeneralSep4.png", "img_GeneralSep5.png", "img_GeneralCombo.png",
                             "img_GeneralComboHover.png", "img_Select.png", "img_SelectDisabled.png",
                             "img_Unselect.png", "img_UnselectDisabled.png"})
        QVERIFY2(!QPixmap(folder + QLatin1String(name)).isNull(), name);
    for (QLabel* line : {page.Line1, page.Line2, page.Line3, page.Line4, page.Line5, page.Line6})
        QVERIFY(!line->pixmap(Qt::ReturnByValue).isNull());
}

void TestDialogsSettings::combosOpenByMouseAndKeyboard_data()
{
    QTest::addColumn<QString>("combo");
    QTest::newRow("language") << "LanguagesComboBox";
    QTest::newRow("theme") << "ProductThemeComboBox";
    QTest::newRow("small partitions") << "PartitionHideComboBox";
}

// The page's boxes are picked from by mouse and keyboard (a press on their
// text opens the list, as one on the arrow does).
void TestDialogsSettings::combosOpenByMouseAndKeyboard()
{
    QFETCH(QString, combo);
    gApp.nProductCode = kProductDataRecovery; // the edition with the small-partition row
    GeneralWdgt page;
    page.show();
    page.LoadSettings();
    // setChecked() doesn't count as a click, so the size combo is enabled by hand in the next line
    // and doesn't depend on the page's click handling.
    page.HidePartitionCheckBox->setChecked(true);
    page.PartitionHideComboBox->setEnabled(true);
    page.activateWindow();
    // Keys go to the active window, so nothing is tried before the page has become active.
    QVERIFY(QTest::qWaitForWindowActive(&page));
    auto* box = page.findChild<QComboBox*>(combo);
    QVERIFY(box && box->isVisible());
    // An empty text means that no fault was found; otherwise it says what failed and becomes the
    // test's message.
    const QString fault = PickListComboFault(box);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// Tab walks every check box and choice of the page in reading order, the
// small-partition row last, and Shift+Tab walks the same ring back.
void TestDialogsSettings::tabRingBothWays()
{
    gApp.nProductCode = kProductDataRecovery; // the edition with the small-partition row
    GeneralWdgt page;
    page.show();
    page.LoadSettings();
    page.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&page));
    // The walk needs a fixed starting point. The list below begins with the stop after this box
    // and ends with the box itself, where the ring closes.
    page.SoftwareUpdateCheckBox->setFocus(Qt::TabFocusReason);
    const QList<QWidget*> ring = AgTest::TabRing();
    // The order is fixed here by hand. The size combo is a stop only because hiding is on by
    // default; a disabled widget is passed over by Tab.
    const QList<QWidget*> expected{page.LanguagesComboBox,      page.ProductThemeComboBox, page.HidePartitionCheckBox,
                                   page.PartitionHideComboBox,  page.DPICheckBox,          page.ThumbPreviewCheckBox,
                                   page.ThumbConvertCheckBox,   page.FullVersionCheckBox,  page.SkipBadSectorsCheckBox,
                                   page.SoftwareUpdateCheckBox};
    // Compared by name, so a failure shows which stop is out of place and not just two pointers.
    QCOMPARE(AgTest::StopNames(ring), AgTest::StopNames(expected));
    const QString back = AgTest::BacktabRetraces(ring);
    QVERIFY2(back.isEmpty(), qPrintable(back));
}

// The theme and language boxes name their rows in the interface language,
// also when the language changes while the page is open; the rows keep their
// order (what the settings store) and the chosen row stays chosen.
void TestDialogsSettings::themeAndLanguageNamesFollowTheLanguage()
{
    GeneralWdgt page;
    page.show();
    page.LoadSettings();
    const int theme = page.ProductThemeComboBox->currentIndex();
    // Reads the texts afresh on each call: first the three themes, then the languages. The checks
    // below rely on that order.
    const auto names = [&page] {
        QStringList out;
        for (QComboBox* box : {page.ProductThemeComboBox, page.LanguagesComboBox})
            for (int i = 0; i < box->count(); ++i)
                out << box->itemText(i);
        return out;
    };
    const QStringList english = names();
    QCOMPARE(english.mid(0, 5), (QStringList{"Vibrant", "Dark", "Light", "English", "German"}));
    SwitchInterfaceLanguage(1);
    QCoreApplication::processEvents();
    const QStringList german = names();
    QCOMPARE(german.mid(0, 5), (QStringList{"Farbenfroh", "Dunkel", "Hell", "Englisch", "Deutsch"}));
    QCOMPARE(german.size(), english.size());
    // Every name has to change, apart from Hindi, which is written the same in German. This
    // catches a row that has no translation.
    for (int i = 0; i < german.size(); ++i)
        if (english[i] != QLatin1String("Hindi"))
            QVERIFY2(german[i] != english[i], qPrintable(english[i] + QStringLiteral(" stays English")));
    QCOMPARE(page.ProductThemeComboBox->currentIndex(), theme);
    // Works because the themes come first in the list, so a theme's row is also its place in the
    // list.
    QCOMPARE(page.ProductThemeComboBox->currentText(), german[theme]);
    SwitchInterfaceLanguage(0);
    QCoreApplication::processEvents();
    // Back in English the lists must match the first reading exactly, so switching back and forth
    // neither adds, drops nor moves a row.
    QCOMPARE(names(), english);
}

void TestDialogsSettings::oneGermanNameEach_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("german");
    const struct {
        const char* source;
        const char* german;
        // The translation contexts in which the text is looked up. Each has an entry of its own in
        // the translation file, so the same source text could end up with different German names.
        std::initializer_list<const char*> contexts;
    } names[] = {
        {"Create Image", "Abbild erstellen", {"CustomRecoveryOptionWidget", "ShellPage", "CreateImageWdgt"}},
        {"Recover From Image", "Aus Abbild wiederherstellen",
         {"CustomRecoveryOptionWidget", "ShellPage", "ImageCreationWdgt", "RecoveryFromImage"}},
        {"Resume Recovery", "Wiederherstellung fortsetzen",
         {"CustomRecoveryOptionWidget", "ShellPage", "ResumeRecoveryWdgt"}},
        {"Physical Disks", "Physische Datenträger",
         {"CreateImageWdgt", "LostVolumeSearchWdgt", "RecoverFromWdgt", "ForensicDriveListWdgt"}},
    };
    // One row for each text and context, so a failure names the exact place. The German name is
    // read as UTF-8 because of letters such as the umlaut in Datenträger.
    for (const auto& name : names)
        for (const char* context : name.contexts)
            QTest::addRow("%s, %s", name.source, context)
                << QString::fromLatin1(context) << QString::fromLatin1(name.source) << QString::fromUtf8(name.german);
}

// A thing the navigation, the window's captions and the pages all name has
// one German name wherever it is named.
void TestDialogsSettings::oneGermanNameEach()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, german);
    SwitchInterfaceLanguage(1);
    // Looked up directly, with no page built. translate() returns the source text when it finds no
    // entry, so a missing translation fails the comparison as a differing one does.
    const QString shown = QCoreApplication::translate(context.toLatin1().constData(), source.toLatin1().constData());
    // Switched back before the comparison, which leaves the test at once when it fails.
    SwitchInterfaceLanguage(0);
    QCOMPARE(shown, german);
}

} // namespace tst_dialogs_settings

// Supplies main() with an application object, which has to exist before any widget is built. The
// moc include after it is needed because the Q_OBJECT class is defined in a source file and not in
// a header.
QTEST_MAIN(tst_dialogs_settings::TestDialogsSettings)
#include "tst_dialogs_settings.moc"
