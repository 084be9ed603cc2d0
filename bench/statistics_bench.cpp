/*
 * Times the statistics computations of the lottery model, and the adding of a drawing with the
 * views open, against simple counting loops over an array in memory. ReadPlain copies the drawn
 * numbers out of the opened table once, before any timing, and the reference functions work on
 * that copy alone. AgainstThePlainArray runs the model's computation and its reference in each
 * iteration, compares the two results and records times only when they agree.
 * AddWithTheStatisticsViewShown instead drives the running program through its commands and
 * dialogs, and deletes the drawing again so that each iteration starts from the same file. The
 * constants at the end register the benchmarks during static initialisation.
 */
#include "bench/BenchLottery.h"
#include "bench/BudgetMain.h"
#include "bench/ProgramRun.h"
#include "bench/StartedProgram.h"
#include "engine/TableEngine.h"
#include "listings/CDraws.h"
#include "model/lottery/OpenLottery.h"
#include "model/lottery/ReadDrawings.h"
#include "model/statistics/CompareCounts.h"
#include "model/statistics/HighLowCounts.h"
#include "model/statistics/HotColdScores.h"
#include "model/statistics/NumberGroups.h"
#include "model/statistics/NumberScores.h"
#include "platform/controls/ListBox.h"
#include "platform/documents/MainFrame.h"
#include "resources/Ids.h"
#include "shell/CDKPApp.h"
#include "statistics/CStats.h"
#include "statistics/StatisticsLines.h"
#include "tests/support/TempFolder.h"

#include <QCoreApplication>
#include <QWidget>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using dkp::bench::Clock;
using dkp::bench::FirstOfJanuary;
using dkp::bench::ProcessEventsUntil;
using dkp::bench::SecondsSince;
using dkp::bench::StartedProgram;
using dkp::bench::WriteLottery;
using lottery::NumberScores;
using lottery::StatMode;
using testsupport::TempFolder;

// The stride of the plain array as well as the count of main numbers in a drawing. Every index
// into PlainDrawings is built on it, so both must change together.
constexpr int drawn = 6;

// The numbers of every drawing, drawn after drawn, as a plain array holds them.
struct PlainDrawings {
    // Drawing d, counted from 1, takes the places (d - 1) * 6 to (d - 1) * 6 + 5: drawing 3 is at
    // 12 to 17. There are no separators, so each drawing must add exactly six values.
    std::vector<std::int16_t> numbers;
    // Derived from the length rather than stored, so it cannot drift from the array: 196,602
    // values give 32,767 drawings.
    int count() const { return static_cast<int>(numbers.size()) / drawn; }
};

// Reads drawings 1 to drawingCount in one pass. Callers do this before they start a clock, so the
// references do not pay for reading the table.
PlainDrawings ReadPlain(engine::TableEngine& engine, const lottery::OpenLottery& open) {
    PlainDrawings plain;
    // Widened before the multiplication, and reserved in full so that the array does not grow
    // again and again while drawings are appended.
    plain.numbers.reserve(static_cast<std::size_t>(open.drawingCount) * drawn);
    lottery::ReadDrawings(engine, open.tableHandle, open.recordHandle, 1, open.drawingCount,
                          [&](std::int32_t, const lottery::DrawRecord& record) {
                              // A record has more places than the six main numbers; the rest are
                              // left out, since a seventh value would shift every later drawing
                              // against the stride.
                              plain.numbers.insert(plain.numbers.end(), record.numbers.begin(),
                                                   record.numbers.begin() + drawn);
                              return true;
                          });
    return plain;
}

