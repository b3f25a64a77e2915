// The preview message label: sizes by language (and scale), the three
// messages with their pictures per theme, the loading message that keeps
// the previous picture, and the archive tree that refuses keys while busy.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/widgets/PreviewLabel.h"
#include "tests/app_ui/OffscreenLeaks.h"

#include <QEvent>
#include <QtTest>
#include "tests/support/ProgramResources.h"

namespace tst_widgets_preview_label {

namespace {

void SetLanguage(const char* code)
{
    for (uint8_t* b : {&gApp.bLangDE, &gApp.bLangFR, &gApp.bLangIT, &gApp.bLangES, &gApp.bLangJA, &gApp.bLangCN,
                       &gApp.bLangKO, &gApp.bLangBR, &gApp.bLangDU, &gApp.bLangHI})
        *b = 0;
    const QByteArray c(code);
    uint8_t* chosen = c == "DE" ? &gApp.bLangDE : c == "FR" ? &gApp.bLangFR : c == "IT" ? &gApp.bLangIT
                    : c == "ES" ? &gApp.bLangES : c == "JA" ? &gApp.bLangJA : c == "CN" ? &gApp.bLangCN
                    : c == "KO" ? &gApp.bLangKO : c == "BR" ? &gApp.bLangBR : c == "DU" ? &gApp.bLangDU
                    : c == "HI" ? &gApp.bLangHI : nullptr;
    if (chosen)
        *chosen = 1;
}

} // namespace

class TestPreviewLabel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void sizesByLanguage_data();
    void sizesByLanguage();
    void messagesAndPictures_data();
    void messagesAndPictures();
    void loadingKeepsPicture();
    void constructedHiddenWithThemeText_data();
    void constructedHiddenWithThemeText();
    void archiveTreeKeys_data();
    void archiveTreeKeys();
};

void TestPreviewLabel::initTestCase()
{
    InitProgramResources();
}

void TestPreviewLabel::cleanup()
{
    SetLanguage("EN");
    gApp.fScaleFactor = 1.0f;
    gApp.bResultPageBusy = 0;
    gApp.bPreviewBusy = 0;
    gApp.bCheckingItems = 0;
}

void TestPreviewLabel::sizesByLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<float>("scale");
    QTest::addColumn<int>("textWidth");
    QTest::addColumn<int>("pictureSide");
    QTest::addColumn<int>("textHeight");
    for (const char* wide : {"DE", "FR", "IT", "ES", "CN", "KO"})
        QTest::newRow(wide) << wide << 1.0f << 350 << 128 << 64;
    for (const char* narrow : {"EN", "JA", "BR", "DU", "HI"})
        QTest::newRow(narrow) << narrow << 1.0f << 256 << 128 << 64;
    QTest::newRow("DE at 1.5") << "DE" << 1.5f << 525 << 192 << 96;
    QTest::newRow("JA at 1.25") << "JA" << 1.25f << 320 << 160 << 80;
}

void TestPreviewLabel::sizesByLanguage()
{
    QFETCH(QString, language);
    QFETCH(float, scale);
    QFETCH(int, textWidth);
    QFETCH(int, pictureSide);
    QFETCH(int, textHeight);
    gApp.fScaleFactor = scale;
    SetLanguage("EN");
    CustomPreviewLabel label;
    // A change of language applies the sizes again.
    SetLanguage(language.toLatin1().constData());
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&label, &change);
    QCOMPARE(label.TitleLabel()->size(), QSize(textWidth, textHeight));
    QCOMPARE(label.TextLabel()->size(), QSize(textWidth, textHeight));
    QCOMPARE(label.PictureLabel()->size(), QSize(pictureSide, pictureSide));
}

void TestPreviewLabel::messagesAndPictures_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("message"); // 0 no preview, 1 not supported
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    const QString np = "No Preview", npText = "No preview as file is severely damaged";
    const QString ns = "Preview Not Supported", nsText = "Save the file to view its contents";
    QTest::newRow("no preview, Vibrant") << 3 << 0 << ":/images/Preview/Vibrant/NoPreview.png" << np << npText;
    QTest::newRow("no preview, Dark") << 2 << 0 << ":/images/Preview/Dark/NoPreview.png" << np << npText;
    QTest::newRow("no preview, Light") << 1 << 0 << ":/images/Preview/Light/NoPreview.png" << np << npText;
    QTest::newRow("not supported, Vibrant")
        << 3 << 1 << ":/images/Preview/Vibrant/NoPreviewSupport.png" << ns << nsText;
    QTest::newRow("not supported, Light") << 1 << 1 << ":/images/Preview/Light/NoPreviewSupport.png" << ns << nsText;
    QTest::newRow("no preview, unknown theme: no picture") << 0 << 0 << QString() << np << npText;
}

