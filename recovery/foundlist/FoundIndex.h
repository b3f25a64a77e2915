#pragma once
// The found list's tables, flat. Every record the tables know gets a number,
// its place in the order added, and the three lookups run over those numbers
// instead of a heap node per entry:
// - by own id: the records entered under their own id, newest first;
// - by folder id: the records listed under a folder (a record's parent, a
//   type folder of the file-type tree), newest first; a record may be listed
//   under several folders, and under one folder more than once;
// - the parent each record was entered under, found through the records with
//   an own id (own id -> parent ids, newest first). Nearly every record is
//   entered under its own dwParentId: that takes a flag and nothing more, the
//   record's field is the parent; any other parent is kept in a side table.
//   Whoever changes a record's dwParentId enters its parent again.
// Keys sit in open-addressed tables of (key, head) pairs, own ids that
// follow one another in a run of heads (IdHeads); the rest of each lookup is
// a chain of record numbers in arrays beside the records. The records by
// number, the listing chains and the run keep little more than a few
// addresses, links and heads per 256 records where records lie one after
// the other, a folder's entries come one after the other and the ids follow
// one another in the order added (RecordRefs, ListingLinks, RunHeads): then
// the tables cost little more than a byte per record (the flags), and up to
// about 23 bytes when none of that holds. A record's first listing lives in
// those arrays; further
// listings of a record take an entry of 8 bytes each, as does a record
// entered with an own id that another record has.
//
// The found list keeps the records in the numbered order of its intake
// (Numbered()); records it files outside that order (the file-type tree's
// folders, records a caller keeps itself) are added unnumbered.
//
// Not thread-safe: the found list guards it with gApp.mtxFoundList. A record
// keeps its own id while it is entered by id (erase it, change the id, enter
// it again).
#include "recovery/foundlist/FoundFileRecord.h"

#include <QList>
#include <QVector>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <type_traits>

namespace found_index_detail {

// An array of plain values grown with realloc: large blocks grow by
// remapping, without a copy beside the old block.
template <class T> class PodArray {
    static_assert(std::is_trivially_copyable<T>::value, "plain values only");

public:
    PodArray() = default;
    PodArray(const PodArray&) = delete;
    PodArray& operator=(const PodArray&) = delete;
    ~PodArray() { free(m_data); }

    // Room for n values in all; false when out of memory (nothing changes).
    bool Reserve(size_t n)
    {
        if (n <= m_capacity)
            return true;
        if (n > SIZE_MAX / sizeof(T))
            return false;
        T* grown = static_cast<T*>(realloc(m_data, n * sizeof(T)));
        if (!grown)
            return false;
        m_data = grown;
        m_capacity = n;
        return true;
    }
    bool Push(const T& value)
    {
        if (m_size == m_capacity && !Reserve(m_capacity < 16 ? 16 : m_capacity * 2))
            return false;
        m_data[m_size++] = value;
        return true;
    }
    void Pop() { --m_size; }
    // Keeps the first n values (fewer: nothing changes).
    void Shrink(size_t n)
    {
        if (n < m_size)
            m_size = n;
    }
    // Grows to n values, the new ones set to fill; false when out of memory.
    bool Grow(size_t n, const T& fill)
    {
        if (n <= m_size)
            return true;
        if (n > m_capacity && !Reserve(std::max(n, m_capacity < 16 ? 16 : m_capacity * 2)))
            return false;
        for (size_t i = m_size; i < n; ++i)
            m_data[i] = fill;
        m_size = n;
        return true;
    }
    T& operator[](size_t i) { return m_data[i]; }
    const T& operator[](size_t i) const { return m_data[i]; }
    const T* begin() const { return m_data; }
    const T* end() const { return m_data + m_size; }
    size_t Size() const { return m_size; }
    void Release()
    {
        free(m_data);
        m_data = nullptr;
        m_size = m_capacity = 0;
    }

private:
    T* m_data = nullptr;
    size_t m_size = 0;
    size_t m_capacity = 0;
};

// What the arrays kept in groups of 256 places share (RecordRefs,
// ListingLinks, RunHeads): a group that follows its rule keeps a few values,
// a "loose" one keeps a value per place in the array's m_loose, from
// loose * kGroup.
struct PlaceGroups {
    static constexpr uint32_t kGroupBits = 8;
    static constexpr size_t kGroup = size_t(1) << kGroupBits;
    static constexpr uint32_t kPlaceMask = uint32_t(kGroup) - 1;
    static constexpr uint32_t kNoLoose = 0xFFFFFFFFu; // a group that follows its rule
};

// The records by number, in groups of 256 numbers. The found list cuts its
// records from large blocks, so a group's records nearly always lie one
// after the other in memory, at most once moving on to the next block: such
// a group keeps only the two start addresses and the number where the second
// run begins, some 24 bytes for 256 records. A group whose records lie
// anywhere else keeps a pointer for each.
class RecordRefs : private PlaceGroups {
public:
    RecordRefs() = default;
    RecordRefs(const RecordRefs&) = delete;
    RecordRefs& operator=(const RecordRefs&) = delete;
    ~RecordRefs() { Release(); }