// The counting of each mode over drawings first to last of the plain array, then the same
// selection by levels.
std::vector<int> PlainSelection(const PlainDrawings& plain, const lottery::OpenLottery& open,
                                StatMode mode, int first, int last) {
    // Starts at zero for every row, so rows a mode does not fill are still defined when the
    // selection reads the scores.
    NumberScores scores{};
    // Drawings are numbered from 1 here as in the table, hence the minus one: numbersOf(1) is the
    // start of the array.
    const auto numbersOf = [&](int drawing) {
        return plain.numbers.begin() + static_cast<std::ptrdiff_t>(drawing - 1) * drawn;
    };
    switch (mode) {
    case StatMode::Hot: {
        NumberScores appearances{};
        for (int i = first; i <= last; ++i)
            std::for_each(numbersOf(i), numbersOf(i) + drawn,
                          [&](std::int16_t n) { ++appearances[static_cast<std::size_t>(n)]; });
        // Both divisions drop the remainder: with a highest number of 49 this is (8 + 1) / 2 = 4.
        // A number then scores 4 times its appearances less the drawings counted, so over 100
        // drawings 25 appearances give 0 and 30 give 20.
        const int half = (open.highNumber / drawn + 1) / 2;
        for (int n = 0; n <= open.highNumber; ++n)
            scores[static_cast<std::size_t>(n)] =
                half * appearances[static_cast<std::size_t>(n)] - (last - first + 1);
        break;
    }
    case StatMode::Cold: {
        // Backwards, until every number has come.
        std::array<bool, lottery::numberRows> seen{};
        // Counts the numbers still to be met, so that the backward scan can stop early instead of
        // walking the whole file.
        int missing = open.highNumber - open.lowNumber + 1;
        // The score of a number that never comes up in the range: its full length. It is set first
        // because the scan writes only the numbers it meets.
        for (int n = open.lowNumber; n <= open.highNumber; ++n)
            scores[static_cast<std::size_t>(n)] = last - first + 1;
        for (int i = last; i >= first && missing > 0; --i)
            std::for_each(numbersOf(i), numbersOf(i) + drawn, [&](std::int16_t n) {
                // Only the first meeting counts, which going backwards is the latest drawing.
                // Without this test an older drawing would overwrite the score and missing would
                // fall too often. With last at 100, a number last drawn in 97 scores 3, and one in
                // drawing 100 scores 0.
                if (!seen[static_cast<std::size_t>(n)]) {
                    seen[static_cast<std::size_t>(n)] = true;
                    scores[static_cast<std::size_t>(n)] = last - i;
                    --missing;
                }
            });
        break;
    }
    case StatMode::Forecast: {
        NumberScores hits{};
        // Both ends are included, so this covers eleven drawings: 32,757 to 32,767 in the full
        // file. The maximum keeps a shorter range from reaching before its first drawing.
        for (int i = std::max(first, last - 10); i <= last; ++i)
            std::for_each(numbersOf(i), numbersOf(i) + drawn,
                          [&](std::int16_t n) { ++hits[static_cast<std::size_t>(n)]; });
        // The hits are counted here, but the model's own function turns them into scores, so the
        // comparison tests the counting and not the formula.
        scores = lottery::ForecastScores(open, hits);
        break;
    }
    }
    return lottery::SelectByLevels(scores, open.lowNumber, open.highNumber,
                                   lottery::statisticsSelectionSize);
}

// A computation over all 32,767 drawings of the largest lottery against the same counting over
// a plain array of the numbers in the same iteration, the two taking turns at going first;
// their results must agree.
template <typename Program, typename Reference, typename Same>
void AgainstThePlainArray(benchmark::State& state, Program program, Reference reference, Same same,
                          const lottery::ExtraPool& extra = {}) {
    dkp::bench::BenchLottery largest(lottery::maxDrawings, extra);
    if (!largest.opened()) {
        state.SkipWithError("the lottery did not open");
        return;
    }
    engine::TableEngine& engine = largest.engine();
    const lottery::OpenLottery& open = largest.openLottery();
    // Taken once for all iterations; the references only read it.
    const PlainDrawings plain = ReadPlain(engine, open);
    // Lives outside the loop so that its state carries from one iteration to the next, which lets
    // the two sides alternate.
    bool programFirst = true;
    for (auto _ : state) {
        // The result types follow from the two callables and may differ, as long as the comparison
        // accepts both. They are declared out here because the comparison needs them after the
        // timed lambdas have ended.
        decltype(program(engine, open)) programs{};
        decltype(reference(plain, open)) references{};
        const dkp::bench::TurnSeconds seconds = dkp::bench::TakeTurns(
            programFirst, [&] { programs = program(engine, open); },
            [&] { references = reference(plain, open); });
        // Compared after both turns, outside the timed lambdas. A mismatch ends the benchmark
        // before its times are recorded.
        if (!same(programs, references)) {
            state.SkipWithError("the program's result and the plain array's differ");
            break;
        }
        dkp::bench::RecordTimes(state, seconds.subject, seconds.reference);
    }
}

