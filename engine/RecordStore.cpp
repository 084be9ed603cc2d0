#include "RecordStore.h"

#include <algorithm>

namespace engine::detail {

namespace {

template <typename Vector>
void moveElements(Vector& items, std::size_t width, std::size_t from, std::size_t to) {
    const auto begin = items.begin();
    const auto at = [&](std::size_t index) {
        return begin + static_cast<std::ptrdiff_t>(index * width);
    };
    if (from < to)
        std::rotate(at(from), at(from + 1), at(to + 1));
    else if (to < from)
        std::rotate(at(to), at(from), at(from + 1));
}

} // namespace

unsigned char* RecordStore::appendBlank(std::int64_t rowId) {
    m_bytes.resize(m_bytes.size() + m_recordSize);
    if (m_withRowIds)
        m_rowIds.push_back(rowId);
    ++m_count;
    return m_bytes.data() + (m_count - 1) * m_recordSize;
}

void RecordStore::insert(std::size_t index, const unsigned char* record, std::int64_t rowId) {
    m_bytes.insert(m_bytes.begin() + static_cast<std::ptrdiff_t>(index * m_recordSize), record,
                   record + m_recordSize);
    if (m_withRowIds)
        m_rowIds.insert(m_rowIds.begin() + static_cast<std::ptrdiff_t>(index), rowId);
    ++m_count;
}

void RecordStore::replace(std::size_t index, const unsigned char* record) {
    std::copy_n(record, m_recordSize,
                m_bytes.begin() + static_cast<std::ptrdiff_t>(index * m_recordSize));
}

void RecordStore::erase(std::size_t index) {
    const auto first = m_bytes.begin() + static_cast<std::ptrdiff_t>(index * m_recordSize);
    m_bytes.erase(first, first + static_cast<std::ptrdiff_t>(m_recordSize));
    if (m_withRowIds)
        m_rowIds.erase(m_rowIds.begin() + static_cast<std::ptrdiff_t>(index));
    --m_count;
}

void RecordStore::move(std::size_t from, std::size_t to) {
    moveElements(m_bytes, m_recordSize, from, to);
    if (m_withRowIds)
        moveElements(m_rowIds, 1, from, to);
}

void RecordStore::permute(const std::vector<std::size_t>& order) {
    std::vector<unsigned char> bytes(m_bytes.size());
    std::vector<std::int64_t> rowIds(m_rowIds.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        std::copy_n(at(order[i]), m_recordSize,
                    bytes.begin() + static_cast<std::ptrdiff_t>(i * m_recordSize));
        if (m_withRowIds)
            rowIds[i] = m_rowIds[order[i]];
    }
    m_bytes = std::move(bytes);
    m_rowIds = std::move(rowIds);
}

} // namespace engine::detail