    // False when out of memory (nothing changes).
    bool Push(FoundFileRecord* rec);
    // Takes the last record away.
    void Pop();
    FoundFileRecord* operator[](size_t i) const
    {
        const Group& g = m_groups[i >> kGroupBits];
        const uint32_t place = uint32_t(i & kPlaceMask);
        if (g.loose != kNoLoose)
            return m_loose[size_t(g.loose) * kGroup + place];
        const uintptr_t at = place < g.split ? g.first + place * sizeof(FoundFileRecord)
                                             : g.second + (place - g.split) * sizeof(FoundFileRecord);
        return reinterpret_cast<FoundFileRecord*>(at);
    }
    size_t Size() const { return m_size; }
    bool Reserve(size_t n) { return m_groups.Reserve((n + kGroup - 1) / kGroup); }
    void Release();

private:
    struct Group {
        uintptr_t first;  // address of the group's first record
        uintptr_t second; // address of the record at split
        uint32_t split;   // places before it follow first, the others second (kGroup: no second run yet)
        uint32_t loose;   // kNoLoose, or the group's pointers in m_loose from loose * kGroup
    };
    PodArray<Group> m_groups;
    PodArray<FoundFileRecord*> m_loose;
    size_t m_size = 0;
};

// The next link of each record's own listing, in groups of 256 records.
// Scanners mostly file a folder's entries one after the other, so a record's
// next (older) listing is nearly always the record just before it: a group
// where that holds for every record but its first keeps only the first's
// link, 8 bytes for 256 records. A group where it does not keeps a link for
// each. Only the links of records in a chain are ever read.
class ListingLinks : private PlaceGroups {
public:
    static constexpr uint32_t kEnd = 0xFFFFFFFFu;

    ListingLinks() = default;
    ListingLinks(const ListingLinks&) = delete;
    ListingLinks& operator=(const ListingLinks&) = delete;

    // One record more (its link kEnd); false when out of memory.
    bool Push();
    // Takes the last record away.
    void Pop();
    uint32_t operator[](size_t r) const
    {
        const Group& g = m_groups[r >> kGroupBits];
        if (g.loose != kNoLoose)
            return m_loose[size_t(g.loose) * kGroup + (r & kPlaceMask)];
        return (r & kPlaceMask) == 0 ? g.first : uint32_t(r - 1);
    }
    // Whether Set(r, next) will not run out of memory; false when it would.
    bool CanSet(size_t r, uint32_t next)
    {
        return !NeedsLoose(r, next) || m_loose.Reserve(m_loose.Size() + kGroup);
    }
    // Sets the link of record r; call CanSet first.
    void Set(size_t r, uint32_t next);
    size_t Size() const { return m_size; }
    bool Reserve(size_t n) { return m_groups.Reserve((n + kGroup - 1) / kGroup); }
    void Release();

private:
    struct Group {
        uint32_t first; // the link of the group's first record
        uint32_t loose; // kNoLoose, or the group's links in m_loose from loose * kGroup
    };
    bool NeedsLoose(size_t r, uint32_t next) const
    {
        return m_groups[r >> kGroupBits].loose == kNoLoose && (r & kPlaceMask) != 0 && next != uint32_t(r - 1);
    }
    PodArray<Group> m_groups;
    PodArray<uint32_t> m_loose;
    size_t m_size = 0;
};

// Open-addressed table of uint32 key -> uint32 head with linear probing. A
// key's home slot is its mixed value scaled to the capacity, so the capacity
// need not be a power of two and grows by half; an erase shifts the entries
// behind it back instead of leaving a tombstone.
class HeadTable {
public:
    static constexpr uint32_t kNone = 0xFFFFFFFFu;

