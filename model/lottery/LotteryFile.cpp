#include "model/lottery/LotteryFile.h"

#include "engine/EngineErrors.h"
#include "engine/TableEngine.h"
#include "engine/TableFileName.h"
#include "platform/seams/CharacterCount.h"

#include <vector>

namespace lottery {

using engine::EngineCheck;

std::int16_t DuplicatesAllowedFor(const std::string& answer, int numbersDrawn) {
    return answer == "Y" && numbersDrawn <= 5 ? repeatsAllowed : noRepeats;
}

bool CreateLotteryTable(engine::TableEngine& engine, const std::string& name,
                        const LotteryParams& params) {
    const bool twoPools = CountedExtras(params.extra) > 0;
    std::vector<std::string> names{"Drawdate", "N1", "N2", "N3", "N4", "N5", "N6", "N7"};
    std::vector<std::string> types{"D", "S", "S", "S", "S", "S", "S", "S"};
    if (twoPools) {
        names.insert(names.end(), {"E1", "E2"});
        types.insert(types.end(), {"S", "S"});
    }

    bool ok = true;
    const auto check = [&ok](engine::EngineStatus status) {
        if (EngineCheck(status) != engine::status::Ok)
            ok = false;
    };
    engine::TableHandle table = 0;
    engine::RecordHandle record = 0;
    // An older program would drop the extra numbers of every drawing it changed.
    check(engine.TableCreateMode(twoPools ? 1 : 0));
    check(engine.TableCreate(name, static_cast<int>(names.size()), names, types));
    check(engine.TableCreateMode(0));
    check(engine.KeyAdd(name, 1, {dateField}, 0));
    check(engine.TableOpen(name, table, 0, 1));
    check(engine.RecBufOpen(table, record));
    check(engine.RecBufEmpty(record));
    check(engine.PutShort(record, lowNumberField, params.lowNumber));
    check(engine.PutShort(record, highNumberField, params.highNumber));
    check(engine.PutShort(record, numbersDrawnField, params.numbersDrawn));
    check(engine.PutShort(record, duplicatesAllowedField, params.duplicatesAllowed));
    if (twoPools) {
        check(engine.PutShort(record, extraDrawnField, params.extra.drawn));
        check(engine.PutShort(record, extraLowField, params.extra.low));
        check(engine.PutShort(record, extraHighField, params.extra.high));
        check(engine.PutShort(record, extraFromMainField, params.extra.fromMainNumbers ? 1 : 0));
    }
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
    LotteryParams params{read(lowNumberField), read(highNumberField), read(numbersDrawnField),
                         read(duplicatesAllowedField)};
    // Only a table with the extra fields has an extra pool, whatever its blank fields hold.
    std::int16_t fromMain = 0;
    if (engine.GetShort(record, extraFromMainField, fromMain) == engine::status::Ok)
        params.extra = {read(extraDrawnField), read(extraLowField), read(extraHighField),
                        fromMain != 0};
    return params;
}

std::array<std::int16_t, numbersPerRecord> ReadDrawingNumbers(engine::TableEngine& engine,
                                                              engine::RecordHandle record) {
    std::array<std::int16_t, numbersPerRecord> numbers{};
    for (int i = 0; i < numbersPerRecord; ++i)
        EngineCheck(
            engine.GetShort(record, firstNumberField + i, numbers[static_cast<std::size_t>(i)]));
    return numbers;
}

ExtraNumbers ReadDrawingExtras(engine::TableEngine& engine, engine::RecordHandle record) {
    ExtraNumbers extras{};
    for (int i = 0; i < maxExtraNumbers; ++i) {
        std::int16_t value = 0;
        if (engine.GetShort(record, firstExtraField + i, value) == engine::status::Ok)
            extras[static_cast<std::size_t>(i)] = value;
    }
    return extras;
}

void PutDrawing(engine::TableEngine& engine, engine::RecordHandle record,
                const LotteryParams& params, const DrawRecord& drawing) {
    PutDrawing(engine, record, drawing.date, drawing.numbers);
    if (CountedExtras(params.extra) == 0)
        return;
    for (int i = 0; i < maxExtraNumbers; ++i)
        EngineCheck(engine.PutShort(record, firstExtraField + i,
                                    drawing.extras[static_cast<std::size_t>(i)]));
}

void PutDrawing(engine::TableEngine& engine, engine::RecordHandle record, engine::EngineDate date,
                const std::array<std::int16_t, numbersPerRecord>& numbers) {
    EngineCheck(engine.PutDate(record, dateField, date));
    for (int i = 0; i < numbersPerRecord; ++i)
        EngineCheck(
            engine.PutShort(record, firstNumberField + i, numbers[static_cast<std::size_t>(i)]));
}

bool IsPossibleLottery(const LotteryParams& params) {
    return params.duplicatesAllowed == repeatsAllowed ||
           params.numbersDrawn <= params.highNumber - params.lowNumber + 1;
}

std::string ExtraPoolRefusal(const LotteryParams& params) {
    const ExtraPool& extra = params.extra;
    if (extra.drawn == 0)
        return {};
    if (extra.drawn < 0 || extra.drawn > maxExtraNumbers)
        return "Extra numbers drawn must be 0, 1 or 2.";
    if (extra.fromMainNumbers) {
        if (params.numbersDrawn + extra.drawn > params.highNumber - params.lowNumber + 1)
            return "The main and extra numbers cannot all differ\nin so few numbers.";
        if (params.duplicatesAllowed == repeatsAllowed)
            return "Extra numbers drawn from the main numbers\nneed a lottery without duplicates.";
        return {};
    }
    if (extra.low < 0 || extra.high > 98 || extra.low >= extra.high)
        return "Extra Low and Extra High must be from 0 to 98,\nExtra Low below Extra High.";
    return {};
}

namespace {

constexpr std::size_t maxNameCharacters = 8;

} // namespace

bool IsNewLotteryName(const std::string& name) {
    return name.find_first_of("./") == std::string::npos &&
           platform::CharacterCount(name) <= maxNameCharacters;
}

std::string LotteryFileName(const std::string& path) {
    return engine::TableFileName(path);
}

std::string NewLotteryFile(const std::string& folder, const std::string& name) {
    if (folder.empty())
        return LotteryFileName(name);
    return LotteryFileName(folder.back() == '/' ? folder + name : folder + "/" + name);
}

namespace {

struct OpenReason {
    engine::EngineStatus status;
    const char* text;
};

// The engine's statuses that mean "this may well be a lottery, but it cannot be opened now";
// every other failure of the open means the file is not a lottery.
constexpr OpenReason openReasons[] = {
    {engine::status::TableNotFound, "There is no lottery file of that name."},
    {engine::status::DirectoryNotFound, "There is no lottery file of that name."},
    {engine::status::InvalidFileName, "That is a folder, not a lottery file."},
    {engine::status::InsufficientRights, "You have no permission to read this lottery file."},
    {engine::status::NoAccessToDirectory, "You have no permission to read this lottery file."},
    {engine::status::TableLocked,
     "This lottery is in use by another program.\nClose it there and try again."},
    {engine::status::UnknownVersion,
     "This lottery was written by a newer version of Drawkeep.\nIt cannot be opened here."},
    {engine::status::RecoveryNeeded,
     "This lottery must be repaired after an interrupted change,\nbut its disk "
     "or folder cannot be written."},
    {engine::status::RecoveryJournalWriteProtected,
     "This lottery must be repaired after an interrupted change,\nbut the journal "
     "file beside it cannot be written."},
    {engine::status::NotEnoughDiskSpace,
     "There is not enough room on the disk to open this lottery.\nFree some space and try "
     "again."},
};

} // namespace

std::string RefusalText(const LotteryOpenResult& result) {
    switch (result.check) {
    case LotteryCheck::Lottery:
        return {};
    case LotteryCheck::TooManyDrawings:
        return tooManyDrawingsMessage;
    case LotteryCheck::NotLottery:
        break;
    }
    for (const OpenReason& reason : openReasons) {
        if (reason.status == result.openStatus)
            return reason.text;
    }
    return notLotteryMessage;
}

} // namespace lottery
