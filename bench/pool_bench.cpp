#include "bench/BudgetMain.h"
#include "engine/TableEngine.h"
#include "model/lottery/ChangeNotice.h"
#include "model/lottery/OpenLottery.h"
#include "model/pool/PoolBook.h"
#include "model/pool/PoolTable.h"
#include "platform/controls/ListBox.h"
#include "platform/printing/OffscreenApplication.h"
#include "pool/CPool.h"
#include "tests/support/TempFolder.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr int poolRecords = 10'000;

// A Pool Manager view on a pool of 10,000 records: accounts up to the last two, "Anna" and
// "Bert", which every scan for them reads the whole table to find. Made per run rather than
// static, so that it is gone before the program's exit handlers run.
class PoolViewFixture {
public:
    PoolViewFixture() {
        m_engine.EngineInit("DKP", 2);
        poolbooks::OpenPoolTable(m_engine, m_pool, m_folder.path());
        // One engine transaction, or building the pool would take longer than the benchmarks.
        m_engine.TransactionBegin(m_pool.poolTable);
        char name[20];
        for (int i = 0; i < poolRecords - 2; ++i) {
            std::snprintf(name, sizeof name, "Member %05d", i);
            poolbooks::CreateAccount(m_engine, m_pool, {name, false, "pool member", 12.5 * i});
        }
        m_engine.TransactionCommit(m_pool.poolTable);
        poolbooks::CreateAccount(m_engine, m_pool, {"Anna", false, "", 1e6});
        poolbooks::CreateAccount(m_engine, m_pool, {"Bert", false, "", 0});
        m_view = std::make_unique<pool::CPool>(m_engine, m_pool, m_lottery, m_folder.path());
        m_view->onInitialUpdate();
    }
    ~PoolViewFixture() {
        m_view.reset();
        m_engine.EngineExit();
    }
    PoolViewFixture(const PoolViewFixture&) = delete;
    PoolViewFixture& operator=(const PoolViewFixture&) = delete;

    engine::TableEngine& engine() { return m_engine; }
    poolbooks::PoolState& poolState() { return m_pool; }
    pool::CPool& view() { return *m_view; }

private:
    platform::OffscreenApplication m_application{"pool_bench"};
    testsupport::TempFolder m_folder;
    engine::TableEngine m_engine;
    poolbooks::PoolState m_pool;
    lottery::OpenLottery m_lottery;
    std::unique_ptr<pool::CPool> m_view;
};

void RebuildAccountsListing(benchmark::State& state) {
    PoolViewFixture fixture;
    for (auto _ : state) {
        // As after a change of the drawings: the document's update reads the pool again.
        lottery::ChangeNotice added(lottery::Change::DrawingAdded);
        fixture.view().onUpdate(nullptr, 0, &added);
    }
    if (fixture.view().listBox().count() != poolRecords + 1)
        state.SkipWithError("the view did not list every account");
}

void AddTransaction(benchmark::State& state) {
    PoolViewFixture fixture;
    fixture.view().m_accountName = "Anna";
    fixture.poolState().listingMode = poolbooks::PoolListingMode::Transactions;
    fixture.view().RebuildListing();
    for (auto _ : state) {
        // What OK of Add Transactions does, and the listing of the account after it.
        const poolbooks::TransactionReport report = poolbooks::AddTransaction(
            fixture.engine(), fixture.poolState(), {"Anna", "Pay To", "Bert", 1.0, 700000});
        fixture.view().RebuildListing();
        if (!report.stored)
            state.SkipWithError("the transaction was not stored");
    }
}

[[maybe_unused]] const auto rebuildRegistration = dkp::bench::Budget(
    "rebuild the Pool Manager's listing of a 10,000-record pool", 50.0, RebuildAccountsListing);
[[maybe_unused]] const auto addRegistration = dkp::bench::Budget(
    "add a transaction to a 10,000-record pool and list its account", 20.0, AddTransaction);

} // namespace
