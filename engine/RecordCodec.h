#pragma once

#include "FieldTypes.h"

#include <cstddef>
#include <string>

// A record is stored as one blob rather than one column per field: reading a large table then
// costs one SQLite call per record instead of two per field, which decides whether opening the
// largest lottery fits its budget.
//
// Per field, in order: a tag byte (0 blank, 1 integer, 2 number, 3 text) and its payload
// (integer: 4 bytes little-endian; number: 8 bytes IEEE little-endian; text: 1 length byte).
namespace engine::detail {

void encodeRecord(const Record& values, std::string& bytes);

// False when the bytes do not hold exactly one fitting value for every field.
bool decodeRecord(const unsigned char* bytes, std::size_t size, const TableDescription& description,
                  Record& values);

} // namespace engine::detail
