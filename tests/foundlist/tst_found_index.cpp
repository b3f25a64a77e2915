// The found list's flat tables (FoundIndex): the key table's probing, growth
// and erase, and the three lookups against QMultiHash, whose newest-first
// order of values() the callers rely on.
#include "FoundTestHelpers.h"
#include "recovery/foundlist/FoundIndex.h"

#include <QMultiHash>
#include <QSet>
#include <QtTest>
#include <algorithm>
#include <deque>
#include <map>
#include <random>
#include <unordered_map>

namespace tst_found_index {

// A step of the listings test: 'L' lists the records from..to (ascending)
// under folder, 'U' takes the listing of each away.
struct ListingStep {
    char what;
    uint32_t folder;
    int from, to;
};

} // namespace tst_found_index
Q_DECLARE_METATYPE(QVector<tst_found_index::ListingStep>)
namespace tst_found_index {

using found_index_detail::HeadTable;
using found_index_detail::IdHeads;

class TestFoundIndex : public QObject {
    Q_OBJECT
private slots:
    void headTableAgainstMap_data();
    void headTableAgainstMap();
    void headTableReserveKeepsEntries();
    void idHeadsAgainstMap_data();
    void idHeadsAgainstMap();
    void lookupsAgainstMultiHash_data();
    void lookupsAgainstMultiHash();
    void listingsOfOneRecordKeepTheirOrder();
    void listingsInRunsAndOutOfThem_data();
    void listingsInRunsAndOutOfThem();
    void numberedSkipsUnnumbered_data();
    void numberedSkipsUnnumbered();
    void recordsCallersKeepAreAddedOnce();
    void recordsWhereverTheyLie_data();
    void recordsWhereverTheyLie();
    void millionRecords();
};

namespace {

// Keys of a scenario: the low bits of i, spread, or all alike but the high bits.
uint32_t KeyOf(uint32_t i, int pattern)
{
    switch (pattern) {
    case 0: return i;
    case 1: return i << 20;          // equal low bits
    case 2: return i * 0x9E3779B9u;  // spread
    default: return 0xFFFFFFFFu - i; // from the top (an empty slot is marked in its head, not its key)
    }
}

} // namespace

void TestFoundIndex::headTableAgainstMap_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<uint32_t>("keys");
    QTest::addColumn<int>("operations");
    QTest::newRow("few keys, many erases") << 0 << 40u << 20000;
    QTest::newRow("equal low bits") << 1 << 3000u << 40000;
    QTest::newRow("spread") << 2 << 50000u << 150000;
    QTest::newRow("near the top") << 3 << 2000u << 30000;
}

void TestFoundIndex::headTableAgainstMap()
{
    QFETCH(int, pattern);
    QFETCH(uint32_t, keys);
    QFETCH(int, operations);
    HeadTable table;
    std::unordered_map<uint32_t, uint32_t> model;
    std::mt19937 rng(7u + uint32_t(pattern));
    for (int op = 0; op < operations; ++op) {
        const uint32_t key = KeyOf(rng() % keys, pattern);
        if (rng() % 3 == 0) {
            QCOMPARE(table.Erase(key), model.erase(key) == 1);
        } else {
            uint32_t* head = table.Insert(key);
            QVERIFY(head);
            QCOMPARE(*head == HeadTable::kNone, model.count(key) == 0);
            *head = uint32_t(op);
            model[key] = uint32_t(op);
        }
        QCOMPARE(table.Size(), model.size());
        QVERIFY(table.Size() * HeadTable::kLoadDen <= table.Capacity() * HeadTable::kLoadNum);
        // Every so often, and at the end: every key of the model is found
        // and nothing else is in the table (an erase that shifted badly
        // loses a key behind it).
        if (op % 997 == 0 || op + 1 == operations) {
            for (const auto& kv : model)
                QCOMPARE(table.Find(kv.first), kv.second);
            size_t seen = 0;
            table.ForEach([&](uint32_t key, uint32_t head) {
                ++seen;
                QCOMPARE(model.at(key), head);
            });
            QCOMPARE(seen, model.size());
        }
    }
    // Erased down to nothing, then filled again.
    for (const auto& kv : model)
        QVERIFY(table.Erase(kv.first));
    QCOMPARE(table.Size(), size_t(0));
    QCOMPARE(table.Find(KeyOf(1, pattern)), HeadTable::kNone);
    *table.Insert(5) = 9;
    QCOMPARE(table.Find(5), 9u);
}

