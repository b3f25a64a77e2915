// The What To Recover page: click sequences on its tiles against the
// data-type choice bytes, the tiles' states and the Next rule; hover marks.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/home/CreateRecoveryDriveWdgt.h"
#include "recovery/ui/home/WhatToRecoverWdgt.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "tests/support/TestSupport.h"
#include "recovery/ui/widgets/SourceTiles.h"
#include "recovery/ui/widgets/ThemedButtons.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QTest>
#include "tests/support/ProgramResources.h"

namespace tst_home_what_to_recover {

// Qt Test runs each private slot as a test, feeding it the rows of the slot with the same name
// plus _data. The tests share gApp, so what one leaves in its fields is still there for the next.
class TestHomeWhatToRecover : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the other slots, so these gApp values hold for the whole class. hoverMarks
    // takes its expected icons from the Dark folder, which goes with theme code 2.
    void initTestCase()
    {
        InitProgramResources();
        PageTheme::InitStyleSheetTable(gApp);
        gApp.nThemeCode = 2;
        // The pixel widths and positions in recoveryDriveLink_data are for this scale.
        gApp.fScaleFactor = 1.0f;
        gApp.nProductCode = kProductZudevOrorudod;
    }

    void clicks_data()
    {
        QTest::addColumn<QString>("sequence"); // tiles clicked in order: A(ll) P(hotos) U(audio) V(ideos)
        QTest::addColumn<QString>("bytes");    // All, Documents, Emails, Videos, Audio, Photos
        QTest::addColumn<bool>("nextEnabled");
        // Each row counts from 100111, though the row before may have left other bytes in gApp, so
        // a new page has to put the choice back to its starting state.
        QTest::newRow("as built") << "" << "100111" << true;
        // Switching one group off also clears the All byte: 100111 becomes 000101, and Next stays
        // enabled because videos and photos are still chosen.
        QTest::newRow("audio off") << "U" << "000101" << true;
        QTest::newRow("audio off and on") << "UU" << "100111" << true;
        QTest::newRow("all off") << "A" << "000000" << false;
        QTest::newRow("all off, photos on") << "AP" << "000001" << true;
        // Clearing the last chosen group is what disables Next: 100111, then 000110 after P,
        // 000100 after U and 000000 after V.
        QTest::newRow("groups off one by one") << "PUV" << "000000" << false;
        QTest::newRow("all off, all on") << "AA" << "100111" << true;
    }
    void clicks()
    {
        QFETCH(QString, sequence);
        QFETCH(QString, bytes);
        QFETCH(bool, nextEnabled);
        WhatToRecoverWdgt page;
        int nextCalls = 0;
        // With an empty sequence the callback never runs and this starting value is not compared.
        bool next = true;
        page.SetNextEnabler([&](bool enabled) {
            ++nextCalls;
            next = enabled;
        });
        page.show();
        for (QChar c : sequence) {
            // Any letter other than A, P or U falls through to the videos tile.
            CustomWhatToRecoverButton* tile = c == QLatin1Char('A') ? page.m_pEverythingButton
                                            : c == QLatin1Char('P') ? page.m_pPhotosButton
                                            : c == QLatin1Char('U') ? page.m_pAudioButton
                                                                    : page.m_pVideosButton;
            // The select mark and the rest of the tile act alike.
            QTest::mouseClick(c == QLatin1Char('P') ? static_cast<QWidget*>(tile->m_pCheckButton) : tile,
                              Qt::LeftButton);
        }
        QString got;
        // Joins the bytes in index order, so a mismatch prints as a readable pair such as 000101
        // against 100111.
        for (uint8_t b : gApp.bDataTypeChoice)
            got += QLatin1Char(b ? '1' : '0');
        QCOMPARE(got, bytes);
        QCOMPARE(nextCalls, sequence.size()); // the rule runs after each click, never at build
        if (nextCalls)
            QCOMPARE(next, nextEnabled);
        // Tiles and their marks follow the bytes.
        const struct {
            CustomWhatToRecoverButton* tile;
            // Position in gApp.bDataTypeChoice. Positions 1 and 2, Documents and Emails, have no
            // entry here and stay 0 in every row of clicks_data.
            int index;
        } tiles[] = {{page.m_pEverythingButton, 0}, {page.m_pVideosButton, 3}, {page.m_pAudioButton, 4},
                     {page.m_pPhotosButton, 5}};
        for (const auto& t : tiles) {
            QCOMPARE(t.tile->isChecked(), gApp.bDataTypeChoice[size_t(t.index)] == 1);
            QCOMPARE(t.tile->m_pCheckButton->isChecked(), t.tile->isChecked());
        }
    }

