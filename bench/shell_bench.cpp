#include "bench/BenchLottery.h"
#include "bench/BudgetMain.h"
#include "bench/ProgramRun.h"
#include "bench/StartedProgram.h"
#include "listings/CDraws.h"
#include "listings/DrawingLine.h"
#include "model/lottery/OpenLottery.h"
#include "platform/controls/ListBox.h"
#include "platform/documents/MainFrame.h"
#include "resources/Ids.h"
#include "shell/CDKPApp.h"
#include "shell/CMainFrame.h"
#include "tests/support/TempFolder.h"

#include <QCoreApplication>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using dkp::bench::Clock;
using dkp::bench::FirstOfJanuary;
using dkp::bench::PrivateHome;
using dkp::bench::ProcessEventsUntil;
using dkp::bench::SecondsSince;
using dkp::bench::StartedProgram;
using dkp::bench::WriteLottery;
using testsupport::TempFolder;

// The application object built again inside a process that runs already, until its main window
// is shown: its Qt application, the settings, the engine, the templates, the main frame with
// toolbar, combo boxes and status bar. The start of a process is startup_bench's.
void BuildApplicationAndMainWindow(benchmark::State& state) {
    if (PrivateHome().path().empty()) {
        state.SkipWithError("no scratch folder");
        return;
    }
    int argc = 1;
    char name[] = "drawkeep";
    char* argv[] = {name, nullptr};
    for (auto _ : state) {
        auto application = std::make_unique<shell::CDKPApp>(argc, argv);
        if (!application->initInstance() || !application->mainFrame()) {
            state.SkipWithError("the program did not start");
            break;
        }
        QCoreApplication::processEvents();
        state.PauseTiming();
        application->mainFrame()->close();
        application.reset();
        state.ResumeTiming();
    }
}

// Add new drawing as a person gives it: the command, its dialog filled and confirmed, the
// table, the figures and the Drawings view, until the view lists the new line. The drawing is
// deleted again, untimed, through Delete drawing.
void AddOneDrawingUntilShown(benchmark::State& state) {
    TempFolder folder;
    StartedProgram program;
    if (!program.started()) {
        state.SkipWithError("the program did not start");
        return;
    }
    const std::string path = WriteLottery(program.app().tableEngine(), folder.file("ADD"),
                                          lottery::maxDrawings - 1, FirstOfJanuary(1900));
    listings::CDraws* view = program.open(path, lottery::maxDrawings - 1);
    if (!view) {
        state.SkipWithError("the Drawings view is not shown");
        return;
    }
    const platform::ListBox& list = view->listBox();
    const int before = list.count();
    const std::array<std::int16_t, lottery::numbersPerRecord> numbers{3, 4, 5, 6, 7, 8, 0};
    const std::string newLine = listings::FormatDrawingLine(2100, 1, 1, numbers, 6, 49);
    const auto fillDialog =
        dkp::bench::AddDrawingScript("01/01/2100", {numbers.begin(), numbers.begin() + 6});
    const auto pickDrawing = dkp::bench::PickDrawingScript("01/01/2100");
    for (auto _ : state) {
        program.dialogs().queue(fillDialog);
        const Clock::time_point start = Clock::now();
        const bool shown = program.app().sendCommand(ids::AddDrawing) && ProcessEventsUntil([&] {
                               return list.count() == before + 1 && list.text(before) == newLine;
                           });
        const double seconds = SecondsSince(start);
        if (!shown || !program.messages().lastText().empty()) {
            state.SkipWithError("the Drawings view did not show the new drawing");
            break;
        }
        state.SetIterationTime(seconds);

        program.dialogs().queue(pickDrawing);
        if (!program.app().sendCommand(ids::DeleteDrawing) ||
            !ProcessEventsUntil([&] { return list.count() == before; })) {
            state.SkipWithError("the new drawing could not be deleted again");
            break;
        }
    }
}

// Merge data from disk as a person gives it: the command, its dialog with the source's name,
// the merge, and the Drawings view until it lists every drawing. A fresh lottery of
// `targetDrawings` from `targetFirstYear` on each time, written after the source so that the
// merge reads the source from its file, as a merge of a file not opened before does.
void MergeTenThousand(benchmark::State& state, int targetDrawings, int targetFirstYear) {
    constexpr int drawings = 10000;
    TempFolder folder;
    StartedProgram program;
    if (!program.started()) {
        state.SkipWithError("the program did not start");
        return;
    }
    engine::TableEngine& engine = program.app().tableEngine();
    const std::string source =
        WriteLottery(engine, folder.file("SOURCE"), drawings, FirstOfJanuary(2000));
    const auto nameSource = [&source](platform::Dialog& dialog) {
        dialog.controls().setText(ids::MergeFileName, source);
        dialog.press(platform::Dialog::Ok);
    };
    int run = 0;
    for (auto _ : state) {
        // Appended rather than "T" + ..., which GCC 12 wrongly warns of at -O3.
        std::string targetName = "T";
        targetName += std::to_string(++run);
        const std::string target = WriteLottery(engine, folder.file(targetName), targetDrawings,
                                                FirstOfJanuary(targetFirstYear));
        listings::CDraws* view = program.open(target, targetDrawings);
        if (!view) {
            state.SkipWithError("the Drawings view is not shown");
            break;
        }
        const platform::ListBox& list = view->listBox();
        program.dialogs().queue(nameSource);
        const Clock::time_point start = Clock::now();
        const bool shown = program.app().sendCommand(ids::MergeData) && ProcessEventsUntil([&] {
                               return list.count() == targetDrawings + drawings;
                           });
        const double seconds = SecondsSince(start);
        const bool merged = shown && program.messages().lastText().empty() &&
                            program.app().openLottery().drawingCount == targetDrawings + drawings;
        program.closeLottery();
        if (!merged) {
            state.SkipWithError("the merge did not show every drawing");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

[[maybe_unused]] const auto startRegistration =
    dkp::bench::Budget("build the application and its main window inside a running process", 300.0,
                       BuildApplicationAndMainWindow);
[[maybe_unused]] const auto addRegistration =
    dkp::bench::Budget(
        "add one drawing to a lottery of 32,766 with the Drawings view shown, until it shows", 5.0,
        AddOneDrawingUntilShown) -> UseManualTime() -> Iterations(20);
// Each iteration writes and opens a lottery as well as merging: a few runs say enough.
[[maybe_unused]] const auto mergeRegistration =
    dkp::bench::Budget("merge 10,000 drawings from another file, until the view shows them", 2000.0,
                       [](benchmark::State& state) { MergeTenThousand(state, 100, 1990); })
        -> UseManualTime() -> Iterations(1) -> Repetitions(3);
// The hardest merge: every drawing goes in front of a lottery that ends full.
[[maybe_unused]] const auto mergeBeforeRegistration =
    dkp::bench::Budget("merge 10,000 older drawings in front of 22,767, until the view shows them",
                       200.0, [](benchmark::State& state) {
                           MergeTenThousand(state, lottery::maxDrawings - 10000, 2040);
                       }) -> UseManualTime() -> Iterations(1) -> Repetitions(3);

} // namespace