void TestFoundIndex::headTableReserveKeepsEntries()
{
    HeadTable table;
    for (uint32_t k = 0; k < 100; ++k)
        *table.Insert(k * 3) = k;
    const size_t before = table.Capacity();
    QVERIFY(table.Reserve(100000));
    QVERIFY(table.Capacity() > before);
    const size_t reserved = table.Capacity();
    for (uint32_t k = 0; k < 100; ++k)
        QCOMPARE(table.Find(k * 3), k);
    for (uint32_t k = 100; k < 100000; ++k)
        *table.Insert(k * 3) = k;
    QCOMPARE(table.Capacity(), reserved); // no growth while the reserved keys go in
    QCOMPARE(table.Find(99999 * 3), 99999u);
}

void TestFoundIndex::idHeadsAgainstMap_data()
{
    // Each scenario inserts the ids of its sequence, then erases and inserts
    // at random among them; runKeys: how many of the ids must end in the
    // run (the ids that follow one another), -1 when it does not matter.
    QTest::addColumn<QVector<uint32_t>>("ids");
    QTest::addColumn<int>("runKeys");
    auto range = [](uint32_t from, uint32_t n, uint32_t step = 1) {
        QVector<uint32_t> v;
        for (uint32_t i = 0; i < n; ++i)
            v << from + i * step;
        return v;
    };
    QTest::newRow("one after the other") << range(5, 20000) << 20000;
    QTest::newRow("every other id after two in a row") << (QVector<uint32_t>{5, 6} + range(8, 20000, 2)) << 20002;
    QTest::newRow("every other id only") << range(7, 20000, 2) << 0;
    QTest::newRow("too sparse for a run") << range(0, 5000, 3) << 0;
    // A scanner's folders between runs of its files (the folders' own ids
    // in a row elsewhere): the files' ids end in the run.
    QVector<uint32_t> nested;
    for (uint32_t f = 0; f < 20; ++f) {
        nested << 1000 + 3 * f << 1001 + 3 * f << 1002 + 3 * f;
        nested << range(5000000 + f * 500, 500);
    }
    QTest::newRow("folders between files") << nested << 20 * 500;
    QVector<uint32_t> top = range(0xFFFFFFFFu - 3000, 3001);
    top << 0 << 1 << 2;
    QTest::newRow("up to the top, then from 0") << top << -1;
    QVector<uint32_t> down;
    for (uint32_t i = 0; i < 3000; ++i)
        down << 90000 - i;
    QTest::newRow("downwards") << down << -1;
    QVector<uint32_t> spread;
    for (uint32_t i = 0; i < 5000; ++i)
        spread << i * 0x9E3779B9u;
    QTest::newRow("spread") << spread << -1;
}