// The form for results that compare with ==, such as arrays and pairs, on a lottery without an
// extra pool. A call with three arguments comes here because the other template cannot deduce Same
// without a comparison.
template <typename Program, typename Reference>
void AgainstThePlainArray(benchmark::State& state, Program program, Reference reference) {
    AgainstThePlainArray(state, program, reference,
                         [](const auto& ours, const auto& theirs) { return ours == theirs; });
}

// Hot, cold or forecast numbers as the dialog's OK computes them.
void SelectOverTheLargestFile(benchmark::State& state, StatMode mode,
                              const lottery::ExtraPool& extra = {}) {
    AgainstThePlainArray(
        state,
        [mode](engine::TableEngine& engine, const lottery::OpenLottery& open) {
            return lottery::StatisticsSelection(engine, open, mode, 1, open.drawingCount);
        },
        [mode](const PlainDrawings& plain, const lottery::OpenLottery& open) {
            return PlainSelection(plain, open, mode, 1, plain.count());
        },
        [](const std::vector<int>& program, const std::vector<int>& reference) {
            // Equality alone would also accept two empty selections, so at least six numbers are
            // required.
            return program == reference && program.size() >= drawn;
        },
        extra);
}

// Six typed numbers compared with every drawing, in any order.
void CompareOverTheLargestFile(benchmark::State& state) {
    // Static so that the lambdas can use it without capturing it. The last place is filler: the
    // reference passes six as the count to compare.
    static constexpr lottery::TypedNumbers typed{3, 11, 19, 27, 35, 43, 0};
    AgainstThePlainArray(
        state,
        [](engine::TableEngine& engine, const lottery::OpenLottery& open) {
            return lottery::CompareWithDrawings(engine, open, 1, open.drawingCount, typed,
                                                lottery::Matching::AnyOrder);
        },
        [](const PlainDrawings& plain, const lottery::OpenLottery&) {
            // Indexed by the number of matches: a drawing of 3, 11, 20, 21, 22 and 23 shares two
            // numbers with the typed ones and adds one to hits[2].
            lottery::MatchCounts hits{};
            lottery::TypedNumbers numbers{};
            for (int i = 0; i < plain.count(); ++i) {
                std::copy_n(plain.numbers.begin() + static_cast<std::ptrdiff_t>(i) * drawn, drawn,
                            numbers.begin());
                ++hits[static_cast<std::size_t>(
                    lottery::CountMatches(typed, numbers, drawn, lottery::Matching::AnyOrder))];
            }
            return hits;
        });
}

