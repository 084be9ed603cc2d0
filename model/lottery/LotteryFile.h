#pragma once

#include "engine/EngineTypes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace engine {
class TableEngine;
}

namespace lottery {

// A lottery is one table: the parameter record first (blank date, so it sorts before every
// drawing), then one record per drawing in date order.
inline constexpr int lotteryFieldCount = 8;
inline constexpr int dateField = 1;
inline constexpr int firstNumberField = 2; // "N1"; "N7" is field 8
// Where the parameter record keeps the parameters.
inline constexpr int lowNumberField = 2;
inline constexpr int highNumberField = 3;
inline constexpr int numbersDrawnField = 4;
inline constexpr int duplicatesAllowedField = 5;

inline constexpr int numbersPerRecord = 7;

// A lottery with an extra pool has two fields more, "E1" and "E2", for a drawing's extra
// numbers; its parameter record keeps the pool in the fields a one-pool lottery leaves blank.
inline constexpr int twoPoolFieldCount = 10;
inline constexpr int firstExtraField = 9; // "E1"
inline constexpr int extraDrawnField = 6;
inline constexpr int extraLowField = 7;
inline constexpr int extraHighField = 8;
inline constexpr int extraFromMainField = 9;
inline constexpr int maxExtraNumbers = 2;

// duplicatesAllowed values.
inline constexpr std::int16_t noRepeats = 1;
inline constexpr std::int16_t repeatsAllowed = 2;

// The second pool of games such as Powerball or EuroMillions, or the bonus ball of a 6/49 game,
// which comes from the main numbers (low..high are then the main pool's) and is never one of
// its drawing's main numbers.
struct ExtraPool {
    std::int16_t drawn = 0; // 0: no extra pool; 1 or 2
    std::int16_t low = 0;
    std::int16_t high = 0;
    bool fromMainNumbers = false;