    HeadTable() = default;
    HeadTable(const HeadTable&) = delete;
    HeadTable& operator=(const HeadTable&) = delete;
    ~HeadTable() { free(m_slots); }

    // The head stored for key; kNone when the key is absent.
    uint32_t Find(uint32_t key) const
    {
        const uint32_t* head = const_cast<HeadTable*>(this)->Lookup(key);
        return head ? *head : kNone;
    }
    // The head of key, inserted as kNone when absent; null when out of
    // memory. Lookup finds it without inserting (null when absent). The
    // pointer holds until the next insert or erase.
    uint32_t* Insert(uint32_t key);
    uint32_t* Lookup(uint32_t key)
    {
        if (!m_size)
            return nullptr;
        for (size_t i = Home(key);; i = Next(i)) {
            Slot& s = m_slots[i];
            if (s.head == kNone)
                return nullptr;
            if (s.key == key)
                return &s.head;
        }
    }
    // Removes key and its head; false when absent.
    bool Erase(uint32_t key);
    // Room for keys in all without growing; false when out of memory.
    bool Reserve(size_t keys);
    void Release();

    size_t Size() const { return m_size; }
    size_t Capacity() const { return m_capacity; }
    // Calls f(key, head) for every key, in slot order.
    template <class F> void ForEach(F&& f) const
    {
        for (size_t i = 0; i < m_capacity; ++i)
            if (m_slots[i].head != kNone)
                f(m_slots[i].key, m_slots[i].head);
    }

    // Inserts beyond this share of the slots grow the table first.
    static constexpr size_t kLoadNum = 4, kLoadDen = 5;

private:
    struct Slot {
        uint32_t key;
        uint32_t head; // kNone: the slot is empty
    };
    static uint32_t Mix(uint32_t k)
    {
        k ^= k >> 16;
        k *= 0x85EBCA6Bu;
        k ^= k >> 13;
        k *= 0xC2B2AE35u;
        k ^= k >> 16;
        return k;
    }
    size_t Home(uint32_t key) const { return size_t((uint64_t(Mix(key)) * m_capacity) >> 32); }
    size_t Next(size_t i) const { return i + 1 == m_capacity ? 0 : i + 1; }
    bool Rehash(size_t capacity);

    Slot* m_slots = nullptr;
    size_t m_capacity = 0;
    size_t m_size = 0;
};

// The heads of a run of own ids (IdHeads), in groups of 256 ids. A scanner
// that numbers its files one after the other mostly adds them in that
// order, so within a group each id's head is the one of the id before plus
// one: such a group keeps its first head and how many ids it has so far,
// 12 bytes for 256 ids. A group where that does not hold (a gap, an id
// entered again, one taken away) keeps a head for each id.
class RunHeads : private PlaceGroups {
public:
    static constexpr uint32_t kNone = 0xFFFFFFFFu;

    RunHeads() = default;
    RunHeads(const RunHeads&) = delete;
    RunHeads& operator=(const RunHeads&) = delete;

