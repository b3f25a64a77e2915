#include "recovery/foundlist/FoundIndex.h"

#include <algorithm>
#include <vector>

namespace found_index_detail {

bool RecordRefs::Push(FoundFileRecord* rec)
{
    const auto at = reinterpret_cast<uintptr_t>(rec);
    const uint32_t place = uint32_t(m_size & kPlaceMask);
    if (place == 0) {
        if (!m_groups.Push(Group{at, 0, uint32_t(kGroup), kNoLoose}))
            return false;
        ++m_size;
        return true;
    }
    Group& g = m_groups[m_groups.Size() - 1];
    if (g.loose != kNoLoose) {
        m_loose[size_t(g.loose) * kGroup + place] = rec;
    } else if (g.split == kGroup) {
        if (at != g.first + place * sizeof(FoundFileRecord)) {
            g.second = at; // the second run starts here
            g.split = place;
        }
    } else if (at != g.second + (place - g.split) * sizeof(FoundFileRecord)) {
        // A third run in the group: every record of it keeps its pointer.
        const size_t from = m_loose.Size();
        if (from / kGroup >= kNoLoose || !m_loose.Grow(from + kGroup, nullptr))
            return false;
        for (uint32_t p = 0; p < place; ++p)
            m_loose[from + p] = (*this)[(m_groups.Size() - 1) * kGroup + p];
        m_loose[from + place] = rec;
        g.loose = uint32_t(from / kGroup);
    }
    ++m_size;
    return true;
}

void RecordRefs::Pop()
{
    const size_t last = --m_size;
    const uint32_t place = uint32_t(last & kPlaceMask);
    Group& g = m_groups[m_groups.Size() - 1];
    if (place == 0) {
        if (g.loose != kNoLoose) // the groups' pointers lie in the groups' order
            m_loose.Shrink(size_t(g.loose) * kGroup);
        m_groups.Pop();
    } else if (g.loose == kNoLoose && g.split == place) {
        g.split = uint32_t(kGroup); // the second run is gone
    }
}

void RecordRefs::Release()
{
    m_groups.Release();
    m_loose.Release();
    m_size = 0;
}

bool ListingLinks::Push()
{
    if ((m_size & kPlaceMask) == 0 && !m_groups.Push(Group{kEnd, kNoLoose}))
        return false;
    const Group& g = m_groups[m_groups.Size() - 1];
    if (g.loose != kNoLoose) // a loose group has room for all its links (see Set)
        m_loose[size_t(g.loose) * kGroup + (m_size & kPlaceMask)] = kEnd;
    ++m_size;
    return true;
}

void ListingLinks::Pop()
{
    const size_t last = --m_size;
    if ((last & kPlaceMask) != 0)
        return;
    // Groups turn loose in any order: only the last block of links is given
    // back (any other stays unused).
    const uint32_t loose = m_groups[m_groups.Size() - 1].loose;
    if (loose != kNoLoose && (size_t(loose) + 1) * kGroup == m_loose.Size())
        m_loose.Shrink(size_t(loose) * kGroup);
    m_groups.Pop();
}

void ListingLinks::Set(size_t r, uint32_t next)
{
    Group& g = m_groups[r >> kGroupBits];
    const uint32_t place = uint32_t(r & kPlaceMask);
    if (g.loose != kNoLoose) {
        m_loose[size_t(g.loose) * kGroup + place] = next;
        return;
    }
    if (place == 0) {
        g.first = next;
        return;
    }
    if (next == uint32_t(r - 1))
        return;
    // The group keeps a link for each record from now on (room reserved by
    // CanSet); those of records still to come are set as they are added.
    const size_t from = m_loose.Size();
    const size_t base = r & ~size_t(kPlaceMask);
    m_loose.Grow(from + kGroup, kEnd);
    m_loose[from] = g.first;
    for (size_t p = 1; p < kGroup; ++p)
        m_loose[from + p] = uint32_t(base + p - 1);
    m_loose[from + place] = next;
    g.loose = uint32_t(from / kGroup);
}

void ListingLinks::Release()
{
    m_groups.Release();
    m_loose.Release();
    m_size = 0;
}

uint32_t* HeadTable::Insert(uint32_t key)
{
    if (uint32_t* head = Lookup(key))
        return head;
    if (!Reserve(m_size + 1))
        return nullptr;
    size_t i = Home(key);
    while (m_slots[i].head != kNone)
        i = Next(i);
    m_slots[i].key = key;
    ++m_size;
    return &m_slots[i].head;
}

bool HeadTable::Erase(uint32_t key)
{
    if (!m_size)
        return false;
    size_t hole = Home(key);
    for (;; hole = Next(hole)) {
        if (m_slots[hole].head == kNone)
            return false;
        if (m_slots[hole].key == key)
            break;
    }
    // Shift back every entry behind the hole that may move into it: one
    // whose home does not lie cyclically in (hole, i].
    for (size_t i = Next(hole); m_slots[i].head != kNone; i = Next(i)) {
        const size_t home = Home(m_slots[i].key);
        const bool stays = hole < i ? (home > hole && home <= i) : (home > hole || home <= i);
        if (stays)
            continue;
        m_slots[hole] = m_slots[i];
        hole = i;
    }
    m_slots[hole].head = kNone;
    --m_size;
    return true;
}

bool HeadTable::Reserve(size_t keys)
{
    if (keys * kLoadDen <= m_capacity * kLoadNum)
        return true;
    // Grown by half at least, so that a run of inserts rehashes rarely.
    size_t capacity = std::max<size_t>(16, m_capacity + m_capacity / 2);
    capacity = std::max(capacity, keys * kLoadDen / kLoadNum + 1);
    if (capacity > (size_t(1) << 32))
        return false; // slots are picked with 32-bit keys
    return Rehash(capacity);
}

bool HeadTable::Rehash(size_t capacity)
{
    auto* fresh = static_cast<Slot*>(malloc(capacity * sizeof(Slot)));
    if (!fresh)
        return false;
    for (size_t i = 0; i < capacity; ++i)
        fresh[i].head = kNone;
    Slot* old = m_slots;
    const size_t oldCapacity = m_capacity;
    m_slots = fresh;
    m_capacity = capacity;
    for (size_t i = 0; i < oldCapacity; ++i) {
        if (old[i].head == kNone)
            continue;
        size_t at = Home(old[i].key);
        while (m_slots[at].head != kNone)
            at = Next(at);
        m_slots[at] = old[i];
    }
    free(old);
    return true;
}

void HeadTable::Release()
{
    free(m_slots);
    m_slots = nullptr;
    m_capacity = 0;
    m_size = 0;
}

bool RunHeads::Grow(size_t n)
{
    if (n <= m_size)
        return true;
    const size_t groups = (n + kGroup - 1) / kGroup;
    if (!m_groups.Reserve(groups))
        return false;
    while (m_groups.Size() < groups)
        m_groups.Push(Group{0, 0, kNoLoose}); // room reserved above
    m_size = n;
    return true;
}

bool RunHeads::Loosen(Group& g)
{
    const size_t from = m_loose.Size();
    if (from / kGroup >= kNoLoose || !m_loose.Grow(from + kGroup, kNone))
        return false;
    for (uint32_t p = 0; p < g.count; ++p)
        m_loose[from + p] = g.first + p;
    g.loose = uint32_t(from / kGroup);
    return true;
}

bool RunHeads::Set(size_t i, uint32_t head)
{
    Group& g = m_groups[i >> kGroupBits];
    const uint32_t place = uint32_t(i & kPlaceMask);
    if (g.loose == kNoLoose) {
        if (head == kNone) {
            if (place >= g.count)
                return true; // not in use already
            if (place + 1 == g.count) {
                --g.count;
                return true;
            }
        } else if (place < g.count) {
            if (head == g.first + place)
                return true;
        } else if (place == g.count && (g.count == 0 || head == g.first + place)) {
            if (g.count == 0)
                g.first = head;
            ++g.count;
            return true;
        }
        if (!Loosen(g))
            return false;
    }
    m_loose[size_t(g.loose) * kGroup + place] = head;
    return true;
}

bool RunHeads::ReserveSets(size_t from, size_t to)
{
    if (from >= to)
        return true;
    const size_t groups = ((to - 1) >> kGroupBits) - (from >> kGroupBits) + 1;
    return m_loose.Reserve(m_loose.Size() + groups * kGroup);
}

void RunHeads::Release()
{
    m_groups.Release();
    m_loose.Release();
    m_size = 0;
}

bool IdHeads::Set(uint32_t key, uint32_t head)
{
    const bool inRow = m_anyKey && key == m_lastKey + 1;
    m_lastKey = key;
    m_anyKey = true;
    if (InRun(key)) {
        const bool inUse = m_run[key - m_base] != kNone;
        if (!m_run.Set(key - m_base, head))
            return false;
        if (!inUse)
            ++m_runKeys;
        return true;
    }
    // Past the run's end, near enough and dense enough: the run grows to it.
    const uint64_t end = uint64_t(m_base) + m_run.Size();
    if (m_run.Size() && key >= end && key - end < kMaxGap && (m_runKeys + 1) * 2 >= uint64_t(key) - m_base + 1) {
        if (!Extend(key))
            return false;
        return Set(key, head);
    }
    // Two in a row while the run is short (or there is none): a run here.
    if (inRow && m_run.Size() < kShortRun && key != 0) {
        if (!Restart(key - 1))
            return false;
        return Set(key, head);
    }
    uint32_t* slot = m_others.Insert(key);
    if (!slot)
        return false;
    *slot = head;
    return true;
}

bool IdHeads::Extend(uint32_t key)
{
    const size_t from = m_run.Size();
    const size_t to = size_t(key - m_base) + 1;
    // The table's ids in the new part move into the run: room for them first,
    // so that none is lost when memory runs out.
    bool anyMoves = false;
    for (size_t i = from; i < to && !anyMoves && m_others.Size(); ++i)
        anyMoves = m_others.Find(m_base + uint32_t(i)) != kNone;
    if ((anyMoves && !m_run.ReserveSets(from, to)) || !m_run.Grow(to))
        return false;
    for (size_t i = from; anyMoves && i < to; ++i) {
        const uint32_t id = m_base + uint32_t(i);
        const uint32_t head = m_others.Find(id);
        if (head != kNone) {
            m_run.Set(i, head); // room reserved above
            ++m_runKeys;
            m_others.Erase(id);
        }
    }
    return true;
}

bool IdHeads::Restart(uint32_t first)
{
    // Room in the table for the old run's ids first, so that nothing is lost
    // when memory runs out.
    if (!m_others.Reserve(m_others.Size() + m_runKeys))
        return false;
    for (size_t i = 0; i < m_run.Size(); ++i) {
        if (m_run[i] != kNone)
            *m_others.Insert(m_base + uint32_t(i)) = m_run[i];
    }
    m_run.Release();
    m_runKeys = 0;
    m_base = first;
    return Extend(first);
}

bool IdHeads::Erase(uint32_t key)
{
    if (!InRun(key))
        return m_others.Erase(key);
    if (m_run[key - m_base] == kNone || !m_run.Set(key - m_base, kNone))
        return false;
    --m_runKeys;
    return true;
}

void IdHeads::Release()
{
    m_run.Release();
    m_others.Release();
    m_base = 0;
    m_runKeys = 0;
    m_lastKey = 0;
    m_anyKey = false;
}

} // namespace found_index_detail

