#include "FieldTypes.h"

#include "EngineDate.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace engine::detail {

namespace {

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

int typeRank(const FieldValue& value) {
    return static_cast<int>(value.index());
}

} // namespace

EngineStatus parseTypeCode(const std::string& code, FieldSpec& fieldSpec) {
    if (code.size() == 1) {
        switch (std::toupper(static_cast<unsigned char>(code[0]))) {
        case 'D':
            fieldSpec.type = FieldType::Date;
            return status::Ok;
        case 'S':
            fieldSpec.type = FieldType::Short;
            return status::Ok;
        case 'N':
            fieldSpec.type = FieldType::Number;
            return status::Ok;
        default:
            return status::InvalidArgument;
        }
    }
    if (code.size() < 2 || std::toupper(static_cast<unsigned char>(code[0])) != 'A')
        return status::InvalidArgument;
    int size = 0;
    const char* first = code.data() + 1;
    const char* last = code.data() + code.size();
    const auto [end, error] = std::from_chars(first, last, size);
    if (error != std::errc() || end != last || size < 1 || size > maxAlphaSize)
        return status::InvalidArgument;
    fieldSpec.type = FieldType::Alpha;
    fieldSpec.size = size;
    return status::Ok;
}

std::string typeCode(const FieldSpec& fieldSpec) {
    switch (fieldSpec.type) {
    case FieldType::Date:
        return "D";
    case FieldType::Short:
        return "S";
    case FieldType::Number:
        return "N";
    case FieldType::Alpha: {
        std::string code = "A";
        code += std::to_string(fieldSpec.size);
        return code;
    }
    }
    return {};
}

EngineStatus makeDescription(int fieldCount, const std::vector<std::string>& names,
                             const std::vector<std::string>& typeCodes,
                             TableDescription& description) {
    if (fieldCount < 1 || fieldCount > maxFieldCount ||
        names.size() != static_cast<std::size_t>(fieldCount) ||
        typeCodes.size() != static_cast<std::size_t>(fieldCount))
        return status::InvalidArgument;
    TableDescription result;
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        const bool printable = std::all_of(name.begin(), name.end(),
                                           [](unsigned char c) { return c >= 0x20 && c != 0x7F; });
        if (name.empty() || name.size() > maxFieldNameLength || !printable)
            return status::InvalidFieldName;
        const std::string folded = lowerCase(name);
        if (std::find(seen.begin(), seen.end(), folded) != seen.end())
            return status::InvalidFieldName;
        seen.push_back(folded);
        FieldSpec fieldSpec;
        fieldSpec.name = name;
        if (const EngineStatus s = parseTypeCode(typeCodes[i], fieldSpec); s != status::Ok)
            return s;
        result.fields.push_back(fieldSpec);
    }
    description = std::move(result);
    return status::Ok;
}

int compareValues(const FieldValue& left, const FieldValue& right) {
    if (left.index() != right.index())
        return typeRank(left) < typeRank(right) ? -1 : 1;
    if (const auto* l = std::get_if<std::int32_t>(&left)) {
        const std::int32_t r = std::get<std::int32_t>(right);
        return *l < r ? -1 : (*l > r ? 1 : 0);
    }
    if (const auto* l = std::get_if<double>(&left)) {
        const double r = std::get<double>(right);
        return *l < r ? -1 : (*l > r ? 1 : 0);
    }
    if (const auto* l = std::get_if<std::string>(&left)) {
        const int c = l->compare(std::get<std::string>(right));
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    return 0;
}

int compareKeys(const Record& left, const Record& right, int keyFieldCount) {
    for (std::size_t i = 0; i < static_cast<std::size_t>(keyFieldCount); ++i) {
        if (const int c = compareValues(left[i], right[i]); c != 0)
            return c;
    }
    return 0;
}

bool valueFits(const FieldSpec& fieldSpec, const FieldValue& value) {
    if (std::holds_alternative<std::monostate>(value))
        return true;
    switch (fieldSpec.type) {
    case FieldType::Date:
        return std::holds_alternative<std::int32_t>(value) &&
               isValidDayNumber(std::get<std::int32_t>(value));
    case FieldType::Short:
        return std::holds_alternative<std::int32_t>(value) &&
               std::get<std::int32_t>(value) >= INT16_MIN &&
               std::get<std::int32_t>(value) <= INT16_MAX;
    case FieldType::Number:
        return std::holds_alternative<double>(value) && std::isfinite(std::get<double>(value));
    case FieldType::Alpha: {
        const auto* text = std::get_if<std::string>(&value);
        return text && !text->empty() && text->size() <= static_cast<std::size_t>(fieldSpec.size) &&
               text->find('\0') == std::string::npos;
    }
    }
    return false;
}

} // namespace engine::detail