    size_t Size() const { return m_size; }
    // The head of place i; kNone: not in use.
    uint32_t operator[](size_t i) const
    {
        const Group& g = m_groups[i >> kGroupBits];
        const uint32_t place = uint32_t(i & kPlaceMask);
        if (g.loose != kNoLoose)
            return m_loose[size_t(g.loose) * kGroup + place];
        return place < g.count ? g.first + place : kNone;
    }
    // Grows to n places, the new ones not in use; false when out of memory.
    bool Grow(size_t n);
    // Sets the head of place i (kNone: not in use); false when out of
    // memory (nothing changes).
    bool Set(size_t i, uint32_t head);
    // Room for the places from .. to - 1 to be set without running out of
    // memory; false when out of memory.
    bool ReserveSets(size_t from, size_t to);
    bool Reserve(size_t n) { return m_groups.Reserve((n + kGroup - 1) / kGroup); }
    void Release();

private:
    struct Group {
        uint32_t first; // head of the group's first place
        uint32_t count; // places 0 .. count - 1 hold first + place, the others are not in use
        uint32_t loose; // kNoLoose, or the group's heads in m_loose from loose * kGroup
    };
    bool Loosen(Group& g);
    PodArray<Group> m_groups;
    PodArray<uint32_t> m_loose;
    size_t m_size = 0;
};

// Own id -> head. Scanners mostly number their files one after the other
// (record numbers, inode numbers, a counter of their own): such a run of ids
// lies in a run of heads indexed by id - base (RunHeads), no hashing; every
// id outside the run is in a HeadTable. The run grows at its end over gaps
// as long as at least half of its ids are in use; while it is
// short, two ids in a row elsewhere start a new run there (the old run's ids
// go to the table). An id is in the run or in the table, never in both.
class IdHeads {
public:
    static constexpr uint32_t kNone = HeadTable::kNone;

    IdHeads() = default;
    IdHeads(const IdHeads&) = delete;
    IdHeads& operator=(const IdHeads&) = delete;

    // The head stored for key; kNone when the key is absent.
    uint32_t Find(uint32_t key) const
    {
        if (InRun(key))
            return m_run[key - m_base];
        return m_others.Find(key);
    }
    // Sets the head of key (not kNone), inserting the key when absent; false
    // when out of memory (nothing changes).
    bool Set(uint32_t key, uint32_t head);
    // Removes key and its head; false when absent or out of memory (nothing
    // changes).
    bool Erase(uint32_t key);
    // Room for keys more of the run's ids without moving it; the table grows
    // as its ids come.
    bool Reserve(size_t keys) { return m_run.Reserve(m_run.Size() + keys); }
    void Release();
    size_t Size() const { return m_runKeys + m_others.Size(); }
    // Ids in the run (the rest are in the table).
    size_t RunKeys() const { return m_runKeys; }

    // A run shorter than this gives way to a new one; a key at most this far
    // past the run's end extends it.
    static constexpr size_t kShortRun = 64;
    static constexpr uint32_t kMaxGap = 64;

private:
    bool InRun(uint32_t key) const { return key - m_base < m_run.Size(); } // wraps below the base
    // Starts the run at first (first and first + 1 are the ids to come), the
    // old run's ids going to the table; false when out of memory.
    bool Restart(uint32_t first);
    // Extends the run up to key, taking the table's ids in the new part.
    bool Extend(uint32_t key);

    RunHeads m_run; // heads of the ids m_base .. m_base + size - 1; kNone: not in use
    uint32_t m_base = 0;
    size_t m_runKeys = 0;
    uint32_t m_lastKey = 0; // the key inserted last (a new run starts at two in a row)
    bool m_anyKey = false;
    HeadTable m_others;
};

} // namespace found_index_detail

class FoundIndex {
public:
    FoundIndex() = default;
    FoundIndex(const FoundIndex&) = delete;
    FoundIndex& operator=(const FoundIndex&) = delete;

    // ---- Records ----------------------------------------------------------
    // Adds rec, in no table yet; numbered records count in Numbered().
    // False when out of memory or full (2^31 - 1 records).
    bool Add(FoundFileRecord* rec, bool numbered);
    // Records added in the numbered order, and the one with a number (null
    // when out of range).
    uint32_t NumberedCount() const { return uint32_t(m_records.Size() - m_unnumbered.Size()); }
    FoundFileRecord* Numbered(uint32_t seq) const;

