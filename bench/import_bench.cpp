#include "bench/BenchLottery.h"
#include "bench/BudgetMain.h"
#include "engine/TableEngine.h"
#include "model/exchange/DrawingExport.h"
#include "model/exchange/DrawingImport.h"
#include "model/lottery/LotteryLoad.h"
#include "model/lottery/NumberFigures.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <malloc.h>
#include <string>

namespace {

using dkp::bench::Clock;
using dkp::bench::SecondsSince;
using testsupport::TempFolder;

constexpr int historyLines = 32000;

enum class HistoryDates { Slashes, MonthNames };

constexpr const char* monthNames[] = {"January",   "February", "March",    "April",
                                      "May",       "June",     "July",     "August",
                                      "September", "October",  "November", "December"};

// A published 6-of-49 history: a header, a draw number, the date as MM/DD/YYYY or as
// "June 12, 1982", six numbers in the order drawn and a bonus ball.
void WriteHistory(const std::string& path, HistoryDates dates) {
    std::ofstream file(path, std::ios::binary);
    file << "Draw Number,Draw Date,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball\n";
    engine::EngineDate day = dkp::bench::FirstOfJanuary(1900);
    for (int i = 0; i < historyLines; ++i, ++day) {
        int month = 0;
        int dayOfMonth = 0;
        int year = 0;
        engine::TableEngine::DateDecode(day, month, dayOfMonth, year);
        file << 1000 + i << ',';
        if (dates == HistoryDates::Slashes)
            file << month << '/' << dayOfMonth << '/' << year;
        else
            file << '"' << monthNames[month - 1] << ' ' << dayOfMonth << ", " << year << '"';
        for (int k = 0; k < 6; ++k)
            file << ',' << 1 + (i * 5 + k * 7) % 49;
        file << ',' << 1 + (i * 3) % 49 << '\n';
    }
}

// The file read, its layout found, every line checked and the good ones stored.
lottery::ImportReport ImportFile(engine::TableEngine& engine, lottery::OpenLottery& open,
                                 const std::string& csv) {
    lottery::TextFile text;
    lottery::ReadTextFile(csv, text);
    const lottery::ImportLayout layout =
        lottery::FindLayout(text, open.params(), lottery::LotteryYearForm(engine, open));
    return lottery::ImportDrawings(engine, open, text, layout, {});
}

// From the chosen file to the figures of the imported drawings: the file read, its layout
// found, every line checked and stored, and the one recompute.
// With an extra pool the bonus ball is its extra.
void ImportHistory(benchmark::State& state, HistoryDates dates,
                   const lottery::ExtraPool& extra = {}) {
    TempFolder folder;
    const std::string csv = folder.file("history.csv");
    WriteHistory(csv, dates);
    engine::TableEngine engine;
    engine.EngineInit("DKP", 2);
    const std::string empty = dkp::bench::WriteLottery(engine, folder.file("EMPTY"), 0, 0, extra);
    const std::string path = folder.file("IMPORTED.db");
    for (auto _ : state) {
        std::filesystem::copy_file(empty, path, std::filesystem::copy_options::overwrite_existing);
        lottery::OpenLottery open;
        lottery::OpenLotteryFile(engine, open, path);
        const Clock::time_point start = Clock::now();
        const lottery::ImportReport report = ImportFile(engine, open, csv);
        lottery::UpdateNumberFigures(engine, open,
                                     lottery::ChangeNotice(lottery::Change::DrawingsMerged));
        state.SetIterationTime(SecondsSince(start));
        const bool complete = report.imported == historyLines &&
                              open.drawingCount == historyLines &&
                              (extra.drawn == 0 || open.extraFigures.timesDrawn[1] > 0);
        lottery::CloseLottery(engine, open);
        if (!complete) {
            state.SkipWithError("the history did not import whole");
            break;
        }
    }
}

constexpr std::size_t hostileBytes = 60'000'000;
constexpr int hostileDrawings = 2000;
constexpr std::size_t hostileBlankLines = 8'000'000;
constexpr std::size_t hostileLongLine = 20'000'000;
// Fields that fill a line to just under the longest one read.
constexpr std::size_t hostileFieldsPerLine = 32'000;

// 60 MB that no list of drawings looks like, around a header and good drawings: millions of
// blank lines before the header, one line of 20 MB, and lines of thousands of fields.
std::size_t WriteHostileFile(const std::string& path) {
    std::string text(hostileBlankLines, '\n');
    text += "Draw Date,N1,N2,N3,N4,N5,N6\n";
    const auto drawings = [&text](int from, int to) {
        engine::EngineDate day = dkp::bench::FirstOfJanuary(1900) + from;
        for (int i = from; i < to; ++i, ++day) {
            int month = 0;
            int dayOfMonth = 0;
            int year = 0;
            engine::TableEngine::DateDecode(day, month, dayOfMonth, year);
            text += std::to_string(month) + '/' + std::to_string(dayOfMonth) + '/' +
                    std::to_string(year);
            for (int k = 0; k < 6; ++k)
                text += ',' + std::to_string(1 + (i + k * 7) % 49);
            text += '\n';
        }
    };
    drawings(0, hostileDrawings / 2);
    text += std::string(hostileLongLine, '7') + '\n';
    std::string manyFields = "1";
    for (std::size_t i = 1; i < hostileFieldsPerLine; ++i)
        manyFields += ",1";
    manyFields += '\n';
    std::size_t manyFieldLines = 0;
    for (; text.size() + manyFields.size() + 100'000 < hostileBytes; ++manyFieldLines)
        text += manyFields;
    drawings(hostileDrawings / 2, hostileDrawings);
    text.resize(hostileBytes, '\n');
    std::ofstream(path, std::ios::binary) << text;
    return manyFieldLines;
}

// The hostile file, and an empty lottery that each run imports it into afresh.
class HostileImport {
public:
    HostileImport() {
        m_engine.EngineInit("DKP", 2);
        m_manyFieldLines = WriteHostileFile(m_csv);
        m_empty = dkp::bench::WriteLottery(m_engine, m_folder.file("EMPTY"), 0, 0);
    }
    ~HostileImport() { m_engine.EngineExit(); }
    HostileImport(const HostileImport&) = delete;
    HostileImport& operator=(const HostileImport&) = delete;

    // ImportFile from `started` on; false unless the good drawings are stored and every hostile
    // line refused.
    bool run(const std::function<void()>& started) {
        std::filesystem::copy_file(m_empty, m_lottery,
                                   std::filesystem::copy_options::overwrite_existing);
        lottery::OpenLottery open;
        lottery::OpenLotteryFile(m_engine, open, m_lottery);
        started();
        const lottery::ImportReport report = ImportFile(m_engine, open, m_csv);
        lottery::CloseLottery(m_engine, open);
        return report.imported == hostileDrawings && report.refused.size() == m_manyFieldLines + 1;
    }

private:
    TempFolder m_folder;
    engine::TableEngine m_engine;
    std::string m_csv = m_folder.file("hostile.csv");
    std::string m_lottery = m_folder.file("IMPORTED.db");
    std::string m_empty;
    std::size_t m_manyFieldLines = 0;
};

void ImportHostileFile(benchmark::State& state) {
    HostileImport import;
    for (auto _ : state) {
        Clock::time_point start;
        const bool complete = import.run([&start] { start = Clock::now(); });
        state.SetIterationTime(SecondsSince(start));
        if (!complete) {
            state.SkipWithError("the hostile file was not read as it should be");
            break;
        }
    }
}

// A line of /proc/self/status, in megabytes.
double StatusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0)
            return std::strtod(line.c_str() + field.size() + 1, nullptr) * 1024.0 / 1e6;
    return 0;
}

