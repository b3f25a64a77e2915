// The save destination dialog (the folder pickers, the Save rule, the
// answers of exec()) and the advanced saving settings (the options of
// GlobalApp they load and write, the filter list and its entries).
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/theme/ScrollBarStyleSheet.h"
#include "recovery/app/ShellHelpers.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/recover/QSavingMainWindow.h"
#include "recovery/ui/recover/SaveFilterList.h"
#include "recovery/ui/recover/SavingSettingsWindow.h"
#include "tests/support/DialogLayoutChecks.h"
#include "tests/support/KeyWalk.h"
#include "tests/support/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>
#include "tests/support/ProgramResources.h"

namespace tst_recover_options {

using namespace DialogGeometry;

namespace {

// The saving options as the program starts.
void DefaultOptions()
{
    gApp.bCreateZip = 0;
    gApp.bZipSingleFile = 0;
    gApp.nRecoveryOption = 1;
    FreeSaveFilterList(gApp.pSaveFilterList);
    gApp.bSaveExtensionsExclude = 1;
}

// A settings dialog loaded as the destination dialog loads it.
std::unique_ptr<SavingSettingsWindow> OpenSettings()
{
    auto settings = std::make_unique<SavingSettingsWindow>(9);
    settings->LoadZipOptions();
    settings->LoadRecoveryOption();
    settings->LoadFilterState();
    settings->show();
    return settings;
}

QStringList ListTexts(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

bool Passes(const char* name)
{
    const QString text = QString::fromLatin1(name);
    return MatchesExtensionList(reinterpret_cast<const char16_t*>(text.utf16()), gApp.pSaveFilterList,
                                gApp.bSaveExtensionsExclude != 0);
}

} // namespace

class TestRecoverOptions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void destinationStartsWithoutFolder();
    void returnInTheDestinationField_data();
    void returnInTheDestinationField();
    void disabledSaveLooksDisabled_data();
    void disabledSaveLooksDisabled();
    void browseStates_data();
    void browseStates();
    void themedPickerOutsideEnglish();
    void browseByKeysKeepsTheFocus_data();
    void browseByKeysKeepsTheFocus();
    void execAnswers_data();
    void execAnswers();
    void languageChangeKeepsTheFolder();
    void moreOptionsOpensLoadedSettings();

    void firstOpening();
    void tabsShowTheirPage();
    void zipOptions_data();
    void zipOptions();
    void recoveryOption_data();
    void recoveryOption();
    void filterEntriesOfText_data();
    void filterEntriesOfText();
    void addingTwiceAddsNothing();
    void okWritesTheFilter_data();
    void okWritesTheFilter();
    void filterButtonStates();
    void emptiedListRemovesTheFilter();
    void cancelWritesNothing();
    void removeFilterDeletesOnlyTheFilter();
    void sheetsFollowTheScale();
    void languageChangeRebuildsTheTypes();
};

void TestRecoverOptions::initTestCase()
{
    // The scaled entries of the style-sheet table (file dialogs, lists), as
    // the splash window builds them.
    ScrollBarStyleSheet sheets;
}

void TestRecoverOptions::init()
{
    InitProgramResources();
    gApp.fScaleFactor = 1.0f;
    gApp.nThemeCode = 3;
    gApp.nProductCode = 32;
    SetLanguage(English);
    DefaultOptions();
}

void TestRecoverOptions::cleanup()
{
    AgTest::ClearModalAnswers();
    DefaultOptions();
    SetLanguage(English);
}

// Return in the destination field presses Save, typed or chosen: a folder
// that can be written to is saved into; without one the dialog says what is
// missing, stays open and gives the field the keyboard again.
void TestRecoverOptions::returnInTheDestinationField_data()
{
    QTest::addColumn<QString>("typed"); // "<dir>" stands for a writable folder
    QTest::addColumn<QString>("message");
    const QString none = QStringLiteral("No destination folder is chosen. Choose a folder or type its path.");
    const QString unusable =
        QStringLiteral("The destination is not a folder that can be written to. Choose a different folder.");
    QTest::newRow("nothing") << QString() << none;
    QTest::newRow("spaces") << "   " << none;
    QTest::newRow("a folder") << "<dir>" << QString();
    QTest::newRow("a folder with a slash") << "<dir>/" << QString();
    QTest::newRow("a missing folder") << "<dir>/missing" << unusable;
    QTest::newRow("a file") << "<dir>/file" << unusable;
    QTest::newRow("a relative path") << "relative/folder" << unusable;
}

void TestRecoverOptions::returnInTheDestinationField()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    QFile(scratch.filePath(QStringLiteral("file"))).open(QIODevice::WriteOnly);
    typed.replace(QLatin1String("<dir>"), scratch.path());
    QSavingMainWindow dialog(9);
    // Shown without its modality: the only modal window is then a message.
    dialog.setWindowModality(Qt::NonModal);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QLineEdit* field = dialog.DestinationLineEdit;
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(field, typed);
    QCOMPARE(field->text(), typed);
    QStringList told;
    AgTest::AnswerModals([&told](QWidget* modal) {
        auto* box = qobject_cast<ExtendedSmallMessageDlg*>(modal);
        QVERIFY(box);
        told << box->Title() + QLatin1Char('|') + box->textEdit->toPlainText().trimmed();
        box->OkButton->click();
    });
    AgTest::PressKey(Qt::Key_Return);
    AgTest::ClearModalAnswers();
    if (message.isEmpty()) {
        QVERIFY(told.isEmpty());
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(dialog.StartRecoveryButton->isChecked());
        return;
    }
    QCOMPARE(told, QStringList{QStringLiteral("Invalid Destination|") + message});
    QVERIFY(dialog.isVisible());
    QVERIFY(!dialog.StartRecoveryButton->isChecked());
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(field));
    QCOMPARE(field->text(), typed);
}

