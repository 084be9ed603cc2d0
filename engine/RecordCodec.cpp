#include "RecordCodec.h"

#include "EngineDate.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace engine::detail {

namespace {

enum Tag : unsigned char { Blank = 0, Integer = 1, Number = 2, Text = 3 };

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

bool decodeRecord(const unsigned char* bytes, std::size_t size, const RecordLayout& layout,
                  unsigned char* record) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < layout.fieldCount(); ++i) {
        const FieldPlace& place = layout.field(i);
        if (at >= size)
            return false;
        const unsigned char tag = bytes[at++];
        if (tag == Blank)
            continue;
        if (tag != tagFor(place.type))
            return false;
        unsigned char* field = record + place.offset;
        if (tag == Integer) {
            if (size - at < 4)
                return false;
            const auto value =
                static_cast<std::int32_t>(static_cast<std::uint32_t>(getUnsigned(bytes + at, 4)));
            at += 4;
            if (place.type == FieldType::Date) {
                if (!isValidDayNumber(value))
                    return false;
                writeDate(field, value);
            } else {
                if (value < INT16_MIN || value > INT16_MAX)
                    return false;
                writeShort(field, static_cast<std::int16_t>(value));
            }
        } else if (tag == Number) {
            if (size - at < 8)
                return false;
            const double value = std::bit_cast<double>(getUnsigned(bytes + at, 8));
            at += 8;
            if (!std::isfinite(value))
                return false;
            writeNumber(field, value);
        } else {
            if (size - at < 1 || size - at - 1 < bytes[at])
                return false;
            const std::size_t length = bytes[at++];
            const std::string_view text(reinterpret_cast<const char*>(bytes + at), length);
            at += length;
            // A blank was tagged as one, so an empty text is no value of this layout.
            if (text.empty() || text.size() > place.size || text.find('\0') != text.npos)
                return false;
            writeText(field, place, text);
        }
    }
    return at == size;
}

} // namespace engine::detail
