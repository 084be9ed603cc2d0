#pragma once

#include "RecordLayout.h"

#include <cstddef>

// Records of the first file layout, read to be converted or, from a file that cannot be
// written, to be used as they stand. That layout kept each record as one blob: per field, in
// order, a tag byte (0 blank, 1 integer, 2 number, 3 text) and its payload (integer: 4 bytes
// little-endian; number: 8 bytes IEEE little-endian; text: 1 length byte, then the bytes).
namespace engine::detail {

// Fills a blank record; false when the bytes do not hold exactly one fitting value for every
// field.
bool decodeRecord(const unsigned char* bytes, std::size_t size, const RecordLayout& layout,
                  unsigned char* record);

} // namespace engine::detail