void TestRecoverOptions::destinationStartsWithoutFolder()
{
    QSavingMainWindow dialog(9);
    QVERIFY(dialog.StartRecoveryButton->isEnabled());
    QVERIFY(dialog.StartRecoveryButton->isDefault());
    QVERIFY(dialog.DestinationLineEdit->text().isEmpty());
    QVERIFY(dialog.StartRecoveryButton->isCheckable());
    QCOMPARE(dialog.windowFlags() & (Qt::WindowType_Mask | Qt::FramelessWindowHint),
             Qt::Tool | Qt::FramelessWindowHint);
    QCOMPARE(dialog.Title(), QStringLiteral("Recover"));
    QVERIFY(dialog.AdvancedSettingsButton->isVisible() || dialog.AdvancedSettingsButton->isVisibleTo(&dialog));
    QVERIFY(dialog.AdvancedSettingsButton->styleSheet().contains("#00D7FF"));
}

// A disabled Save shows it: in every theme the disabled button is drawn
// with another face and text than the enabled one, and its face is quieter
// (nearer the dialog's own face).
void TestRecoverOptions::disabledSaveLooksDisabled_data()
{
    QTest::addColumn<int>("theme");
    QTest::newRow("Light") << 1;
    QTest::newRow("Dark") << 2;
    QTest::newRow("Vibrant") << 3;
}

void TestRecoverOptions::disabledSaveLooksDisabled()
{
    QFETCH(int, theme);
    gApp.nThemeCode = uint8_t(theme);
    QSavingMainWindow dialog(9);
    dialog.show();
    QPushButton* save = dialog.StartRecoveryButton;
    save->setEnabled(false);
    const QImage disabled = save->grab().toImage();
    save->setEnabled(true);
    const QImage enabled = save->grab().toImage();
    QCOMPARE(disabled.size(), enabled.size());
    QVERIFY(disabled != enabled);
    // The faces, sampled left of the text: the disabled one has less colour.
    const QPoint face(disabled.width() / 8, disabled.height() / 2);
    const QColor off = disabled.pixelColor(face);
    const QColor on = enabled.pixelColor(face);
    QVERIFY2(off.hsvSaturation() < on.hsvSaturation(),
             qPrintable(QStringLiteral("%1 against %2").arg(off.name(), on.name())));
}

// Choosing a folder, choosing again, cancelling: the folder Save saves
// into (none after a cancel: Save then says so and the dialog stays).
void TestRecoverOptions::browseStates_data()
{
    QTest::addColumn<QStringList>("picks"); // a folder name, or empty for cancel
    QTest::addColumn<bool>("saves");
    QTest::newRow("a folder") << QStringList{"first"} << true;
    QTest::newRow("cancelled") << QStringList{QString()} << false;
    QTest::newRow("a folder, then cancelled") << QStringList{"first", QString()} << false;
    QTest::newRow("a folder, then another") << QStringList{"first", "second"} << true;
}

