#include "model/pool/PoolTable.h"

#include "engine/EngineErrors.h"
#include "engine/TableEngine.h"
#include "platform/seams/UserFolders.h"

#include <system_error>
#include <vector>

namespace poolbooks {

using engine::EngineCheck;
using engine::EngineStatus;
namespace status = engine::status;

namespace {

// The fields' names inside the table are never read: the program addresses them by position.
const std::vector<std::string> poolFieldNames{"Account",  "Kind", "Amount",
                                              "Activity", "Date", "Detail"};
const std::vector<std::string> poolFieldTypes{"A19", "S", "N", "A9", "D", "A19"};

// The first failure of a row of steps, every one of them shown.
class FirstFailure {
public:
    EngineStatus operator()(EngineStatus status) {
        if (EngineCheck(status) != status::Ok && m_first == status::Ok)
            m_first = status;
        return status;
    }
    EngineStatus first() const { return m_first; }

private:
    EngineStatus m_first = status::Ok;
};

} // namespace

PoolState& ThePoolState() {
    static PoolState state;
    return state;
}

std::filesystem::path PoolTablePath(const std::filesystem::path& folder) {
    return folder / poolTableName;
}

std::filesystem::path UserPoolFile(const std::string& programFolder) {
    const std::filesystem::path folder = platform::UserDataFolder(programFolder);
    return folder.empty() ? folder : PoolTablePath(folder);
}

EngineStatus OpenPoolTable(engine::TableEngine& engine, PoolState& state,
                           const std::filesystem::path& folder) {
    FirstFailure check;
    // Without a data folder there is no pool: never one in whatever folder the program runs in.
    if (folder.empty())
        return check(status::DirectoryNotFound);
    const std::string path = PoolTablePath(folder).string();
    int exists = 0;
    check(engine.TableExists(path, exists));
    if (check.first() == status::Ok && exists == 0) {
        std::error_code ignored;
        // A folder that cannot be made shows as the creation's failure.
        std::filesystem::create_directories(folder, ignored);
        check(engine.TableCreate(path, static_cast<int>(poolFieldNames.size()), poolFieldNames,
                                 poolFieldTypes));
    }
    engine::TableHandle table = 0;
    if (check(engine.TableOpen(path, table, 0, 0)) != status::Ok)
        return check.first();
    engine::RecordHandle record = 0;
    if (check(engine.RecBufOpen(table, record)) != status::Ok) {
        engine.TableClose(table);
        return check.first();
    }
    check(engine.RecBufEmpty(record));
    state.poolTable = table;
    state.poolRecord = record;
    check(RefreshPoolRecordCount(engine, state));
    return check.first();
}

EngineStatus RefreshPoolRecordCount(engine::TableEngine& engine, PoolState& state) {
    std::int32_t count = 0;
    const EngineStatus result = EngineCheck(engine.RecordCount(state.poolTable, count));
    state.poolRecordCount = result == status::Ok ? count : 0;
    return result;
}

bool HasPoolFields(engine::TableEngine& engine, const PoolState& state) {
    const engine::RecordHandle buffer = state.poolRecord;
    const bool fits =
        engine.PutAlpha(buffer, poolNameField, std::string(poolNameSize, 'N')) == status::Ok &&
        engine.PutShort(buffer, poolKindField, 0) == status::Ok &&
        engine.PutDouble(buffer, poolAmountField, 0.0) == status::Ok &&
        engine.PutAlpha(buffer, poolActivityField, std::string(poolActivitySize, 'A')) ==
            status::Ok &&
        engine.PutDate(buffer, poolDateField, 0) == status::Ok &&
        engine.PutAlpha(buffer, poolDetailField, std::string(poolDetailSize, 'D')) == status::Ok;
    engine.RecBufEmpty(buffer);
    return fits;
}

bool ReadPoolRecord(engine::TableEngine& engine, const PoolState& state, PoolRecord& record) {
    FirstFailure check;
    const engine::RecordHandle buffer = state.poolRecord;
    if (check(engine.RecGet(state.poolTable, buffer)) != status::Ok)
        return false;
    // One byte more than the field's size: room for the terminator the engine counts.
    check(engine.GetAlpha(buffer, poolNameField, poolNameSize + 1, record.accountName));
    check(engine.GetShort(buffer, poolKindField, record.kind));
    check(engine.GetDouble(buffer, poolAmountField, record.amount));
    check(engine.GetAlpha(buffer, poolActivityField, poolActivitySize + 1, record.activity));
    check(engine.GetDate(buffer, poolDateField, record.date));
    check(engine.GetAlpha(buffer, poolDetailField, poolDetailSize + 1, record.detail));
    return check.first() == status::Ok;
}

EngineStatus PutPoolRecord(engine::TableEngine& engine, const PoolState& state,
                           const PoolRecord& record) {
    FirstFailure check;
    const engine::RecordHandle buffer = state.poolRecord;
    check(engine.PutAlpha(buffer, poolNameField, record.accountName));
    check(engine.PutShort(buffer, poolKindField, record.kind));
    check(engine.PutDouble(buffer, poolAmountField, record.amount));
    check(engine.PutAlpha(buffer, poolActivityField, record.activity));
    check(engine.PutDate(buffer, poolDateField, record.date));
    check(engine.PutAlpha(buffer, poolDetailField, record.detail));
    return check.first();
}

EngineStatus AppendPoolRecord(engine::TableEngine& engine, PoolState& state,
                              const PoolRecord& record) {
    if (const EngineStatus put = PutPoolRecord(engine, state, record); put != status::Ok)
        return put;
    const EngineStatus appended = EngineCheck(engine.RecAppend(state.poolTable, state.poolRecord));
    if (appended == status::Ok)
        ++state.poolRecordCount;
    return appended;
}

bool ScanPool(engine::TableEngine& engine, const PoolState& state,
              const std::function<ScanStep(const PoolRecord&)>& visit) {
    if (state.poolRecordCount <= 0)
        return true;
    if (EngineCheck(engine.RecFirst(state.poolTable)) != status::Ok)
        return false;
    PoolRecord record;
    for (std::int32_t i = 1; i <= state.poolRecordCount; ++i) {
        if (!ReadPoolRecord(engine, state, record))
            return false;
        if (visit(record) == ScanStep::Stop)
            return true;
        if (i < state.poolRecordCount && EngineCheck(engine.RecNext(state.poolTable)) != status::Ok)
            return false;
    }
    return true;
}

std::int32_t DeletePoolRecords(engine::TableEngine& engine, PoolState& state,
                               const std::function<bool(const PoolRecord&)>& doomed) {
    const std::int32_t present = state.poolRecordCount;
    if (present <= 0)
        return 0;
    if (EngineCheck(engine.RecFirst(state.poolTable)) != status::Ok)
        return -1;
    std::int32_t deleted = 0;
    PoolRecord record;
    for (std::int32_t i = 1; i <= present; ++i) {
        if (!ReadPoolRecord(engine, state, record))
            return -1;
        if (doomed(record)) {
            // The next record becomes current.
            if (EngineCheck(engine.RecDelete(state.poolTable)) != status::Ok)
                return -1;
            ++deleted;
        } else {
            // Past the last record the engine answers end of table, which is expected.
            engine.RecNext(state.poolTable);
        }
    }
    state.poolRecordCount -= deleted;
    return deleted;
}

} // namespace poolbooks
