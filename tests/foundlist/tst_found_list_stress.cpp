// One worker appends a million records while the test thread walks the list
// and looks records up: every record a reader reaches must be complete, every
// id must resolve, and the order must be the order of the appends.
#include "FoundTestHelpers.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultSink.h"

#include <QThread>
#include <QtTest>
#include <algorithm>
#include <atomic>

namespace tst_found_list_stress {

class TestFoundListStress : public QObject {
    Q_OBJECT
private slots:
    void appendWhileWalking();
};

namespace {
constexpr uint32_t kRecords = 1000000;
constexpr uint32_t kFolderEvery = 64; // every 64th record is a folder filed by the intake
constexpr uint32_t kFirstId = 100;

// Own id i + kFirstId; folders hang under the root, files under the last folder.
uint32_t ParentOf(uint32_t i)
{
    if (i % kFolderEvery == 0) return 1;
    return kFirstId + (i / kFolderEvery) * kFolderEvery;
}
} // namespace

void TestFoundListStress::appendWhileWalking()
{
    FreeFoundList();
    gApp.bStopScan = 0;
    gApp.nResultViewMode = 1;
    auto& sink = ResultSink::Instance();
    FoundFileRecord* root = sink.CreateRootItem(ScannerCode::Fat, QStringLiteral("Stress"));
    QVERIFY(root);
    sink.SetFolderTreeTop(1);

    std::atomic<bool> done{false};
    std::atomic<uint32_t> refused{0};
    QThread* worker = QThread::create([&] {
        for (uint32_t i = 0; i < kRecords; ++i) {
            const uint32_t id = kFirstId + i;
            if (i % kFolderEvery == 0) {
                FoundFileRecord dir = MakeFolder(id, ParentOf(i), FoundFsCode::Fat);
                if (!sink.InsertFoundRecord(&dir, QString::number(id))) refused.fetch_add(1);
            } else {
                FoundFileRecord file = MakeFile(id, ParentOf(i), FoundFsCode::Fat, int64_t(id) * 3);
                if (!AppendFoundFile(file, QString::number(id))) refused.fetch_add(1);
            }
        }
        sink.Flush();
        done.store(true, std::memory_order_release);
    });
    worker->start();

    // Follow the list behind the worker, checking each record as it appears.
    uint32_t seen = 0;
    uint32_t lookups = 0;
    const FoundFileRecord* cur = root;
    bool bad = false;
    for (;;) {
        const FoundFileRecord* next = NextFoundRecord(cur);
        if (!next) {
            if (done.load(std::memory_order_acquire) && !NextFoundRecord(cur)) break;
            QThread::yieldCurrentThread();
            continue;
        }
        const uint32_t expectedId = kFirstId + seen;
        const bool folder = seen % kFolderEvery == 0;
        if (next->dwOwnId != expectedId || next->dwParentId != ParentOf(seen)
            || FoundRecordName(*next) != QString::number(expectedId)
            || next->nSize != (folder ? 0 : int64_t(expectedId) * 3)
            || ((next->bAttributes & kFoundAttrFolder) != 0) != folder) {
            bad = true;
            break;
        }
        // Look up an earlier record now and then, as the page does.
        if (seen % 97 == 0) {
            const uint32_t probe = kFirstId + (seen / 2);
            const QVector<FoundFileRecord*> hits = RecordsWithId(probe);
            if (hits.size() != 1 || hits.first()->dwOwnId != probe || GetDirParentId(probe) != ParentOf(seen / 2)) {
                bad = true;
                break;
            }
            ++lookups;
        }
        cur = next;
        ++seen;
    }
    worker->wait();
    delete worker;
    QVERIFY2(!bad, qPrintable(QStringLiteral("record %1 seen incomplete or out of order").arg(seen)));
    QCOMPARE(refused.load(), 0u);
    QCOMPARE(seen, kRecords);
    QVERIFY(lookups > 10000);
    QCOMPARE(gApp.nFoundEntries.load(), kRecords);
    QCOMPARE(gApp.nFoundFolders.load(), kRecords / kFolderEvery + (kRecords % kFolderEvery ? 1 : 0));
    QCOMPARE(FoundRecordCount(), kRecords + 1);

    // Every id resolves through the tables once the worker is done.
    for (uint32_t i = 0; i < kRecords; i += 1009) {
        const uint32_t id = kFirstId + i;
        QCOMPARE(GetDirParentId(id), ParentOf(i));
        if (i % kFolderEvery == 0) continue;
        const QVector<FoundFileRecord*> inParent = RecordsInFolder(ParentOf(i));
        QVERIFY(std::any_of(inParent.begin(), inParent.end(),
                            [id](const FoundFileRecord* r) { return r->dwOwnId == id; }));
    }
    FreeFoundList();
}

} // namespace tst_found_list_stress

QTEST_GUILESS_MAIN(tst_found_list_stress::TestFoundListStress)
#include "tst_found_list_stress.moc"
