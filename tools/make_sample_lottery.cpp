// Writes a made-up 6-of-49 lottery without repeats: 300 drawings on Wednesdays and Saturdays,
// the last on the last of those days before today, numbers from a fixed seed so that
// every run of a day writes the same file. Dates carry four-digit years, as published histories
// have them; the Add dialog's default date then takes four digits too and sorts after them, and
// today is free for a drawing added by hand.

#include "engine/EngineErrors.h"
#include "engine/TableEngine.h"
#include "model/lottery/LotteryFile.h"
#include "platform/seams/Clock.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int drawingCount = 300;
constexpr std::int16_t highNumber = 49;
constexpr std::int16_t numbersDrawn = 6;
constexpr std::uint32_t seed = 20261219;

// Twice-weekly dates, oldest first, ending on the last drawing day on or before `last`.
std::vector<std::chrono::year_month_day> DrawingDates(std::chrono::sys_days last) {
    using namespace std::chrono;
    std::vector<year_month_day> dates;
    sys_days day = last;
    while (static_cast<int>(dates.size()) < drawingCount) {
        const weekday weekdayOf{day};
        if (weekdayOf == Wednesday || weekdayOf == Saturday)
            dates.emplace_back(day);
        day -= days{1};
    }
    std::reverse(dates.begin(), dates.end());
    return dates;
}

// Six different numbers from 1 to 49, ascending as the program stores them. The draw uses the
// generator's raw output so that the file is the same with every standard library.
std::array<std::int16_t, 7> DrawNumbers(std::mt19937& generator) {
    std::array<std::int16_t, highNumber> pool{};
    std::iota(pool.begin(), pool.end(), std::int16_t{1});
    for (std::size_t i = 0; i < numbersDrawn; ++i) {
        const std::size_t pick = i + generator() % (pool.size() - i);
        std::swap(pool[i], pool[pick]);
    }
    std::array<std::int16_t, 7> numbers{};
    std::copy_n(pool.begin(), numbersDrawn, numbers.begin());
    std::sort(numbers.begin(), numbers.begin() + numbersDrawn);
    return numbers;
}

std::string TableName(std::string path) {
    if (path.size() > 3 && path.compare(path.size() - 3, 3, ".db") == 0)
        path.resize(path.size() - 3);
    return path;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_sample_lottery <path>\n";
        return 2;
    }
    const std::string name = TableName(argv[1]);
    engine::TableEngine engine;
    if (engine::EngineCheck(engine.EngineInit("DKP", 2)) != engine::status::Ok)
        return 1;
    if (lottery::LotteryTableExists(engine, name)) {
        std::cerr << name << ".db already exists\n";
        return 1;
    }
    if (!lottery::CreateLotteryTable(engine, name,
                                     {1, highNumber, numbersDrawn, lottery::noRepeats}))
        return 1;

    using engine::EngineCheck;
    bool ok = true;
    const auto check = [&ok](engine::EngineStatus status) {
        if (EngineCheck(status) != engine::status::Ok)
            ok = false;
    };
    engine::TableHandle table = 0;
    engine::RecordHandle record = 0;
    check(engine.TableOpen(name, table, 0, 0));
    check(engine.RecBufOpen(table, record));
    check(engine.TransactionBegin(table));
    std::mt19937 generator(seed);
    using namespace std::chrono;
    const platform::CalendarDate today = platform::Today();
    const year_month_day todayDate{year{today.year}, month{static_cast<unsigned>(today.month)},
                                   day{static_cast<unsigned>(today.day)}};
    for (const year_month_day& date : DrawingDates(sys_days{todayDate} - days{1})) {
        engine::EngineDate encoded = 0;
        check(engine::TableEngine::DateEncode(static_cast<int>(static_cast<unsigned>(date.month())),
                                              static_cast<int>(static_cast<unsigned>(date.day())),
                                              static_cast<int>(date.year()), encoded));
        check(engine.RecBufEmpty(record));
        check(engine.PutDate(record, lottery::dateField, encoded));
        const auto numbers = DrawNumbers(generator);
        for (int i = 0; i < lottery::numbersPerRecord; ++i)
            check(engine.PutShort(record, lottery::firstNumberField + i,
                                  numbers[static_cast<std::size_t>(i)]));
        check(engine.RecAppend(table, record));
    }
    check(engine.TransactionCommit(table));
    check(engine.RecBufClose(record));
    check(engine.TableClose(table));
    check(engine.EngineExit());
    return ok ? 0 : 1;
}
