#include "RecordCodec.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace engine::detail {

namespace {

enum Tag : unsigned char { Blank = 0, Integer = 1, Number = 2, Text = 3 };

void putUnsigned(std::string& bytes, std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::uint64_t getUnsigned(const unsigned char* bytes, int size) {
    std::uint64_t value = 0;
    for (int i = 0; i < size; ++i)
        value |= std::uint64_t{bytes[i]} << (8 * i);
    return value;
}

Tag tagFor(FieldType type) {
    switch (type) {
    case FieldType::Date:
    case FieldType::Short:
        return Integer;
    case FieldType::Number:
        return Number;
    case FieldType::Alpha:
        return Text;
    }
    return Blank;
}

} // namespace

void encodeRecord(const Record& values, std::string& bytes) {
    bytes.clear();
    for (const FieldValue& value : values) {
        if (const auto* integer = std::get_if<std::int32_t>(&value)) {
            bytes.push_back(static_cast<char>(Integer));
            putUnsigned(bytes, static_cast<std::uint32_t>(*integer), 4);
        } else if (const auto* number = std::get_if<double>(&value)) {
            bytes.push_back(static_cast<char>(Number));
            putUnsigned(bytes, std::bit_cast<std::uint64_t>(*number), 8);
        } else if (const auto* text = std::get_if<std::string>(&value)) {
            bytes.push_back(static_cast<char>(Text));
            bytes.push_back(static_cast<char>(text->size()));
            bytes += *text;
        } else {
            bytes.push_back(static_cast<char>(Blank));
        }
    }
}

bool decodeRecord(const unsigned char* bytes, std::size_t size, const TableDescription& description,
                  Record& values) {
    values.clear();
    values.reserve(description.fields.size());
    std::size_t at = 0;
    for (const FieldSpec& fieldSpec : description.fields) {
        if (at >= size)
            return false;
        const unsigned char tag = bytes[at++];
        if (tag == Blank) {
            values.emplace_back(std::monostate{});
            continue;
        }
        if (tag != tagFor(fieldSpec.type))
            return false;
        FieldValue value;
        if (tag == Integer) {
            if (size - at < 4)
                return false;
            value =
                static_cast<std::int32_t>(static_cast<std::uint32_t>(getUnsigned(bytes + at, 4)));
            at += 4;
        } else if (tag == Number) {
            if (size - at < 8)
                return false;
            value = std::bit_cast<double>(getUnsigned(bytes + at, 8));
            at += 8;
        } else {
            if (size - at < 1 || size - at - 1 < bytes[at])
                return false;
            const std::size_t length = bytes[at++];
            value = std::string(reinterpret_cast<const char*>(bytes + at), length);
            at += length;
        }
        if (!valueFits(fieldSpec, value))
            return false;
        values.push_back(std::move(value));
    }
    return at == size;
}

} // namespace engine::detail
