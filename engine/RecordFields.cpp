// Reading and writing the fields of a record buffer. A blank field reads as 0, 0.0, "" or the
// blank date 0, with status 0: callers read the parameter record's unused fields that way.
#include "EngineDate.h"
#include "EngineState.h"
#include "TableEngine.h"

#include <cmath>

namespace engine {

using detail::FieldType;

namespace {

struct Field {
    EngineStatus status = status::Ok;
    unsigned char* at = nullptr; // the field's bytes in the buffer
    const detail::FieldPlace* place = nullptr;
};

Field lookUp(detail::EngineState& state, RecordHandle record, int field, FieldType type) {
    Field result;
    if (!state.initialized) {
        result.status = status::EngineNotInitialized;
        return result;
    }
    detail::RecordSlot* slot = state.records.find(record);
    if (!slot) {
        result.status = status::InvalidRecordHandle;
        return result;
    }
    const detail::RecordLayout& layout = slot->image->file->layout();
    if (field < 1 || static_cast<std::size_t>(field) > layout.fieldCount()) {
        result.status = status::InvalidFieldHandle;
        return result;
    }
    result.place = &layout.field(static_cast<std::size_t>(field - 1));
    if (result.place->type != type) {
        result.status = status::DataTypeMismatch;
        return result;
    }
    result.at = slot->values.data() + result.place->offset;
    return result;
}

} // namespace

EngineStatus TableEngine::PutShort(RecordHandle record, int field, std::int16_t value) {
    const Field target = lookUp(*m_state, record, field, FieldType::Short);
    if (target.status == status::Ok)
        detail::writeShort(target.at, value);
    return target.status;
}

EngineStatus TableEngine::GetShort(RecordHandle record, int field, std::int16_t& value) {
    const Field source = lookUp(*m_state, record, field, FieldType::Short);
    if (source.status == status::Ok)
        value = detail::readShort(source.at); // a blank holds 0
    return source.status;
}

EngineStatus TableEngine::PutDouble(RecordHandle record, int field, double value) {
    const Field target = lookUp(*m_state, record, field, FieldType::Number);
    if (target.status != status::Ok)
        return target.status;
    // NaN has no place in key order and infinities cannot be written back as numbers.
    if (!std::isfinite(value))
        return status::ArgumentOutOfRange;
    detail::writeNumber(target.at, value);
    return status::Ok;
}

EngineStatus TableEngine::GetDouble(RecordHandle record, int field, double& value) {
    const Field source = lookUp(*m_state, record, field, FieldType::Number);
    if (source.status == status::Ok)
        value = detail::readNumber(source.at);
    return source.status;
}

EngineStatus TableEngine::PutAlpha(RecordHandle record, int field, const std::string& text) {
    const Field target = lookUp(*m_state, record, field, FieldType::Alpha);
    if (target.status != status::Ok)
        return target.status;
    // The text is handed on as a C string later, so an embedded NUL would cut it short.
    if (text.find('\0') != std::string::npos)
        return status::InvalidArgument;
    if (text.size() > target.place->size)
        return status::ArgumentOutOfRange;
    detail::writeText(target.at, *target.place, text); // "" is the blank
    return status::Ok;
}

EngineStatus TableEngine::GetAlpha(RecordHandle record, int field, int bufferSize,
                                   std::string& text) {
    const Field source = lookUp(*m_state, record, field, FieldType::Alpha);
    if (source.status != status::Ok)
        return source.status;
    const std::string_view stored = detail::readText(source.at);
    // Room for the text and its terminator, as a caller's character buffer needs.
    if (bufferSize < 0 || stored.size() + 1 > static_cast<std::size_t>(bufferSize))
        return status::BufferTooSmall;
    text.assign(stored);
    return status::Ok;
}

EngineStatus TableEngine::PutDate(RecordHandle record, int field, EngineDate date) {
    const Field target = lookUp(*m_state, record, field, FieldType::Date);
    if (target.status != status::Ok)
        return target.status;
    if (date != 0 && !detail::isValidDayNumber(date))
        return status::InvalidDate;
    detail::writeDate(target.at, date); // 0 is the blank
    return status::Ok;
}

EngineStatus TableEngine::GetDate(RecordHandle record, int field, EngineDate& date) {
    const Field source = lookUp(*m_state, record, field, FieldType::Date);
    if (source.status == status::Ok)
        date = detail::readDate(source.at);
    return source.status;
}

} // namespace engine
