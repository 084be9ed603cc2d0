/*
 * Times the listing of a wheel in a real view and the filtering of a wheel's tickets without one.
 * For a listing, a fixture writes a lottery, opens it, shows the view offscreen and then, on each
 * pass of the timing loop, runs a method's command, answers its dialog and waits for the rows to
 * appear. The filter cases generate their tickets once and call the model directly. The constants
 * at the end register the cases when the program starts, so no other code here refers to them.
 */
#include "bench/BenchLottery.h"
#include "bench/BudgetMain.h"
#include "bench/ProgramRun.h"
#include "bench/ScriptedSeams.h"
#include "engine/TableEngine.h"
#include "model/lottery/LotteryFile.h"
#include "model/lottery/LotteryLoad.h"
#include "model/wheeling/TicketFilters.h"
#include "model/wheeling/WheelTickets.h"
#include "platform/controls/ControlSet.h"
#include "platform/controls/ListBox.h"
#include "platform/printing/OffscreenApplication.h"
#include "resources/Ids.h"
#include "tests/support/TempFolder.h"
#include "wheeling/CWheel.h"

#include <QCoreApplication>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

namespace {

using testsupport::TempFolder;

// A lottery of a hundred drawings on consecutive days.
std::string WriteLottery(engine::TableEngine& engine, const std::string& name,
                         const lottery::LotteryParams& params) {
    lottery::CreateLotteryTable(engine, name, params);
    engine::TableHandle table = 0;
    engine::RecordHandle record = 0;
    engine.TableOpen(name, table, 0, 0);
    engine.RecBufOpen(table, record);
    engine::EngineDate day = 0;
    engine::TableEngine::DateEncode(1, 1, 2000, day);
    // Both ends of the range count: 1 to 49 gives 49 numbers.
    const int numbers = params.highNumber - params.lowNumber + 1;
    for (int i = 0; i < 100; ++i) {
        // One record buffer serves all the drawings, so it is emptied before each to keep the last
        // one's fields out.
        engine.RecBufEmpty(record);
        // Adding to the encoded date moves it on by whole days: the last drawing, i = 99, falls on
        // April 9, 2000.
        engine.PutDate(record, lottery::dateField, day + i);
        // Steps of 7, wrapped at the size of the range, keep a drawing's numbers apart: for 1 to
        // 49 the first drawing is 1, 8, 15, 22, 29, 36, and the tenth starts at 46 and wraps to 4.
        for (int k = 0; k < params.numbersDrawn; ++k)
            engine.PutShort(
                record, lottery::firstNumberField + k,
                static_cast<std::int16_t>(params.lowNumber + (i * 5 + k * 7) % numbers));
        engine.RecAppend(table, record);
    }
    engine.RecBufClose(record);
    engine.TableClose(table);
    return name + ".db";
}

// A Wheeling view shown on the screen (offscreen), with the person at dialog 113 scripted.
class WheelingViewFixture {
public:
    // The order matters: the engine runs before the table is written, and the lottery is open
    // before the view is built on it. The events are processed at the end so that the first
    // showing is over before a caller starts timing.
    explicit WheelingViewFixture(const lottery::LotteryParams& params) {
        m_engine.EngineInit("DKP", 2);
        lottery::OpenLotteryFile(m_engine, m_openLottery,
                                 WriteLottery(m_engine, m_folder.file("WHEEL"), params))
            .opened();
        m_view =
            std::make_unique<wheeling::CWheel>(m_engine, m_openLottery, [] { return nullptr; });
        m_view->widget()->resize(800, 600);
        m_view->widget()->show();
        m_view->onInitialUpdate();
        QCoreApplication::processEvents();
    }
    // The view goes first, since it was built on the engine and the open lottery, and the lottery
    // is closed while the engine still runs. Left to the members' own destruction, the view would
    // outlast both.
    ~WheelingViewFixture() {
        m_view.reset();
        lottery::CloseLottery(m_engine, m_openLottery);
        m_engine.EngineExit();
    }
    WheelingViewFixture(const WheelingViewFixture&) = delete;
    WheelingViewFixture& operator=(const WheelingViewFixture&) = delete;

