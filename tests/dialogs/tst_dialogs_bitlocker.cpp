// The BitLocker key dialog: what it hands back for each way of closing it,
// the two modes and the echo switch, keys that must not close it, the key
// file browser's answer, its geometry at two scales and its sheets in every
// theme.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/BitlockerDlg.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "tests/support/TestSupport.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include "tests/support/ProgramResources.h"

namespace tst_dialogs_bitlocker {

class TestDialogsBitlocker : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        InitProgramResources();
        PageTheme::InitStyleSheetTable(gApp);
        gApp.nThemeCode = 3;
        gApp.fScaleFactor = 1.0f;
    }
    void cleanup()
    {
        AgTest::ClearModalAnswers();
        gApp.nThemeCode = 3;
        gApp.fScaleFactor = 1.0f;
    }

    void closingButtons_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    // Both buttons accept; the checked one tells which closed the dialog,
    // and the typed text is handed back as it stands.
    void closingButtons()
    {
        QFETCH(bool, ok);
        BitlockerDlg dialog(2, nullptr);
        AgTest::AnswerModals([ok](QWidget* modal) {
            auto* d = qobject_cast<BitlockerDlg*>(modal);
            QVERIFY(d);
            QTest::keyClicks(d->PasswordLineEdit, QStringLiteral("pass-word £"));
            (ok ? d->OkButton : d->CancelButton)->click();
        });
        QCOMPARE(dialog.exec(), 1);
        QCOMPARE(dialog.OkButton->isChecked(), ok);
        QCOMPARE(dialog.CancelButton->isChecked(), !ok);
        QCOMPARE(dialog.PasswordLineEdit->text(), QStringLiteral("pass-word £"));
        QVERIFY(dialog.PasswordRadioButton->isChecked());
    }

    // The keys in the password field answer as the buttons do, with the
    // answer the caller reads: Return as OK, Escape as Cancel; the typed
    // password is kept for OK.
    void keysAnswerAsButtons_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("ok");
        QTest::newRow("Return") << int(Qt::Key_Return) << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
    }

    void keysAnswerAsButtons()
    {
        QFETCH(int, key);
        QFETCH(bool, ok);
        BitlockerDlg dialog(2, nullptr);
        AgTest::AnswerModals([key](QWidget* modal) {
            auto* d = qobject_cast<BitlockerDlg*>(modal);
            QVERIFY(d);
            QTest::keyClicks(d->PasswordLineEdit, QStringLiteral("pass-word"));
            QTest::keyClick(d->PasswordLineEdit, Qt::Key(key));
        });
        QCOMPARE(dialog.exec(), 1);
        AgTest::ClearModalAnswers();
        QCOMPARE(dialog.OkButton->isChecked(), ok);
        QCOMPARE(dialog.CancelButton->isChecked(), !ok);
        QCOMPARE(dialog.PasswordLineEdit->text(), QStringLiteral("pass-word"));
    }

    // The modes swap the rows and keep what was typed in the other; the echo
    // button shows and hides the characters.
    void modesAndEcho()
    {
        BitlockerDlg dialog(2, nullptr);
        dialog.show();
        QVERIFY(dialog.PasswordLineEdit->isVisible());
        QVERIFY(!dialog.StartUpKeyPathLineEdit->isVisible());
        QCOMPARE(dialog.PasswordLineEdit->echoMode(), QLineEdit::Password);
        QTest::keyClicks(dialog.PasswordLineEdit, QStringLiteral("typed"));
        dialog.ShowPasswordButton->click();
        QCOMPARE(dialog.PasswordLineEdit->echoMode(), QLineEdit::Normal);
        dialog.ShowPasswordButton->click();
        QCOMPARE(dialog.PasswordLineEdit->echoMode(), QLineEdit::Password);

        QTest::mouseClick(dialog.StartupKeyRadioButton, Qt::LeftButton, {}, QPoint(5, 8));
        QVERIFY(dialog.StartupKeyRadioButton->isChecked());
        QVERIFY(!dialog.PasswordLineEdit->isVisible());
        QVERIFY(!dialog.ShowPasswordButton->isVisible());
        QVERIFY(dialog.StartUpKeyPathLineEdit->isVisible());
        QVERIFY(dialog.BrowseStartUpKeyButton->isVisible());
        QVERIFY(dialog.StartUpKeyPathLineEdit->isReadOnly());

        // The browser's answer replaces the path; a cancelled browser clears it.
        QString answer = QStringLiteral("/keys/4381F759-C4F8-4DE0-BB61-FC33A831BDA5.BEK");
        dialog.SetFileChooser([&answer] { return answer; });
        dialog.BrowseStartUpKeyButton->click();
        QCOMPARE(dialog.StartUpKeyPathLineEdit->text(), answer);
        answer.clear();
        dialog.BrowseStartUpKeyButton->click();
        QCOMPARE(dialog.StartUpKeyPathLineEdit->text(), QString());

        QTest::mouseClick(dialog.PasswordRadioButton, Qt::LeftButton, {}, QPoint(5, 8));
        QVERIFY(dialog.PasswordLineEdit->isVisible());
        QCOMPARE(dialog.PasswordLineEdit->text(), QStringLiteral("typed"));
    }

    void geometry_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("indicator");
        QTest::newRow("1.0") << 1.0f << QSize(450, 220) << "14";
        QTest::newRow("1.5") << 1.5f << QSize(675, 330) << "21";
        QTest::newRow("1.25") << 1.25f << QSize(562, 275) << "17.5";
    }
    void geometry()
    {
        QFETCH(float, scale);
        QFETCH(QSize, size);
        QFETCH(QString, indicator);
        gApp.fScaleFactor = scale;
        BitlockerDlg dialog(2, nullptr);
        QCOMPARE(dialog.size(), size);
        QCOMPARE(dialog.minimumSize(), size);
        QCOMPARE(dialog.maximumSize(), size);
        QVERIFY(dialog.RadioButtonSheet().startsWith(QStringLiteral("QRadioButton::indicator{ width: %1px; height:%1px;}")
                                                         .arg(indicator)));
        // Nothing of the key rows lies outside the dialog.
        dialog.show();
        for (QWidget* w : {static_cast<QWidget*>(dialog.PasswordLineEdit), static_cast<QWidget*>(dialog.ShowPasswordButton),
                           static_cast<QWidget*>(dialog.OkButton), static_cast<QWidget*>(dialog.CancelButton)}) {
            const QRect r(w->mapTo(&dialog, QPoint(0, 0)), w->size());
            QVERIFY2(dialog.rect().contains(r), qPrintable(w->objectName()));
        }
    }

    void sheets_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<QString>("edge");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folder");
        QTest::newRow("Light") << 1 << "#444444" << "#000000" << "Light";
        QTest::newRow("Dark") << 2 << "#6E6E6E" << "#FFFFFF" << "Dark";
        QTest::newRow("Vibrant") << 3 << "#9494BC" << "#FFFFFF" << "Rainbow";
    }
    // Line edits and radio buttons by theme; under Vibrant the edge takes
    // the colour of the page that opened the dialog (no main window here:
    // the default page colour).
    void sheets()
    {
        QFETCH(int, theme);
        QFETCH(QString, edge);
        QFETCH(QString, text);
        QFETCH(QString, folder);
        gApp.nThemeCode = uint8_t(theme);
        BitlockerDlg dialog(2, nullptr);
        QVERIFY(dialog.LineEditSheet().startsWith(
            QStringLiteral("QLineEdit{background-color: transparent;}QLineEdit{ border:1px solid %1;border-radius: "
                           "4px;color:%2}QMenu {")
                .arg(edge, text)));
        QCOMPARE(dialog.PasswordLineEdit->styleSheet(), dialog.LineEditSheet());
        QVERIFY(dialog.RadioButtonSheet().contains(
            QStringLiteral("QRadioButton::indicator:checked {image: url(:/images/Res/%1/img_RadioButtonOn.png);}").arg(folder)));
        QVERIFY(dialog.RadioButtonSheet().contains(QStringLiteral("color:%1;border-radius: 1px;}").arg(text)));
        // Every picture the sheets name is in the resources.
        const QString sheets = dialog.RadioButtonSheet() + dialog.ShowPasswordButton->styleSheet()
                               + dialog.BrowseStartUpKeyButton->styleSheet() + dialog.OkButton->styleSheet()
                               + dialog.CancelButton->styleSheet();
        QRegularExpression url(QStringLiteral("url\\((:[^)]+)\\)"));
        int pictures = 0;
        for (auto it = url.globalMatch(sheets); it.hasNext(); ++pictures) {
            const QString path = it.next().captured(1);
            QVERIFY2(QFile::exists(path), qPrintable(path));
        }
        QVERIFY(pictures >= 12);
        QVERIFY(QFile::exists(QStringLiteral(":/images/Res/%1/img_BitlockerPassword.png").arg(folder)));
    }
};

} // namespace tst_dialogs_bitlocker

QTEST_MAIN(tst_dialogs_bitlocker::TestDialogsBitlocker)
#include "tst_dialogs_bitlocker.moc"
