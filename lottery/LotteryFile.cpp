#include "lottery/LotteryFile.h"

#include "engine/EngineErrors.h"
#include "engine/TableEngine.h"
#include "lottery/OpenLottery.h"
#include "platform/seams/MessageBox.h"

#include <vector>

namespace lottery {

using engine::EngineCheck;

std::int16_t DuplicatesAllowedFor(const std::string& answer, int numbersDrawn) {
    return answer == "Y" && numbersDrawn <= 5 ? repeatsAllowed : noRepeats;
}

bool CreateLotteryTable(engine::TableEngine& engine, const std::string& name,
                        const LotteryParams& params) {
    static const std::vector<std::string> names{"Drawdate", "N1", "N2", "N3",
                                                "N4",       "N5", "N6", "N7"};
    static const std::vector<std::string> types{"D", "S", "S", "S", "S", "S", "S", "S"};

    bool ok = true;
    const auto check = [&ok](engine::EngineStatus status) {
        if (EngineCheck(status) != engine::status::Ok)
            ok = false;
    };
    engine::TableHandle table = 0;
    engine::RecordHandle record = 0;
    check(engine.TableCreateMode(0));
    check(engine.TableCreate(name, lotteryFieldCount, names, types));
    check(engine.KeyAdd(name, 1, {dateField}, 0));
    check(engine.TableOpen(name, table, 0, 1));
    check(engine.RecBufOpen(table, record));
    check(engine.RecBufEmpty(record));
    check(engine.PutShort(record, lowNumberField, params.lowNumber));
    check(engine.PutShort(record, highNumberField, params.highNumber));
    check(engine.PutShort(record, numbersDrawnField, params.numbersDrawn));
    check(engine.PutShort(record, duplicatesAllowedField, params.duplicatesAllowed));
    check(engine.RecAppend(table, record));
    check(engine.RecBufClose(record));
    check(engine.TableClose(table));
    return ok;
}

bool LotteryTableExists(engine::TableEngine& engine, const std::string& name) {
    int exists = 0;
    return engine.TableExists(name, exists) == engine::status::Ok && exists != 0;
}

LotteryParams ReadParameters(engine::TableEngine& engine, engine::RecordHandle record) {
    const auto read = [&](int field) {
        std::int16_t value = 0;
        return engine.GetShort(record, field, value) == engine::status::Ok ? value
                                                                           : std::int16_t{0};
    };
    return {read(lowNumberField), read(highNumberField), read(numbersDrawnField),
            read(duplicatesAllowedField)};
}

std::array<std::int16_t, numbersPerRecord> ReadDrawingNumbers(engine::TableEngine& engine,
                                                              engine::RecordHandle record) {
    std::array<std::int16_t, numbersPerRecord> numbers{};
    for (int i = 0; i < numbersPerRecord; ++i)
        EngineCheck(
            engine.GetShort(record, firstNumberField + i, numbers[static_cast<std::size_t>(i)]));
    return numbers;
}

void PutDrawing(engine::TableEngine& engine, engine::RecordHandle record, engine::EngineDate date,
                const std::array<std::int16_t, numbersPerRecord>& numbers) {
    EngineCheck(engine.PutDate(record, dateField, date));
    for (int i = 0; i < numbersPerRecord; ++i)
        EngineCheck(
            engine.PutShort(record, firstNumberField + i, numbers[static_cast<std::size_t>(i)]));
}

namespace {

struct FirstRecord {
    std::int16_t duplicatesAllowed = 0;
    std::int32_t recordCount = 0;
};

FirstRecord ReadFirstRecord(engine::TableEngine& engine, const std::string& path) {
    FirstRecord result;
    engine::TableHandle table = 0;
    if (engine.TableOpen(path, table, 0, 0) != engine::status::Ok)
        return result;
    engine::RecordHandle record = 0;
    EngineCheck(engine.RecBufOpen(table, record));
    EngineCheck(engine.RecBufEmpty(record));
    EngineCheck(engine.RecFirst(table));
    EngineCheck(engine.RecGet(table, record));
    result.duplicatesAllowed = ReadParameters(engine, record).duplicatesAllowed;
    if (result.duplicatesAllowed != 0)
        EngineCheck(engine.RecordCount(table, result.recordCount));
    EngineCheck(engine.RecBufClose(record));
    EngineCheck(engine.TableClose(table));
    return result;
}

} // namespace

bool IsLotteryFile(engine::TableEngine& engine, const std::string& path) {
    return ReadFirstRecord(engine, path).duplicatesAllowed != 0;
}

LotteryCheck CheckLotteryFile(engine::TableEngine& engine, const std::string& path) {
    const FirstRecord first = ReadFirstRecord(engine, path);
    if (first.duplicatesAllowed == 0)
        return LotteryCheck::NotLottery;
    if (first.recordCount - 1 > maxDrawings)
        return LotteryCheck::TooManyDrawings;
    return LotteryCheck::Lottery;
}

bool AcceptLotteryFile(engine::TableEngine& engine, const std::string& path) {
    switch (CheckLotteryFile(engine, path)) {
    case LotteryCheck::Lottery:
        return true;
    case LotteryCheck::NotLottery:
        platform::MessageBox(notLotteryMessage, platform::MessageIcon::Stop);
        return false;
    case LotteryCheck::TooManyDrawings:
        platform::MessageBox(tooManyDrawingsMessage, platform::MessageIcon::Stop);
        return false;
    }
    return false;
}

} // namespace lottery
