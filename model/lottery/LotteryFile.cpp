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

bool IsPossibleLottery(const LotteryParams& params) {
    return params.duplicatesAllowed == repeatsAllowed ||
           params.numbersDrawn <= params.highNumber - params.lowNumber + 1;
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