// The high/low and odd/even counts of every drawing: the low and the odd ones.
void HighLowOverTheLargestFile(benchmark::State& state) {
    AgainstThePlainArray(
        state,
        [](engine::TableEngine& engine, const lottery::OpenLottery& open) {
            const lottery::HighLowCounts counts =
                lottery::CountHighLow(engine, open, 1, open.drawingCount);
            return std::pair{counts.low, counts.odd};
        },
        [](const PlainDrawings& plain, const lottery::OpenLottery& open) {
            // Tallies by number first and classifies afterwards, so the range and parity tests run
            // once per number rather than once per drawn value.
            std::array<std::int32_t, lottery::numberRows> counts{};
            for (const std::int16_t n : plain.numbers)
                ++counts[static_cast<std::size_t>(n)];
            std::pair<std::int32_t, std::int32_t> lowAndOdd{};
            for (int n = open.lowNumber; n <= open.highNumber; ++n) {
                // The halving drops the remainder: with a highest number of 49, the numbers up to
                // 24 are low and 25 already is not.
                lowAndOdd.first +=
                    n <= open.highNumber / 2 ? counts[static_cast<std::size_t>(n)] : 0;
                lowAndOdd.second += n % 2 != 0 ? counts[static_cast<std::size_t>(n)] : 0;
            }
            return lowAndOdd;
        });
}

// timesDrawn and drawingsSince of every number over the plain array: what the Statistics view
// lists.
std::array<std::int32_t, 2 * lottery::numberRows> PlainFigures(const PlainDrawings& plain) {
    // Two tables in one array: times drawn in the first numberRows places, drawings since in the
    // second, at numberRows + n.
    std::array<std::int32_t, 2 * lottery::numberRows> figures{};
    const int count = plain.count();
    std::array<int, lottery::numberRows> latest{};
    for (int i = 0; i < count; ++i)
        for (int k = 0; k < drawn; ++k) {
            const auto n =
                static_cast<std::size_t>(plain.numbers[static_cast<std::size_t>(i * drawn + k)]);
            ++figures[n];
            // Kept from 1 so that 0 can mean never drawn. Such a number then gets count - 0, the
            // whole file, while one in the last drawing gets 0.
            latest[n] = i + 1;
        }
    for (std::size_t n = 0; n < lottery::numberRows; ++n)
        figures[lottery::numberRows + n] = count - latest[n];
    return figures;
}

// Add new drawing as a person gives it, with the Drawings and the Statistics windows open: the
// command, its dialog, the table, the figures and both views, until the Drawings view lists
// the new line and the Statistics view the new figures. The drawing is deleted again, untimed.
// Against it, counting the figures over a plain array of the numbers of the file.
void AddWithTheStatisticsViewShown(benchmark::State& state, const lottery::ExtraPool& extra) {
    TempFolder folder;
    StartedProgram program;
    if (!program.started()) {
        state.SkipWithError("the program did not start");
        return;
    }
    shell::CDKPApp& application = program.app();
    // One drawing short of the maximum, which leaves room for the one that each iteration adds.
    const std::string path = WriteLottery(application.tableEngine(), folder.file("ADD"),
                                          lottery::maxDrawings - 1, FirstOfJanuary(1900), extra);
    listings::CDraws* drawings = program.open(path, lottery::maxDrawings - 1);
    statistics::CStats* statistics = nullptr;
    const bool opened =
        drawings && application.sendCommand(ids::ViewStatistics) && ProcessEventsUntil([&] {
            // The cast gives null while another view is active, so the wait goes on until the
            // Statistics view is both active and visible.
            statistics = dynamic_cast<statistics::CStats*>(application.mainFrame()->activeView());
            return statistics && statistics->widget()->isVisible();
        });
    if (!opened || !statistics) {
        state.SkipWithError("the Drawings and Statistics views are not shown");
        return;
    }
    application.sendCommand(ids::WindowTileHorz);
    const PlainDrawings plain = ReadPlain(application.tableEngine(), application.openLottery());
    const platform::ListBox& list = drawings->listBox();
    const platform::ListBox& figures = statistics->listBox();
    const int before = list.count();
    const std::int32_t timesBefore = application.openLottery().timesDrawn(3);
    // The new drawing contains 3, so its line must show one more appearance and 0 drawings since.
    // Built once, which holds only because each iteration deletes its drawing again.
    const std::string newFigures =
        lottery::StatisticsLine(lottery::LineUse::Screen, 3, timesBefore + 1, 0, 49);
    // As many extra numbers as the pool counts, all set to its lowest number.
    const std::vector<std::int16_t> extras(static_cast<std::size_t>(lottery::CountedExtras(extra)),
                                           extra.low);
    const auto fillDialog = dkp::bench::AddDrawingScript("01/01/2100", {3, 4, 5, 6, 7, 8}, extras);
    const auto pickDrawing = dkp::bench::PickDrawingScript("01/01/2100");
    for (auto _ : state) {
        // Queued before the command is sent, so that the script is there when the command's dialog
        // opens.
        program.dialogs().queue(fillDialog);
        const Clock::time_point start = Clock::now();
        const bool shown = application.sendCommand(ids::AddDrawing) && ProcessEventsUntil([&] {
                               // The lines count from 0, so text(2) is the line of number 3. Both
                               // views must have caught up before the clock is read.
                               return list.count() == before + 1 && figures.text(2) == newFigures;
                           });
        const double seconds = SecondsSince(start);
        const Clock::time_point referenceStart = Clock::now();
        const auto counted = PlainFigures(plain);
        const double referenceSeconds = SecondsSince(referenceStart);
        // Nothing else uses the counted figures; without this the optimiser could drop the
        // counting that is being timed.
        benchmark::DoNotOptimize(counted);
        if (!shown || !program.messages().lastText().empty()) {
            state.SkipWithError("the views did not show the new drawing");
            break;
        }
        dkp::bench::RecordTimes(state, seconds, referenceSeconds);

        program.dialogs().queue(pickDrawing);
        // Waits until the list is back at its old length; otherwise the next iteration would start
        // from the wrong count.
        if (!application.sendCommand(ids::DeleteDrawing) ||
            !ProcessEventsUntil([&] { return list.count() == before; })) {
            state.SkipWithError("the new drawing could not be deleted again");
            break;
        }
    }
}