void TestRecoverOptions::browseStates()
{
    QFETCH(QStringList, picks);
    QFETCH(bool, saves);
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath("first") && QDir(root.path()).mkpath("second"));
    QSavingMainWindow dialog(9);
    dialog.show();
    QString last;
    for (const QString& pick : picks) {
        QString startedIn;
        AgTest::AnswerModals([&](QWidget* modal) {
            auto* picker = qobject_cast<QFileDialog*>(modal);
            QVERIFY(picker);
            startedIn = picker->directory().absolutePath();
            if (pick.isEmpty()) {
                picker->reject();
                return;
            }
            picker->setDirectory(QDir(root.path()).filePath(pick));
            QMetaObject::invokeMethod(picker, "accept");
        });
        QTest::mouseClick(dialog.BrowseButton, Qt::LeftButton);
        // The English interface starts in the home folder.
        QCOMPARE(startedIn, QDir::homePath());
        last = pick.isEmpty() ? QString() : QDir(root.path()).filePath(pick);
    }
    QCOMPARE(dialog.DestinationLineEdit->text(), last); // shown as picked, no separator added
    QCOMPARE(dialog.DestinationLineEdit->toolTip(), last);
    bool told = false;
    AgTest::AnswerModals([&told](QWidget* modal) {
        told = qobject_cast<ExtendedSmallMessageDlg*>(modal) != nullptr;
        modal->close();
    });
    QTest::mouseClick(dialog.StartRecoveryButton, Qt::LeftButton);
    AgTest::ClearModalAnswers();
    QCOMPARE(told, !saves);
    QCOMPARE(dialog.isVisible(), !saves);
    QCOMPARE(dialog.StartRecoveryButton->isChecked(), saves);
}

// Outside English the program's own dialog: directories only, Desktop first,
// the standard places on its side.
void TestRecoverOptions::themedPickerOutsideEnglish()
{
    const QDir home(QDir::homePath());
    for (const char* place : {"Desktop", "Downloads", "Documents"})
        QVERIFY(home.mkpath(QLatin1String(place)));
    SetLanguage(German);
    gApp.nThemeCode = 2;
    QSavingMainWindow dialog(9);
    dialog.show();
    QString startedIn, sheet;
    QList<QUrl> sidebar;
    bool nonNative = false, directoriesOnly = false;
    AgTest::AnswerModals([&](QWidget* modal) {
        auto* picker = qobject_cast<QFileDialog*>(modal);
        QVERIFY(picker);
        startedIn = picker->directory().absolutePath();
        sidebar = picker->sidebarUrls();
        sheet = picker->styleSheet();
        nonNative = picker->testOption(QFileDialog::DontUseNativeDialog);
        directoriesOnly = picker->fileMode() == QFileDialog::Directory &&
                          picker->testOption(QFileDialog::ShowDirsOnly);
        picker->setDirectory(home.filePath("Documents"));
        QMetaObject::invokeMethod(picker, "accept");
    });
    QTest::mouseClick(dialog.BrowseButton, Qt::LeftButton);
    QVERIFY(nonNative);
    QVERIFY(directoriesOnly);
    QCOMPARE(startedIn, home.filePath("Desktop"));
    const QList<QUrl> expected{QUrl::fromLocalFile(home.absolutePath()), QUrl::fromLocalFile(home.filePath("Desktop")),
                               QUrl::fromLocalFile(home.filePath("Downloads")),
                               QUrl::fromLocalFile(home.filePath("Documents"))};
    QCOMPARE(sidebar.mid(0, 4), expected);
    // Then the folder of the users' homes, when there is one.
    QCOMPARE(sidebar.size(), 5);
    QCOMPARE(sidebar.last(), QUrl::fromLocalFile(QFileInfo(home.absolutePath()).absolutePath()));
    QVERIFY(sheet.contains("Dark/img_down_arrow.png"));
    QCOMPARE(dialog.DestinationLineEdit->text(), home.filePath("Documents"));
    QVERIFY(dialog.StartRecoveryButton->isEnabled());
}

// Return on Browse opens the folder chooser; when it closes, chosen or not,
// the Recover dialog is active again with the focus on Browse, in both kinds
// of chooser.
void TestRecoverOptions::browseByKeysKeepsTheFocus_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("accept");
    QTest::newRow("platform chooser, chosen") << int(English) << true;
    QTest::newRow("platform chooser, cancelled") << int(English) << false;
    QTest::newRow("themed chooser, chosen") << int(German) << true;
}

