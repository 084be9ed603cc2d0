#include "bench/BenchLottery.h"
#include "bench/BudgetMain.h"
#include "bench/ProgramStarter.h"
#include "bench/RawLotteryRead.h"
#include "engine/TableEngine.h"
#include "model/lottery/OpenLottery.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// The real program, started as a person starts it, against a bare Qt MDI window of the same
// size with a menu bar and a status bar, started the same way, the two taking turns at going
// first. They run on the X server of
// $DISPLAY, which run-bench.sh starts for the run.
namespace {

using dkp::bench::ProgramStarter;
using dkp::bench::ProgramWindow;
using dkp::bench::StartResult;
using dkp::bench::Visit;

constexpr const char* program = DKP_PROGRAM;
constexpr const char* bareWindow = DKP_BARE_WINDOW;
// The full file's name, which the program's title shows once the file is open.
constexpr const char* fullFileName = "LARGEST";

ProgramStarter& Starter() {
    static ProgramStarter starter;
    return starter;
}

const std::string& FullFile() {
    static testsupport::TempFolder folder;
    static const std::string path = [] {
        engine::TableEngine engine;
        engine.EngineInit("DKP", 2);
        return dkp::bench::WriteLottery(engine, folder.file(fullFileName), lottery::maxDrawings,
                                        dkp::bench::FirstOfJanuary(1900));
    }();
    return path;
}

struct Starts {
    StartResult program;
    StartResult bare;
};

// One start of each, taking turns at going first (TakeTurns), read `settle` after it answered
// and the program was visited; false (and the benchmark skipped) when either did not answer or
// the visit failed.
bool StartBoth(benchmark::State& state, const std::vector<std::string>& arguments,
               const std::string& title, bool& programFirst, Starts& starts,
               std::chrono::milliseconds settle = {}, const Visit& visit = {}) {
    dkp::bench::TakeTurns(
        programFirst,
        [&] { starts.program = Starter().start(program, arguments, title, settle, visit); },
        [&] { starts.bare = Starter().start(bareWindow, {}, {}, settle); });
    for (const auto& [who, start] :
         {std::pair{"the program", &starts.program}, std::pair{"the bare window", &starts.bare}}) {
        if (!start->answered) {
            state.SkipWithError((std::string(who) + ": " + start->failure).c_str());
            return false;
        }
    }
    return true;
}

bool Ready(benchmark::State& state, bool withFile) {
    if (!Starter().connected()) {
        state.SkipWithError("no X server on $DISPLAY (make bench starts one)");
        return false;
    }
    if (withFile && FullFile().empty()) {
        state.SkipWithError("cannot write the full file");
        return false;
    }
    return true;
}

// What of a start is timed: the first answer of the window, or its answer once it shows the
// file.
enum class Until { Answering, Shown };

// Until it shows the file, the reference is the bare window's first answer plus what any
// program does to read the file with SQLite alone, checked with quick_check, in the same turn.
void StartUntil(benchmark::State& state, bool withFile, Until until) {
    if (!Ready(state, withFile))
        return;
    const std::vector<std::string> arguments =
        withFile ? std::vector<std::string>{FullFile()} : std::vector<std::string>{"-e"};
    bool programFirst = true;
    for (auto _ : state) {
        Starts starts;
        if (!StartBoth(state, arguments, withFile ? fullFileName : "", programFirst, starts))
            break;
        if (until == Until::Answering) {
            dkp::bench::RecordTimes(state, starts.program.seconds, starts.bare.seconds);
            continue;
        }
        const dkp::bench::Clock::time_point readStart = dkp::bench::Clock::now();
        if (!dkp::bench::ReadRawFigures(FullFile())) {
            state.SkipWithError("the file does not read with SQLite alone");
            break;
        }
        dkp::bench::RecordTimes(state, starts.program.shownSeconds,
                                starts.bare.seconds + dkp::bench::SecondsSince(readStart));
    }
}

// The window must answer all along while the file opens, not only once before.
void LongestWaitWhileOpening(benchmark::State& state) {
    if (!Ready(state, true))
        return;
    for (auto _ : state) {
        const StartResult start = Starter().start(program, {FullFile()}, fullFileName);
        if (!start.answered) {
            state.SkipWithError(("the program: " + start.failure).c_str());
            break;
        }
        state.SetIterationTime(start.longestWaitSeconds);
    }
}

// Long enough for both windows to have drawn themselves: the bare window answers before its
// first paint, and the buffer a shown window is drawn in is part of what every window holds.
constexpr std::chrono::milliseconds settleForMemory{250};

// The views other than the Drawings view, which comes with the file, in the order a person
// opens them: each from the File menu of the window the one before opened, by its mnemonic.
struct ViewStep {
    const char* view;
    char mnemonic;
    // The Wheeling window's own Wheeling menu takes the W of the Window menu.
    bool windowMenuReachable;
};
constexpr ViewStep viewSteps[] = {{"Graphics", 'g', true},
                                  {"Statistics", 's', true},
                                  {"Wheeling", 'w', false},
                                  {"Pool Manager", 'm', true}};

// Opens every other view from the Drawings window as a person does, by keyboard. The Window
// menu lists each child window on a line of its own, so its height tells how many there are:
// it grows by one line for each window that opened.
std::string OpenAllViews(ProgramWindow& window) {
    const auto windowMenuHeight = [&window]() -> std::optional<int> {
        const std::optional<int> height = window.openMenu('w');
        if (!height || !window.closeMenu())
            return std::nullopt;
        return height;
    };
    std::string where = "in the Drawings window";
    const std::optional<int> first = windowMenuHeight();
    if (!first)
        return "the Window menu did not drop down " + where;
    int windows = 1;
    int lineHeight = 0;
    for (const ViewStep& step : viewSteps) {
        if (!window.openMenu('f'))
            return "the File menu did not drop down " + where;
        if (!window.choose(step.mnemonic))
            return "the " + std::string(step.view) + " command was not taken " + where;
        where = "after the " + std::string(step.view) + " command";
        ++windows;
        if (!step.windowMenuReachable)
            continue;
        const std::optional<int> height = windowMenuHeight();
        if (!height)
            return "the Window menu did not drop down " + where;
        if (lineHeight == 0)
            lineHeight = (*height - *first) / (windows - 1);
        if (lineHeight <= 0 || *height != *first + (windows - 1) * lineHeight)
            return "the Window menu does not list " + std::to_string(windows) + " windows " + where;
    }
    return {};
}

void MemoryWithFullFile(benchmark::State& state) {
    if (!Ready(state, true))
        return;
    bool programFirst = true;
    for (auto _ : state) {
        Starts starts;
        if (!StartBoth(state, {FullFile()}, fullFileName, programFirst, starts, settleForMemory,
                       OpenAllViews))
            break;
        dkp::bench::RecordValues(state, starts.program.peakResidentMiB,
                                 starts.bare.peakResidentMiB);
    }
}

const std::string bareWindowName = "bare Qt MDI window";

[[maybe_unused]] const auto emptyStartRegistration =
    dkp::bench::RatioBudget("start with -e until the window answers", {bareWindowName, 0},
                            [](benchmark::State& state) {
                                StartUntil(state, false, Until::Answering);
                            }) -> Iterations(1) -> Repetitions(7);
[[maybe_unused]] const auto fullStartRegistration =
    dkp::bench::RatioBudget("start with the 32,767-drawing file until the window answers",
                            {bareWindowName, 1.3}, [](benchmark::State& state) {
                                StartUntil(state, true, Until::Answering);
                            }) -> Iterations(1) -> Repetitions(7);
[[maybe_unused]] const auto fullShownRegistration =
    dkp::bench::RatioBudget("start with the 32,767-drawing file until the window shows it",
                            {bareWindowName + "'s first answer plus a raw SQLite read", 1.3},
                            [](benchmark::State& state) { StartUntil(state, true, Until::Shown); })
        -> Iterations(1) -> Repetitions(7);
// The longest step of the open (the check, the Drawings view) takes about 10 ms; the open in
// one piece froze the window for 35 ms and more.
[[maybe_unused]] const auto longestWaitRegistration =
    dkp::bench::Budget("longest wait for an answer while the 32,767-drawing file opens", 25,
                       LongestWaitWhileOpening) -> UseManualTime() -> Iterations(1)
        -> Repetitions(7);
[[maybe_unused]] const auto memoryRegistration =
    dkp::bench::RatioBudget("peak memory with the 32,767-drawing file open in all five views",
                            {bareWindowName, 1.3, "MiB"}, MemoryWithFullFile) -> Repetitions(3);

} // namespace