    void hoverMarks()
    {
        WhatToRecoverWdgt page;
        page.show();
        QTest::mouseClick(page.m_pAudioButton, Qt::LeftButton);
        // QIcon has no equality operator, so both sides are rendered at 16 pixels and compared as
        // images.
        auto iconOf = [](const char* name) {
            return QIcon(QStringLiteral(":/images/Res/Dark/") + QLatin1String(name)).pixmap(16).toImage();
        };
        // Emitting the signal directly stands in for the pointer, so the test does not depend on
        // where the real cursor is. The click above turned audio off, hence the unselected marks.
        emit page.m_pAudioButton->OnMouseEnter();
        QCOMPARE(page.m_pAudioButton->m_pCheckButton->icon().pixmap(16).toImage(), iconOf("img_UnselectHover.png"));
        emit page.m_pAudioButton->OnMouseLeave();
        QCOMPARE(page.m_pAudioButton->m_pCheckButton->icon().pixmap(16).toImage(), iconOf("img_Unselect.png"));
        // Photos was not clicked and is still chosen, so its hover mark is the selected one.
        emit page.m_pPhotosButton->OnMouseEnter();
        QCOMPARE(page.m_pPhotosButton->m_pCheckButton->icon().pixmap(16).toImage(), iconOf("img_SelectHover.png"));
        // Every tile picture exists in each theme.
        for (const char* theme : {"Rainbow", "Dark", "Light"})
            for (const char* image : {"img_Everything.png", "img_PhotoScan.png", "img_AudioScan.png", "img_VideoScan.png"})
                QVERIFY2(!QPixmap(QStringLiteral(":/images/Res/%1/%2").arg(QLatin1String(theme), QLatin1String(image))).isNull(),
                         image);
    }

    // The Recover Non Boot PC page: link geometry by language, and a link
    // that says why no tool starts instead of ending the program.
    void recoveryDriveLink_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("linkWidth");
        QTest::addColumn<int>("labelX");
        QTest::newRow("English") << "en" << 64 << 70;
        QTest::newRow("German") << "de" << 80 << 84;
        QTest::newRow("Japanese") << "ja" << 94 << 84;
        QTest::newRow("Spanish") << "es" << 118 << 106;
        QTest::newRow("Dutch") << "nl" << 64 << 60;
    }
    void recoveryDriveLink()
    {
        QFETCH(QString, language);
        QFETCH(int, linkWidth);
        QFETCH(int, labelX);
        // At most one flag is set; the English row matches none of them and leaves all four at 0.
        gApp.bLangDE = language == QLatin1String("de");
        gApp.bLangJA = language == QLatin1String("ja");
        gApp.bLangES = language == QLatin1String("es");
        gApp.bLangDU = language == QLatin1String("nl");
        CreateRecoveryDriveWdgt page;
        // Reset right after construction, because a failing QCOMPARE returns from the function and
        // would leave the language set for later tests. The geometry checked below must therefore
        // be fixed while the page is built.
        gApp.bLangDE = gApp.bLangJA = gApp.bLangES = gApp.bLangDU = 0;
        QCOMPARE(page.LinkButton->width(), linkWidth);
        QCOMPARE(page.Label2->x(), labelX);
        QVERIFY(page.LinkButton->focusPolicy() & Qt::TabFocus); // a Tab stop: followed by the keyboard too
        page.show();
        QString told;
        // Installed before the click, since a modal box would otherwise hold click() until someone
        // closed it. The handler gathers the text from labels and text edits alike, then closes
        // the box.
        AgTest::AnswerModals([&told](QWidget* box) {
            for (QLabel* label : box->findChildren<QLabel*>())
                told += label->text();
            for (QTextEdit* edit : box->findChildren<QTextEdit*>())
                told += edit->toPlainText();
            box->close();
        });
        page.LinkButton->click();
        // The handler refers to the local variable told, so it is removed before the checks, which
        // can leave the function early.
        AgTest::ClearModalAnswers();
        QVERIFY2(told.contains(QStringLiteral("not available on this system")), qPrintable(told));
        QVERIFY(page.isVisible());
    }
};

} // namespace tst_home_what_to_recover

QTEST_MAIN(tst_home_what_to_recover::TestHomeWhatToRecover)
#include "tst_home_what_to_recover.moc"
