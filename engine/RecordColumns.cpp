// Reading many records at once for the scans: a field's place is looked up once per call, not
// once per record, and no record is copied whole.
#include "EngineState.h"
#include "TableEngine.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {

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
    for (std::int32_t r = 0; r < count; ++r, out += width) {
        const unsigned char* record = run.image->records.at(static_cast<std::size_t>(first + r));
        for (std::size_t k = 0; k < readableCount; ++k)
            out[readable[k].second] = detail::readShort(record + readable[k].first);
    }
    return status::Ok;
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
