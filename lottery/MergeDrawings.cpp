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
    return source.duplicatesAllowed != 0 && source.lowNumber == openLottery.lowNumber &&
           source.highNumber == openLottery.highNumber &&
           source.numbersDrawn == openLottery.numbersDrawn;
}

// Whether every field a drawing is copied from has the lottery's type. A table of another
// layout would otherwise fail the same reads for every one of its records, one message each.
bool HasLotteryLayout(engine::TableEngine& engine, engine::RecordHandle source) {
    engine::EngineDate date = 0;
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

// Stores the drawing in the open lottery's buffer unless its date is on file; false when the
// merge must stop (the lottery is full, or the engine refused the drawing for another reason
// than its date, which is shown once).
bool StoreDrawing(engine::TableEngine& engine, OpenLottery& openLottery, MergeReport& report) {
    if (openLottery.drawingCount >= maxDrawings) {
        if (DateOnFile(engine, openLottery))
            return true;
        report.status = MergeStatus::LotteryFull;
        return false;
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

    // Drawings after the one that ended the merge are visited but no longer stored.
    bool stopped = false;
    ReadDrawings(engine, source, sourceRecord, 1, report.sourceDrawings,
                 [&](std::int32_t i, const DrawRecord& drawing) {
                     if (stopped)
                         return;
                     PutDrawing(engine, openLottery.recordHandle, drawing.date, drawing.numbers);
                     if (progress)
                         progress(i, report.sourceDrawings);
                     stopped = !StoreDrawing(engine, openLottery, report);
                 });
    closeSource();
    return report;
}

} // namespace lottery
