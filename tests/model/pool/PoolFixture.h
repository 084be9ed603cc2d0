/*
 * Gives pool tests an empty pool table on disk, with helpers that fill it through the pool
 * functions and read it back as plain values. Balances and transaction texts are both drawn from
 * records(), which scans the table anew on each call, so they show what is stored and not what a
 * report claims. The helpers all work on the one m_pool, which freshPool replaces.
 */
#pragma once

#include "engine/TableEngine.h"
#include "model/pool/PoolBook.h"
#include "model/pool/PoolTable.h"
#include "tests/model/EngineFixture.h"

#include <map>
#include <string>
#include <vector>

namespace lotterytest {

// An open, empty pool table in the test's folder, and ways to fill and read it.
class PoolFixture : public EngineFixture {
protected:
    // The base class goes first because opening the table uses its engine and folder. A fatal
    // failure here keeps the test body from running.
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_EQ(poolbooks::OpenPoolTable(m_engine, m_pool, m_dir.path()), engine::status::Ok);
    }

    // Closes the pool and opens an empty one in a folder of its own.
    void freshPool(const std::string& folder) {
        ASSERT_EQ(m_engine.TableClose(m_pool.poolTable), engine::status::Ok);
        // Resets the whole state, so no handle or count of the closed table is carried into the
        // next one.
        m_pool = {};
        ASSERT_EQ(poolbooks::OpenPoolTable(m_engine, m_pool, m_dir.path() / folder),
                  engine::status::Ok);
    }

    // Static, so that it can stand in the default argument of add. It returns a value, which rules
    // out ASSERT_EQ inside it.
    static engine::EngineDate Date(int month, int day, int year) {
        engine::EngineDate date = 0;
        EXPECT_EQ(engine::TableEngine::DateEncode(month, day, year, date), engine::status::Ok);
        return date;
    }

    void account(const std::string& name, double balance, bool permanent = false,
                 const std::string& description = "") {
        ASSERT_EQ(
            poolbooks::CreateAccount(m_engine, m_pool, {name, permanent, description, balance}),
            poolbooks::CreateAccountStatus::Created);
    }

    // The report is handed back unchecked, so a test can also expect a refusal.
    poolbooks::TransactionReport add(const std::string& account, const std::string& type,
                                     double amount, const std::string& toFrom = "",
                                     engine::EngineDate date = Date(6, 14, 95)) {
        return poolbooks::AddTransaction(m_engine, m_pool, {account, type, toFrom, amount, date});
    }

    // Every record in table order.
    std::vector<poolbooks::PoolRecord> records() {
        std::vector<poolbooks::PoolRecord> all;
        // This changes m_pool.poolRecordCount, so a test of the count that the pool functions keep
        // must read it before calling this or a helper built on it.
        poolbooks::RefreshPoolRecordCount(m_engine, m_pool);
        poolbooks::ScanPool(m_engine, m_pool, [&](const poolbooks::PoolRecord& record) {
            all.push_back(record);
            return poolbooks::ScanStep::Next;
        });
        return all;
    }
    std::map<std::string, double> balances() {
        std::map<std::string, double> result;
        for (const poolbooks::PoolRecord& record : records())
            if (record.isAccount())
                result[record.accountName] = record.amount;
        return result;
    }
    // "type/detail/amount" of the transactions of account, in table order.
    std::vector<std::string> transactionsOf(const std::string& account) {
        // std::to_string writes six decimals and an empty detail leaves two slashes together, as
        // in "Win//9.000000".
        std::vector<std::string> result;
        for (const poolbooks::PoolRecord& record : records())
            if (record.isTransaction() && record.accountName == account)
                result.push_back(record.activity + "/" + record.detail + "/" +
                                 std::to_string(record.amount));
        return result;
    }

    poolbooks::PoolState m_pool;
};

} // namespace lotterytest
