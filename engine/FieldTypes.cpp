/*
 * Checks the field names and type codes a caller gives for a table and builds its description from
 * them. makeDescription drives the work: it tests the counts, then each name, has parseTypeCode
 * read each type, and finally asks rowIdName whether SQL can still reach the row id. typeCode goes
 * the other way, from a parsed field to its code.
 */
#include "FieldTypes.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace engine::detail {

namespace {

std::string lowerCase(std::string text) {
    // The characters go through unsigned char because tolower is undefined for negative values
    // other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

// Writes to fieldSpec only on success, and sets the size only for alphanumeric fields. A lone "A"
// is refused, as it has no size.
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
    // Requiring the number to end where the code ends refuses "A10x"; "A256" and "A0" fail on the
    // range, and a number too large for int fails in from_chars.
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
        // Bytes from 0x80 up pass, so UTF-8 names are accepted, but the length limit counts bytes,
        // not characters.
        const bool printable = std::all_of(name.begin(), name.end(),
                                           [](unsigned char c) { return c >= 0x20 && c != 0x7F; });
        if (name.empty() || name.size() > maxFieldNameLength || !printable)
            return status::InvalidFieldName;
        const std::string folded = lowerCase(name);
        // Names differing only in case count as duplicates, since SQLite compares column names
        // without regard to ASCII case.
        if (std::find(seen.begin(), seen.end(), folded) != seen.end())
            return status::InvalidFieldName;
        seen.push_back(folded);
        FieldSpec fieldSpec;
        fieldSpec.name = name;
        if (const EngineStatus s = parseTypeCode(typeCodes[i], fieldSpec); s != status::Ok)
            return s;
        result.fields.push_back(fieldSpec);
    }
    if (rowIdName(result).empty())
        return status::InvalidFieldName;
    // Assigned only after the last check, so a refused call leaves the caller's description as it
    // was. The key field count stays 0 here.
    description = std::move(result);
    return status::Ok;
}

std::string rowIdName(const TableDescription& description) {
    // The first free name wins: a field called "RowID" makes this return "_rowid_".
    for (const char* name : {"rowid", "_rowid_", "oid"}) {
        const bool taken = std::any_of(
            description.fields.begin(), description.fields.end(),
            [name](const FieldSpec& fieldSpec) { return lowerCase(fieldSpec.name) == name; });
        if (!taken)
            return name;
    }
    return {};
}

} // namespace engine::detail
