// The Select Tags popup: what a fresh or edited user store shows and gets
// written, what OK, Cancel and Escape store, its size at a scale, and the
// tag menu's names from the same store.
#include "recovery/app/GeneralSettings.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/evidence/EvidenceOnSavingDlg.h"
#include "recovery/ui/evidence/TaggingWdgt.h"
#include "tests/support/LanguageTexts.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

namespace tst_tag_popup {

// Drives the popup against the real user settings store and reads the outcome back through another
// store handle, a second popup or the tag menu's name lookup. Every test starts from the emptied
// store that init leaves. LoadSettings fills in what is missing there, and SaveSelection, called
// by the test in the caller's place, writes the choice. Scale, theme code and store are shared
// state, so they are set before the popup that depends on them is built.
class TestTagPopup : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // The scale is a global that later tests leave at 1.5. Qt Test calls init before each test
        // function and each data row, so the value does not carry over.
        gApp.fScaleFactor = 1.0f;
        const auto store = OpenGeneralStore(SettingsStore::User);
        store->clear();
        store->sync();
    }

    void freshStoreChecksAllAndWritesDefaults()
    {
        QWidget page;
        TaggingWdgt popup(&page);
        popup.LoadSettings();
        QStringList names;
        // Row r holds tag r + 1: row 0 is tag 1, and the last row, 7, is the bookmark.
        for (int r = 0; r < TaggingWdgt::kRows; ++r) {
            QVERIFY(popup.checkBoxes[size_t(r)]->isChecked());
            names << popup.textLabels[size_t(r)]->text();
        }
        QCOMPARE(names, (QStringList{"Category 1", "Category 2", "Category 3", "Category 4", "Category 5", "Category 6",
                                     "Category 7", "Bookmark"}));
        const auto store = OpenGeneralStore(SettingsStore::User);
        // OK was not pressed, so loading alone must have written these. A missing key would read
        // as false and fail here.
        for (const char* key : {"Tag1Mark", "Tag7Mark", "BookMark"})
            QCOMPARE(store->value(QLatin1String(key)).toBool(), true);
        QCOMPARE(store->value(QStringLiteral("Tag3Name")).toString(), QStringLiteral("Category 3"));
        QCOMPARE(store->value(QStringLiteral("BookMarkName")).toString(), QStringLiteral("Bookmark"));
    }

    // An empty stored name shows its default and stays empty in the store;
    // the menu's name follows the same rule, an edited name is shown as it is.
    void emptyNameShowsItsDefault()
    {
        {
            // The handle lives in its own block, so the edited names are synced and the handle is
            // gone before the popup loads.
            const auto store = OpenGeneralStore(SettingsStore::User);
            store->setValue(QStringLiteral("Tag2Name"), QString());
            store->setValue(QStringLiteral("Tag4Name"), QStringLiteral("Weapons <b>"));
            store->sync();
        }
        QWidget page;
        TaggingWdgt popup(&page);
        popup.LoadSettings();
        QCOMPARE(popup.textLabels[1]->text(), QStringLiteral("Category 2"));
        QCOMPARE(popup.textLabels[3]->text(), QStringLiteral("Weapons <b>"));
        // Plain text keeps "<b>" visible as typed; Qt's automatic detection could take it for
        // markup.
        QCOMPARE(popup.textLabels[3]->textFormat(), Qt::PlainText);
        const auto store = OpenGeneralStore(SettingsStore::User);
        QCOMPARE(store->value(QStringLiteral("Tag2Name")).toString(), QString());
        QCOMPARE(tags::DisplayName(2, "ScanResultPageWdgt"), QStringLiteral("Category 2"));
        QCOMPARE(tags::DisplayName(4, "ScanResultPageWdgt"), QStringLiteral("Weapons <b>"));
        // Tag numbers here start at 1 and end at 8, so 9 has no name and gives an empty string.
        QCOMPARE(tags::DisplayName(9, "ScanResultPageWdgt"), QString());
    }

    // OK (the caller stores), Cancel and Escape: what the next opening shows.
    void endings_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("stored");
        QTest::newRow("OK") << "ok" << int(QDialog::Accepted) << true;
        // Cancel ends with Accepted just as OK does. The result cannot tell the two apart; only
        // the checked button can, and Escape alone gives Rejected.
        QTest::newRow("Cancel") << "cancel" << int(QDialog::Accepted) << false;
        QTest::newRow("Escape") << "escape" << int(QDialog::Rejected) << false;
        QTest::newRow("Return on OK") << "return on ok" << int(QDialog::Accepted) << true;
        QTest::newRow("Return on Cancel") << "return on cancel" << int(QDialog::Accepted) << false;
    }
    void endings()
    {
        QFETCH(QString, ending);
        QFETCH(int, result);
        QFETCH(bool, stored);
        QWidget page;
        {
            TaggingWdgt popup(&page);
            popup.LoadSettings();
            popup.checkBoxes[1]->setChecked(false);
            popup.checkBoxes[4]->setChecked(false);
            // Rows 1 and 4 were unchecked, which takes tags 2 and 5 out of the eight.
            QCOMPARE(popup.CheckedTags(), (QList<uint8_t>{1, 3, 4, 6, 7, 8}));
            popup.show();
            if (ending == QLatin1String("ok"))
                popup.ApplyButton->click();
            else if (ending == QLatin1String("cancel"))
                popup.CancelButton->click();
            else if (ending.startsWith(QLatin1String("return on "))) {
                QPushButton* b = ending.endsWith(QLatin1String("ok")) ? popup.ApplyButton : popup.CancelButton;
                b->setFocus(Qt::TabFocusReason);
                // Return must press the button that has the focus, so on Cancel it may not end as
                // OK.
                QTest::keyClick(b, Qt::Key_Return);
            }
            else
                QTest::keyClick(&popup, Qt::Key_Escape);
            QCOMPARE(popup.result(), result);
            // The suffix test gives "ok" and "return on ok" one expectation. "escape" matches
            // neither suffix, so both buttons must stay unchecked.
            QCOMPARE(popup.ApplyButton->isChecked(), ending.endsWith(QLatin1String("ok")));
            QCOMPARE(popup.CancelButton->isChecked(), ending.endsWith(QLatin1String("cancel")));
            if (popup.ApplyButton->isChecked())
                popup.SaveSelection();
        }
        // The first popup is destroyed by now, so this one can know the choice only from the
        // store. Without a save it finds the checked defaults that the first LoadSettings wrote.
        TaggingWdgt again(&page);
        again.LoadSettings();
        QCOMPARE(again.checkBoxes[1]->isChecked(), !stored);
        QCOMPARE(again.checkBoxes[4]->isChecked(), !stored);
        QVERIFY(again.checkBoxes[0]->isChecked());
    }

    void scaledSizeAndPlace()
    {
        gApp.fScaleFactor = 1.5f;
        gApp.nThemeCode = 3;
        QWidget page;
        TaggingWdgt popup(&page);
        QCOMPARE(popup.size(), QSize(204, 367));
        QCOMPARE(popup.checkBoxes[0]->size(), QSize(18, 18));
        QVERIFY(popup.checkBoxes[0]->styleSheet().contains(QStringLiteral("width: 15px;")));
        // init does not touch the theme code, so the 0 set here is what the following tests see.
        gApp.nThemeCode = 0;
        popup.PlaceNearButton(QRect(100, 50, 800, 600), QRect(20, 30, 40, 20));
        // x is the page's left plus the button's left, 100 + 20. From y 230 the popup, 367 high,
        // ends at 597, inside the page's bottom at 650.
        QCOMPARE(popup.pos(), QPoint(120, 230));
    }
    void textsInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* l : AgTest::kShippedLanguages)
            QTest::newRow(l) << QString::fromLatin1(l);
    }
    // The tag popup, the evidence details dialog and the result page's tag
    // menu and list export show their texts in the chosen language.
    void textsInEveryLanguage()
    {
        QFETCH(QString, language);
        const AgTest::LanguageCatalogue catalogue(language);
        QVERIFY2(catalogue.Loaded(), qPrintable(catalogue.Path()));
        // The store is empty: the menu's name is the default of the language.
        QCOMPARE(tags::DisplayName(3, "ScanResultPageWdgt"), catalogue.Translate("ScanResultPageWdgt", "Category 3"));
        TaggingWdgt popup(nullptr);
        // Loading writes names to the store, so the default name is checked before it. init clears
        // them again, or the next language would show them as stored names.
        popup.LoadSettings();
        EvidenceOnSavingDlg details(9, nullptr);
        // The context is part of each lookup: the dialog's labels and its message are filed under
        // different ones. A doubled ampersand is how Qt shows a single one on a button.
        const QStringList failed = AgTest::TextsNotInLanguage(catalogue, {
            {&popup, "TaggingWdgt", "Select Tags"},
            {&popup, "TaggingWdgt", "Cancel"},
            {&popup, "TaggingWdgt", "Category 1"},
            {&popup, "TaggingWdgt", "Bookmark"},
            {&details, "EvidenceOnSavingWdgt", "Case Number:"},
            {&details, "EvidenceOnSavingWdgt", "Save && Continue"},
            {&details, "EvidenceOnSavingWdgt", "Skip && Continue"},
            {nullptr, "EvidenceOnSavingDlg", "Enter examiner name."},
            {nullptr, "ScanResultPageWdgt", "Category 7"},
            {nullptr, "ScanResultPageWdgt", "No tagged items found..."},
            {nullptr, "ScanResultPageWdgt", "File list exported successfully."},
        });
        QVERIFY2(failed.isEmpty(), qPrintable(language + QLatin1Char(' ') + failed.join(QLatin1Char('\n'))));
        // Its buttons hold their words whole at every scale.
        for (const float scale : {1.0f, 1.5f}) {
            // The scale is set before the popup is built, because the sizes are already fixed when
            // the constructor returns.
            gApp.fScaleFactor = scale;
            TaggingWdgt scaled(nullptr);
            for (const QPushButton* button : {scaled.CancelButton, scaled.ApplyButton})
                QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) <= button->width(),
                         qPrintable(QStringLiteral("%1 at %2: \"%3\" in %4 px")
                                        .arg(language)
                                        .arg(double(scale))
                                        .arg(button->text())
                                        .arg(button->width())));
        }
    }
};

} // namespace tst_tag_popup

// Widgets need the QApplication that this main creates. The moc output is included after it
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(tst_tag_popup::TestTagPopup)
#include "tst_tag_popup.moc"