bool FoundIndex::Add(FoundFileRecord* rec, bool numbered)
{
    const size_t n = m_records.Size();
    if (n >= kMaxRecords)
        return false;
    if (!m_records.Push(rec))
        return false;
    if (!m_listNext.Push() || !m_flags.Push(0) || (!numbered && !m_unnumbered.Push(uint32_t(n)))) {
        // Back to the arrays' common length.
        m_records.Pop();
        if (m_listNext.Size() > n)
            m_listNext.Pop();
        if (m_flags.Size() > n)
            m_flags.Pop();
        return false;
    }
    return true;
}

FoundFileRecord* FoundIndex::Numbered(uint32_t seq) const
{
    if (seq >= NumberedCount())
        return nullptr;
    // The unnumbered records before the wanted one: with u the ascending
    // numbers of the unnumbered ones, the first i whose u[i] - i passes seq
    // (u[i] - i counts the numbered records before u[i]).
    const uint32_t* u = m_unnumbered.begin();
    size_t lo = 0, hi = m_unnumbered.Size();
    while (lo < hi) {
        const size_t mid = (lo + hi) / 2;
        if (u[mid] - mid <= seq)
            lo = mid + 1;
        else
            hi = mid;
    }
    return m_records[seq + lo];
}

uint32_t FoundIndex::NumberOf(const FoundFileRecord* rec)
{
    const size_t n = m_records.Size();
    if (n && m_records[n - 1] == rec)
        return uint32_t(n - 1);
    for (uint32_t link = m_byId.Find(rec->dwOwnId); link != kEnd; link = NextIdLink(link))
        if (m_records[RecordOfIdLink(link)] == rec)
            return RecordOfIdLink(link);
    // Records in no table by id (bare roots) sit near the front.
    for (size_t r = 0; r < n; ++r)
        if (m_records[r] == rec)
            return uint32_t(r);
    if (!Add(const_cast<FoundFileRecord*>(rec), false))
        return kEnd;
    return uint32_t(n);
}

