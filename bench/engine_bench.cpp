#include "BudgetMain.h"
#include "TableEngine.h"
#include "tests/support/TempFolder.h"

#include <string>

using engine::RecordHandle;
using engine::TableEngine;
using engine::TableHandle;

namespace {

constexpr int largestLottery = 32767;

const std::vector<std::string> fieldNames = {"Drawdate", "N1", "N2", "N3", "N4", "N5", "N6", "N7"};
const std::vector<std::string> fieldTypes = {"D", "S", "S", "S", "S", "S", "S", "S"};

bool CreateLottery(TableEngine& engine, const std::string& name) {
    return engine.TableCreate(name, 8, fieldNames, fieldTypes) == 0 &&
           engine.KeyAdd(name, 1, {1}, 0) == 0;
}

bool AppendDrawing(TableEngine& engine, TableHandle table, RecordHandle record, int number) {
    bool ok = engine.PutDate(record, 1, 700000 + number) == 0;
    for (int field = 2; field <= 8; ++field)
        ok = ok && engine.PutShort(record, field,
                                   static_cast<std::int16_t>((number * field) % 49 + 1)) == 0;
    return ok && engine.RecAppend(table, record) == 0;
}

// The worst-case lottery, made once per run in one transaction.
const std::string& LargeLottery() {
    static testsupport::TempFolder folder;
    static const std::string name = [] {
        const std::string path = folder.file("LARGE");
        TableEngine engine;
        TableHandle table = 0;
        RecordHandle record = 0;
        if (engine.EngineInit("DKP", 2) != 0 || !CreateLottery(engine, path) ||
            engine.TableOpen(path, table, 0, 0) != 0 || engine.RecBufOpen(table, record) != 0 ||
            engine.TransactionBegin(table) != 0)
            return std::string();
        for (int number = 1; number <= largestLottery; ++number) {
            if (!AppendDrawing(engine, table, record, number))
                return std::string();
        }
        return engine.TransactionCommit(table) == 0 ? path : std::string();
    }();
    return name;
}

// Each drawing committed on its own, as the Add command stores it, and the close that
// checkpoints the log into the file, since the drawings are not in the file before it.
void AppendOneByOne(benchmark::State& state) {
    for (auto _ : state) {
        testsupport::TempFolder folder;
        const std::string name = folder.file("APPEND");
        TableEngine engine;
        TableHandle table = 0;
        RecordHandle record = 0;
        if (engine.EngineInit("DKP", 2) != 0 || !CreateLottery(engine, name) ||
            engine.TableOpen(name, table, 0, 0) != 0 || engine.RecBufOpen(table, record) != 0) {
            state.SkipWithError("cannot make the table");
            return;
        }
        const dkp::bench::Clock::time_point start = dkp::bench::Clock::now();
        for (int number = 1; number <= 10000; ++number) {
            if (!AppendDrawing(engine, table, record, number)) {
                state.SkipWithError("append failed");
                return;
            }
        }
        if (engine.TableClose(table) != 0) {
            state.SkipWithError("the close failed");
            return;
        }
        state.SetIterationTime(dkp::bench::SecondsSince(start));
        engine.EngineExit();
    }
}

// Reads every field of every record, as the per-number figures do.
long Walk(TableEngine& engine, TableHandle table, RecordHandle record) {
    long sum = 0;
    for (engine::EngineStatus s = engine.RecFirst(table); s == 0; s = engine.RecNext(table)) {
        engine.RecGet(table, record);
        for (int field = 2; field <= 8; ++field) {
            std::int16_t value = 0;
            engine.GetShort(record, field, value);
            sum += value;
        }
    }
    return sum;
}

void WalkLargeTable(benchmark::State& state) {
    TableEngine engine;
    TableHandle table = 0;
    RecordHandle record = 0;
    if (LargeLottery().empty() || engine.EngineInit("DKP", 2) != 0 ||
        engine.TableOpen(LargeLottery(), table, 0, 0) != 0 ||
        engine.RecBufOpen(table, record) != 0) {
        state.SkipWithError("cannot open the table");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(Walk(engine, table, record));
}

void OpenAndWalkLargeTable(benchmark::State& state) {
    if (LargeLottery().empty()) {
        state.SkipWithError("cannot make the table");
        return;
    }
    for (auto _ : state) {
        // A fresh engine each time: it has never seen the file, as at the program's start.
        TableEngine engine;
        engine.EngineInit("DKP", 2);
        TableHandle table = 0;
        RecordHandle record = 0;
        if (engine.TableOpen(LargeLottery(), table, 0, 0) != 0 ||
            engine.RecBufOpen(table, record) != 0) {
            state.SkipWithError("cannot open the table");
            return;
        }
        benchmark::DoNotOptimize(Walk(engine, table, record));
        engine.TableClose(table);
    }
}

// Each iteration writes 10,000 drawings one commit at a time: a few runs say enough.
[[maybe_unused]] const auto appendRegistration =
    dkp::bench::Budget("10,000 drawings appended one by one, counting the close", 2000.0,
                       AppendOneByOne) -> UseManualTime() -> Iterations(1) -> Repetitions(3);
[[maybe_unused]] const auto walkRegistration =
    dkp::bench::Measure("walk all records of a 32,767-drawing table", WalkLargeTable);
[[maybe_unused]] const auto openRegistration =
    dkp::bench::Measure("open and walk a 32,767-drawing table", OpenAndWalkLargeTable);

} // namespace
