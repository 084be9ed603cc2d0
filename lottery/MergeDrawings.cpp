#include "lottery/MergeDrawings.h"

#include "engine/EngineErrors.h"
#include "engine/TableEngine.h"
#include "lottery/LotteryFile.h"
#include "lottery/ReadDrawings.h"

#include <algorithm>

namespace lottery {

using engine::EngineCheck;

namespace {

// Field 5 need not match: a source that allows repeats still holds drawings of this lottery.
bool SameLottery(const LotteryParams& source, const OpenLottery& openLottery) {
    // A zero in field 5 marks a table that is not a lottery, even if the other three parameters
    // match.
    return source.duplicatesAllowed != 0 && source.lowNumber == openLottery.lowNumber &&
           source.highNumber == openLottery.highNumber &&
           source.numbersDrawn == openLottery.numbersDrawn;
}

// Whether every field a drawing is copied from has the lottery's type. A table of another
// layout would otherwise fail the same reads for every one of its records, one message each.
bool HasLotteryLayout(engine::TableEngine& engine, engine::RecordHandle source) {
    engine::EngineDate date = 0;
    // The statuses are compared here and not given to EngineCheck, so a foreign table is turned
    // down without a message for each field.
    if (engine.GetDate(source, dateField, date) != engine::status::Ok)
        return false;
    for (int field = 0; field < numbersPerRecord; ++field) {
        std::int16_t number = 0;
        if (engine.GetShort(source, firstNumberField + field, number) != engine::status::Ok)
            return false;
    }
    return true;
}

// Whether the drawing in the open lottery's buffer has a date on file. Moves the current
// record, which nothing in a merge relies on.
bool DateOnFile(engine::TableEngine& engine, const OpenLottery& openLottery) {
    return engine.SearchKey(openLottery.tableHandle, openLottery.recordHandle, 1, 0) ==
           engine::status::Ok;
}

// Where a merge started from, and whether its transaction is open.
struct MergeStart {
    std::int32_t drawingCount = 0;
    int lastDrawing = 0;
    bool inTransaction = false;
};

// Stores the drawing in the open lottery's buffer unless its date is on file; false when the
// merge must stop (the lottery is full, or the engine refused the drawing for another reason
// than its date, which is shown once). The transaction begins with the first drawing tried,
// so a merge that never writes needs no write access, as before.
bool StoreDrawing(engine::TableEngine& engine, OpenLottery& openLottery, MergeStart& start,
                  MergeReport& report) {
    if (openLottery.drawingCount >= maxDrawings) {
        if (DateOnFile(engine, openLottery))
            return true;
        report.status = MergeStatus::LotteryFull;
        return false;
    }
    if (!start.inTransaction) {
        if (EngineCheck(engine.TransactionBegin(openLottery.tableHandle)) != engine::status::Ok) {
            report.status = MergeStatus::StoreFailed;
            return false;
        }
        start.inTransaction = true;
    }
    const engine::EngineStatus stored =
        engine.RecAppend(openLottery.tableHandle, openLottery.recordHandle);
    if (stored == engine::status::Ok) {
        openLottery.countStoredDrawing();
        ++report.stored;
    } else if (stored != engine::status::KeyViolation) {
        // A read-only or full disk fails every drawing alike: say so once and stop, rather
        // than skip them all in silence.
        EngineCheck(stored);
        report.status = MergeStatus::StoreFailed;
        return false;
    }
    return true;
}

// After the transaction failed, the table says how it stands: with all the drawings of the
// merge or with none. drawingCount, lastDrawing and the report follow it; true when none.
bool CountFromTable(engine::TableEngine& engine, OpenLottery& openLottery, const MergeStart& start,
                    MergeReport& report) {
    std::int32_t records = 0;
    std::int32_t onFile = 0;
    // A failed transaction is rolled back whole: unless the table says otherwise, none.
    if (EngineCheck(engine.RecordCount(openLottery.tableHandle, records)) == engine::status::Ok)
        onFile = std::clamp(records - 1 - start.drawingCount, 0, report.stored);
    openLottery.drawingCount = start.drawingCount + onFile;
    openLottery.lastDrawing = start.lastDrawing + onFile;
    report.stored = onFile;
    return onFile == 0;
}

// Commits the merge's drawings, or rolls them all back after a drawing the engine refused.
void EndTransaction(engine::TableEngine& engine, OpenLottery& openLottery, const MergeStart& start,
                    MergeReport& report) {
    if (report.status == MergeStatus::StoreFailed) {
        // The refusal was shown. Some failures make SQLite roll back by itself, which leaves
        // no transaction to roll back: nothing more to say then.
        const engine::EngineStatus rolledBack = engine.TransactionRollback(openLottery.tableHandle);
        if (rolledBack != engine::status::InvalidArgument)
            EngineCheck(rolledBack);
        CountFromTable(engine, openLottery, start, report);
        return;
    }
    const engine::EngineStatus committed = engine.TransactionCommit(openLottery.tableHandle);
    if (committed == engine::status::Ok)
        return;
    // A commit may fail after the file took it: read back before saying nothing was stored.
    if (CountFromTable(engine, openLottery, start, report)) {
        EngineCheck(committed);
        report.status = MergeStatus::StoreFailed;
    }
}

} // namespace

MergeReport MergeDrawings(engine::TableEngine& engine, OpenLottery& openLottery,
                          const std::string& sourceName, const MergeProgress& progress) {
    MergeReport report;
    engine::TableHandle source = 0;
    if (engine.TableOpen(sourceName, source, 0, 0) != engine::status::Ok) {
        report.status = MergeStatus::NotLottery;
        return report;
    }
    engine::RecordHandle sourceRecord = 0;
    EngineCheck(engine.RecBufOpen(source, sourceRecord));
    EngineCheck(engine.RecBufEmpty(sourceRecord));
    EngineCheck(engine.RecFirst(source));
    EngineCheck(engine.RecGet(source, sourceRecord));
    const auto closeSource = [&] {
        EngineCheck(engine.RecBufClose(sourceRecord));
        EngineCheck(engine.TableClose(source));
    };
    if (!HasLotteryLayout(engine, sourceRecord) ||
        !SameLottery(ReadParameters(engine, sourceRecord), openLottery)) {
        closeSource();
        report.status = MergeStatus::NotLottery;
        return report;
    }

    std::int32_t sourceRecordCount = 0;
    EngineCheck(engine.RecordCount(source, sourceRecordCount));
    report.sourceDrawings = std::max(sourceRecordCount - 1, 0);
    if (progress)
        progress(0, report.sourceDrawings);

    MergeStart start{openLottery.drawingCount, openLottery.lastDrawing};
    ReadDrawings(engine, source, sourceRecord, 1, report.sourceDrawings,
                 [&](std::int32_t i, const DrawRecord& drawing) {
                     PutDrawing(engine, openLottery.recordHandle, drawing.date, drawing.numbers);
                     if (progress)
                         progress(i, report.sourceDrawings);
                     return StoreDrawing(engine, openLottery, start, report);
                 });
    closeSource();
    if (start.inTransaction)
        EndTransaction(engine, openLottery, start, report);
    return report;
}

} // namespace lottery