// Every pair of 1 to 49 and its drawings together over the plain array, most first.
std::vector<lottery::NumberGroup> PlainPairs(const PlainDrawings& plain) {
    // One more than the highest number, so that a number serves as its own index: the pair 3 and 7
    // is at 3 * 50 + 7 = 157. A number above 49 would land in another pair's place.
    constexpr std::size_t span = 50;
    std::vector<std::array<std::int32_t, 2>> tallies(span * span);
    const int count = plain.count();
    for (int i = 0; i < count; ++i) {
        std::array<std::int16_t, drawn> numbers{};
        std::copy_n(plain.numbers.begin() + static_cast<std::ptrdiff_t>(i) * drawn, drawn,
                    numbers.begin());
        // Sorted so that the smaller number comes first and a pair has one place only, whichever
        // way it was drawn. The two loops then count 15 pairs per drawing.
        std::sort(numbers.begin(), numbers.end());
        for (std::size_t a = 0; a < drawn; ++a)
            for (std::size_t b = a + 1; b < drawn; ++b) {
                auto& tally = tallies[static_cast<std::size_t>(numbers[a]) * span +
                                      static_cast<std::size_t>(numbers[b])];
                ++tally[0];
                // Drawings are visited in ascending order, so the last write leaves the latest
                // one; 0 remains for a pair that never came.
                tally[1] = i + 1;
            }
    }
    std::vector<lottery::NumberGroup> pairs;
    for (int a = 1; a < 50; ++a)
        for (int b = a + 1; b < 50; ++b) {
            const auto& tally =
                tallies[static_cast<std::size_t>(a) * span + static_cast<std::size_t>(b)];
            // Pairs that never came are listed too, with 0 together and the full count since,
            // which makes 1,176 pairs in all.
            pairs.push_back({{a, b, 0}, tally[0], count - tally[1]});
        }
    // Pairs equal in both figures keep their ascending order from the loops above. The result is
    // compared place by place, so the order of ties matters.
    std::stable_sort(pairs.begin(), pairs.end(), [](const auto& x, const auto& y) {
        return x.together != y.together ? x.together > y.together
                                        : x.drawingsSince < y.drawingsSince;
    });
    return pairs;
}

