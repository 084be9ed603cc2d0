#include "RecordStore.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace engine::detail {

namespace {

// Moves the gap of `gapSize` elements (of `width` items each) from `gapStart` to `index`.
template <typename Item>
void shiftGap(std::vector<Item>& items, std::size_t width, std::size_t gapStart,
              std::size_t gapSize, std::size_t index) {
    Item* data = items.data();
    if (index < gapStart)
        std::memmove(data + (index + gapSize) * width, data + index * width,
                     (gapStart - index) * width * sizeof(Item));
    else if (index > gapStart)
        std::memmove(data + gapStart * width, data + (gapStart + gapSize) * width,
                     (index - gapStart) * width * sizeof(Item));
}

} // namespace

std::uint64_t RecordStore::nextVersion() {
    // One user-interface thread, but the tests may open tables from several.
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

void RecordStore::openGap() {
    if (m_gapSize > 0)
        return;
    // Grows by half, so that loading a table record by record costs a few copies in all.
    const std::size_t extra = std::max<std::size_t>(64, m_count / 2);
    m_gapStart = m_count;
    m_bytes.resize((m_count + extra) * m_recordSize);
    if (m_withRowIds)
        m_rowIds.resize(m_count + extra);
    m_gapSize = extra;
}

void RecordStore::moveGapTo(std::size_t index) {
    if (m_gapSize == 0 || index == m_gapStart) {
        m_gapStart = index;
        return;
    }
    shiftGap(m_bytes, m_recordSize, m_gapStart, m_gapSize, index);
    if (m_withRowIds)
        shiftGap(m_rowIds, 1, m_gapStart, m_gapSize, index);
    m_gapStart = index;
}

void RecordStore::reserve(std::size_t records) {
    if (records <= m_count + m_gapSize)
        return;
    moveGapTo(m_count);
    m_bytes.resize(records * m_recordSize);
    if (m_withRowIds)
        m_rowIds.resize(records);
    m_gapSize = records - m_count;
}

unsigned char* RecordStore::appendBlank(std::int64_t rowId) {
    m_version = nextVersion();
    openGap();
    moveGapTo(m_count);
    unsigned char* record = m_bytes.data() + m_gapStart * m_recordSize;
    std::fill_n(record, m_recordSize, 0);
    if (m_withRowIds)
        m_rowIds[m_gapStart] = rowId;
    ++m_gapStart;
    --m_gapSize;
    ++m_count;
    return record;
}

void RecordStore::insert(std::size_t index, const unsigned char* record, std::int64_t rowId) {
    m_version = nextVersion();
    openGap();
    moveGapTo(index);
    std::copy_n(record, m_recordSize, m_bytes.data() + m_gapStart * m_recordSize);
    if (m_withRowIds)
        m_rowIds[m_gapStart] = rowId;
    ++m_gapStart;
    --m_gapSize;
    ++m_count;
}

void RecordStore::replace(std::size_t index, const unsigned char* record) {
    m_version = nextVersion();
    std::copy_n(record, m_recordSize, physicalAt(index));
}

void RecordStore::erase(std::size_t index) {
    m_version = nextVersion();
    moveGapTo(index);
    ++m_gapSize;
    --m_count;
}

void RecordStore::move(std::size_t from, std::size_t to) {
    m_version = nextVersion();
    if (from == to)
        return;
    // Through the gap: only the records between the two places shift.
    const std::vector<unsigned char> record(at(from), at(from) + m_recordSize);
    const std::int64_t id = rowId(from);
    erase(from);
    insert(to, record.data(), id);
}

void RecordStore::permute(const std::vector<std::size_t>& order) {
    m_version = nextVersion();
    std::vector<unsigned char> bytes(m_count * m_recordSize);
    std::vector<std::int64_t> rowIds(m_withRowIds ? m_count : 0);
    for (std::size_t i = 0; i < order.size(); ++i) {
        std::copy_n(at(order[i]), m_recordSize,
                    bytes.begin() + static_cast<std::ptrdiff_t>(i * m_recordSize));
        if (m_withRowIds)
            rowIds[i] = rowId(order[i]);
    }
    m_bytes = std::move(bytes);
    m_rowIds = std::move(rowIds);
    m_gapStart = m_count;
    m_gapSize = 0;
}

} // namespace engine::detail