void TestFoundIndex::idHeadsAgainstMap()
{
    QFETCH(QVector<uint32_t>, ids);
    QFETCH(int, runKeys);
    IdHeads heads;
    std::unordered_map<uint32_t, uint32_t> model;
    auto check = [&] {
        QCOMPARE(heads.Size(), model.size());
        for (const auto& kv : model)
            QCOMPARE(heads.Find(kv.first), kv.second);
    };
    for (int i = 0; i < ids.size(); ++i) {
        QCOMPARE(heads.Find(ids[i]) == IdHeads::kNone, model.count(ids[i]) == 0);
        QVERIFY(heads.Set(ids[i], uint32_t(i)));
        model[ids[i]] = uint32_t(i);
        if (i % 499 == 0)
            check();
    }
    check();
    if (runKeys >= 0)
        QCOMPARE(heads.RunKeys(), size_t(runKeys));
    QCOMPARE(heads.Find(ids.last() + 7777777u), IdHeads::kNone);

    std::mt19937 rng(11u);
    for (int op = 0; op < 20000; ++op) {
        const uint32_t id = ids[int(rng() % uint32_t(ids.size()))];
        if (rng() % 2 == 0) {
            QCOMPARE(heads.Erase(id), model.erase(id) == 1);
            QCOMPARE(heads.Find(id), IdHeads::kNone);
        } else {
            QCOMPARE(heads.Find(id) == IdHeads::kNone, model.count(id) == 0);
            QVERIFY(heads.Set(id, uint32_t(op)));
            model[id] = uint32_t(op);
            QCOMPARE(heads.Find(id), uint32_t(op));
        }
    }
    check();
    heads.Release();
    QCOMPARE(heads.Size(), size_t(0));
    QCOMPARE(heads.Find(ids.first()), IdHeads::kNone);
}

void TestFoundIndex::lookupsAgainstMultiHash_data()
{
    QTest::addColumn<uint32_t>("ownIds");
    QTest::addColumn<uint32_t>("folders");
    QTest::addColumn<int>("operations");
    QTest::newRow("unique ids, few folders") << 1000000u << 8u << 20000;
    QTest::newRow("shared ids") << 50u << 30u << 20000;
    QTest::newRow("one id, one folder") << 1u << 1u << 3000;
}

