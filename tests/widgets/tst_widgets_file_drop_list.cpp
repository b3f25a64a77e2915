// The sample-file drop list: what a drop hands on (local paths, at most 32,
// in drag order; an empty string for a link that names no local file;
// nothing without URLs), that any drag is welcome, and that every press is
// reported after the list has taken it.
#include "recovery/ui/widgets/CustomAddFileListWidget.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

namespace tst_widgets_file_drop_list {

namespace {

QStringList LocalFiles(int count)
{
    QStringList paths;
    for (int i = 0; i < count; ++i)
        paths << QStringLiteral("/home/user/samples/sample %1.xyz").arg(i, 2, 10, QLatin1Char('0'));
    return paths;
}

// Mime data: "text" alone, or a URL list (each entry a local path or a URL).
QMimeData* MakeData(const QStringList& entries, bool urls)
{
    auto* data = new QMimeData;
    if (!urls) {
        data->setText(entries.join(QLatin1Char('\n')));
        return data;
    }
    QList<QUrl> list;
    for (const QString& e : entries)
        list << (e.startsWith(QLatin1Char('/')) ? QUrl::fromLocalFile(e) : QUrl(e));
    data->setUrls(list);
    return data;
}

} // namespace

class TestWidgetsFileDropList : public QObject {
    Q_OBJECT

private slots:
    void drop_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("urls");
        QTest::addColumn<bool>("emitted");
        QTest::addColumn<QStringList>("paths");
        const QStringList forty = LocalFiles(40);
        QTest::newRow("40 files: the first 32 in drag order") << forty << true << true << QStringList(forty.mid(0, 32));
        QTest::newRow("exactly 32 files") << QStringList(forty.mid(0, 32)) << true << true << QStringList(forty.mid(0, 32));
        QTest::newRow("one file") << QStringList(forty.mid(5, 1)) << true << true << QStringList(forty.mid(5, 1));
        QTest::newRow("web link") << QStringList{"https://example.org/sample.xyz"} << true << true
                                  << QStringList{QString()};
        QTest::newRow("file, link, file")
            << QStringList{forty[0], "ftp://example.org/a.bin", forty[1]} << true << true
            << QStringList{forty[0], QString(), forty[1]};
        QTest::newRow("plain text without URLs") << QStringList{forty[0]} << false << false << QStringList();
        QTest::newRow("empty URL list") << QStringList() << true << false << QStringList();
    }
    void drop()
    {
        QFETCH(QStringList, entries);
        QFETCH(bool, urls);
        QFETCH(bool, emitted);
        QFETCH(QStringList, paths);
        CustomAddFileListWidget list;
        list.resize(300, 200);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QSignalSpy dropped(&list, &CustomAddFileListWidget::DroppedList);
        std::unique_ptr<QMimeData> data(MakeData(entries, urls));
        // A drop reaches the widget that accepted the drag's entry.
        QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list.viewport(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(20, 20), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list.viewport(), &drop);
        QCOMPARE(dropped.count(), emitted ? 1 : 0);
        QCOMPARE(drop.isAccepted(), emitted);
        if (emitted) {
            QCOMPARE(dropped.at(0).at(0).toStringList(), paths);
            QCOMPARE(drop.dropAction(), Qt::CopyAction);
        }
        // The owning page decides what joins the list.
        QCOMPARE(list.count(), 0);
    }

    // Whatever is dragged over the list is accepted, while entering and
    // while moving.
    void dragIsWelcome_data()
    {
        QTest::addColumn<bool>("urls");
        QTest::newRow("files") << true;
        QTest::newRow("plain text") << false;
    }
    void dragIsWelcome()
    {
        QFETCH(bool, urls);
        CustomAddFileListWidget list;
        list.resize(300, 200);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QVERIFY(list.acceptDrops());
        QVERIFY(!list.showDropIndicator());
        std::unique_ptr<QMimeData> data(MakeData(LocalFiles(2), urls));
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        enter.ignore();
        QApplication::sendEvent(list.viewport(), &enter);
        QVERIFY(enter.isAccepted());
        QDragMoveEvent move(QPoint(30, 40), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        move.ignore();
        QApplication::sendEvent(list.viewport(), &move);
        QVERIFY(move.isAccepted());
    }

    // A press on an item makes it current before the press is reported; a
    // press on the empty part below the items is reported too.
    void pressesAreReported_data()
    {
        QTest::addColumn<bool>("onItem");
        QTest::addColumn<int>("currentRow");
        QTest::newRow("on the second item") << true << 1;
        QTest::newRow("on the empty area") << false << 0;
    }
    void pressesAreReported()
    {
        QFETCH(bool, onItem);
        QFETCH(int, currentRow);
        CustomAddFileListWidget list;
        list.resize(300, 200);
        list.addItems({QStringLiteral("a.xyz"), QStringLiteral("b.xyz"), QStringLiteral("c.xyz")});
        list.setCurrentRow(0);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        int rowWhenReported = -1;
        int reports = 0;
        connect(&list, &CustomAddFileListWidget::MousePressed, this, [&] {
            ++reports;
            rowWhenReported = list.currentRow();
        });
        const QPoint at = onItem ? list.visualItemRect(list.item(1)).center() : QPoint(150, 190);
        QVERIFY(!onItem || list.itemAt(at) == list.item(1));
        QVERIFY(onItem || list.itemAt(at) == nullptr);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(reports, 1);
        QCOMPARE(rowWhenReported, currentRow);
    }
};

} // namespace tst_widgets_file_drop_list

QTEST_MAIN(tst_widgets_file_drop_list::TestWidgetsFileDropList)
#include "tst_widgets_file_drop_list.moc"
