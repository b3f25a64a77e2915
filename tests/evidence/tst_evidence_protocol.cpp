// The evidence question before a save: whether it is asked (details already
// known, "EvidenceOnSaving" true, false or missing), what each answer does
// to the save, the stored details and the setting, and the form's own rules
// (the first empty field is the one reported, blanks pass, the limits of
// the fields and the notes).
#include "recovery/app/GeneralSettings.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/evidence/EvidenceOnSavingDlg.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTextBrowser>
#include <QtTest>

namespace tst_evidence_protocol {

namespace {

using Pairs = QList<QPair<QString, QString>>;

const Pairs kEarlier{{QStringLiteral("Case Number"), QStringLiteral("C-1")}};

void SetStore(const QString& value)
{
    const auto store = OpenGeneralStore(SettingsStore::Product);
    if (value == QLatin1String("missing"))
        store->remove(QStringLiteral("EvidenceOnSaving"));
    else
        store->setValue(QStringLiteral("EvidenceOnSaving"), value == QLatin1String("true"));
    store->sync();
}

QString StoreText()
{
    const auto store = OpenGeneralStore(SettingsStore::Product);
    if (!store->contains(QStringLiteral("EvidenceOnSaving")))
        return QStringLiteral("missing");
    return store->value(QStringLiteral("EvidenceOnSaving")).toBool() ? QStringLiteral("true") : QStringLiteral("false");
}

void Fill(EvidenceOnSavingDlg* d, const QString& skipField)
{
    const QPair<QLineEdit*, const char*> edits[] = {{d->CaseNumberLineEdit, "case"},
                                                     {d->EvidenceNumberLineEdit, "evidence"},
                                                     {d->ExaminerNameLineEdit, "examiner"},
                                                     {d->UDLineEdit, "description"}};
    for (const auto& e : edits)
        if (skipField != QLatin1String(e.second))
            e.first->setText(QStringLiteral("v-") + QLatin1String(e.second));
    if (skipField != QLatin1String("notes"))
        d->NotesLineEdit->setPlainText(QStringLiteral("  seized at 9:00  \n"));
}

} // namespace

class TestEvidenceProtocol : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        gApp.strProductKey = QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Veltran Test\\Evidence Test");
        gApp.lstCaseDetails.clear();
    }

    void protocol_data()
    {
        QTest::addColumn<bool>("known");      // details stored by an earlier save of the source
        QTest::addColumn<QString>("setting"); // "EvidenceOnSaving": true, false, missing
        QTest::addColumn<QString>("answer");  // save, skip, cancel, closed
        QTest::addColumn<bool>("tick");       // "Don't show this message again" clicked first
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("started");
        QTest::addColumn<int>("pairs");       // pairs stored afterwards
        QTest::addColumn<QString>("store");   // the setting afterwards
        // Details known: never asked, whatever the setting and the answer would be.
        for (const char* setting : {"true", "false", "missing"})
            for (const char* answer : {"save", "skip", "cancel"})
                QTest::addRow("known, %s, %s", setting, answer)
                    << true << setting << answer << false << false << true << 1 << setting;
        // Not known and not wanted: the save starts at once.
        for (const char* setting : {"false", "missing"})
            for (const char* answer : {"save", "skip", "cancel"})
                QTest::addRow("unknown, %s, %s", setting, answer)
                    << false << setting << answer << false << false << true << 0 << setting;
        // Not known and wanted: the answer decides.
        QTest::newRow("unknown, true, save") << false << "true" << "save" << false << true << true << 5 << "true";
        QTest::newRow("unknown, true, skip") << false << "true" << "skip" << false << true << true << 0 << "true";
        QTest::newRow("unknown, true, cancel") << false << "true" << "cancel" << false << true << false << 0 << "true";
        QTest::newRow("unknown, true, closed") << false << "true" << "closed" << false << true << false << 0 << "true";
        QTest::newRow("save, never again") << false << "true" << "save" << true << true << true << 5 << "false";
        QTest::newRow("skip, never again") << false << "true" << "skip" << true << true << true << 0 << "false";
        // The click writes at once, even when the save is then cancelled.
        QTest::newRow("cancel, never again") << false << "true" << "cancel" << true << true << false << 0 << "false";
    }
    void protocol()
    {
        QFETCH(bool, known);
        QFETCH(QString, setting);
        QFETCH(QString, answer);
        QFETCH(bool, tick);
        QFETCH(bool, asked);
        QFETCH(bool, started);
        QFETCH(int, pairs);
        QFETCH(QString, store);
        SetStore(setting);
        if (known)
            gApp.lstCaseDetails = kEarlier;
        QWidget page;
        int runs = 0;
        const auto run = [&](EvidenceOnSavingDlg* d) {
            ++runs;
            // A new question starts empty, the box showing the setting.
            if (!d->CaseNumberLineEdit->text().isEmpty() || d->DontShowCheckBox->isChecked())
                return -1;
            Fill(d, QString());
            if (tick)
                d->DontShowCheckBox->click();
            if (answer == QLatin1String("save"))
                d->SaveContinueButton->click();
            else if (answer == QLatin1String("skip"))
                d->SkipContinueButton->click();
            else if (answer == QLatin1String("cancel"))
                d->CancelButton->click();
            else
                return int(QDialog::Rejected);
            return d->result();
        };
        QStringList warnings;
        const bool start = evidence::AskBeforeSave(
            &page, run, [&](const QString& heading, const QString&) { warnings << heading; });
        QCOMPARE(runs, asked ? 1 : 0);
        QCOMPARE(start, started);
        QVERIFY(warnings.isEmpty());
        QCOMPARE(gApp.lstCaseDetails.size(), pairs);
        if (pairs == 5) {
            const Pairs expected{{QStringLiteral("Case Number"), QStringLiteral("v-case")},
                                 {QStringLiteral("Evidence Number"), QStringLiteral("v-evidence")},
                                 {QStringLiteral("Examiner Name"), QStringLiteral("v-examiner")},
                                 {QStringLiteral("Unique Description"), QStringLiteral("v-description")},
                                 {QStringLiteral("Notes"), QStringLiteral("seized at 9:00")}};
            QCOMPARE(gApp.lstCaseDetails, expected);
        }
        QCOMPARE(StoreText(), store);
        // Once stored, the next save of the source asks nothing.
        if (pairs == 5) {
            QVERIFY(evidence::AskBeforeSave(&page, run));
            QCOMPARE(runs, 1);
        }
    }

    // Save & Continue with fields left empty: the first in the form's order
    // is reported, nothing is stored or written, and the save does not start.
    void emptyFieldRefused_data()
    {
        QTest::addColumn<QString>("empty");
        QTest::addColumn<QString>("heading");
        QTest::newRow("case number") << "case" << "Case Number";
        QTest::newRow("evidence number") << "evidence" << "Evidence Number";
        QTest::newRow("examiner") << "examiner" << "Examiner Name";
        QTest::newRow("description") << "description" << "Unique Description";
        QTest::newRow("notes") << "notes" << "Notes";
    }
    void emptyFieldRefused()
    {
        QFETCH(QString, empty);
        QFETCH(QString, heading);
        SetStore(QStringLiteral("true"));
        QWidget page;
        QStringList warnings;
        const bool start = evidence::AskBeforeSave(
            &page,
            [&](EvidenceOnSavingDlg* d) {
                Fill(d, empty);
                // A later field empty too: still only the first is named.
                if (empty != QLatin1String("notes"))
                    d->NotesLineEdit->clear();
                d->DontShowCheckBox->setChecked(true); // not clicked: not written
                d->SaveContinueButton->click();
                return d->result();
            },
            [&](const QString& h, const QString&) { warnings << h; });
        QVERIFY(!start);
        QCOMPARE(warnings, QStringList{heading});
        QVERIFY(gApp.lstCaseDetails.isEmpty());
        QCOMPARE(StoreText(), QStringLiteral("true"));
    }

    // Blanks are text; notes of blanks are stored empty. The line edits take
    // 64 characters and the notes 256, the cursor at the end.
    void fieldRules()
    {
        SetStore(QStringLiteral("true"));
        QWidget page;
        EvidenceOnSavingDlg dialog(0, &page);
        Fill(&dialog, QString());
        dialog.CaseNumberLineEdit->setText(QStringLiteral("   "));
        dialog.NotesLineEdit->setPlainText(QStringLiteral("   "));
        QVERIFY(!dialog.FirstEmptyField(nullptr, nullptr));
        dialog.StoreEvidenceDetails();
        QCOMPARE(gApp.lstCaseDetails.at(0).second, QStringLiteral("   "));
        QCOMPARE(gApp.lstCaseDetails.at(4).second, QString());

        dialog.UDLineEdit->setText(QString(100, QLatin1Char('u')));
        QCOMPARE(dialog.UDLineEdit->text().size(), 64);
        const QString notes = QString(250, QLatin1Char('a')) + QString(50, QLatin1Char('b'));
        dialog.NotesLineEdit->setPlainText(notes);
        QCOMPARE(dialog.NotesLineEdit->toPlainText(), notes.left(256));
        QCOMPARE(dialog.NotesLineEdit->textCursor().position(), 256);
        // Typing at the limit adds nothing.
        QTest::keyClicks(dialog.NotesLineEdit, QStringLiteral("zz"));
        QCOMPARE(dialog.NotesLineEdit->toPlainText().size(), 256);
        QCOMPARE(dialog.size(), QSize(514, 304) * double(gApp.fScaleFactor));
        // Escape in a field answers as Cancel: nothing is saved.
        dialog.show();
        dialog.CaseNumberLineEdit->setFocus();
        QTest::keyClick(dialog.CaseNumberLineEdit, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QVERIFY(dialog.CancelButton->isChecked());
        QVERIFY(!dialog.SaveContinueButton->isChecked());
    }
};

} // namespace tst_evidence_protocol

QTEST_MAIN(tst_evidence_protocol::TestEvidenceProtocol)
#include "tst_evidence_protocol.moc"