// Random runs of every change the found list makes, compared after each step
// with a QMultiHash per lookup (insert puts a value first, find(key, value)
// takes the newest equal one) and a parent per record.
void TestFoundIndex::lookupsAgainstMultiHash()
{
    QFETCH(uint32_t, ownIds);
    QFETCH(uint32_t, folders);
    QFETCH(int, operations);
    std::mt19937 rng(11u + ownIds);
    std::deque<FoundFileRecord> records;
    FoundIndex index;
    QMultiHash<uint32_t, FoundFileRecord*> byId, byFolder, byTypeFolder;
    std::map<const FoundFileRecord*, uint32_t> parents;
    std::vector<FoundFileRecord*> entered; // oldest first
    auto pick = [&]() -> FoundFileRecord* { return records.empty() ? nullptr : &records[rng() % records.size()]; };
    auto modelWithId = [&](uint32_t id) { return byId.values(id).toVector(); };

    for (int op = 0; op < operations; ++op) {
        const uint32_t folder = 1000 + rng() % folders;
        FoundFileRecord* rec = pick();
        switch (rng() % 9) {
        case 0:
        case 1:
        case 2: { // a new record, as the adders file it
            records.push_back(MakeFile(rng() % ownIds, folder, FoundFsCode::Fat, 1));
            FoundFileRecord* added = &records.back();
            QVERIFY(index.Add(added, true));
            QVERIFY(index.EnterById(added));
            byId.insert(added->dwOwnId, added);
            entered.push_back(added);
            QVERIFY(index.ListUnder(added->dwParentId, added));
            byFolder.insert(added->dwParentId, added);
            QVERIFY(index.SetParent(added, added->dwParentId));
            parents[added] = added->dwParentId;
            break;
        }
        case 3: // a further listing (a type folder) and the type folder's entry
            if (!rec)
                break;
            QVERIFY(index.ListUnder(folder, rec));
            byFolder.insert(folder, rec);
            QVERIFY(index.EnterInTypeFolder(folder, rec));
            byTypeFolder.insert(folder, rec);
            break;
        case 4: { // a listing taken away
            if (!rec)
                break;
            auto it = byFolder.find(rec->dwParentId, rec);
            const bool listed = it != byFolder.end();
            if (listed)
                byFolder.erase(it);
            QCOMPARE(index.Unlist(rec->dwParentId, rec), listed);
            break;
        }
        case 5: { // out of the id table and back (the optical root's change of id)
            if (!rec)
                break;
            auto it = byId.find(rec->dwOwnId, rec);
            const bool in = it != byId.end();
            if (in)
                byId.erase(it);
            QCOMPARE(index.EraseById(rec), in);
            entered.erase(std::remove(entered.begin(), entered.end(), rec), entered.end());
            if (rng() % 2) {
                rec->dwOwnId = rng() % ownIds;
                QVERIFY(index.EnterById(rec));
                byId.insert(rec->dwOwnId, rec);
                entered.push_back(rec);
            }
            break;
        }
        case 6: // a new parent
            if (!rec)
                break;
            QVERIFY(index.SetParent(rec, folder));
            parents[rec] = folder;
            break;
        case 7: // a move: the record's own parent changes, then it is entered under it
            if (!rec)
                break;
            rec->dwParentId = folder;
            QVERIFY(index.SetParent(rec, rec->dwParentId));
            parents[rec] = folder;
            break;
        default: // lookups of a random key
            break;
        }
        const uint32_t id = rec ? rec->dwOwnId : 0;
        QCOMPARE(index.WithId(id), modelWithId(id));
        QCOMPARE(index.InFolder(folder), byFolder.values(folder).toVector());
        QCOMPARE(index.ListingCount(), size_t(byFolder.size()));
        // Type-folder entries keep apart from the listings: a listing taken
        // away leaves them.
        QCOMPARE(index.InTypeFolder(folder), byTypeFolder.values(folder).toVector());
        QCOMPARE(index.TypeFolderEntryCount(), size_t(byTypeFolder.size()));
        QCOMPARE(index.EnteredById(), size_t(byId.size()));
        uint32_t newest = 0, expected = 0;
        bool any = false;
        for (FoundFileRecord* r : modelWithId(id)) {
            if (parents.count(r)) {
                expected = parents.at(r);
                any = true;
                break;
            }
        }
        QCOMPARE(index.NewestParent(id, &newest), any);
        if (any)
            QCOMPARE(newest, expected);
    }
    // The whole-table views: by id oldest first, each listed record once.
    std::vector<FoundFileRecord*> byNumber;
    for (FoundFileRecord& r : records)
        byNumber.push_back(&r);
    QVector<FoundFileRecord*> allById;
    for (FoundFileRecord* r : byNumber)
        if (std::find(entered.begin(), entered.end(), r) != entered.end())
            allById.append(r);
    QCOMPARE(index.AllById(), allById);
    const QList<FoundFileRecord*> listedValues = byFolder.values();
    const QSet<FoundFileRecord*> listedSet(listedValues.cbegin(), listedValues.cend());
    QVector<FoundFileRecord*> listed;
    for (FoundFileRecord* r : byNumber)
        if (listedSet.contains(r))
            listed.append(r);
    QCOMPARE(index.AllListed(), listed);
    QList<uint32_t> distinct = index.DistinctIds();
    QList<uint32_t> uniqueKeys = byId.uniqueKeys();
    std::sort(distinct.begin(), distinct.end());
    std::sort(uniqueKeys.begin(), uniqueKeys.end());
    QCOMPARE(distinct, uniqueKeys);
    size_t visits = 0;
    index.ForEachListing([&](uint32_t folderId, const FoundFileRecord* r) {
        ++visits;
        return byFolder.contains(folderId, const_cast<FoundFileRecord*>(r));
    });
    QCOMPARE(visits, size_t(byFolder.size()));
}