    friend bool operator==(const ExtraPool&, const ExtraPool&) = default;
};

struct LotteryParams {
    std::int16_t lowNumber = 0;         // 0 to 3
    std::int16_t highNumber = 0;        // 8 to 98
    std::int16_t numbersDrawn = 0;      // 3 to 7
    std::int16_t duplicatesAllowed = 0; // noRepeats or repeatsAllowed
    ExtraPool extra{};
};

// What a new lottery may be, as File New and --new take it.
struct ParameterRange {
    std::int16_t least;
    std::int16_t most;
};
inline constexpr ParameterRange lowNumberRange{0, 3};
inline constexpr ParameterRange highNumberRange{8, 98};
inline constexpr ParameterRange numbersDrawnRange{3, 7};

using ExtraNumbers = std::array<std::int16_t, maxExtraNumbers>;

// One drawing. Numbers beyond numbersDrawn are stored as 0, and so are extras beyond the extra
// pool's count.
struct DrawRecord {
    engine::EngineDate date = 0;
    std::array<std::int16_t, numbersPerRecord> numbers{};
    ExtraNumbers extras{};
};

// How many extras a drawing has: none for a damaged count.
constexpr int CountedExtras(const ExtraPool& extra) {
    return extra.drawn == 1 || extra.drawn == maxExtraNumbers ? extra.drawn : 0;
}

// How many of a drawing's seven numbers belong to it: the first three always, the fourth to
// seventh while numbersDrawn is above 3 to 6. A damaged parameter record still gives 3 to 7.
constexpr int CountedNumbers(int numbersDrawn) {
    return std::clamp(numbersDrawn, 3, numbersPerRecord);
}

// repeatsAllowed only for the answer "Y" exactly and at most five numbers drawn; a six- or
// seven-number lottery with repeats would make the repeat check meaningless for wheeling.
std::int16_t DuplicatesAllowedFor(const std::string& answer, int numbersDrawn);

// Creates the table `name` (with the extension or without) with the lottery layout, keyed on
// the date, and stores its parameter record. Every status goes to EngineCheck and the steps run
// on whatever the results; true when all of them succeeded.
bool CreateLotteryTable(engine::TableEngine& engine, const std::string& name,
                        const LotteryParams& params);

// The parameters kept in the record in `record`. A field that does not read as a 16-bit
// number (a table of another layout) reads as 0 and shows nothing: such a table is simply not
// a lottery.
LotteryParams ReadParameters(engine::TableEngine& engine, engine::RecordHandle record);

// The seven numbers of the drawing in `record`; every status goes to EngineCheck, and a number
// that does not read is 0.
std::array<std::int16_t, numbersPerRecord> ReadDrawingNumbers(engine::TableEngine& engine,
                                                              engine::RecordHandle record);

// The extra numbers of the drawing in `record`; a lottery without an extra pool has no fields
// for them, and they read as 0 without a message.
ExtraNumbers ReadDrawingExtras(engine::TableEngine& engine, engine::RecordHandle record);

// Puts a drawing's date and seven numbers into `record`; every status goes to EngineCheck.
void PutDrawing(engine::TableEngine& engine, engine::RecordHandle record, engine::EngineDate date,
                const std::array<std::int16_t, numbersPerRecord>& numbers);
// The same with its extra numbers, which go only to a lottery with an extra pool.
void PutDrawing(engine::TableEngine& engine, engine::RecordHandle record,
                const LotteryParams& params, const DrawRecord& drawing);

// Whether a table of that name exists; the status is the caller's test and shows nothing.
bool LotteryTableExists(engine::TableEngine& engine, const std::string& name);

// Whether a drawing can be stored at all: without repeats, a lottery cannot draw more numbers
// than there are from low to high.
bool IsPossibleLottery(const LotteryParams& params);

// Why an extra pool cannot be drawn, as the New Lottery dialog says it; empty when it can
// (always for no extra pool).
std::string ExtraPoolRefusal(const LotteryParams& params);

// What a file name that can be a lottery is, for every way a name reaches the program.
// A new lottery's name as typed: up to 8 characters, with no extension and no folder, so that
// the lottery lands in the folder the program chose and nowhere else.
bool IsNewLotteryName(const std::string& name);
// The file a name handed to the program stands for (command line, a drop, the recent files, an
// open request, File Open): the engine's rule, so "PICK6" is "PICK6.db".
std::string LotteryFileName(const std::string& path);
// The file of the new lottery `name` in folder (empty: the current folder).
std::string NewLotteryFile(const std::string& folder, const std::string& name);

// The refusals of a new lottery.
inline constexpr const char* impossibleLotteryMessage =
    "Numbers drawn exceeds the numbers from Low to High!\nWiden the range or draw fewer numbers.";
inline constexpr const char* newLotteryNameMessage =
    "No extension is allowed!\nUse up to 8 characters only!";
inline constexpr const char* lotteryExistsMessage =
    "Lottery already exists!\nUse OPEN to use lottery...";

inline constexpr const char* notLotteryMessage = "Not a Lottery file!";
inline constexpr const char* tooManyDrawingsMessage =
    "This lottery holds more than 32767 drawings,\nthe most Drawkeep can keep in one file.";

// A file is a lottery when field 5 of its first record is not 0, and one the program can hold
// when it has at most maxDrawings drawings.
enum class LotteryCheck { Lottery, NotLottery, TooManyDrawings };

// How an attempt to open a file as the lottery ended.
struct LotteryOpenResult {
    LotteryCheck check = LotteryCheck::NotLottery;
    // The engine's status of the open itself: Ok once the table opened.
    engine::EngineStatus openStatus = engine::status::Ok;

    bool opened() const { return check == LotteryCheck::Lottery; }
};

// What the user is told about a file that did not open: why, in the program's own words, for
// a file that may be a lottery but cannot be opened now (missing, a folder, no permission, in
// use elsewhere, to be repaired); "Not a Lottery file!" for every other file; the too-many-
// drawings message. Empty for a lottery that opened.
std::string RefusalText(const LotteryOpenResult& result);

} // namespace lottery
