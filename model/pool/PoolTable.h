#pragma once

#include "engine/EngineTypes.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace engine {
class TableEngine;
}

namespace poolbooks {

// The pool table "POOL.DB": accounts and their transactions in one table of six positional
// fields, shared by every lottery.
inline constexpr const char* poolTableName = "POOL.DB";
inline constexpr int poolNameField = 1;
inline constexpr int poolKindField = 2;
inline constexpr int poolAmountField = 3;
inline constexpr int poolActivityField = 4;
inline constexpr int poolDateField = 5;
inline constexpr int poolDetailField = 6;
// The longest texts the fields hold, in bytes.
inline constexpr int poolNameSize = 19;
inline constexpr int poolActivitySize = 9;
inline constexpr int poolDetailSize = 19;

enum class PoolRecordKind : std::int16_t { Account = 0, PermanentAccount = 1, Transaction = 2 };

struct PoolRecord {
    std::string accountName;
    std::int16_t kind = 0;
    double amount = 0.0;
    std::string activity;
    engine::EngineDate date = 0;
    std::string detail;

    bool isAccount() const { return kind < static_cast<std::int16_t>(PoolRecordKind::Transaction); }
    bool isTransaction() const {
        return kind == static_cast<std::int16_t>(PoolRecordKind::Transaction);
    }
};

// What the Pool Manager lists: the accounts, or the transactions of one account.
enum class PoolListingMode : std::int16_t { Accounts = 1, Transactions = 2 };

// The one pool state of the program; the pool's views, dialogs and commands share it.
struct PoolState {
    engine::TableHandle poolTable = 0;
    engine::RecordHandle poolRecord = 0;
    std::int32_t poolRecordCount = 0;
    engine::EngineDate poolDate = 0;
    PoolListingMode listingMode = PoolListingMode::Accounts;
    // 1: the account picker selects an account; 2: it picks one to delete.
    std::int16_t pickerPurpose = 0;
    std::string currentAccountName;
    std::int16_t printLineCount = 0;

    bool isOpen() const { return poolTable != 0; }
};

PoolState& ThePoolState();

// The pool table in folder (the user's data folder). Opening a missing one creates the folder
// and an empty table with the six fields first, so the pool never depends on the working folder.
std::filesystem::path PoolTablePath(const std::filesystem::path& folder);
// The user's pool file, in the user's data folder for the program; none without that folder.
std::filesystem::path UserPoolFile(const std::string& programFolder);
// Opens the table and its record buffer into state, each failure shown through EngineCheck; the
// first failing status, or Ok.
engine::EngineStatus OpenPoolTable(engine::TableEngine& engine, PoolState& state,
                                   const std::filesystem::path& folder);

// Whether the open table has the pool's six fields: each takes a value of its kind and length.
// A lottery, or another table of the program's, opens as well as the pool, and every read of
// it would be refused. Shows nothing.
bool HasPoolFields(engine::TableEngine& engine, const PoolState& state);

// The current record into the buffer and out of it; false when the engine refused (shown).
bool ReadPoolRecord(engine::TableEngine& engine, const PoolState& state, PoolRecord& record);
// Puts every field into the buffer; the first failing status (shown), or Ok.
engine::EngineStatus PutPoolRecord(engine::TableEngine& engine, const PoolState& state,
                                   const PoolRecord& record);
// Appends record and counts it; the first failing status (shown), or Ok.
engine::EngineStatus AppendPoolRecord(engine::TableEngine& engine, PoolState& state,
                                      const PoolRecord& record);

enum class ScanStep { Next, Stop };
// The pool scan: the first poolRecordCount records in table order, each read and handed to
// visit while it is the current record, until visit says Stop. False when the engine refused a
// step (shown); the scan then ends there.
bool ScanPool(engine::TableEngine& engine, const PoolState& state,
              const std::function<ScanStep(const PoolRecord&)>& visit);
// The deleting scan: every record present at the start is visited once and deleted when
// doomed says so. The number deleted (already taken off poolRecordCount), or -1 when the engine
// refused a read or a delete (shown).
std::int32_t DeletePoolRecords(engine::TableEngine& engine, PoolState& state,
                               const std::function<bool(const PoolRecord&)>& doomed);

// poolRecordCount from the table.
engine::EngineStatus RefreshPoolRecordCount(engine::TableEngine& engine, PoolState& state);

} // namespace poolbooks