bool FoundIndex::EnterById(FoundFileRecord* rec)
{
    const uint32_t r = NumberOf(rec);
    if (r == kEnd)
        return false;
    if (m_flags[r] & kInById)
        return true;
    const uint32_t head = m_byId.Find(rec->dwOwnId);
    if (head == kEnd) {
        // The first record with the id: its number is the whole chain.
        if (!m_byId.Set(rec->dwOwnId, r))
            return false;
        m_flags[r] |= kIdChainEnd;
    } else {
        const size_t more = m_idMore.Size();
        if (more >= kMaxRecords || !m_idMore.Push(MoreListing{r, head}))
            return false;
        if (!m_byId.Set(rec->dwOwnId, kMoreBit | uint32_t(more))) {
            m_idMore.Pop();
            return false;
        }
    }
    m_flags[r] |= kInById;
    ++m_enteredById;
    return true;
}

bool FoundIndex::EraseById(const FoundFileRecord* rec)
{
    const uint32_t key = rec->dwOwnId;
    uint32_t prev = kEnd;
    for (uint32_t link = m_byId.Find(key); link != kEnd; prev = link, link = NextIdLink(link)) {
        const uint32_t r = RecordOfIdLink(link);
        if (m_records[r] != rec)
            continue;
        const uint32_t next = NextIdLink(link);
        // Only an entry has a link after it: prev is one.
        if (prev != kEnd)
            m_idMore[prev & ~kMoreBit].next = next;
        else if (next != kEnd ? !m_byId.Set(key, next) : !m_byId.Erase(key))
            return false; // out of memory: nothing changes
        // The record before the chain's end ends it now. The entry of
        // m_idMore that held r is left unused.
        if (next == kEnd && prev != kEnd)
            m_flags[RecordOfIdLink(prev)] |= kIdChainEnd;
        m_flags[r] &= uint8_t(~(kInById | kIdChainEnd));
        --m_enteredById;
        return true;
    }
    return false;
}

