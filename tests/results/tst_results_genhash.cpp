// "Generate Hash" of the result page without a scan: the menu entry as the
// page is built, the file list's header with and without the two hash
// columns, the tag-list picture of column 17, the refusal with nothing
// marked and a confirmation that is cancelled.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/recover/QSavingProgress.h"
#include "recovery/ui/results/ScanResultPageWdgt.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QTreeWidgetItem>
#include <QtTest>
#include "tests/support/ProgramResources.h"

namespace tst_results_genhash {

namespace {

QStringList HeaderTexts(const QTreeWidget& tree)
{
    QStringList out;
    for (int c = 0; c < tree.columnCount(); ++c)
        out << tree.headerItem()->text(c);
    return out;
}

QStringList TextsOf(const QWidget* box)
{
    QStringList texts;
    for (const QLabel* l : box->findChildren<QLabel*>())
        texts << l->text();
    for (const QTextEdit* e : box->findChildren<QTextEdit*>())
        texts << e->toPlainText();
    texts << box->windowTitle();
    return texts;
}

bool AnyContains(const QStringList& texts, const QString& part)
{
    for (const QString& t : texts)
        if (t.contains(part))
            return true;
    return false;
}

} // namespace

class TestResultsGenHash : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InitProgramResources(); }
    void init()
    {
        gApp.fScaleFactor = 1.0f;
        gApp.nThemeCode = 1;
        gApp.nResultViewMode = 1;
        gApp.bHashDuringScanning = 0;
        gApp.lstHashAlgorithms = {2, 5};
    }
    void cleanup()
    {
        gApp.bHashDuringScanning = 0;
        gApp.lstHashAlgorithms.clear();
        AgTest::ClearModalAnswers();
    }

    // The page as built: the menu entry only without hashing while
    // scanning, the hash columns only with it (and two algorithms); then
    // the header a confirmed Generate Hash builds.
    void headerAsBuiltAndAsAsked_data()
    {
        QTest::addColumn<bool>("duringScan");
        QTest::addColumn<QList<int>>("algorithms");
        QTest::addColumn<bool>("menuShown");
        QTest::addColumn<QStringList>("builtHashHeaders");
        QTest::addColumn<QStringList>("askedHashHeaders");
        const QStringList none;
        QTest::newRow("off, MD5+SHA256") << false << QList<int>{2, 5} << true << none
                                         << QStringList{"    MD5", "    SHA256"};
        QTest::newRow("on, MD5+SHA256") << true << QList<int>{2, 5} << false << QStringList{"    MD5", "    SHA256"}
                                        << QStringList{"    MD5", "    SHA256"};
        // Identifier 9 is SHA3-384, 10 SHA3-256; 14 KECCAK_384, 13 KECCAK_256.
        QTest::newRow("off, SHA3 9+10") << false << QList<int>{9, 10} << true << none
                                        << QStringList{"    SHA3_384", "    SHA3_256"};
        QTest::newRow("on, Keccak 14+13")
            << true << QList<int>{14, 13} << false << QStringList{"    KECCAK_384", "    KECCAK_256"}
            << QStringList{"    KECCAK_384", "    KECCAK_256"};
        QTest::newRow("off, third ignored")
            << false << QList<int>{1, 15, 3} << true << none << QStringList{"    MD4", "    KECCAK_512"};
        // Fewer than two names: no hash column at all.
        QTest::newRow("on, one algorithm") << true << QList<int>{2} << false << none << none;
        QTest::newRow("off, unknown id") << false << QList<int>{2, 16} << true << none << none;
        QTest::newRow("on, none chosen") << true << QList<int>{} << false << none << none;
    }
    void headerAsBuiltAndAsAsked()
    {
        QFETCH(bool, duringScan);
        QFETCH(QList<int>, algorithms);
        QFETCH(bool, menuShown);
        QFETCH(QStringList, builtHashHeaders);
        QFETCH(QStringList, askedHashHeaders);
        gApp.bHashDuringScanning = duringScan ? 1 : 0;
        gApp.lstHashAlgorithms = algorithms;
        ScanResultPageWdgt page;
        QCOMPARE(page.m_pGenerateHashAction->isVisible(), menuShown);
        QCOMPARE(page.m_pGenerateHashAction->text(), QStringLiteral("Generate Hash"));
        const QStringList built = HeaderTexts(*page.pRightTree);
        QCOMPARE(built.size(), 18 + builtHashHeaders.size());
        QCOMPARE(built.mid(18), builtHashHeaders);
        QCOMPARE(built.at(0), QStringLiteral("       File Name"));
        QCOMPARE(built.at(4), QStringLiteral("    Size"));
        QCOMPARE(built.at(17), QString());
        // The hidden record columns stay hidden whatever the header becomes.
        page.BuildHashColumns(true);
        const QStringList asked = HeaderTexts(*page.pRightTree);
        QCOMPARE(asked.mid(18), askedHashHeaders);
        for (int c : {2, 3, 5, 6, 9, 10, 11, 12, 13, 14, 15, 16})
            QVERIFY2(page.pRightTree->isColumnHidden(c), qPrintable(QString::number(c)));
        for (int c = 18; c < page.pRightTree->columnCount(); ++c)
            QVERIFY(!page.pRightTree->isColumnHidden(c));
        // A new choice renames the columns at the next build; without a
        // request (and without hashing while scanning) they go.
        gApp.lstHashAlgorithms = {3, 7};
        page.BuildHashColumns(true);
        QCOMPARE(HeaderTexts(*page.pRightTree).mid(18), (QStringList{"    SHA1", "    SHA512"}));
        page.BuildHashColumns(false);
        QCOMPARE(page.pRightTree->columnCount(), duringScan ? 20 : 18);
    }

    // Column 17 shows the tag-list picture of the theme, none for another code.
    void tagColumnPicture_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<bool>("picture");
        QTest::newRow("Light") << 1 << true;
        QTest::newRow("Dark") << 2 << true;
        QTest::newRow("Vibrant") << 3 << true;
        QTest::newRow("unknown") << 7 << false;
    }
    void tagColumnPicture()
    {
        QFETCH(int, theme);
        QFETCH(bool, picture);
        gApp.nThemeCode = theme;
        ScanResultPageWdgt page;
        const QIcon icon = page.pRightTree->headerItem()->icon(17);
        QCOMPARE(!icon.isNull() && !icon.pixmap(16, 16).isNull(), picture);
        gApp.nThemeCode = 1;
    }

    // Nothing marked: the notice, no confirmation, the header as it was and
    // no run. Marked but cancelled: the same header, no run.
    void refusedOrCancelledChangesNothing_data()
    {
        QTest::addColumn<uint32_t>("viewMode");
        QTest::addColumn<uint32_t>("marked");
        QTest::newRow("nothing marked") << 1u << 0u;
        QTest::newRow("view mode outside 1-4") << 7u << 5u;
        QTest::newRow("marked, cancelled") << 2u << 3u;
    }
    void refusedOrCancelledChangesNothing()
    {
        QFETCH(uint32_t, viewMode);
        QFETCH(uint32_t, marked);
        ScanResultPageWdgt page;
        page.show();
        gApp.nResultViewMode = viewMode;
        if (viewMode >= 1 && viewMode <= 4)
            page.nMarkedFileCount[viewMode - 1] = marked;
        const int columns = page.pRightTree->columnCount();
        int confirmations = 0;
        page.SetHashConfirmRunner([&confirmations](ExtendedMessageDlg* box) {
            ++confirmations;
            // The confirmation as the user sees it: Proceed and Cancel only.
            if (!box->ProceedButton->isVisibleTo(box) || !box->CancelButton->isVisibleTo(box)
                || box->YesButton->isVisibleTo(box) || box->NoButton->isVisibleTo(box))
                return -1;
            if (box->ProceedButton->text() != QStringLiteral("Proceed")
                || !box->textEdit->toPlainText().contains(
                    QStringLiteral("This will generate the hash for all selected files.")))
                return -1;
            box->CancelButton->click();
            return box->result();
        });
        QStringList notice;
        const bool refused = viewMode > 4 || marked == 0;
        if (refused)
            AgTest::AnswerModals([&notice](QWidget* modal) {
                notice = TextsOf(modal);
                modal->close();
            });
        page.m_pGenerateHashAction->trigger();
        QCOMPARE(confirmations, refused ? 0 : 1);
        if (refused) {
            QVERIFY2(AnyContains(notice, QStringLiteral("No files selected.")), qPrintable(notice.join('|')));
            QVERIFY(AnyContains(notice, QStringLiteral("Select files to generate hashes")));
        }
        QCOMPARE(page.pRightTree->columnCount(), columns);
        QVERIFY(!page.SavingThread()->isRunning());
        QCOMPARE(page.SavingThread()->bHashOnly, uint8_t(0));
        gApp.nResultViewMode = 1;
    }

    // The end of a run, completed or stopped: the progress dialog closed,
    // every mark count zero, and the message that says which.
    void endOfRunClearsMarksAndTells_data()
    {
        QTest::addColumn<bool>("aborted");
        QTest::addColumn<QString>("message");
        QTest::newRow("completed") << false << QStringLiteral("Hash of selected files created successfully.");
        QTest::newRow("stopped") << true << QStringLiteral("Hash creation of the selected files has been aborted.");
    }
    void endOfRunClearsMarksAndTells()
    {
        QFETCH(bool, aborted);
        QFETCH(QString, message);
        ScanResultPageWdgt page;
        page.show();
        for (size_t i = 0; i < 4; ++i) {
            page.nMarkedFileCount[i] = 4;
            page.nMarkedTotalSize[i] = 4096;
        }
        page.OnHashProcessStart();
        auto* progress = page.findChild<QSavingProgress*>();
        QVERIFY(progress && progress->HashMode() && progress->isVisible());
        QVERIFY(progress->stopBtn->isEnabled());
        QStringList shown;
        AgTest::AnswerModals([&shown](QWidget* modal) {
            shown = TextsOf(modal);
            modal->close();
        });
        page.OnHashProcessFinish(aborted);
        QVERIFY(!progress->isVisible());
        for (size_t i = 0; i < 4; ++i) {
            QCOMPARE(page.nMarkedFileCount[i], 0u);
            QCOMPARE(page.nMarkedTotalSize[i], 0ull);
        }
        QVERIFY2(AnyContains(shown, message), qPrintable(shown.join('|')));
        QVERIFY(AnyContains(shown, QStringLiteral("Create Hash")));
    }
};

} // namespace tst_results_genhash

QTEST_MAIN(tst_results_genhash::TestResultsGenHash)
#include "tst_results_genhash.moc"
