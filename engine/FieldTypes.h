#pragma once

#include "EngineTypes.h"

#include <cstdint>
#include <string>
#include <vector>

// The shape of a table, shared by the in-memory image and the SQLite file behind it.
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

// Parses "D", "S", "N" or "An" (n = 1..255), case-insensitive.
EngineStatus parseTypeCode(const std::string& code, FieldSpec& fieldSpec);
std::string typeCode(const FieldSpec& fieldSpec);

// Checks field names and types as TableCreate takes them. Besides the rules for each name, an
// unkeyed table's rows are found by their row id, which SQLite names rowid, _rowid_ or oid
// unless a column has the name: a table may not take all three.
EngineStatus makeDescription(int fieldCount, const std::vector<std::string>& names,
                             const std::vector<std::string>& typeCodes,
                             TableDescription& description);

// The name by which SQL reaches the row id of a table with these fields; empty when fields
// take every name it has.
std::string rowIdName(const TableDescription& description);

} // namespace engine::detail
