#pragma once

#include "bench/TempFolder.h"
#include "engine/TableEngine.h"
#include "lottery/LotteryFile.h"

#include <cstdint>
#include <string>

// The lotteries several benchmarks stand on.
namespace dkp::bench {

inline engine::EngineDate FirstOfJanuary(int year) {
    engine::EngineDate date = 0;
    engine::TableEngine::DateEncode(1, 1, year, date);
    return date;
}

// Writes a 6-of-49 lottery of `drawings` drawings on consecutive days from `firstDay` on, in
// one transaction; returns the file's path.
inline std::string WriteLottery(engine::TableEngine& engine, const std::string& name, int drawings,
                                engine::EngineDate firstDay) {
    lottery::CreateLotteryTable(engine, name, {1, 49, 6, lottery::noRepeats});
    engine::TableHandle table = 0;
    engine::RecordHandle record = 0;
    engine.TableOpen(name, table, 0, 0);
    engine.RecBufOpen(table, record);
    engine.TransactionBegin(table);
    for (int i = 0; i < drawings; ++i) {
        engine.RecBufEmpty(record);
        engine.PutDate(record, lottery::dateField, firstDay + i);
        for (int k = 0; k < 6; ++k)
            engine.PutShort(record, lottery::firstNumberField + k,
                            static_cast<std::int16_t>(1 + (i + k * 7) % 49));
        engine.RecAppend(table, record);
    }
    engine.TransactionCommit(table);
    engine.RecBufClose(record);
    engine.TableClose(table);
    return name + ".db";
}

} // namespace dkp::bench