// A record's own listing and its further ones share the folder's chain:
// newest first whichever kind each listing is; taking the own listing away
// frees it for the next one.
void TestFoundIndex::listingsOfOneRecordKeepTheirOrder()
{
    FoundFileRecord a = MakeFile(1, 10, FoundFsCode::Fat, 1);
    FoundFileRecord b = MakeFile(2, 10, FoundFsCode::Fat, 1);
    FoundIndex index;
    QVERIFY(index.Add(&a, true) && index.Add(&b, true));
    QVERIFY(index.ListUnder(10, &a)); // a's own listing
    QVERIFY(index.ListUnder(10, &b));
    QVERIFY(index.ListUnder(10, &a)); // a further one
    QVERIFY(index.ListUnder(20, &b));
    QCOMPARE(index.InFolder(10), (QVector<FoundFileRecord*>{&a, &b, &a}));
    QCOMPARE(index.ListingCount(), size_t(4));
    QVERIFY(index.Unlist(10, &a)); // the newest: the further one
    QCOMPARE(index.InFolder(10), (QVector<FoundFileRecord*>{&b, &a}));
    QVERIFY(index.Unlist(10, &a));
    QVERIFY(!index.Unlist(10, &a));
    QCOMPARE(index.InFolder(10), QVector<FoundFileRecord*>{&b});
    QVERIFY(index.ListUnder(30, &a));
    QCOMPARE(index.InFolder(30), QVector<FoundFileRecord*>{&a});
    QVERIFY(index.Unlist(10, &b));
    QVERIFY(index.InFolder(10).isEmpty());
    QCOMPARE(index.InFolder(20), QVector<FoundFileRecord*>{&b});
    QCOMPARE(index.AllListed(), (QVector<FoundFileRecord*>{&a, &b}));
}

void TestFoundIndex::listingsInRunsAndOutOfThem_data()
{
    // Steps over 700 records.
    using Step = ListingStep;
    QTest::addColumn<QVector<Step>>("steps");
    QTest::newRow("one folder's run past several groups") << QVector<Step>{{'L', 1, 0, 699}};
    QTest::newRow("runs of three folders in turn")
        << QVector<Step>{{'L', 1, 0, 299}, {'L', 2, 300, 310}, {'L', 1, 311, 599}, {'L', 3, 600, 699}};
    QTest::newRow("a run, then single records elsewhere")
        << QVector<Step>{{'L', 1, 0, 499}, {'L', 2, 255, 256}, {'L', 2, 10, 10}, {'L', 1, 500, 699}};
    QTest::newRow("listings taken away from the middle and the ends of runs")
        << QVector<Step>{{'L', 1, 0, 699}, {'U', 1, 300, 300}, {'U', 1, 256, 257}, {'U', 1, 699, 699},
                         {'U', 1, 0, 0}, {'L', 2, 300, 300}, {'L', 1, 256, 256}};
    QTest::newRow("every other record in two folders") << [] {
        QVector<Step> steps;
        for (int i = 0; i < 700; ++i)
            steps.append({'L', uint32_t(1 + i % 2), i, i});
        return steps;
    }();
}

// The listing chains of folders whose entries come one after the other, or
// not, after listings are taken away: each folder's records newest first.
void TestFoundIndex::listingsInRunsAndOutOfThem()
{
    using Step = ListingStep;
    QFETCH(QVector<Step>, steps);
    std::vector<FoundFileRecord> records(700);
    FoundIndex index;
    for (FoundFileRecord& r : records)
        QVERIFY(index.Add(&r, true));
    std::map<uint32_t, QVector<FoundFileRecord*>> model; // newest first
    for (const Step& step : steps) {
        for (int i = step.from; i <= step.to; ++i) {
            FoundFileRecord* rec = &records[size_t(i)];
            QVector<FoundFileRecord*>& listed = model[step.folder];
            if (step.what == 'L') {
                QVERIFY(index.ListUnder(step.folder, rec));
                listed.prepend(rec);
            } else {
                QVERIFY(index.Unlist(step.folder, rec));
                listed.removeOne(rec);
            }
        }
        for (const auto& folder : model)
            QCOMPARE(index.InFolder(folder.first), folder.second);
    }
}

void TestFoundIndex::numberedSkipsUnnumbered_data()
{
    QTest::addColumn<QString>("pattern"); // N numbered, u unnumbered, in the order added
    QTest::newRow("none unnumbered") << QStringLiteral("NNNN");
    QTest::newRow("first") << QStringLiteral("uNNN");
    QTest::newRow("last") << QStringLiteral("NNNu");
    QTest::newRow("runs") << QStringLiteral("NuuNNuNuuuN");
    QTest::newRow("only unnumbered") << QStringLiteral("uuu");
}

