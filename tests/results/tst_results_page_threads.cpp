// The result page's deferral threads run their slot on the starting thread
// only after the starter has returned to the event loop; the scan animation
// shows frames while a worker runs and finishes at the first tick after.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/results/PageThreads.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace tst_results_page_threads {

class TestPageThreads : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { gApp.bScanThreadRunning = 0; }

    // The slot runs later, on this thread: the starter's own work comes
    // first. Each start runs the slot once (the expand slot gets its id).
    void deferredToTheEventLoop_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("thumbnails") << 0;
        QTest::newRow("deleted list") << 1;
        QTest::newRow("tree item") << 2;
    }
    void deferredToTheEventLoop()
    {
        QFETCH(int, which);
        QConvertImageThread convert;
        QFilterThread filter;
        QTreeExpandThread expand;
        QStringList order;
        QThread* ranOn = nullptr;
        unsigned long id = 0;
        auto slot = [&] {
            order << QStringLiteral("slot");
            ranOn = QThread::currentThread();
        };
        connect(&convert, &QConvertImageThread::ConvertImage, this, slot);
        connect(&filter, &QFilterThread::OnTreeFilterStart, this, slot);
        connect(&expand, &QTreeExpandThread::SetExpandTree, this, [&](unsigned long item) {
            id = item;
            slot();
        });
        QThread* started = which == 0 ? static_cast<QThread*>(&convert)
                           : which == 1 ? static_cast<QThread*>(&filter)
                                        : static_cast<QThread*>(&expand);
        QSignalSpy finished(started, &QThread::finished);
        if (which == 0)
            convert.StartOrWake();
        else if (which == 1)
            filter.start(QThread::InheritPriority);
        else
            expand.StartExpand(42);
        QVERIFY(started->wait(30000)); // the run has emitted: still no slot
        order << QStringLiteral("starter");
        QTRY_COMPARE_WITH_TIMEOUT(order.size(), 2, 30000);
        QCOMPARE(order, QStringList({QStringLiteral("starter"), QStringLiteral("slot")}));
        QCOMPARE(ranOn, QThread::currentThread());
        if (which == 2)
            QCOMPARE(id, 42ul);
    }

    // No worker running at the first tick: no frame, the finish at once, and
    // the timer stopped.
    void animationWithoutWorker()
    {
        ThreadScanAnimation animation;
        QSignalSpy starts(&animation, &ThreadScanAnimation::ImageRotateStart);
        QSignalSpy frames(&animation, &ThreadScanAnimation::SetImageAtIndex);
        QSignalSpy finish(&animation, &ThreadScanAnimation::ImageRotateFinish);
        animation.StartAnimation();
        QCOMPARE(starts.count(), 1);
        QVERIFY(finish.wait(30000));
        QCOMPARE(frames.count(), 0);
        QVERIFY(!animation.Timer()->isActive());
    }

    // While the worker runs, one frame per tick; a repeated start keeps one
    // timer; the first tick after the worker ends finishes the animation.
    void animationFollowsTheWorker()
    {
        gApp.bScanThreadRunning = 1;
        ThreadScanAnimation animation;
        QSignalSpy frames(&animation, &ThreadScanAnimation::SetImageAtIndex);
        QSignalSpy finish(&animation, &ThreadScanAnimation::ImageRotateFinish);
        animation.StartAnimation();
        QTimer* timer = animation.Timer();
        QCOMPARE(timer->interval(), 100);
        animation.StartAnimation();
        QCOMPARE(animation.Timer(), timer);
        QCOMPARE(gApp.bStopScan.load(), uint8_t(0));
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 14, 60000); // past one turn of 13 frames
        QCOMPARE(finish.count(), 0);
        gApp.bScanThreadRunning = 0;
        QVERIFY(finish.wait(30000));
        const int shown = frames.count();
        QVERIFY(!timer->isActive());
        QCOMPARE(finish.count(), 1);
        QCOMPARE(frames.count(), shown);
    }
};

} // namespace tst_results_page_threads

QTEST_GUILESS_MAIN(tst_results_page_threads::TestPageThreads)
#include "tst_results_page_threads.moc"