    // ---- By own id ----------------------------------------------------------
    // Enters rec under its own id (it is added unnumbered first when the
    // tables do not know it). A record is entered once: again, nothing changes.
    bool EnterById(FoundFileRecord* rec);
    // Takes rec out of the records with its own id; false when not entered.
    bool EraseById(const FoundFileRecord* rec);
    // Calls f(record) for the records with ownId, newest first, until f
    // returns false; returns whether it went through all of them.
    template <class F> bool ForEachWithId(uint32_t ownId, F&& f) const
    {
        for (uint32_t link = m_byId.Find(ownId); link != kEnd; link = NextIdLink(link))
            if (!f(m_records[RecordOfIdLink(link)]))
                return false;
        return true;
    }
    QVector<FoundFileRecord*> WithId(uint32_t ownId) const;
    // Every record entered by id, once each, oldest first.
    QVector<FoundFileRecord*> AllById() const;
    // Every own id entered, once each, in the order first entered.
    QList<uint32_t> DistinctIds() const;
    size_t EnteredById() const { return m_enteredById; }

    // ---- By folder id -------------------------------------------------------
    // Lists rec under folderId (it is added unnumbered first when the tables
    // do not know it).
    bool ListUnder(uint32_t folderId, FoundFileRecord* rec);
    // Takes the newest listing of rec under folderId away; false when none
    // (or out of memory: nothing changes).
    bool Unlist(uint32_t folderId, const FoundFileRecord* rec);
    // Calls f(record) for the records listed under folderId, newest first,
    // until f returns false; returns whether it went through all of them.
    template <class F> bool ForEachInFolder(uint32_t folderId, F&& f) const
    {
        for (uint32_t link = m_byFolder.Find(folderId); link != kEnd; link = NextListing(link))
            if (!f(m_records[RecordOfListing(link)]))
                return false;
        return true;
    }
    QVector<FoundFileRecord*> InFolder(uint32_t folderId) const;
    // Calls f(folderId, record) for every listing until f returns false:
    // folder after folder in the table's order, each folder newest first.
    template <class F> bool ForEachListing(F&& f) const
    {
        bool more = true;
        m_byFolder.ForEach([&](uint32_t folderId, uint32_t head) {
            for (uint32_t link = head; more && link != kEnd; link = NextListing(link))
                more = f(folderId, m_records[RecordOfListing(link)]);
        });
        return more;
    }
    // Every listed record, once each, oldest first.
    QVector<FoundFileRecord*> AllListed() const;
    size_t ListingCount() const { return m_listings; }

    // ---- Parents ------------------------------------------------------------
    // The parent id rec is entered under (one per record: a later one replaces
    // it). It is found through rec's entry by own id.
    bool SetParent(FoundFileRecord* rec, uint32_t parentId);
    // Calls f(parentId) for the parents entered for ownId, newest record
    // first, until f returns false.
    template <class F> bool ForEachParentOf(uint32_t ownId, F&& f) const
    {
        for (uint32_t link = m_byId.Find(ownId); link != kEnd; link = NextIdLink(link)) {
            const uint32_t r = RecordOfIdLink(link);
            if ((m_flags[r] & kHasParent) && !f(ParentOf(r)))
                return false;
        }
        return true;
    }
    // The newest parent entered for ownId; false when none.
    bool NewestParent(uint32_t ownId, uint32_t* parentId) const;

    // ---- File-type folders --------------------------------------------------
    // The records the file-type view files under an extension folder (the
    // File List's rows of that folder), apart from the listings under
    // folders: rec again under the same folder is entered again.
    bool EnterInTypeFolder(uint32_t typeFolderId, FoundFileRecord* rec);
    // Calls f(record) for the records of typeFolderId, newest first, until f
    // returns false; returns whether it went through all of them.
    template <class F> bool ForEachInTypeFolder(uint32_t typeFolderId, F&& f) const
    {
        for (uint32_t e = m_byTypeFolder.Find(typeFolderId); e != kEnd; e = m_typeEntries[e].next)
            if (!f(m_records[m_typeEntries[e].record]))
                return false;
        return true;
    }
    QVector<FoundFileRecord*> InTypeFolder(uint32_t typeFolderId) const;
    size_t TypeFolderEntryCount() const { return m_typeEntries.Size(); }