void TestRecoverOptions::browseByKeysKeepsTheFocus()
{
    QFETCH(int, language);
    QFETCH(bool, accept);
    SetLanguage(uint16_t(language));
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QSavingMainWindow dialog(9);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.BrowseButton->setFocus(Qt::TabFocusReason);
    bool asked = false;
    AgTest::AnswerModals([&](QWidget* modal) {
        auto* picker = qobject_cast<QFileDialog*>(modal);
        QVERIFY(picker);
        asked = true;
        picker->activateWindow();
        QTRY_VERIFY(picker->isActiveWindow());
        if (!accept) {
            picker->reject();
            return;
        }
        picker->setDirectory(root.path());
        QMetaObject::invokeMethod(picker, "accept");
    });
    AgTest::PressKey(Qt::Key_Return);
    AgTest::ClearModalAnswers();
    QVERIFY(asked);
    QTRY_VERIFY(dialog.isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), dialog.BrowseButton);
    QCOMPARE(dialog.DestinationLineEdit->text(), accept ? root.path() : QString());
}

// exec() gives 1 only through Save, with Save checked.
void TestRecoverOptions::execAnswers_data()
{
    QTest::addColumn<bool>("save");
    QTest::newRow("Save") << true;
    QTest::newRow("Cancel") << false;
}

void TestRecoverOptions::execAnswers()
{
    QFETCH(bool, save);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QSavingMainWindow dialog(9);
    dialog.DestinationLineEdit->setText(folder.path());
    dialog.StartRecoveryButton->setEnabled(true);
    AgTest::AnswerModals([&](QWidget* modal) {
        QCOMPARE(modal, static_cast<QWidget*>(&dialog));
        QTest::mouseClick(save ? dialog.StartRecoveryButton : dialog.CloseButton, Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), save ? 1 : 0);
    QCOMPARE(dialog.StartRecoveryButton->isChecked(), save);
}

// A language change re-translates the texts but keeps the folder that Save
// stands for.
void TestRecoverOptions::languageChangeKeepsTheFolder()
{
    QSavingMainWindow dialog(9);
    dialog.DestinationLineEdit->setText(QStringLiteral("/media/backup"));
    dialog.StartRecoveryButton->setEnabled(true);
    SetLanguage(Japanese);
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&dialog, &change);
    QCOMPARE(dialog.DestinationLineEdit->text(), QStringLiteral("/media/backup"));
    QVERIFY(dialog.StartRecoveryButton->isEnabled());
    QCOMPARE(dialog.m_pTitleText->text(), QStringLiteral("Recover"));
    QCOMPARE(dialog.DestinationLabel->geometry(), QRect(95, 46, 360, 41));
    QCOMPARE(dialog.AdvancedSettingsButton->geometry(), QRect(95, 148, 104, 20));
}

void TestRecoverOptions::moreOptionsOpensLoadedSettings()
{
    gApp.bCreateZip = 1;
    gApp.bZipSingleFile = 1;
    gApp.nRecoveryOption = 2;
    QWidget mainWindow;
    mainWindow.setGeometry(100, 100, 1000, 700);
    auto* dialog = new QSavingMainWindow(9, &mainWindow);
    dialog->show();
    QTest::mouseClick(dialog->AdvancedSettingsButton, Qt::LeftButton);
    const auto opened = dialog->findChildren<SavingSettingsWindow*>();
    QCOMPARE(opened.size(), 1);
    SavingSettingsWindow* settings = opened.first();
    QVERIFY(settings->isVisible());
    QCOMPARE(settings->windowModality(), Qt::ApplicationModal);
    QVERIFY(settings->ZipSingleRadionButton->isChecked());
    QVERIFY(settings->DeletedOnlyRadioButton->isChecked());
    QCOMPARE(settings->geometry().center(), mainWindow.geometry().center());
    QCOMPARE(settings->m_pTitleText->text(), QStringLiteral("More Saving Options"));
    settings->OnFilterCancel();
    QVERIFY(!settings->isVisible());
}

// The first visit after the start of the program.
void TestRecoverOptions::firstOpening()
{
    auto settings = OpenSettings();
    QVERIFY(!settings->CreateZipCheckBox->isChecked());
    for (QRadioButton* zip : {settings->ZipIndividualRadioButton, settings->ZipSingleRadionButton}) {
        QVERIFY(!zip->isEnabled());
        QVERIFY(!zip->isChecked());
    }
    QVERIFY(settings->IncludeDeletedRadioButton->isChecked());
    QCOMPARE(settings->listWidget->count(), 0);
    QVERIFY(settings->IncludeButton->isChecked());
    QVERIFY(!settings->IncludeButton->isEnabled());
    QVERIFY(!settings->ExcludeButton->isEnabled());
    QVERIFY(!settings->RemoveButton->isEnabled());
    QVERIFY(!settings->RemoveFileFilterButton->isEnabled());
    QCOMPARE(settings->AddButton->text(), QStringLiteral("Add"));
    QVERIFY(settings->CompressionFrame->isVisible());
    QVERIFY(!settings->RecoveryFrame->isVisible() && !settings->AddFilterFrame->isVisible());
    QCOMPARE(settings->AddFilterComboBox->count(), 3);
    QCOMPARE(settings->AddFilterComboBox->currentIndex(), 0);
    QVERIFY(settings->AddFilterComboBox->isEditable());
}

