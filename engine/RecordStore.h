#pragma once

#include "RecordLayout.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::detail {

// The records of an open table in visiting order, back to back in one buffer, and for an
// unkeyed table their row ids alongside: a record costs no allocation of its own and a copy of
// the whole table is one buffer copy. The buffer keeps a gap of free records where the last
// change was made, so an insert in the middle is one block move, and a run of inserts at one
// place (a merge of older drawings, every one landing in front of the file) moves nothing more.
class RecordStore {
public:
    RecordStore() = default;
    RecordStore(std::size_t recordSize, bool withRowIds)
        : m_recordSize(recordSize), m_withRowIds(withRowIds), m_version(nextVersion()) {}

    // Changes with every change of the records, never to a number that other records had: a
    // copy of the records that a caller keeps is current while the version is the same.
    std::uint64_t version() const { return m_version; }

    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    std::size_t recordSize() const { return m_recordSize; }
    const unsigned char* at(std::size_t index) const {
        return m_bytes.data() + physical(index) * m_recordSize;
    }
    // 0 for a keyed table, whose rows the file finds by their key.
    std::int64_t rowId(std::size_t index) const {
        return m_withRowIds ? m_rowIds[physical(index)] : 0;
    }

    // A blank record at the end, for the caller to fill in.
    unsigned char* appendBlank(std::int64_t rowId);
    // Room for `records` in all, so that a load of a known count copies nothing and keeps no
    // room beyond it.
    void reserve(std::size_t records);
    void insert(std::size_t index, const unsigned char* record, std::int64_t rowId);
    void replace(std::size_t index, const unsigned char* record);
    void erase(std::size_t index);
    // Moves one record to another place; those in between shift by one.
    void move(std::size_t from, std::size_t to);
    // Puts the records in the given order of their current indices.
    void permute(const std::vector<std::size_t>& order);

private:
    static std::uint64_t nextVersion();

    std::size_t physical(std::size_t index) const {
        return index < m_gapStart ? index : index + m_gapSize;
    }
    unsigned char* physicalAt(std::size_t index) {
        return m_bytes.data() + physical(index) * m_recordSize;
    }
    // Makes room for at least one record in the gap.
    void openGap();
    // Moves the gap to just before the record `index`.
    void moveGapTo(std::size_t index);

    std::vector<unsigned char> m_bytes;
    std::vector<std::int64_t> m_rowIds;
    std::size_t m_count = 0;
    std::size_t m_gapStart = 0; // in records
    std::size_t m_gapSize = 0;
    std::size_t m_recordSize = 0;
    bool m_withRowIds = false;
    std::uint64_t m_version = 0;
};

} // namespace engine::detail