void TestFoundIndex::numberedSkipsUnnumbered()
{
    QFETCH(QString, pattern);
    std::vector<FoundFileRecord> records(size_t(pattern.size()));
    FoundIndex index;
    QVector<FoundFileRecord*> numbered;
    for (int i = 0; i < pattern.size(); ++i) {
        const bool isNumbered = pattern.at(i) == QLatin1Char('N');
        QVERIFY(index.Add(&records[size_t(i)], isNumbered));
        if (isNumbered)
            numbered.append(&records[size_t(i)]);
    }
    QCOMPARE(index.NumberedCount(), uint32_t(numbered.size()));
    for (int seq = 0; seq < numbered.size(); ++seq)
        QCOMPARE(index.Numbered(uint32_t(seq)), numbered.at(seq));
    QCOMPARE(index.Numbered(uint32_t(numbered.size())), nullptr);
}

// Records the tables were never given (kept by a caller, or bare roots) are
// found again by pointer, whichever lookup names them first.
void TestFoundIndex::recordsCallersKeepAreAddedOnce()
{
    FoundFileRecord root = MakeFolder(1, 0, FoundFsCode::Fat);
    FoundFileRecord file = MakeFile(7, 1, FoundFsCode::Fat, 1);
    FoundFileRecord kept = MakeFile(8, 1, FoundFsCode::Fat, 1);
    FoundIndex index;
    QVERIFY(index.Add(&root, true));
    QVERIFY(index.Add(&file, true));
    QVERIFY(index.ListUnder(1, &kept)); // unknown: added unnumbered
    QVERIFY(index.EnterById(&kept));
    QVERIFY(index.EnterById(&kept)); // entered once
    QVERIFY(index.EnterById(&root)); // not the last one added: found from the front
    QCOMPARE(index.NumberedCount(), 2u);
    QCOMPARE(index.Numbered(1), &file);
    QCOMPARE(index.WithId(8), QVector<FoundFileRecord*>{&kept});
    QCOMPARE(index.AllById(), (QVector<FoundFileRecord*>{&root, &kept}));
    index.Clear();
    QCOMPARE(index.NumberedCount(), 0u);
    QVERIFY(index.WithId(8).isEmpty());
    QVERIFY(index.InFolder(1).isEmpty());
}

void TestFoundIndex::recordsWhereverTheyLie_data()
{
    // Slots of one array of records, in the order added.
    QTest::addColumn<QVector<int>>("places");
    QVector<int> run, everyOther, backwards, twoRuns, gapAt256, repeatAfterRun, nextBlock, threeRuns;
    for (int i = 0; i < 1000; ++i)
        run << i;
    for (int i = 0; i < 600; ++i)
        everyOther << 2 * i;
    for (int i = 599; i >= 0; --i)
        backwards << i;
    for (int i = 0; i < 300; ++i)
        twoRuns << i << 700 + i;
    for (int i = 0; i < 600; ++i)
        gapAt256 << (i < 256 ? i : i + 1);
    for (int i = 0; i < 300; ++i)
        repeatAfterRun << i;
    repeatAfterRun << 299 << 300 << 0 << 1;
    // The found list's blocks: a run moves on to another block within a
    // group of 256 numbers, once, or again in the same group.
    for (int i = 0; i < 700; ++i)
        nextBlock << (i < 100 ? i : 400 + i);
    for (int i = 0; i < 700; ++i)
        threeRuns << (i < 100 ? 1100 + i : i < 150 ? i : 300 + i);
    QTest::newRow("one run past 256 places") << run;
    QTest::newRow("every other slot") << everyOther;
    QTest::newRow("backwards") << backwards;
    QTest::newRow("two runs in turn") << twoRuns;
    QTest::newRow("a gap after 256") << gapAt256;
    QTest::newRow("slots again after a run") << repeatAfterRun;
    QTest::newRow("a run moving on to the next block") << nextBlock;
    QTest::newRow("three runs in one group") << threeRuns;
}