void TestRecoverOptions::tabsShowTheirPage()
{
    auto settings = OpenSettings();
    const struct {
        QPushButton* tab;
        QFrame* page;
    } tabs[] = {{settings->AddFilterTabButton, settings->AddFilterFrame},
                {settings->RecoveryTabButton, settings->RecoveryFrame},
                {settings->CompressionTabButton, settings->CompressionFrame}};
    for (const auto& shown : tabs) {
        QTest::mouseClick(shown.tab, Qt::LeftButton);
        for (const auto& other : tabs) {
            QCOMPARE(other.tab->isChecked(), other.tab == shown.tab);
            QCOMPARE(other.page->isVisible(), other.page == shown.page);
        }
    }
}

// Saved archive options, what the user does, how the visit ends: what is saved.
void TestRecoverOptions::zipOptions_data()
{
    QTest::addColumn<int>("savedZip");
    QTest::addColumn<int>("savedSingle");
    QTest::addColumn<QString>("action"); // "tick", "untick", "single", "individual" or empty
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("zip");
    QTest::addColumn<int>("single");
    QTest::newRow("single saved, untick, Cancel") << 1 << 1 << "untick" << false << 1 << 1;
    QTest::newRow("single saved, untick, OK") << 1 << 1 << "untick" << true << 0 << 0;
    QTest::newRow("single saved, OK") << 1 << 1 << QString() << true << 1 << 1;
    QTest::newRow("single saved, individual, OK") << 1 << 1 << "individual" << true << 1 << 0;
    QTest::newRow("nothing saved, tick, OK") << 0 << 0 << "tick" << true << 1 << 0;
    QTest::newRow("nothing saved, tick, single, OK") << 0 << 0 << "single" << true << 1 << 1;
    QTest::newRow("nothing saved, tick, Cancel") << 0 << 0 << "tick" << false << 0 << 0;
    QTest::newRow("individual saved, single, Cancel") << 1 << 0 << "single" << false << 1 << 0;
}