// The growth of the peak resident memory from the start of the import to its end.
void HostileFileMemory(benchmark::State& state) {
    HostileImport import;
    for (auto _ : state) {
        double before = 0;
        const bool complete = import.run([&before] {
            // What earlier iterations freed would otherwise be reused unseen; the peak is reset
            // to what is resident now.
            malloc_trim(0);
            std::ofstream("/proc/self/clear_refs") << "5";
            before = StatusMegabytes("VmRSS");
        });
        const double growth = StatusMegabytes("VmHWM") - before;
        if (!complete || before <= 0) {
            state.SkipWithError("the hostile file was not read as it should be");
            break;
        }
        dkp::bench::RecordValues(state, growth, static_cast<double>(hostileBytes) / 1e6);
    }
}

void ExportLargest(benchmark::State& state) {
    dkp::bench::BenchLottery largest(lottery::maxDrawings);
    if (!largest.opened()) {
        state.SkipWithError("the lottery did not open");
        return;
    }
    TempFolder folder;
    const std::string csv = folder.file("largest.csv");
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const lottery::ExportReport report =
            lottery::ExportDrawings(largest.engine(), largest.openLottery(), {}, csv);
        state.SetIterationTime(SecondsSince(start));
        if (report.exported != lottery::maxDrawings) {
            state.SkipWithError("the export is not whole");
            break;
        }
    }
}

void ImportSlashDates(benchmark::State& state) {
    ImportHistory(state, HistoryDates::Slashes);
}

void ImportMonthNames(benchmark::State& state) {
    ImportHistory(state, HistoryDates::MonthNames);
}

void ImportWithTheBonusBall(benchmark::State& state) {
    ImportHistory(state, HistoryDates::Slashes, {1, 1, 49, false});
}

[[maybe_unused]] const auto importRegistration =
    dkp::bench::Budget("import a 32,000-line CSV into an empty lottery", 1000.0, ImportSlashDates)
        -> UseManualTime() -> Iterations(1);
[[maybe_unused]] const auto twoPoolsRegistration =
    dkp::bench::Budget("import a 32,000-line CSV into an empty lottery with an extra pool", 1000.0,
                       ImportWithTheBonusBall) -> UseManualTime() -> Iterations(1);
[[maybe_unused]] const auto monthNamesRegistration =
    dkp::bench::Budget("import a 32,000-line CSV with month-name dates", 1000.0, ImportMonthNames)
        -> UseManualTime() -> Iterations(1);
[[maybe_unused]] const auto hostileRegistration =
    dkp::bench::Budget("import a 60 MB hostile file", 1000.0, ImportHostileFile) -> UseManualTime()
        -> Iterations(1) -> Repetitions(3);
[[maybe_unused]] const auto hostileMemoryRegistration =
    dkp::bench::RatioBudget("peak memory growth importing a 60 MB hostile file",
                            {"the file's size", 0, "MB", 200}, HostileFileMemory) -> Repetitions(3);
[[maybe_unused]] const auto exportRegistration =
    dkp::bench::Budget("export a 32,767-drawing lottery to CSV", 200.0, ExportLargest)
        -> UseManualTime() -> Iterations(3);

} // namespace
