// Reading and writing the fields of a record buffer. A blank field reads as 0, 0.0, "" or the
// blank date 0, with status 0: callers read the parameter record's unused fields that way.
#include "EngineDate.h"
#include "EngineState.h"
#include "TableEngine.h"

#include <cmath>

namespace engine {

using detail::FieldType;
using detail::FieldValue;

namespace {

struct Field {
    EngineStatus status = status::Ok;
    FieldValue* value = nullptr;
    const detail::FieldSpec* fieldSpec = nullptr;
};

Field lookUp(detail::EngineState& state, RecordHandle record, int field, FieldType type) {
    Field result;
    if (!state.initialized) {
        result.status = status::EngineNotInitialized;
        return result;
    }
    const auto found = state.records.find(record);
    if (found == state.records.end()) {
        result.status = status::InvalidRecordHandle;
        return result;
    }
    detail::RecordSlot& slot = found->second;
    if (field < 1 || static_cast<std::size_t>(field) > slot.values.size()) {
        result.status = status::InvalidFieldHandle;
        return result;
    }
    const auto index = static_cast<std::size_t>(field - 1);
    result.fieldSpec = &slot.image->description.fields[index];
    if (result.fieldSpec->type != type) {
        result.status = status::DataTypeMismatch;
        return result;
    }
    result.value = &slot.values[index];
    return result;
}

} // namespace

EngineStatus TableEngine::PutShort(RecordHandle record, int field, std::int16_t value) {
    const Field target = lookUp(*m_state, record, field, FieldType::Short);
    if (target.status == status::Ok)
        *target.value = std::int32_t{value};
    return target.status;
}

EngineStatus TableEngine::GetShort(RecordHandle record, int field, std::int16_t& value) {
    const Field source = lookUp(*m_state, record, field, FieldType::Short);
    if (source.status == status::Ok) {
        const auto* stored = std::get_if<std::int32_t>(source.value);
        value = stored ? static_cast<std::int16_t>(*stored) : std::int16_t{0};
    }
    return source.status;
}

EngineStatus TableEngine::PutDouble(RecordHandle record, int field, double value) {
    const Field target = lookUp(*m_state, record, field, FieldType::Number);
    if (target.status != status::Ok)
        return target.status;
    // NaN has no place in key order and infinities cannot be written back as numbers.
    if (!std::isfinite(value))
        return status::ArgumentOutOfRange;
    *target.value = value;
    return status::Ok;
}

EngineStatus TableEngine::GetDouble(RecordHandle record, int field, double& value) {
    const Field source = lookUp(*m_state, record, field, FieldType::Number);
    if (source.status == status::Ok) {
        const auto* stored = std::get_if<double>(source.value);
        value = stored ? *stored : 0.0;
    }
    return source.status;
}

EngineStatus TableEngine::PutAlpha(RecordHandle record, int field, const std::string& text) {
    const Field target = lookUp(*m_state, record, field, FieldType::Alpha);
    if (target.status != status::Ok)
        return target.status;
    // The text is handed on as a C string later, so an embedded NUL would cut it short.
    if (text.find('\0') != std::string::npos)
        return status::InvalidArgument;
    if (text.size() > static_cast<std::size_t>(target.fieldSpec->size))
        return status::ArgumentOutOfRange;
    if (text.empty())
        *target.value = std::monostate{};
    else
        *target.value = text;
    return status::Ok;
}

EngineStatus TableEngine::GetAlpha(RecordHandle record, int field, int bufferSize,
                                   std::string& text) {
    const Field source = lookUp(*m_state, record, field, FieldType::Alpha);
    if (source.status != status::Ok)
        return source.status;
    const auto* stored = std::get_if<std::string>(source.value);
    const std::size_t length = stored ? stored->size() : 0;
    // Room for the text and its terminator, as a caller's character buffer needs.
    if (bufferSize < 0 || length + 1 > static_cast<std::size_t>(bufferSize))
        return status::BufferTooSmall;
    text = stored ? *stored : std::string();
    return status::Ok;
}

EngineStatus TableEngine::PutDate(RecordHandle record, int field, EngineDate date) {
    const Field target = lookUp(*m_state, record, field, FieldType::Date);
    if (target.status != status::Ok)
        return target.status;
    if (date == 0) {
        *target.value = std::monostate{};
        return status::Ok;
    }
    if (!detail::isValidDayNumber(date))
        return status::InvalidDate;
    *target.value = std::int32_t{date};
    return status::Ok;
}

EngineStatus TableEngine::GetDate(RecordHandle record, int field, EngineDate& date) {
    const Field source = lookUp(*m_state, record, field, FieldType::Date);
    if (source.status == status::Ok) {
        const auto* stored = std::get_if<std::int32_t>(source.value);
        date = stored ? *stored : 0;
    }
    return source.status;
}

} // namespace engine