void TestRecoverOptions::zipOptions()
{
    QFETCH(int, savedZip);
    QFETCH(int, savedSingle);
    QFETCH(QString, action);
    QFETCH(bool, ok);
    QFETCH(int, zip);
    QFETCH(int, single);
    gApp.bCreateZip = uint8_t(savedZip);
    gApp.bZipSingleFile = uint8_t(savedSingle);
    auto settings = OpenSettings();
    QCOMPARE(settings->CreateZipCheckBox->isChecked(), savedZip == 1);
    QCOMPARE(settings->ZipSingleRadionButton->isChecked(), savedZip == 1 && savedSingle == 1);
    QCOMPARE(settings->ZipIndividualRadioButton->isChecked(), savedZip == 1 && savedSingle == 0);
    QCOMPARE(settings->ZipSingleRadionButton->isEnabled(), savedZip == 1);

    if (action == QLatin1String("tick") || (action == QLatin1String("single") && !savedZip)) {
        QTest::mouseClick(settings->CreateZipCheckBox, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(settings->CreateZipCheckBox->isChecked());
        // Ticking preselects one archive per file.
        QVERIFY(settings->ZipIndividualRadioButton->isChecked());
        QVERIFY(settings->ZipIndividualRadioButton->isEnabled() && settings->ZipSingleRadionButton->isEnabled());
    }
    if (action == QLatin1String("untick")) {
        QTest::mouseClick(settings->CreateZipCheckBox, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!settings->ZipIndividualRadioButton->isChecked() && !settings->ZipSingleRadionButton->isChecked());
        QVERIFY(!settings->ZipIndividualRadioButton->isEnabled());
        // Nothing is saved before OK.
        QCOMPARE(int(gApp.bZipSingleFile), savedSingle);
    }
    if (action == QLatin1String("single"))
        settings->ZipSingleRadionButton->click();
    if (action == QLatin1String("individual"))
        settings->ZipIndividualRadioButton->click();
    if (action == QLatin1String("single") || action == QLatin1String("individual"))
        QCOMPARE(settings->ZipSingleRadionButton->isChecked() + settings->ZipIndividualRadioButton->isChecked(), 1);

    QTest::mouseClick(ok ? settings->OkButton : settings->CancelButton, Qt::LeftButton);
    QVERIFY(!settings->isVisible());
    QCOMPARE(int(gApp.bCreateZip), zip);
    QCOMPARE(int(gApp.bZipSingleFile), single);
}

void TestRecoverOptions::recoveryOption_data()
{
    QTest::addColumn<int>("saved");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("result");
    QTest::newRow("0 shown, include chosen, OK") << 0 << "ExcludeDeletedRadioButton" << "IncludeDeletedRadioButton"
                                                 << true << 1;
    QTest::newRow("1 shown, deleted only, OK") << 1 << "IncludeDeletedRadioButton" << "DeletedOnlyRadioButton"
                                               << true << 2;
    QTest::newRow("2 shown, exclude, OK") << 2 << "DeletedOnlyRadioButton" << "ExcludeDeletedRadioButton" << true
                                          << 0;
    QTest::newRow("2 shown, exclude, Cancel") << 2 << "DeletedOnlyRadioButton" << "ExcludeDeletedRadioButton"
                                              << false << 2;
    QTest::newRow("unknown value keeps the form's choice") << 7 << "IncludeDeletedRadioButton" << QString() << true
                                                           << 1;
}

void TestRecoverOptions::recoveryOption()
{
    QFETCH(int, saved);
    QFETCH(QString, shown);
    QFETCH(QString, choice);
    QFETCH(bool, ok);
    QFETCH(int, result);
    gApp.nRecoveryOption = uint32_t(saved);
    auto settings = OpenSettings();
    QVERIFY(settings->findChild<QRadioButton*>(shown)->isChecked());
    settings->OnRecoveryTabClicked();
    if (!choice.isEmpty())
        settings->findChild<QRadioButton*>(choice)->click();
    QTest::mouseClick(ok ? settings->OkButton : settings->CancelButton, Qt::LeftButton);
    QCOMPARE(int(gApp.nRecoveryOption), result);
}

// What a text of the combo adds to the list.
void TestRecoverOptions::filterEntriesOfText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("typed patterns, both cases") << "*.jpg,*.JPG" << QStringList{"*.jpg", "*.JPG"};
    QTest::newRow("a group in brackets") << "Photos (a,b)" << QStringList{"a", "b"};
    QTest::newRow("an open bracket alone") << "x(" << QStringList();
    QTest::newRow("spaces after commas") << "jpg, png ,  *.gif" << QStringList{"jpg", "png", "*.gif"};
    QTest::newRow("empty parts") << ",, ,*.tif," << QStringList{"*.tif"};
    QTest::newRow("no closing bracket") << "Mine(*.raw,*.dng" << QStringList{"*.raw", "*.dng"};
    QTest::newRow("nothing") << "" << QStringList();
}

void TestRecoverOptions::filterEntriesOfText()
{
    QFETCH(QString, text);
    QFETCH(QStringList, entries);
    auto settings = OpenSettings();
    settings->OnAddFilterTabClicked();
    settings->AddFilterComboBox->setEditText(text);
    QTest::mouseClick(settings->AddButton, Qt::LeftButton);
    QCOMPARE(ListTexts(settings->listWidget), entries);
    QCOMPARE(settings->FilterEntries(), entries);
    QCOMPARE(settings->IncludeButton->isEnabled(), !entries.isEmpty());
    QCOMPARE(settings->RemoveButton->isEnabled(), !entries.isEmpty());
}

void TestRecoverOptions::addingTwiceAddsNothing()
{
    auto settings = OpenSettings();
    settings->AddFilterComboBox->setCurrentIndex(0); // the graphics group
    settings->AddFilterFileToList();
    const QStringList graphics = ListTexts(settings->listWidget);
    QCOMPARE(graphics.size(), 24);
    QCOMPARE(graphics.first(), QStringLiteral("*.nef"));
    QCOMPARE(graphics.last(), QStringLiteral("*.bay"));
    settings->AddFilterFileToList();
    QCOMPARE(ListTexts(settings->listWidget), graphics);
    settings->AddFilterComboBox->setCurrentIndex(1);
    settings->AddFilterFileToList();
    QCOMPARE(settings->listWidget->count(), 28);
}

