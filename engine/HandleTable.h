#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::detail {

// Slots named by handles that count up from 1 and wrap at 32767, skipping those in use, so a
// closed handle stays invalid for as long as possible instead of silently naming the next
// slot opened. A handle finds its slot through a flat index, two array reads: field access
// looks up its record buffer once per field of every record read.
template <typename Slot, std::size_t Capacity> class HandleTable {
public:
    HandleTable() { m_entries.reserve(Capacity); } // slots never move

    Slot* find(std::int16_t handle) {
        if (handle <= 0 || static_cast<std::size_t>(handle) >= m_index.size())
            return nullptr;
        const std::uint16_t entry = m_index[static_cast<std::size_t>(handle)];
        return entry == 0 ? nullptr : &m_entries[entry - 1u].slot;
    }

    bool full() const { return m_used == Capacity; }

    // The table must not be full.
    std::int16_t add(Slot slot) {
        while (find(m_next))
            advance();
        const std::int16_t handle = m_next;
        advance();
        std::size_t entry = 0;
        while (entry < m_entries.size() && m_entries[entry].handle != 0)
            ++entry;
        if (entry == m_entries.size())
            m_entries.emplace_back();
        m_entries[entry] = {handle, std::move(slot)};
        const auto at = static_cast<std::size_t>(handle);
        if (m_index.size() <= at)
            m_index.resize(at + 1, 0);
        m_index[at] = static_cast<std::uint16_t>(entry + 1);
        ++m_used;
        return handle;
    }

    bool remove(std::int16_t handle) {
        if (!find(handle))
            return false;
        const auto at = static_cast<std::size_t>(handle);
        m_entries[m_index[at] - 1u] = {};
        m_index[at] = 0;
        --m_used;
        return true;
    }

    template <typename Visit> void forEach(Visit visit) {
        for (Entry& entry : m_entries) {
            if (entry.handle != 0)
                visit(entry.handle, entry.slot);
        }
    }

    template <typename Predicate> void removeIf(Predicate predicate) {
        for (Entry& entry : m_entries) {
            if (entry.handle != 0 && predicate(entry.slot))
                remove(entry.handle);
        }
    }

    void clear() {
        m_entries.clear();
        m_index.clear();
        m_used = 0;
    }

private:
    struct Entry {
        std::int16_t handle = 0; // 0: free
        Slot slot{};
    };

    void advance() { m_next = m_next == INT16_MAX ? 1 : static_cast<std::int16_t>(m_next + 1); }

    std::vector<Entry> m_entries;
    std::vector<std::uint16_t> m_index; // by handle: 1 + the entry, or 0
    std::size_t m_used = 0;
    std::int16_t m_next = 1;
};

} // namespace engine::detail
