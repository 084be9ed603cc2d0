#include "TableEngine.h"

#include "EngineState.h"

#include <algorithm>
#include <sys/stat.h>

namespace engine {

using detail::RecordSlot;
using detail::StoredRecord;
using detail::TableImage;
using detail::TableSlot;

namespace {

// Handles count up and wrap, skipping those in use, so a closed handle stays invalid for as
// long as possible instead of silently naming the next table opened.
template <typename Map> std::int16_t allocateHandle(const Map& slots, std::int16_t& next) {
    while (slots.contains(next))
        next = next == INT16_MAX ? 1 : static_cast<std::int16_t>(next + 1);
    const std::int16_t handle = next;
    next = next == INT16_MAX ? 1 : static_cast<std::int16_t>(next + 1);
    return handle;
}

} // namespace

TableEngine::TableEngine() : m_state(std::make_unique<State>()) {}

TableEngine::~TableEngine() {
    if (m_state->initialized)
        EngineExit();
}

EngineStatus TableEngine::EngineInit(const std::string&, int) {
    if (m_state->initialized)
        return status::EngineAlreadyInitialized;
    m_state->initialized = true;
    return status::Ok;
}

EngineStatus TableEngine::EngineExit() {
    if (!m_state->initialized)
        return status::EngineNotInitialized;
    // Dropping the last handle on an image closes its file: an unfinished transaction falls.
    m_state->records.clear();
    m_state->tables.clear();
    m_state->lastClosed.reset();
    m_state->initialized = false;
    return status::Ok;
}

EngineStatus TableEngine::TableCreateMode(int mode) {
    if (!m_state->initialized)
        return status::EngineNotInitialized;
    return mode == 0 ? status::Ok : status::InvalidArgument;
}

namespace {

bool isOpen(const detail::EngineState& state, const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return false;
    return detail::findOpenImage(state, {info.st_dev, info.st_ino}) != nullptr;
}

} // namespace

EngineStatus TableEngine::TableCreate(const std::string& name, int fieldCount,
                                      const std::vector<std::string>& fieldNames,
                                      const std::vector<std::string>& typeCodes) {
    if (!m_state->initialized)
        return status::EngineNotInitialized;
    if (const EngineStatus s = detail::checkTableName(name); s != status::Ok)
        return s;
    detail::TableDescription description;
    if (const EngineStatus s =
            detail::makeDescription(fieldCount, fieldNames, typeCodes, description);
        s != status::Ok)
        return s;
    const std::string path = detail::tablePath(name);
    if (isOpen(*m_state, path))
        return status::TableIsOpen;
    return detail::TableFile::create(path, description);
}

EngineStatus TableEngine::KeyAdd(const std::string& name, int fieldCount,
                                 const std::vector<int>& fields, int mode) {
    if (!m_state->initialized)
        return status::EngineNotInitialized;
    if (const EngineStatus s = detail::checkTableName(name); s != status::Ok)
        return s;
    // A primary key is made of the leading fields, in order.
    if (mode != 0 || fieldCount < 1 || fields.size() != static_cast<std::size_t>(fieldCount))
        return status::InvalidArgument;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i] != static_cast<int>(i) + 1)
            return status::InvalidArgument;
    }
    const std::string path = detail::tablePath(name);
    const detail::FileProbe probe = detail::probeTableFile(path);
    if (probe.status != status::Ok)
        return probe.status;
    if (isOpen(*m_state, path))
        return status::TableIsOpen;
    if (!probe.writable)
        return status::TableWriteProtected;
    std::unique_ptr<detail::TableFile> file;
    detail::TableDescription description;
    std::vector<StoredRecord> records;
    if (const EngineStatus s =
            detail::TableFile::open(path, probe, nullptr, file, description, records);
        s != status::Ok)
        return s;
    if (fieldCount > static_cast<int>(description.fields.size()))
        return status::InvalidFieldHandle;
    if (description.keyFieldCount == fieldCount)
        return status::Ok;
    if (description.keyFieldCount != 0)
        return status::TableIndexed;
    const auto keyLess = [fieldCount](const StoredRecord& left, const StoredRecord& right) {
        return detail::compareKeys(left.values, right.values, fieldCount) < 0;
    };
    std::sort(records.begin(), records.end(), keyLess);
    const auto duplicate =
        std::adjacent_find(records.begin(), records.end(),
                           [&](const auto& l, const auto& r) { return !keyLess(l, r); });
    if (duplicate != records.end())
        return status::KeyViolation;
    return file->writeKeyFieldCount(fieldCount);
}

EngineStatus TableEngine::TableExists(const std::string& name, int& exists) {
    exists = 0;
    if (!m_state->initialized)
        return status::EngineNotInitialized;
    if (const EngineStatus s = detail::checkTableName(name); s != status::Ok)
        return s;
    struct stat info {};
    // Any entry counts, even a dangling link: TableCreate could not make the file either.
    exists = ::lstat(detail::tablePath(name).c_str(), &info) == 0 ? 1 : 0;
    return status::Ok;
}

