#pragma once

#include "EngineTypes.h"
#include "FieldTypes.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

// A record as bytes, field after field, in a layout fixed per table:
//   date    4 bytes: the day number, 0 for a blank
//   short   1 byte set (0 for a blank), 2 bytes value
//   number  1 byte set (0 for a blank), 8 bytes IEEE value
//   alpha   1 byte length (0 for a blank), then the field's size in bytes, unused ones zero
// All zero bytes is the blank record. Values are copied in and out with memcpy, so records need
// no alignment and a table's records can lie back to back in one buffer.
namespace engine::detail {

struct FieldPlace {
    FieldType type = FieldType::Short;
    std::size_t size = 0; // characters of an alphanumeric field
    std::size_t offset = 0;
};

class RecordLayout {
public:
    RecordLayout() = default;
    explicit RecordLayout(const TableDescription& description);

    std::size_t recordSize() const { return m_recordSize; }
    std::size_t fieldCount() const { return m_fields.size(); }
    const FieldPlace& field(std::size_t index) const { return m_fields[index]; }

    // Compares the leading fields the way SQLite orders the primary key: a blank date or text
    // sorts first; a blank short or number is stored in a key as 0, so it compares as 0.
    int compareKeys(const unsigned char* left, const unsigned char* right, int keyFields) const;

private:
    std::vector<FieldPlace> m_fields;
    std::size_t m_recordSize = 0;
};

template <typename T> T loadValue(const unsigned char* at) {
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

template <typename T> void storeValue(unsigned char* at, T value) {
    std::memcpy(at, &value, sizeof value);
}

// Readers and writers of one field's bytes; `at` points at the field.
inline EngineDate readDate(const unsigned char* at) {
    return loadValue<EngineDate>(at);
}
inline bool isSet(const unsigned char* at) {
    return at[0] != 0;
}
inline std::int16_t readShort(const unsigned char* at) {
    return loadValue<std::int16_t>(at + 1);
}
inline double readNumber(const unsigned char* at) {
    return loadValue<double>(at + 1);
}
inline std::string_view readText(const unsigned char* at) {
    return {reinterpret_cast<const char*>(at + 1), at[0]};
}

inline void writeDate(unsigned char* at, EngineDate date) {
    storeValue(at, date);
}
inline void writeShort(unsigned char* at, std::int16_t value) {
    at[0] = 1;
    storeValue(at + 1, value);
}
inline void writeNumber(unsigned char* at, double value) {
    at[0] = 1;
    storeValue(at + 1, value);
}
// The text must fit the field.
inline void writeText(unsigned char* at, const FieldPlace& place, std::string_view text) {
    at[0] = static_cast<unsigned char>(text.size());
    std::memcpy(at + 1, text.data(), text.size());
    std::memset(at + 1 + text.size(), 0, place.size - text.size());
}

} // namespace engine::detail