// The pairs table of the Number Table view.
void PairsOverTheLargestFile(benchmark::State& state) {
    using Groups = std::vector<lottery::NumberGroup>;
    AgainstThePlainArray(
        state,
        [](engine::TableEngine& engine, const lottery::OpenLottery& open) {
            return lottery::NumberGroups(engine, open, 1, open.drawingCount, 2);
        },
        [](const PlainDrawings& plain, const lottery::OpenLottery&) { return PlainPairs(plain); },
        [](const Groups& program, const Groups& reference) {
            // Given both ends, std::equal finds lists of different length unequal instead of
            // reading past the shorter one.
            return std::equal(program.begin(), program.end(), reference.begin(), reference.end(),
                              [](const lottery::NumberGroup& x, const lottery::NumberGroup& y) {
                                  return x.numbers == y.numbers && x.together == y.together &&
                                         x.drawingsSince == y.drawingsSince;
                              });
        });
}

// Must stay above the registrations that use it: objects at namespace scope in one source file are
// initialised from top to bottom.
const dkp::bench::Ratio plainArray{"the same counting over a plain array", 2.0};

[[maybe_unused]] const auto hotRegistration = dkp::bench::RatioBudget(
    "hot numbers over 32,767 drawings", plainArray,
    [](benchmark::State& state) { SelectOverTheLargestFile(state, StatMode::Hot); });
[[maybe_unused]] const auto coldRegistration = dkp::bench::RatioBudget(
    "cold numbers over 32,767 drawings", plainArray,
    [](benchmark::State& state) { SelectOverTheLargestFile(state, StatMode::Cold); });
[[maybe_unused]] const auto hotTwoPoolsRegistration = dkp::bench::RatioBudget(
    "hot numbers over 32,767 drawings with an extra pool", plainArray, [](benchmark::State& state) {
        SelectOverTheLargestFile(state, StatMode::Hot, dkp::bench::twoPools);
    });
[[maybe_unused]] const auto forecastRegistration = dkp::bench::RatioBudget(
    "forecast over 32,767 drawings", plainArray,
    [](benchmark::State& state) { SelectOverTheLargestFile(state, StatMode::Forecast); });
[[maybe_unused]] const auto compareRegistration = dkp::bench::RatioBudget(
    "compare six numbers with 32,767 drawings", plainArray, CompareOverTheLargestFile);
[[maybe_unused]] const auto highLowRegistration = dkp::bench::RatioBudget(
    "high/low and odd/even over 32,767 drawings", plainArray, HighLowOverTheLargestFile);
[[maybe_unused]] const auto pairsRegistration = dkp::bench::RatioBudget(
    "pairs of a 6-of-49 lottery over 32,767 drawings",
    {"the same counting over a plain array", 0, "ms", 50.0}, PairsOverTheLargestFile);
// The fixed count keeps the library from choosing its own number of iterations, each of which also
// carries an untimed deletion.
[[maybe_unused]] const auto addRegistration =
    dkp::bench::RatioBudget(
        "add one drawing to 32,766 with the Drawings and Statistics views shown, until both show",
        {"counting the figures over a plain array", 0, "ms", 5.0}, [](benchmark::State& state) {
            AddWithTheStatisticsViewShown(state, {});
        }) -> Iterations(20);
[[maybe_unused]] const auto addTwoPoolsRegistration =
    dkp::bench::RatioBudget("add one drawing to 32,766 with an extra pool and the Drawings and "
                            "Statistics views shown, until both show",
                            {"counting the figures over a plain array", 0, "ms", 5.0},
                            [](benchmark::State& state) {
                                AddWithTheStatisticsViewShown(state, dkp::bench::twoPools);
                            }) -> Iterations(20);

} // namespace
