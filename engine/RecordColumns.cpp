// Reading many records at once for the scans: a field's place is looked up once per call, not
// once per record, and no record is copied whole.
#include "EngineState.h"
#include "TableEngine.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <utility>

namespace engine {

using detail::RecordStore;

namespace {

struct Run {
    EngineStatus status = status::Ok;
    const detail::TableImage* image = nullptr;
};

Run findRun(detail::EngineState& state, TableHandle table, std::int32_t first, std::int32_t count) {
    Run run;
    const detail::TableSlot* slot = detail::findTable(state, table, run.status);
    if (!slot)
        return run;
    if (first < 0 || count < 0 ||
        static_cast<std::size_t>(first) + static_cast<std::size_t>(count) >
            slot->image->records.size()) {
        run.status = status::ArgumentOutOfRange;
        return run;
    }
    run.image = slot->image.get();
    return run;
}

// The seven numbers of a drawing, every one of them read: the loop the scans spend their time
// in. Four values go out in one store (little-endian), so that the stores do not hold the
// loop up.
void copySevenShorts(
    const RecordStore& records, std::size_t first, std::size_t count,
    const std::array<std::pair<std::size_t, std::size_t>, TableEngine::maxReadFields>& readable,
    std::int16_t* out) {
    std::array<std::size_t, 7> at;
    for (std::size_t f = 0; f < at.size(); ++f)
        at[f] = readable[f].first + 1; // past the set byte
    const auto value = [](const unsigned char* record, std::size_t offset) {
        return std::uint64_t{detail::loadValue<std::uint16_t>(record + offset)};
    };
    for (std::size_t r = 0; r < count; ++r, out += at.size()) {
        const unsigned char* record = records.at(first + r);
        const std::uint64_t low = value(record, at[0]) | value(record, at[1]) << 16 |
                                  value(record, at[2]) << 32 | value(record, at[3]) << 48;
        const auto high =
            static_cast<std::uint32_t>(value(record, at[4]) | value(record, at[5]) << 16);
        const auto last = static_cast<std::uint16_t>(value(record, at[6]));
        std::memcpy(out, &low, sizeof low);
        std::memcpy(out + 4, &high, sizeof high);
        std::memcpy(out + 6, &last, sizeof last);
    }
}

// What a getter of `type` gives for `field` of the layout, as lookUp in RecordFields does.
EngineStatus fieldStatus(const detail::RecordLayout& layout, int field, detail::FieldType type) {
    if (field < 1 || static_cast<std::size_t>(field) > layout.fieldCount())
        return status::InvalidFieldHandle;
    return layout.field(static_cast<std::size_t>(field - 1)).type == type
               ? status::Ok
               : status::DataTypeMismatch;
}

} // namespace

EngineStatus TableEngine::ReadShorts(TableHandle table, std::int32_t first, std::int32_t count,
                                     std::span<const int> fields, std::span<std::int16_t> values,
                                     std::span<EngineStatus> fieldStatuses) {
    const Run run = findRun(*m_state, table, first, count);
    if (run.status != status::Ok)
        return run.status;
    const std::size_t width = fields.size();
    if (width > maxReadFields || fieldStatuses.size() < width ||
        values.size() / std::max<std::size_t>(width, 1) < static_cast<std::size_t>(count))
        return status::InvalidArgument;
    const detail::RecordLayout& layout = run.image->file->layout();
    // The fields that read, as places in the record and in the values.
    std::array<std::pair<std::size_t, std::size_t>, maxReadFields> readable;
    std::size_t readableCount = 0;
    for (std::size_t f = 0; f < width; ++f) {
        fieldStatuses[f] = fieldStatus(layout, fields[f], detail::FieldType::Short);
        if (fieldStatuses[f] == status::Ok)
            readable[readableCount++] = {
                layout.field(static_cast<std::size_t>(fields[f] - 1)).offset, f};
    }
    const std::size_t total = static_cast<std::size_t>(count) * width;
    if (readableCount < width)
        std::fill_n(values.begin(), total, std::int16_t{0});
    std::int16_t* out = values.data();
    const auto start = static_cast<std::size_t>(first);
    const auto records = static_cast<std::size_t>(count);
    if (readableCount == width && width == 7 && std::endian::native == std::endian::little) {
        copySevenShorts(run.image->records, start, records, readable, out);
        return status::Ok;
    }
    for (std::int32_t r = 0; r < count; ++r, out += width) {
        const unsigned char* record = run.image->records.at(static_cast<std::size_t>(first + r));
        for (std::size_t k = 0; k < readableCount; ++k)
            out[readable[k].second] = detail::readShort(record + readable[k].first);
    }
    return status::Ok;
}

EngineStatus TableEngine::RecordsVersion(TableHandle table, std::uint64_t& version) {
    EngineStatus result;
    const detail::TableSlot* slot = detail::findTable(*m_state, table, result);
    if (slot)
        version = slot->image->records.version();
    return result;
}

EngineStatus TableEngine::ReadDates(TableHandle table, int field, std::int32_t first,
                                    std::int32_t count, std::span<EngineDate> dates) {
    const Run run = findRun(*m_state, table, first, count);
    if (run.status != status::Ok)
        return run.status;
    if (dates.size() < static_cast<std::size_t>(count))
        return status::InvalidArgument;
    const detail::RecordLayout& layout = run.image->file->layout();
    const EngineStatus result = fieldStatus(layout, field, detail::FieldType::Date);
    if (result != status::Ok) {
        std::fill_n(dates.begin(), count, EngineDate{0});
        return result;
    }
    const std::size_t offset = layout.field(static_cast<std::size_t>(field - 1)).offset;
    for (std::int32_t r = 0; r < count; ++r)
        dates[static_cast<std::size_t>(r)] =
            detail::readDate(run.image->records.at(static_cast<std::size_t>(first + r)) + offset);
    return status::Ok;
}

} // namespace engine