// OK makes the list the saving filter in its mode; the save then passes or
// leaves out the files it names, and the next visit shows it.
void TestRecoverOptions::okWritesTheFilter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("exclude");
    QTest::addColumn<QStringList>("passing");
    QTest::addColumn<QStringList>("leftOut");
    QTest::newRow("exclude png and gif") << "*.png,*.gif" << true << QStringList{"a.jpg", "noextension"}
                                         << QStringList{"b.png", "C.GIF"};
    QTest::newRow("include typed with spaces") << "jpg, png" << false << QStringList{"a.JPG", "b.png"}
                                               << QStringList{"c.gif", "noextension"};
}

void TestRecoverOptions::okWritesTheFilter()
{
    QFETCH(QString, typed);
    QFETCH(bool, exclude);
    QFETCH(QStringList, passing);
    QFETCH(QStringList, leftOut);
    {
        auto settings = OpenSettings();
        settings->AddFilterComboBox->setEditText(typed);
        settings->AddFilterFileToList();
        (exclude ? settings->ExcludeButton : settings->IncludeButton)->click();
        QTest::mouseClick(settings->OkButton, Qt::LeftButton);
        QVERIFY(!settings->isVisible());
    }
    QVERIFY(gApp.pSaveFilterList);
    QCOMPARE(int(gApp.bSaveExtensionsExclude), exclude ? 1 : 0);
    for (const QString& name : passing)
        QVERIFY2(Passes(name.toLatin1().constData()), qPrintable(name));
    for (const QString& name : leftOut)
        QVERIFY2(!Passes(name.toLatin1().constData()), qPrintable(name));

    auto again = OpenSettings();
    QCOMPARE(ListTexts(again->listWidget), SaveFilterPatterns(gApp.pSaveFilterList));
    QCOMPARE(again->AddButton->text(), QStringLiteral("Modify"));
    QCOMPARE(again->ExcludeButton->isChecked(), exclude);
    QVERIFY(again->IncludeButton->isEnabled() && again->ExcludeButton->isEnabled());
    QVERIFY(again->RemoveButton->isEnabled() && again->RemoveFileFilterButton->isEnabled());
}

void TestRecoverOptions::filterButtonStates()
{
    gApp.pSaveFilterList = BuildSaveFilterList({"*.png", "*.gif"});
    gApp.bSaveExtensionsExclude = 0;
    auto settings = OpenSettings();
    QVERIFY(settings->IncludeButton->isChecked());
    for (int left : {1, 0}) {
        settings->listWidget->setCurrentRow(0);
        QTest::mouseClick(settings->RemoveButton, Qt::LeftButton);
        QCOMPARE(settings->listWidget->count(), left);
        QCOMPARE(settings->FilterEntries().size(), left);
        QCOMPARE(settings->IncludeButton->isEnabled(), left > 0);
        QCOMPARE(settings->RemoveButton->isEnabled(), left > 0);
        QVERIFY(settings->RemoveFileFilterButton->isEnabled()); // the saved filter is still there
    }
    QCOMPARE(SaveFilterPatterns(gApp.pSaveFilterList), (QStringList{"*.png", "*.gif"}));
}

// Emptying the list and pressing OK ends the filtering: no file stays out of
// a save by a filter the user no longer sees.
void TestRecoverOptions::emptiedListRemovesTheFilter()
{
    gApp.pSaveFilterList = BuildSaveFilterList({"*.png"});
    gApp.bSaveExtensionsExclude = 0;
    QVERIFY(!Passes("a.jpg"));
    auto settings = OpenSettings();
    settings->listWidget->setCurrentRow(0);
    settings->RemoveFilterFileFromList();
    QTest::mouseClick(settings->OkButton, Qt::LeftButton);
    QVERIFY(!gApp.pSaveFilterList);
    QVERIFY(Passes("a.jpg"));
    auto again = OpenSettings();
    QCOMPARE(again->AddButton->text(), QStringLiteral("Add"));
    QVERIFY(!again->RemoveFileFilterButton->isEnabled());
}

void TestRecoverOptions::cancelWritesNothing()
{
    gApp.pSaveFilterList = BuildSaveFilterList({"*.png"});
    gApp.bSaveExtensionsExclude = 1;
    SaveFilterNode* before = gApp.pSaveFilterList;
    auto settings = OpenSettings();
    settings->AddFilterComboBox->setEditText(QStringLiteral("*.mov"));
    settings->AddFilterFileToList();
    settings->IncludeButton->click();
    settings->DeletedOnlyRadioButton->click();
    QTest::mouseClick(settings->CancelButton, Qt::LeftButton);
    QVERIFY(!settings->isVisible());
    QCOMPARE(gApp.pSaveFilterList, before);
    QCOMPARE(SaveFilterPatterns(gApp.pSaveFilterList), QStringList{"*.png"});
    QCOMPARE(int(gApp.bSaveExtensionsExclude), 1);
    QCOMPARE(int(gApp.nRecoveryOption), 1);
}

