// Moving through records and changing them: the current record of every handle on a file
// follows the changes made through any of them.
#include "EngineState.h"
#include "TableEngine.h"

#include <algorithm>
#include <cstring>
#include <ranges>

namespace engine {

using detail::RecordSlot;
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
    result.record = state.records.find(record);
    if (!result.record || result.record->image != result.table->image.get()) {
        result.record = nullptr;
        result.status = status::InvalidRecordHandle;
    }
    return result;
}

// The first record whose key is not below that of `key`.
std::size_t lowerBound(const TableImage& image, const unsigned char* key, int keyFields) {
    const auto below = [&](std::size_t index) {
        return image.file->layout().compareKeys(image.records.at(index), key, keyFields) < 0;
    };
    return *std::ranges::partition_point(std::views::iota(std::size_t{0}, image.records.size()),
                                         below);
}

bool keyAt(const TableImage& image, std::size_t index, const unsigned char* key, int keyFields) {
    return index < image.records.size() &&
           image.file->layout().compareKeys(image.records.at(index), key, keyFields) == 0;
}

template <typename Adjust>
void adjustPositions(detail::EngineState& state, const TableImage& image, Adjust adjust) {
    state.tables.forEach([&](TableHandle, TableSlot& slot) {
        if (slot.image.get() == &image)
            adjust(slot.position);
    });
}

void clampPositions(detail::EngineState& state, const TableImage& image) {
    const std::size_t size = image.records.size();
    adjustPositions(state, image, [size](std::size_t& position) {
        position = size == 0 ? 0 : std::min(position, size - 1);
    });
}

// Puts the records of the transaction's start back.
void restoreStart(detail::EngineState& state, TableImage& image) {
    image.records = std::move(*image.transactionStart);
    image.transactionStart.reset();
    clampPositions(state, image);
}

// SQLite rolls a transaction back by itself on some failures (a full disk, an I/O error);
// the image must then go back with it.
EngineStatus afterWriteFailure(detail::EngineState& state, TableImage& image,
                               EngineStatus failure) {
    if (image.transactionStart && !image.file->inTransaction())
        restoreStart(state, image);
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
    std::memcpy(pair.record->values.data(), image.records.at(pair.table->position),
                image.records.recordSize());
    return status::Ok;
}

EngineStatus TableEngine::SearchKey(TableHandle table, RecordHandle record, int fieldCount,
                                    int mode) {
    const Pair pair = lookUp(*m_state, table, record);
    if (pair.status != status::Ok)
        return pair.status;
    const TableImage& image = *pair.table->image;
    if (image.file->description().keyFieldCount == 0)
        return status::TableNotIndexed;
    if (mode != 0 || fieldCount < 1 || fieldCount > image.file->description().keyFieldCount)
        return status::ArgumentOutOfRange;
    const unsigned char* key = pair.record->values.data();
    const std::size_t index = lowerBound(image, key, fieldCount);
    if (!keyAt(image, index, key, fieldCount))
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
    const int keyFields = image.file->description().keyFieldCount;
    const unsigned char* values = pair.record->values.data();
    const std::size_t index =
        keyFields > 0 ? lowerBound(image, values, keyFields) : image.records.size();
    if (keyFields > 0 && keyAt(image, index, values, keyFields))
        return status::KeyViolation;
    std::int64_t rowId = 0;
    if (const EngineStatus s = image.file->insert(values, rowId); s != status::Ok)
        return afterWriteFailure(*m_state, image, s);
    const bool wasEmpty = image.records.empty();
    image.records.insert(index, values, rowId);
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
    const int keyFields = image.file->description().keyFieldCount;
    const std::size_t from = pair.table->position;
    const unsigned char* values = pair.record->values.data();
    const bool keyChanged = keyFields > 0 && image.file->layout().compareKeys(
                                                 image.records.at(from), values, keyFields) != 0;
    // Where the changed key belongs, counted as if the record had left its place already.
    std::size_t to = from;
    if (keyChanged) {
        const std::size_t bound = lowerBound(image, values, keyFields);
        if (keyAt(image, bound, values, keyFields))
            return status::KeyViolation;
        to = bound > from ? bound - 1 : bound;
    }
    if (const EngineStatus s =
            image.file->update(image.records.at(from), image.records.rowId(from), values);
        s != status::Ok)
        return afterWriteFailure(*m_state, image, s);
    image.records.replace(from, values);
    image.records.move(from, to);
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
    if (const EngineStatus s =
            image.file->remove(image.records.at(index), image.records.rowId(index));
        s != status::Ok)
        return afterWriteFailure(*m_state, image, s);
    image.records.erase(index);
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
    restoreStart(*m_state, image);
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
    restoreStart(*m_state, image);
    return rolledBack;
}

} // namespace engine