// Records come back by number wherever they lie, next to each other (as the
// found list cuts them from its blocks) or not.
void TestFoundIndex::recordsWhereverTheyLie()
{
    QFETCH(QVector<int>, places);
    std::vector<FoundFileRecord> records(1200);
    FoundIndex index;
    QVector<FoundFileRecord*> added;
    for (int slot : places) {
        FoundFileRecord* rec = &records[size_t(slot)];
        rec->dwOwnId = uint32_t(slot);
        QVERIFY(index.Add(rec, true));
        added << rec;
    }
    QCOMPARE(index.NumberedCount(), uint32_t(added.size()));
    for (int seq = 0; seq < added.size(); ++seq)
        if (index.Numbered(uint32_t(seq)) != added.at(seq))
            QFAIL(qPrintable(QStringLiteral("record %1 of slot %2").arg(seq).arg(places.at(seq))));
    QCOMPARE(index.Numbered(uint32_t(added.size())), nullptr);
    // Lookups that start from the record find it again by its number.
    for (FoundFileRecord* rec : added)
        QVERIFY(index.EnterById(rec));
    QCOMPARE(index.EnteredById(), size_t(QSet<FoundFileRecord*>(added.begin(), added.end()).size()));
    QCOMPARE(index.WithId(uint32_t(places.last())).value(0), added.last());
}

// A million records under 100 folders, every 16th id shared by two records:
// every lookup resolves and lists in order, with and without a reserve.
void TestFoundIndex::millionRecords()
{
    constexpr uint32_t kRecords = 1000000;
    std::vector<FoundFileRecord> records(kRecords);
    for (bool reserve : {false, true}) {
        FoundIndex index;
        if (reserve)
            QVERIFY(index.Reserve(kRecords));
        for (uint32_t i = 0; i < kRecords; ++i) {
            FoundFileRecord& rec = records[i];
            rec.dwOwnId = (i % 16 == 1) ? (i - 1) * 2654435761u : i * 2654435761u;
            rec.dwParentId = i % 100;
            QVERIFY(index.Add(&rec, true));
            QVERIFY(index.EnterById(&rec));
            QVERIFY(index.ListUnder(rec.dwParentId, &rec));
            QVERIFY(index.SetParent(&rec, rec.dwParentId));
        }
        QCOMPARE(index.NumberedCount(), kRecords);
        for (uint32_t i = 0; i < kRecords; ++i) {
            const bool shared = i % 16 == 0 || i % 16 == 1;
            int hits = 0;
            bool newestFirst = true;
            uint32_t last = UINT32_MAX;
            index.ForEachWithId(records[i].dwOwnId, [&](const FoundFileRecord* r) {
                const auto n = uint32_t(r - records.data());
                newestFirst = newestFirst && n < last;
                last = n;
                ++hits;
                return true;
            });
            if (hits != (shared ? 2 : 1) || !newestFirst)
                QFAIL(qPrintable(QStringLiteral("id of record %1: %2 hits").arg(i).arg(hits)));
        }
        const QVector<FoundFileRecord*> folder = index.InFolder(42);
        QCOMPARE(folder.size(), int(kRecords / 100));
        for (int k = 0; k < folder.size(); ++k)
            QCOMPARE(folder.at(k), &records[kRecords - 58 - size_t(k) * 100]);
        uint32_t parent = 0;
        QVERIFY(index.NewestParent(records[4243].dwOwnId, &parent));
        QCOMPARE(parent, 43u);
        QCOMPARE(index.DistinctIds().size(), int(kRecords - kRecords / 16));
    }
}

} // namespace tst_found_index

QTEST_APPLESS_MAIN(tst_found_index::TestFoundIndex)
#include "tst_found_index.moc"