void TestRecoverOptions::removeFilterDeletesOnlyTheFilter()
{
    gApp.pSaveFilterList = BuildSaveFilterList({"*.png", "*.gif"});
    gApp.bSaveExtensionsExclude = 1;
    auto settings = OpenSettings();
    settings->DeletedOnlyRadioButton->click();
    QTest::mouseClick(settings->CreateZipCheckBox, Qt::LeftButton, {}, QPoint(5, 5));
    settings->OnAddFilterTabClicked();
    QTest::mouseClick(settings->RemoveFileFilterButton, Qt::LeftButton);
    QVERIFY(!settings->isVisible());
    QVERIFY(!gApp.pSaveFilterList);
    QCOMPARE(int(gApp.bSaveExtensionsExclude), 1); // the mode stays
    // The other choices of the visit are not written.
    QCOMPARE(int(gApp.nRecoveryOption), 1);
    QCOMPARE(int(gApp.bCreateZip), 0);
    QCOMPARE(settings->listWidget->count(), 0);
    QCOMPARE(settings->AddButton->text(), QStringLiteral("Add"));
}

void TestRecoverOptions::sheetsFollowTheScale()
{
    gApp.fScaleFactor = 1.25f;
    auto settings = OpenSettings();
    QVERIFY(settings->AddFilterComboBox->styleSheet().contains("width: 30px;height: 25px;"));
    QVERIFY(settings->CreateZipCheckBox->styleSheet().startsWith("QCheckBox::indicator { width: 20px; height:20px;}"));
    QVERIFY(settings->IncludeButton->styleSheet().startsWith("QRadioButton::indicator{ width: 17.5px; height:17.5px;}"));
    QVERIFY(settings->IncludeButton->styleSheet().contains("spacing: 12.5px;"));
    QVERIFY(settings->IncludeButton->styleSheet().contains(":/images/Res/Rainbow/img_ResultRadioButtonOn.png"));
    QVERIFY(settings->CompressionTabButton->styleSheet().contains(":/images/Preview/Vibrant/img_CompressionSelected.png"));
    QVERIFY(QFile::exists(":/images/Preview/Vibrant/img_CompressionSelected.png"));
    QVERIFY(QFile::exists(":/images/Res/Dark/img_RadioButtonOff.png"));
    QCOMPARE(settings->size(), QSize(532, 531));
}

// A language change puts the form's texts back, rebuilds the type groups
// and keeps the working list.
void TestRecoverOptions::languageChangeRebuildsTheTypes()
{
    gApp.pSaveFilterList = BuildSaveFilterList({"*.png"});
    auto settings = OpenSettings();
    settings->AddFilterComboBox->setCurrentIndex(2);
    settings->AddFilterComboBox->setEditText(QStringLiteral("*.mov"));
    settings->AddFilterFileToList();
    SetLanguage(Dutch);
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(settings.get(), &change);
    QCOMPARE(settings->m_pTitleText->text(), QStringLiteral("Advanced Settings"));
    QCOMPARE(settings->AddButton->text(), QStringLiteral("Modify"));
    QCOMPARE(settings->AddFilterComboBox->count(), 3);
    QCOMPARE(settings->AddFilterComboBox->currentIndex(), 0);
    QVERIFY(settings->AddFilterComboBox->currentText().startsWith(QStringLiteral("Graphics Files(")));
    QCOMPARE(settings->FilterEntries(), (QStringList{"*.png", "*.mov"}));
    QCOMPARE(settings->AddFilterTabButton->geometry(), QRect(266, 50, 120, 27));
    QCOMPARE(settings->IncludeButton->geometry(), QRect(16, 232, 230, 17));
    // The data-recovery product offers its eight groups.
    gApp.nProductCode = 16;
    const QStringList groups = SavingSettingsWindow::FilterTypes();
    QCOMPARE(groups.size(), 8);
    QVERIFY(groups.first().startsWith(QStringLiteral("Document Files(")));
    QVERIFY(groups.last().startsWith(QStringLiteral("Application Files(")));
}

} // namespace tst_recover_options

QTEST_MAIN(tst_recover_options::TestRecoverOptions)
#include "tst_recover_options.moc"
