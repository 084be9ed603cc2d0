// Moving through records and changing them: the current record of every handle on a file
// follows the changes made through any of them.
#include "EngineState.h"
#include "TableEngine.h"

#include <algorithm>

namespace engine {

using detail::Record;
using detail::RecordSlot;
using detail::StoredRecord;
using detail::TableImage;
using detail::TableSlot;

namespace {

struct Pair {
    EngineStatus status = status::Ok;
    TableSlot* table = nullptr;
    RecordSlot* record = nullptr;
};

// A record buffer serves every handle on the file it was opened for.
Pair lookUp(detail::EngineState& state, TableHandle table, RecordHandle record) {
    Pair result;
    result.table = detail::findTable(state, table, result.status);
    if (!result.table)
        return result;
    const auto foundRecord = state.records.find(record);
    if (foundRecord == state.records.end() || foundRecord->second.image != result.table->image) {
        result.status = status::InvalidRecordHandle;
        return result;
    }
    result.record = &foundRecord->second;
    return result;
}

std::size_t lowerBound(const TableImage& image, const Record& key, int keyFields) {
    const auto found =
        std::lower_bound(image.records.begin(), image.records.end(), key,
                         [keyFields](const StoredRecord& record, const Record& value) {
                             return detail::compareKeys(record.values, value, keyFields) < 0;
                         });
    return static_cast<std::size_t>(found - image.records.begin());
}

bool keyAt(const TableImage& image, std::size_t index, const Record& key, int keyFields) {
    return index < image.records.size() &&
           detail::compareKeys(image.records[index].values, key, keyFields) == 0;
}

template <typename Adjust>
void adjustPositions(detail::EngineState& state, const TableImage& image, Adjust adjust) {
    for (auto& [handle, slot] : state.tables) {
        if (slot.image.get() == &image)
            adjust(slot.position);
    }
}

void clampPositions(detail::EngineState& state, const TableImage& image) {
    const std::size_t size = image.records.size();
    adjustPositions(state, image, [size](std::size_t& position) {
        position = size == 0 ? 0 : std::min(position, size - 1);
    });
}

// SQLite rolls a transaction back by itself on some failures (a full disk, an I/O error);
// the image must then go back with it.
EngineStatus afterWriteFailure(detail::EngineState& state, TableImage& image,
                               EngineStatus failure) {
    if (image.transactionStart && !image.file->inTransaction()) {
        image.records = std::move(*image.transactionStart);
        image.transactionStart.reset();
        clampPositions(state, image);
    }
    return failure;
}

} // namespace

EngineStatus TableEngine::RecGet(TableHandle table, RecordHandle record) {
    const Pair pair = lookUp(*m_state, table, record);
    if (pair.status != status::Ok)
        return pair.status;
    const TableImage& image = *pair.table->image;
    if (image.records.empty())
        return status::EmptyTable;
    pair.record->values = image.records[pair.table->position].values;
    return status::Ok;
}

EngineStatus TableEngine::SearchKey(TableHandle table, RecordHandle record, int fieldCount,
                                    int mode) {
    const Pair pair = lookUp(*m_state, table, record);
    if (pair.status != status::Ok)
        return pair.status;
    const TableImage& image = *pair.table->image;
    if (image.description.keyFieldCount == 0)
        return status::TableNotIndexed;
    if (mode != 0 || fieldCount < 1 || fieldCount > image.description.keyFieldCount)
        return status::ArgumentOutOfRange;
    const std::size_t index = lowerBound(image, pair.record->values, fieldCount);
    if (!keyAt(image, index, pair.record->values, fieldCount))
        return status::RecordNotFound;
    pair.table->position = index;
    return status::Ok;
}

EngineStatus TableEngine::RecAppend(TableHandle table, RecordHandle record) {
    const Pair pair = lookUp(*m_state, table, record);
    if (pair.status != status::Ok)
        return pair.status;
    TableImage& image = *pair.table->image;
    if (image.file->readOnly())
        return status::TableWriteProtected;
    const int keyFields = image.description.keyFieldCount;
    const Record& values = pair.record->values;
    const std::size_t index =
        keyFields > 0 ? lowerBound(image, values, keyFields) : image.records.size();
    if (keyFields > 0 && keyAt(image, index, values, keyFields))
        return status::KeyViolation;
    std::int64_t rowId = 0;
    if (const EngineStatus s = image.file->insert(values, rowId); s != status::Ok)
        return afterWriteFailure(*m_state, image, s);
    const bool wasEmpty = image.records.empty();
    image.records.insert(image.records.begin() + static_cast<std::ptrdiff_t>(index),
                         StoredRecord{rowId, values});
    adjustPositions(*m_state, image, [&](std::size_t& position) {
        if (wasEmpty)
            position = 0;
        else if (position >= index)
            ++position;
    });
    pair.table->position = index;
    return status::Ok;
}

EngineStatus TableEngine::RecUpdate(TableHandle table, RecordHandle record) {
    const Pair pair = lookUp(*m_state, table, record);
    if (pair.status != status::Ok)
        return pair.status;
    TableImage& image = *pair.table->image;
    if (image.records.empty())
        return status::EmptyTable;
    if (image.file->readOnly())
        return status::TableWriteProtected;
    const int keyFields = image.description.keyFieldCount;
    const std::size_t from = pair.table->position;
    const Record& values = pair.record->values;
    const bool keyChanged =
        keyFields > 0 && detail::compareKeys(image.records[from].values, values, keyFields) != 0;
    if (keyChanged && keyAt(image, lowerBound(image, values, keyFields), values, keyFields))
        return status::KeyViolation;
    if (const EngineStatus s = image.file->update(image.records[from].rowId, values);
        s != status::Ok)
        return afterWriteFailure(*m_state, image, s);
    StoredRecord changed{image.records[from].rowId, values};
    image.records.erase(image.records.begin() + static_cast<std::ptrdiff_t>(from));
    const std::size_t to = keyChanged ? lowerBound(image, changed.values, keyFields) : from;
    image.records.insert(image.records.begin() + static_cast<std::ptrdiff_t>(to),
                         std::move(changed));
    // The record moved from one place to another: handles on it follow it, those between
    // shift by one.
    adjustPositions(*m_state, image, [from, to](std::size_t& position) {
        if (position == from)
            position = to;
        else if (from < to && position > from && position <= to)
            --position;
        else if (to < from && position >= to && position < from)
            ++position;
    });
    return status::Ok;
}

EngineStatus TableEngine::RecDelete(TableHandle table) {
    EngineStatus result;
    const TableSlot* slot = detail::findTable(*m_state, table, result);
    if (!slot)
        return result;
    TableImage& image = *slot->image;
    if (image.records.empty())
        return status::EmptyTable;
    if (image.file->readOnly())
        return status::TableWriteProtected;
    const std::size_t index = slot->position;
    if (const EngineStatus s = image.file->remove(image.records[index].rowId); s != status::Ok)
        return afterWriteFailure(*m_state, image, s);
    image.records.erase(image.records.begin() + static_cast<std::ptrdiff_t>(index));
    // The following record becomes current, or the new last one when the last went.
    adjustPositions(*m_state, image, [index](std::size_t& position) {
        if (position > index)
            --position;
    });
    clampPositions(*m_state, image);
    return status::Ok;
}

EngineStatus TableEngine::TransactionBegin(TableHandle table) {
    EngineStatus result;
    const TableSlot* slot = detail::findTable(*m_state, table, result);
    if (!slot)
        return result;
    TableImage& image = *slot->image;
    if (image.file->readOnly())
        return status::TableWriteProtected;
    if (image.transactionStart)
        return status::InvalidArgument;
    if (const EngineStatus s = image.file->begin(); s != status::Ok)
        return s;
    image.transactionStart = image.records;
    return status::Ok;
}

EngineStatus TableEngine::TransactionCommit(TableHandle table) {
    EngineStatus result;
    const TableSlot* slot = detail::findTable(*m_state, table, result);
    if (!slot)
        return result;
    TableImage& image = *slot->image;
    if (!image.transactionStart)
        return status::InvalidArgument;
    const EngineStatus committed = image.file->commit();
    if (committed == status::Ok) {
        image.transactionStart.reset();
        return status::Ok;
    }
    // A commit that did not go through must not leave the changes half on file.
    if (image.file->inTransaction())
        image.file->rollback();
    image.records = std::move(*image.transactionStart);
    image.transactionStart.reset();
    clampPositions(*m_state, image);
    return committed;
}

EngineStatus TableEngine::TransactionRollback(TableHandle table) {
    EngineStatus result;
    const TableSlot* slot = detail::findTable(*m_state, table, result);
    if (!slot)
        return result;
    TableImage& image = *slot->image;
    if (!image.transactionStart)
        return status::InvalidArgument;
    const EngineStatus rolledBack =
        image.file->inTransaction() ? image.file->rollback() : status::Ok;
    image.records = std::move(*image.transactionStart);
    image.transactionStart.reset();
    clampPositions(*m_state, image);
    return rolledBack;
}

} // namespace engine