    // The method's command with its system count typed into the dialog, until the view has
    // painted the listing of `tickets` tickets; false when it never did.
    bool list(int command, const std::string& systemCount, int tickets) {
        // The answer is queued before the command runs, so it is ready when the dialog opens. The
        // count is captured by copy and does not depend on the caller's string.
        m_dialogs.queue([systemCount](platform::Dialog& dialog) {
            dialog.controls().setText(ids::WheelSystemCount, systemCount);
            dialog.press(ids::Ok);
        });
        if (!m_view->execute(command))
            return false;
        // The listing has two rows besides the tickets, so 924 tickets are awaited as 926 rows. A
        // message text still standing keeps the wait from succeeding even when the rows fit.
        return dkp::bench::ProcessEventsUntil([&] {
            return m_view->listBox().count() == tickets + 2 && m_messages.lastText().empty();
        });
    }

private:
    // Declared first so that it is constructed before the view and destroyed after it: Qt needs an
    // application object for as long as widgets exist.
    platform::OffscreenApplication m_application{"wheeling_bench"};
    dkp::bench::QuietMessageBoxes m_messages;
    dkp::bench::ScriptedDialogs m_dialogs;
    TempFolder m_folder;
    engine::TableEngine m_engine;
    lottery::OpenLottery m_openLottery;
    std::unique_ptr<wheeling::CWheel> m_view;
};

// The fixture is built before the loop, so writing the lottery and showing the view are not timed.
void ListWheel(benchmark::State& state, const lottery::LotteryParams& params, int command,
               const std::string& systemCount, int tickets) {
    WheelingViewFixture fixture(params);
    for (auto _ : state) {
        // SkipWithError only marks the run as failed; the loop has to be left by the break.
        if (!fixture.list(command, systemCount, tickets)) {
            state.SkipWithError("the view did not list the wheel");
            break;
        }
    }
}

// The full method's largest wheel: no lottery's full wheel comes nearer its 950 tickets.
void ListFullWheel(benchmark::State& state) {
    // Six numbers out of twelve make 924 tickets; a thirteenth number would make 1,716.
    ListWheel(state, {1, 49, 6, lottery::noRepeats}, ids::FullMethod, "12", 924);
}

void ListShortWheel(benchmark::State& state) {
    ListWheel(state, {1, 20, 4, lottery::repeatsAllowed}, ids::ShortMethod, "10", 1000);
}

// The largest full wheel over twelve numbers of a 6-of-49 lottery.
lottery::Tickets LargestFullWheel() {
    const std::vector<int> numbers{3, 7, 9, 14, 18, 22, 25, 31, 36, 40, 44, 48};
    return lottery::GenerateTickets(lottery::WheelMode::FullMethod, {1, 49, 6, lottery::noRepeats},
                                    {numbers, numbers}, 0);
}

lottery::TicketFilters FiltersBesidePastDrawings() {
    // The past-drawings limit stays unset here, so that FilterByPastDrawingsToo can add it to the
    // same filters.
    lottery::TicketFilters filters;
    // The wheel has tickets beyond both ends: its lowest numbers, 3 7 9 14 18 22, add up to 73 and
    // its highest six to 224.
    filters.sum = lottery::CountRange{100, 200};
    filters.odd = lottery::CountRange{2, 4};
    filters.low = lottery::CountRange{2, 4};
    filters.longestRun = 2;
    filters.perDecade = 3;
    return filters;
}

void FilterWheel(benchmark::State& state, const lottery::TicketFilters& filters,
                 std::vector<lottery::NumberSet> pastDrawings) {
    // The wheel and the filter are made once, outside the loop, so a pass times nothing but
    // FilterTickets.
    const lottery::Tickets wheel = LargestFullWheel();
    const lottery::TicketFilter filter(filters, {1, 49, 6, lottery::noRepeats},
                                       std::move(pastDrawings));
    // The dropped count is handed to DoNotOptimize so that the compiler cannot remove the
    // filtering as unused work.
    for (auto _ : state)
        benchmark::DoNotOptimize(lottery::FilterTickets(wheel, filter).dropped);
}

void FilterByTheTicketsAlone(benchmark::State& state) {
    FilterWheel(state, FiltersBesidePastDrawings(), {});
}

// Every ticket that passes the other filters is held against every drawing on file; the
// drawings are read from the lottery once per listing, as the view reads them.
void FilterByPastDrawingsToo(benchmark::State& state) {
    dkp::bench::BenchLottery bench(lottery::maxDrawings);
    lottery::TicketFilters filters = FiltersBesidePastDrawings();
    filters.sharedWithPast = 3;
    const lottery::Tickets wheel = LargestFullWheel();
    const lottery::LotteryParams params{1, 49, 6, lottery::noRepeats};
    for (auto _ : state) {
        // Unlike in FilterWheel, the filter is built inside the loop, which makes reading the
        // drawings part of the measured time.
        const lottery::TicketFilter filter(
            filters, params, lottery::PastDrawingSets(bench.engine(), bench.openLottery()));
        benchmark::DoNotOptimize(lottery::FilterTickets(wheel, filter).dropped);
    }
}

[[maybe_unused]] const auto filterRegistration = dkp::bench::Budget(
    "filter the largest full wheel (924 tickets) by sum, odd, low, runs and decades", 20.0,
    FilterByTheTicketsAlone);
[[maybe_unused]] const auto pastFilterRegistration = dkp::bench::Measure(
    "filter the largest full wheel by those and 32,767 past drawings", FilterByPastDrawingsToo);

[[maybe_unused]] const auto fullRegistration = dkp::bench::Budget(
    "list the largest full wheel (924 tickets, 6 of 49 over 12) until shown", 20.0, ListFullWheel);
[[maybe_unused]] const auto shortRegistration =
    dkp::bench::Budget("list a 1,000-ticket short wheel (4 of 20 with repeats over 10) until shown",
                       20.0, ListShortWheel);

} // namespace