    // Room for `records` more records, each entered by id and listed twice,
    // so that the tables do not grow while they go in.
    bool Reserve(size_t records);
    // Forgets every record and frees the tables (the records stay).
    void Clear();

private:
    static constexpr uint32_t kEnd = 0xFFFFFFFFu; // end of a chain (HeadTable::kNone)
    // A listing link: a record number (the record's first listing), or with
    // this bit an entry of m_more.
    static constexpr uint32_t kMoreBit = 0x80000000u;
    static constexpr uint32_t kMaxRecords = kMoreBit - 1;
    enum : uint8_t {
        kInById = 1,
        kListed = 2, // the record's own listing link is in use
        kHasParent = 4,
        kIdChainEnd = 8, // the oldest record entered with its own id
        kOtherParent = 16, // the parent is not the record's dwParentId: see m_otherParentAt
    };
    struct MoreListing {
        uint32_t record;
        uint32_t next;
    };

    uint32_t RecordOfListing(uint32_t link) const { return link & kMoreBit ? m_more[link & ~kMoreBit].record : link; }
    uint32_t NextListing(uint32_t link) const
    {
        return link & kMoreBit ? m_more[link & ~kMoreBit].next : m_listNext[link];
    }
    // Whether SetNextListing(link, next) will not run out of memory.
    bool CanSetNextListing(uint32_t link, uint32_t next)
    {
        return (link & kMoreBit) || m_listNext.CanSet(link, next);
    }
    void SetNextListing(uint32_t link, uint32_t next)
    {
        if (link & kMoreBit)
            m_more[link & ~kMoreBit].next = next;
        else
            m_listNext.Set(link, next);
    }
    // A link of the records with an own id: a record number (the oldest
    // record with the id, the chain's end), or with kMoreBit an entry of
    // m_idMore. A record entered with an id no record has takes no entry: the
    // tables keep nothing per record for the id chains.
    uint32_t RecordOfIdLink(uint32_t link) const { return link & kMoreBit ? m_idMore[link & ~kMoreBit].record : link; }
    uint32_t NextIdLink(uint32_t link) const { return link & kMoreBit ? m_idMore[link & ~kMoreBit].next : kEnd; }
    // The parent record r is entered under (kHasParent set).
    uint32_t ParentOf(uint32_t r) const
    {
        return m_flags[r] & kOtherParent ? m_otherParents[m_otherParentAt.Find(r)] : m_records[r]->dwParentId;
    }
    // The number of rec: the last record added, one of those with its own id,
    // else a walk from the first record; an unknown record is added
    // unnumbered. kEnd when out of memory.
    uint32_t NumberOf(const FoundFileRecord* rec);

    found_index_detail::RecordRefs m_records;
    found_index_detail::ListingLinks m_listNext; // next link of the record's own listing
    found_index_detail::PodArray<uint8_t> m_flags;
    found_index_detail::PodArray<uint32_t> m_unnumbered; // numbers of unnumbered records, ascending
    found_index_detail::PodArray<MoreListing> m_more;
    found_index_detail::PodArray<MoreListing> m_idMore; // (record, next older link) of an own id entered again
    found_index_detail::IdHeads m_byId;       // own id -> newest record
    found_index_detail::HeadTable m_byFolder; // folder id -> newest listing link
    found_index_detail::PodArray<MoreListing> m_typeEntries; // (record, next older entry of its type folder)
    found_index_detail::HeadTable m_byTypeFolder;            // type folder id -> newest entry
    // Records entered under a parent other than their dwParentId (the
    // file-type tree's roots and folders): record number -> place in
    // m_otherParents. A place stays the record's once taken.
    found_index_detail::HeadTable m_otherParentAt;
    found_index_detail::PodArray<uint32_t> m_otherParents;
    size_t m_enteredById = 0;
    size_t m_listings = 0;
};
