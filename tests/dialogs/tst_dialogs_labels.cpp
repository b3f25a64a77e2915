// The elided label and the title label.
#include "recovery/ui/dialogs/TitleLabels.h"
#include "tests/app_ui/OffscreenLeaks.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

namespace tst_dialogs_labels {

namespace {

// The image is filled before the render because a new QImage holds undefined pixels and the label
// may leave parts unpainted. With the same white ground under each render, two images of equal
// size can be compared pixel by pixel.
QImage Render(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    widget.render(&image);
    return image;
}

// Rows of the image that hold a pixel other than the first pixel's colour.
QPair<int, int> InkRows(const QImage& image)
{
    // An image of one colour leaves both at -1, which the caller reads as "nothing drawn".
    int first = -1, last = -1;
    // The ground colour is taken from the bottom left pixel, so the text must leave that corner
    // free; ink there would turn the result round.
    const QRgb background = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) {
                // The first inked row is kept and the last one moves down with each later hit. One
                // differing pixel settles a row, hence the break.
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    return {first, last};
}

} // namespace

class TestDialogsLabels : public QObject {
    Q_OBJECT
private slots:
    void elidesToWidth_data();
    void elidesToWidth();
    void paintsInTopLineOnly();
    void titleDoubleClick_data();
    void titleDoubleClick();
};

// The cut column says whether an ellipsis is expected. The same long name comes at 80 and at 900
// pixels, so the width alone decides between cut and whole.
void TestDialogsLabels::elidesToWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("cut");
    const QString name = QStringLiteral("WDC WD40EFRX-68N32N0 (3.64 TB) Basic Data Partition");
    QTest::newRow("fits") << QStringLiteral("Disk 1") << 200 << false;
    QTest::newRow("long, narrow") << name << 80 << true;
    QTest::newRow("long, wide") << name << 900 << false;
    QTest::newRow("empty") << QString() << 50 << false;
}

void TestDialogsLabels::elidesToWidth()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(bool, cut);
    ElidedLabel label;
    label.resize(width, 40);
    label.SetFullText(text);
    QVERIFY(label.text().isEmpty()); // the QLabel's own text is untouched
    const QString shown = label.VisibleText();
    QVERIFY(label.fontMetrics().horizontalAdvance(shown) <= width);
    // 0x2026 is the single ellipsis character; three plain dots would not pass.
    QCOMPARE(shown.endsWith(QChar(0x2026)), cut);
    if (!cut)
        QCOMPARE(shown, text);
    // A resize shows more of the text without a new SetFullText.
    label.resize(2000, 40);
    QCOMPARE(label.VisibleText(), text);
}

void TestDialogsLabels::paintsInTopLineOnly()
{
    ElidedLabel label;
    // The alignment asks for the bottom right on purpose: the text must still come out in the top
    // line of the 80 pixel high label.
    label.setAlignment(Qt::AlignBottom | Qt::AlignRight);
    label.resize(120, 80);
    const QImage blank = Render(label);
    label.SetFullText(QStringLiteral("Samsung SSD 970 EVO Plus 1TB"));
    const QImage drawn = Render(label);
    QVERIFY(drawn != blank);
    const QPair<int, int> rows = InkRows(drawn);
    QVERIFY(rows.first >= 0);
    // Rows count from 0, so with a line height of 16 the last inked row may be 15 at most.
    QVERIFY2(rows.second < label.fontMetrics().height(), "text drawn below the top line");
    label.SetFullText(QString());
    // Clearing the text must give back the blank picture exactly, with no pixel left of the old
    // text.
    QCOMPARE(Render(label), blank);
}

void TestDialogsLabels::titleDoubleClick_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("left") << int(Qt::LeftButton);
    QTest::newRow("right") << int(Qt::RightButton);
    QTest::newRow("middle") << int(Qt::MiddleButton);
}

void TestDialogsLabels::titleDoubleClick()
{
    QFETCH(int, button);
    MyTitleLabel title;
    title.resize(300, 30);
    QSignalSpy spy(&title, &MyTitleLabel::MouseDoubleClicked);
    // The double click is built by hand and sent without a press before it, so the one signal
    // counted below can come from this event alone.
    QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(10, 10), Qt::MouseButton(button),
                      Qt::MouseButton(button), Qt::NoModifier);
    QApplication::sendEvent(&title, &event);
    QCOMPARE(spy.count(), 1);
}

} // namespace tst_dialogs_labels

QTEST_MAIN(tst_dialogs_labels::TestDialogsLabels)
#include "tst_dialogs_labels.moc"
