#pragma once
// Own ids of found entries to inode numbers: one flat table (open
// addressing), not a node per entry, since a scan keeps one entry per file
// of the volume and frees them all at once. Lookups may run on several
// threads at once while nothing is inserted.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace extfs {

class IdInodeMap {
public:
    bool contains(uint32_t id) const { return Find(id) != kNone; }
    // The inode of id, or fallback when id is not in the table.
    uint32_t value(uint32_t id, uint32_t fallback = 0) const
    {
        const size_t at = Find(id);
        return at == kNone ? fallback : m_slots[at].inode;
    }
    // Sets the inode of id (replacing what it had).
    void insert(uint32_t id, uint32_t inode)
    {
        if (2 * (m_count + 1) > m_slots.size())
            Grow();
        size_t at = Home(id);
        while (m_slots[at].used && m_slots[at].id != id)
            at = (at + 1) & (m_slots.size() - 1);
        if (!m_slots[at].used) {
            m_slots[at].used = true;
            m_slots[at].id = id;
            ++m_count;
        }
        m_slots[at].inode = inode;
    }
    void clear()
    {
        m_slots.clear();
        m_slots.shrink_to_fit();
        m_count = 0;
    }
    size_t size() const { return m_count; }
    // Calls f(id, inode) for every entry, in no particular order.
    template <class F>
    void forEach(F f) const
    {
        for (const Slot& s : m_slots)
            if (s.used)
                f(s.id, s.inode);
    }

private:
    struct Slot {
        uint32_t id = 0;
        uint32_t inode = 0;
        bool used = false;
    };
    static constexpr size_t kNone = ~size_t(0);
    size_t Home(uint32_t id) const { return size_t((id * 0x9E3779B1u) >> 7) & (m_slots.size() - 1); }
    size_t Find(uint32_t id) const
    {
        if (m_slots.empty())
            return kNone;
        for (size_t at = Home(id);; at = (at + 1) & (m_slots.size() - 1)) {
            if (!m_slots[at].used)
                return kNone;
            if (m_slots[at].id == id)
                return at;
        }
    }
    void Grow()
    {
        std::vector<Slot> old;
        old.swap(m_slots);
        m_slots.resize(old.empty() ? 64 : 2 * old.size());
        m_count = 0;
        for (const Slot& s : old)
            if (s.used)
                insert(s.id, s.inode);
    }

    std::vector<Slot> m_slots; // a power of two of them, at most half used
    size_t m_count = 0;
};

} // namespace extfs
