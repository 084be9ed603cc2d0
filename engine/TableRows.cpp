#include "TableRows.h"

#include "EngineDate.h"
#include "SqliteSupport.h"
#include "TableSchema.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <sqlite3.h>

namespace engine::detail {

namespace {

int bindField(sqlite3_stmt* statement, int parameter, const FieldPlace& place, bool key,
              const unsigned char* at) {
    switch (place.type) {
    case FieldType::Date:
        if (readDate(at) == 0 && !key)
            break;
        return sqlite3_bind_int(statement, parameter, readDate(at));
    case FieldType::Short:
        if (!isSet(at) && !key)
            break;
        return sqlite3_bind_int(statement, parameter, readShort(at));
    case FieldType::Number:
        if (!isSet(at) && !key)
            break;
        return sqlite3_bind_double(statement, parameter, readNumber(at));
    case FieldType::Alpha: {
        const std::string_view text = readText(at);
        if (text.empty() && !key)
            break;
        return sqlite3_bind_text(statement, parameter, text.data(), static_cast<int>(text.size()),
                                 SQLITE_STATIC);
    }
    }
    return sqlite3_bind_null(statement, parameter);
}

// Reads one value into a blank record's field; false when it does not fit the field. A NULL, a
// date 0 and an empty text are blanks, as a key column stores them. One call per column takes
// the value: the type and the payload then come cheap.
bool readField(sqlite3_value* value, const FieldPlace& place, unsigned char* at) {
    const int type = sqlite3_value_type(value);
    if (type == SQLITE_NULL)
        return true;
    switch (place.type) {
    case FieldType::Date: {
        const sqlite3_int64 day = sqlite3_value_int64(value);
        const bool valid =
            day > 0 && day <= INT32_MAX && isValidDayNumber(static_cast<EngineDate>(day));
        if (type != SQLITE_INTEGER || (day != 0 && !valid))
            return false;
        writeDate(at, static_cast<EngineDate>(day));
        return true;
    }
    case FieldType::Short: {
        const sqlite3_int64 number = sqlite3_value_int64(value);
        if (type != SQLITE_INTEGER || number < INT16_MIN || number > INT16_MAX)
            return false;
        writeShort(at, static_cast<std::int16_t>(number));
        return true;
    }
    case FieldType::Number: {
        const double number = sqlite3_value_double(value);
        if (type != SQLITE_FLOAT || !std::isfinite(number))
            return false;
        writeNumber(at, number);
        return true;
    }
    case FieldType::Alpha: {
        if (type != SQLITE_TEXT)
            return false;
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
        const auto size = static_cast<std::size_t>(sqlite3_value_bytes(value));
        const std::string_view text(bytes ? bytes : "", size);
        if (text.size() > place.size || text.find('\0') != text.npos)
            return false;
        writeText(at, place, text);
        return true;
    }
    }
    return false;
}

} // namespace

int bindFields(sqlite3_stmt* statement, int parameter, const RecordLayout& layout, int keyFields,
               const unsigned char* record, std::size_t first, std::size_t last) {
    int rc = SQLITE_OK;
    for (std::size_t i = first; rc == SQLITE_OK && i < last; ++i) {
        const FieldPlace& place = layout.field(i);
        rc = bindField(statement, parameter + static_cast<int>(i - first), place,
                       i < static_cast<std::size_t>(keyFields), record + place.offset);
    }
    return rc;
}

RowReader::RowReader(sqlite3* connection, const TableDescription& description,
                     const RecordLayout& layout, RecordStore& records, std::size_t expected)
    : m_statement(connection, selectSql(description)), m_layout(layout), m_records(records),
      m_keyFields(description.keyFieldCount) {
    m_records = RecordStore(layout.recordSize(), m_keyFields == 0);
    m_records.reserve(expected);
}

EngineStatus RowReader::read(std::size_t most, bool& finished) {
    finished = false;
    if (m_statement.status() != status::Ok)
        return status::TableCorrupted;
    sqlite3_stmt* const row = m_statement.get();
    // An unkeyed table's row id comes first.
    const int firstField = m_keyFields == 0 ? 1 : 0;
    int rc = SQLITE_ROW;
    for (std::size_t count = 0; count < most && (rc = sqlite3_step(row)) == SQLITE_ROW; ++count) {
        unsigned char* record = m_records.appendBlank(sqlite3_column_int64(row, 0));
        for (std::size_t i = 0; i < m_layout.fieldCount(); ++i) {
            const FieldPlace& place = m_layout.field(i);
            if (!readField(sqlite3_column_value(row, firstField + static_cast<int>(i)), place,
                           record + place.offset))
                return status::TableCorrupted;
        }
    }
    if (rc == SQLITE_ROW)
        return status::Ok;
    if (rc != SQLITE_DONE)
        return statusFromSqlite(rc);
    // SQLite gives the rows of the key in order; the image must see that same order to search
    // it.
    for (std::size_t i = 1; m_keyFields > 0 && i < m_records.size(); ++i) {
        if (m_layout.compareKeys(m_records.at(i - 1), m_records.at(i), m_keyFields) >= 0)
            return status::PrimaryIndexCorrupted;
    }
    finished = true;
    return status::Ok;
}

bool sortByKey(RecordStore& records, const RecordLayout& layout, int keyFields) {
    const auto compare = [&](std::size_t left, std::size_t right) {
        return layout.compareKeys(records.at(left), records.at(right), keyFields);
    };
    // Records appended in key order are in it already: one pass proves it.
    bool increasing = true;
    for (std::size_t i = 1; increasing && i < records.size(); ++i)
        increasing = compare(i - 1, i) < 0;
    if (increasing)
        return true;
    std::vector<std::size_t> order(records.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t left, std::size_t right) { return compare(left, right) < 0; });
    const auto duplicate =
        std::adjacent_find(order.begin(), order.end(), [&](std::size_t left, std::size_t right) {
            return compare(left, right) == 0;
        });
    if (duplicate != order.end())
        return false;
    records.permute(order);
    return true;
}

} // namespace engine::detail
