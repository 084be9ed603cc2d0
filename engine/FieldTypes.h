#pragma once

#include "EngineTypes.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// The shape of a table and of the values in its records, shared by the in-memory image and
// the SQLite file behind it.
namespace engine::detail {

enum class FieldType { Date, Short, Number, Alpha };

struct FieldSpec {
    std::string name;
    FieldType type = FieldType::Short;
    int size = 0; // characters of an alphanumeric field
};

struct TableDescription {
    std::vector<FieldSpec> fields;
    int keyFieldCount = 0; // the key is always the leading fields; 0 means unkeyed
};

inline constexpr int maxFieldCount = 255;
inline constexpr int maxAlphaSize = 255;
inline constexpr std::size_t maxFieldNameLength = 25;

// monostate is the blank value of every type. Dates and shorts live in the int32; a blank
// date is also what PutDate(0) stores, so blank dates sort first as the calendar requires.
using FieldValue = std::variant<std::monostate, std::int32_t, double, std::string>;
using Record = std::vector<FieldValue>;

struct StoredRecord {
    std::int64_t rowId = 0;
    Record values;
};

// Parses "D", "S", "N" or "An" (n = 1..255), case-insensitive.
EngineStatus parseTypeCode(const std::string& code, FieldSpec& fieldSpec);
std::string typeCode(const FieldSpec& fieldSpec);

// Checks field names and types as TableCreate takes them.
EngineStatus makeDescription(int fieldCount, const std::vector<std::string>& names,
                             const std::vector<std::string>& typeCodes,
                             TableDescription& description);

// Blank first, then by value; texts compare byte by byte.
int compareValues(const FieldValue& left, const FieldValue& right);
int compareKeys(const Record& left, const Record& right, int keyFieldCount);

// Whether a value read back from a file fits the field it belongs to.
bool valueFits(const FieldSpec& fieldSpec, const FieldValue& value);

} // namespace engine::detail