void TestPreviewLabel::messagesAndPictures()
{
    QFETCH(int, theme);
    QFETCH(int, message);
    QFETCH(QString, picture);
    QFETCH(QString, title);
    QFETCH(QString, text);
    gApp.nThemeCode = uint8_t(theme);
    CustomPreviewLabel label;
    if (message == 0)
        label.ShowNoPreview();
    else
        label.ShowPreviewNotSupported();
    QCOMPARE(label.PicturePath(), picture);
    if (picture.isEmpty()) {
        QVERIFY(label.PictureLabel()->pixmap(Qt::ReturnByValue).isNull());
    } else {
        const QImage shown = label.PictureLabel()->pixmap(Qt::ReturnByValue).toImage();
        QVERIFY(!shown.isNull());
        QCOMPARE(shown, QPixmap(picture).toImage());
    }
    QCOMPARE(label.TitleLabel()->text(), title);
    QCOMPARE(label.TextLabel()->text(), text);
    QCOMPARE(label.TitleLabel()->font().family(), QStringLiteral("Roboto"));
    QCOMPARE(label.TitleLabel()->font().pointSize(), 16);
    QCOMPARE(label.TextLabel()->font().pointSize(), 12);
    // Content only: showing is the pane's business.
    QVERIFY(label.TitleLabel()->isHidden());
}

void TestPreviewLabel::loadingKeepsPicture()
{
    gApp.nThemeCode = 2;
    CustomPreviewLabel label;
    label.ShowPreviewNotSupported();
    const QImage before = label.PictureLabel()->pixmap(Qt::ReturnByValue).toImage();
    label.ShowLoading();
    QCOMPARE(label.TitleLabel()->text(), QStringLiteral("Loading Preview"));
    QCOMPARE(label.TextLabel()->text(), QStringLiteral("Please Wait..."));
    QCOMPARE(label.PictureLabel()->pixmap(Qt::ReturnByValue).toImage(), before);
    QCOMPARE(label.PicturePath(), QStringLiteral(":/images/Preview/Dark/NoPreviewSupport.png"));
}

void TestPreviewLabel::constructedHiddenWithThemeText_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("Vibrant") << 3 << QColor(Qt::white);
    QTest::newRow("Dark") << 2 << QColor(Qt::white);
    QTest::newRow("Light") << 1 << QColor(Qt::black);
}

void TestPreviewLabel::constructedHiddenWithThemeText()
{
    QFETCH(int, theme);
    QFETCH(QColor, colour);
    gApp.nThemeCode = uint8_t(theme);
    CustomPreviewLabel label;
    for (QLabel* l : {label.PictureLabel(), label.TitleLabel(), label.TextLabel()}) {
        QVERIFY(l->isHidden());
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            QCOMPARE(l->palette().color(g, QPalette::WindowText), colour);
    }
    QVERIFY(label.TitleLabel()->wordWrap());
    QCOMPARE(label.TitleLabel()->alignment(), Qt::AlignLeft | Qt::AlignBottom);
    QCOMPARE(label.TextLabel()->alignment(), Qt::AlignLeft | Qt::AlignTop);
    QVERIFY(label.PictureLabel()->hasScaledContents());
}

void TestPreviewLabel::archiveTreeKeys_data()
{
    QTest::addColumn<int>("busy"); // 0 none, 1 list, 2 preview, 3 checks
    QTest::addColumn<bool>("moves");
    QTest::newRow("idle") << 0 << true;
    QTest::newRow("filling the list") << 1 << false;
    QTest::newRow("reading a preview") << 2 << false;
    QTest::newRow("spreading checks") << 3 << false;
}

void TestPreviewLabel::archiveTreeKeys()
{
    QFETCH(int, busy);
    QFETCH(bool, moves);
    gApp.bResultPageBusy = busy == 1;
    gApp.bPreviewBusy = busy == 2;
    gApp.bCheckingItems = busy == 3;
    MyZipTreeWidget tree;
    new QTreeWidgetItem(&tree, QStringList{"a.txt"});
    new QTreeWidgetItem(&tree, QStringList{"b.txt"});
    tree.setCurrentItem(tree.topLevelItem(0));
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(&tree, &down);
    QCOMPARE(tree.currentItem(), tree.topLevelItem(moves ? 1 : 0));
    if (!moves)
        QVERIFY(!down.isAccepted());
}

} // namespace tst_widgets_preview_label

QTEST_MAIN(tst_widgets_preview_label::TestPreviewLabel)
#include "tst_widgets_preview_label.moc"
