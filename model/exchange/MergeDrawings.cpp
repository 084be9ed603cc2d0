#include "model/exchange/MergeDrawings.h"

#include "engine/EngineErrors.h"
#include "engine/TableEngine.h"
#include "model/lottery/DrawingBatch.h"
#include "model/lottery/LotteryFile.h"
#include "model/lottery/ReadDrawings.h"

#include <algorithm>

namespace lottery {

using engine::EngineCheck;

namespace {

// Field 5 need not match: a source that allows repeats still holds drawings of this lottery.
// The extra pools must: a drawing without its extras, or with another pool's, is another game's.
bool SameLottery(const LotteryParams& source, const OpenLottery& openLottery) {
    return source.duplicatesAllowed != 0 && source.lowNumber == openLottery.lowNumber &&
           source.highNumber == openLottery.highNumber &&
           source.numbersDrawn == openLottery.numbersDrawn && source.extra == openLottery.extra;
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

    DrawingBatch batch(engine, openLottery);
    const LotteryParams params = openLottery.params();
    ReadDrawings(engine, source, sourceRecord, 1, report.sourceDrawings,
                 [&](std::int32_t i, const DrawRecord& drawing) {
                     PutDrawing(engine, openLottery.recordHandle, params, drawing);
                     if (progress)
                         progress(i, report.sourceDrawings);
                     const DrawingBatch::Outcome outcome = batch.store();
                     if (outcome == DrawingBatch::Outcome::Full)
                         report.status = MergeStatus::LotteryFull;
                     else if (outcome == DrawingBatch::Outcome::Failed)
                         report.status = MergeStatus::StoreFailed;
                     return report.status == MergeStatus::Merged;
                 });
    closeSource();
    // The drawings before a full lottery stay; a refused drawing takes the others with it.
    if (report.status == MergeStatus::StoreFailed)
        batch.rollBack();
    else if (!batch.commit())
        report.status = MergeStatus::StoreFailed;
    report.stored = batch.stored();
    return report;
}

} // namespace lottery