EngineStatus TableEngine::TableOpen(const std::string& name, TableHandle& table, int, int) {
    if (!m_state->initialized)
        return status::EngineNotInitialized;
    if (const EngineStatus s = detail::checkTableName(name); s != status::Ok)
        return s;
    if (m_state->tables.size() >= detail::maxOpenTables)
        return status::NoMoreTableHandles;
    const std::string path = detail::tablePath(name);
    const detail::FileProbe probe = detail::probeTableFile(path);
    if (probe.status != status::Ok)
        return probe.status;
    std::shared_ptr<TableImage> image = detail::findOpenImage(*m_state, probe.identity);
    if (!image) {
        image = std::make_shared<TableImage>();
        image->path = path;
        image->identity = probe.identity;
        std::optional<detail::ClosedImage>& closed = m_state->lastClosed;
        const bool known =
            closed && closed->identity == probe.identity && closed->stamp == probe.stamp;
        const EngineStatus s =
            detail::TableFile::open(path, probe, known ? &closed->records : nullptr, image->file,
                                    image->description, image->records);
        closed.reset();
        if (s != status::Ok)
            return s;
    }
    table = allocateHandle(m_state->tables, m_state->nextTable);
    m_state->tables[table] = TableSlot{image, 0};
    return status::Ok;
}

EngineStatus TableEngine::TableClose(TableHandle table) {
    if (!m_state->initialized)
        return status::EngineNotInitialized;
    const auto found = m_state->tables.find(table);
    if (found == m_state->tables.end())
        return status::InvalidTableHandle;
    std::shared_ptr<TableImage> image = found->second.image;
    std::erase_if(m_state->records,
                  [table](const auto& entry) { return entry.second.table == table; });
    m_state->tables.erase(found);
    if (image.use_count() == 1)
        rememberClosed(std::move(image));
    return status::Ok;
}

void TableEngine::rememberClosed(std::shared_ptr<detail::TableImage> image) {
    // Records of a transaction that never committed are not what the file holds.
    const bool committed = !image->transactionStart;
    detail::ClosedImage closed{image->identity, {}, std::move(image->records)};
    const std::string path = image->path;
    // Closing the file checkpoints its log, which changes it: the stamp comes after.
    image.reset();
    if (committed && detail::stampFile(path, closed.stamp) && detail::stampSettled(closed.stamp))
        m_state->lastClosed = std::move(closed);
    else
        m_state->lastClosed.reset();
}

EngineStatus TableEngine::RecordCount(TableHandle table, std::int32_t& count) {
    EngineStatus result;
    const TableSlot* slot = detail::findTable(*m_state, table, result);
    if (!slot)
        return result;
    count = static_cast<std::int32_t>(slot->image->records.size());
    return status::Ok;
}

EngineStatus TableEngine::RecBufOpen(TableHandle table, RecordHandle& record) {
    EngineStatus result;
    const TableSlot* slot = detail::findTable(*m_state, table, result);
    if (!slot)
        return result;
    if (m_state->records.size() >= detail::maxRecordBuffers)
        return status::NoMoreRecordHandles;
    const std::shared_ptr<TableImage>& image = slot->image;
    record = allocateHandle(m_state->records, m_state->nextRecord);
    m_state->records[record] =
        RecordSlot{table, image, detail::Record(image->description.fields.size())};
    return status::Ok;
}

EngineStatus TableEngine::RecBufClose(RecordHandle record) {
    if (!m_state->initialized)
        return status::EngineNotInitialized;
    return m_state->records.erase(record) == 1 ? status::Ok : status::InvalidRecordHandle;
}

EngineStatus TableEngine::RecBufEmpty(RecordHandle record) {
    if (!m_state->initialized)
        return status::EngineNotInitialized;
    const auto found = m_state->records.find(record);
    if (found == m_state->records.end())
        return status::InvalidRecordHandle;
    std::fill(found->second.values.begin(), found->second.values.end(), std::monostate{});
    return status::Ok;
}

EngineStatus TableEngine::RecFirst(TableHandle table) {
    EngineStatus result;
    TableSlot* slot = detail::findTable(*m_state, table, result);
    if (!slot)
        return result;
    if (slot->image->records.empty())
        return status::EmptyTable;
    slot->position = 0;
    return status::Ok;
}

EngineStatus TableEngine::RecNext(TableHandle table) {
    EngineStatus result;
    TableSlot* slot = detail::findTable(*m_state, table, result);
    if (!slot)
        return result;
    if (slot->position + 1 >= slot->image->records.size())
        return status::EndOfTable;
    ++slot->position;
    return status::Ok;
}

} // namespace engine