QVector<FoundFileRecord*> FoundIndex::WithId(uint32_t ownId) const
{
    QVector<FoundFileRecord*> out;
    ForEachWithId(ownId, [&](FoundFileRecord* rec) {
        out.append(rec);
        return true;
    });
    return out;
}

QVector<FoundFileRecord*> FoundIndex::AllById() const
{
    QVector<FoundFileRecord*> out;
    out.reserve(int(std::min<size_t>(m_enteredById, size_t(INT32_MAX))));
    for (size_t r = 0; r < m_records.Size(); ++r)
        if (m_flags[r] & kInById)
            out.append(m_records[r]);
    return out;
}

QList<uint32_t> FoundIndex::DistinctIds() const
{
    // The oldest record of each own id ends its chain.
    QList<uint32_t> out;
    out.reserve(int(std::min<size_t>(m_byId.Size(), size_t(INT32_MAX))));
    for (size_t r = 0; r < m_records.Size(); ++r)
        if ((m_flags[r] & kInById) && (m_flags[r] & kIdChainEnd))
            out.append(m_records[r]->dwOwnId);
    return out;
}

bool FoundIndex::ListUnder(uint32_t folderId, FoundFileRecord* rec)
{
    const uint32_t r = NumberOf(rec);
    if (r == kEnd)
        return false;
    uint32_t link = r;
    if (m_flags[r] & kListed) {
        const size_t more = m_more.Size();
        if (more >= kMaxRecords || !m_more.Push(MoreListing{r, kEnd}))
            return false;
        link = kMoreBit | uint32_t(more);
    }
    uint32_t* head = m_byFolder.Insert(folderId);
    if (!head || !CanSetNextListing(link, *head)) {
        if (head && *head == kEnd) // the folder's key, new: taken away again
            m_byFolder.Erase(folderId);
        if (link & kMoreBit)
            m_more.Pop();
        return false;
    }
    SetNextListing(link, *head);
    *head = link;
    if (!(link & kMoreBit))
        m_flags[r] |= kListed;
    ++m_listings;
    return true;
}

