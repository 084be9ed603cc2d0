#include "RecordLayout.h"

#include <algorithm>

namespace engine::detail {

namespace {

std::size_t bytesOf(const FieldSpec& fieldSpec) {
    switch (fieldSpec.type) {
    case FieldType::Date:
        return sizeof(EngineDate);
    case FieldType::Short:
        return 1 + sizeof(std::int16_t);
    case FieldType::Number:
        return 1 + sizeof(double);
    case FieldType::Alpha:
        return 1 + static_cast<std::size_t>(fieldSpec.size);
    }
    return 0;
}

template <typename T> int order(T left, T right) {
    return left < right ? -1 : (left > right ? 1 : 0);
}

} // namespace

RecordLayout::RecordLayout(const TableDescription& description) {
    m_fields.reserve(description.fields.size());
    for (const FieldSpec& fieldSpec : description.fields) {
        m_fields.push_back(
            {fieldSpec.type, static_cast<std::size_t>(fieldSpec.size), m_recordSize});
        m_recordSize += bytesOf(fieldSpec);
    }
}

int RecordLayout::compareKeys(const unsigned char* left, const unsigned char* right,
                              int keyFields) const {
    for (std::size_t i = 0; i < static_cast<std::size_t>(keyFields); ++i) {
        const FieldPlace& place = m_fields[i];
        const unsigned char* l = left + place.offset;
        const unsigned char* r = right + place.offset;
        int c = 0;
        switch (place.type) {
        case FieldType::Date:
            c = order(readDate(l), readDate(r));
            break;
        case FieldType::Short:
            c = order(readShort(l), readShort(r));
            break;
        case FieldType::Number:
            c = order(readNumber(l), readNumber(r));
            break;
        case FieldType::Alpha: {
            // Byte by byte, then the shorter first: SQLite's BINARY collation.
            const std::string_view lt = readText(l);
            const std::string_view rt = readText(r);
            const int bytes = std::memcmp(lt.data(), rt.data(), std::min(lt.size(), rt.size()));
            c = bytes != 0 ? (bytes < 0 ? -1 : 1) : order(lt.size(), rt.size());
            break;
        }
        }
        if (c != 0)
            return c;
    }
    return 0;
}

} // namespace engine::detail