bool FoundIndex::Unlist(uint32_t folderId, const FoundFileRecord* rec)
{
    uint32_t prev = kEnd;
    for (uint32_t link = m_byFolder.Find(folderId); link != kEnd; prev = link, link = NextListing(link)) {
        const uint32_t r = RecordOfListing(link);
        if (m_records[r] != rec)
            continue;
        const uint32_t next = NextListing(link);
        if (prev != kEnd && !CanSetNextListing(prev, next))
            return false; // out of memory: nothing changes
        if (prev != kEnd)
            SetNextListing(prev, next);
        else if (next != kEnd)
            *m_byFolder.Lookup(folderId) = next;
        else
            m_byFolder.Erase(folderId);
        // An entry of m_more is left unused; the record's own link is free
        // again (its value is read again only once it is set again).
        if (link & kMoreBit)
            m_more[link & ~kMoreBit].next = kEnd;
        else
            m_flags[r] &= uint8_t(~kListed);
        --m_listings;
        return true;
    }
    return false;
}

QVector<FoundFileRecord*> FoundIndex::InFolder(uint32_t folderId) const
{
    QVector<FoundFileRecord*> out;
    ForEachInFolder(folderId, [&](FoundFileRecord* rec) {
        out.append(rec);
        return true;
    });
    return out;
}

QVector<FoundFileRecord*> FoundIndex::AllListed() const
{
    std::vector<bool> listed(m_records.Size(), false);
    for (size_t r = 0; r < m_records.Size(); ++r)
        if (m_flags[r] & kListed)
            listed[r] = true;
    m_byFolder.ForEach([&](uint32_t, uint32_t head) {
        for (uint32_t link = head; link != kEnd; link = NextListing(link))
            listed[RecordOfListing(link)] = true;
    });
    QVector<FoundFileRecord*> out;
    for (size_t r = 0; r < m_records.Size(); ++r)
        if (listed[r])
            out.append(m_records[r]);
    return out;
}

bool FoundIndex::EnterInTypeFolder(uint32_t typeFolderId, FoundFileRecord* rec)
{
    const uint32_t r = NumberOf(rec);
    if (r == kEnd)
        return false;
    const size_t entry = m_typeEntries.Size();
    if (entry >= kMaxRecords || !m_typeEntries.Push(MoreListing{r, kEnd}))
        return false;
    uint32_t* head = m_byTypeFolder.Insert(typeFolderId);
    if (!head) {
        m_typeEntries.Pop();
        return false;
    }
    m_typeEntries[entry].next = *head;
    *head = uint32_t(entry);
    return true;
}

QVector<FoundFileRecord*> FoundIndex::InTypeFolder(uint32_t typeFolderId) const
{
    QVector<FoundFileRecord*> out;
    ForEachInTypeFolder(typeFolderId, [&](FoundFileRecord* rec) {
        out.append(rec);
        return true;
    });
    return out;
}

bool FoundIndex::SetParent(FoundFileRecord* rec, uint32_t parentId)
{
    const uint32_t r = NumberOf(rec);
    if (r == kEnd)
        return false;
    if (parentId == rec->dwParentId) {
        m_flags[r] = uint8_t((m_flags[r] | kHasParent) & ~kOtherParent);
        return true;
    }
    if (m_otherParents.Size() >= kMaxRecords)
        return false;
    uint32_t* at = m_otherParentAt.Insert(r);
    if (!at)
        return false;
    if (*at == kEnd) { // a new key's head
        if (!m_otherParents.Push(parentId)) {
            m_otherParentAt.Erase(r);
            return false;
        }
        *at = uint32_t(m_otherParents.Size() - 1);
    } else {
        m_otherParents[*at] = parentId;
    }
    m_flags[r] |= kHasParent | kOtherParent;
    return true;
}

bool FoundIndex::NewestParent(uint32_t ownId, uint32_t* parentId) const
{
    return !ForEachParentOf(ownId, [&](uint32_t parent) {
        *parentId = parent;
        return false;
    });
}

bool FoundIndex::Reserve(size_t records)
{
    const size_t n = m_records.Size() + records;
    return m_records.Reserve(n) && m_listNext.Reserve(n) && m_flags.Reserve(n)
           && m_more.Reserve(m_more.Size() + records) && m_byId.Reserve(records);
}

void FoundIndex::Clear()
{
    m_records.Release();
    m_idMore.Release();
    m_listNext.Release();
    m_flags.Release();
    m_unnumbered.Release();
    m_more.Release();
    m_byId.Release();
    m_byFolder.Release();
    m_typeEntries.Release();
    m_byTypeFolder.Release();
    m_otherParentAt.Release();
    m_otherParents.Release();
    m_enteredById = 0;
    m_listings = 0;
}
