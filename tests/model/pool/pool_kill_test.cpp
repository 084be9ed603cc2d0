// A process killed at any moment of a run of transactions never leaves books that do not
// balance: a transaction, its mirror and both balances are on file together or not at all.
#include "engine/TableEngine.h"
#include "model/pool/PoolBook.h"
#include "model/pool/PoolTable.h"
#include "tests/support/TempFolder.h"

#include <csignal>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr double startingBalance = 1000.0;

// Pays back and forth between Anna and Bert, reporting each transaction on the pipe once it
// was stored. Never returns.
[[noreturn]] void PayUntilKilled(const std::filesystem::path& folder, int reportPipe) {
    engine::TableEngine child;
    poolbooks::PoolState pool;
    if (child.EngineInit("DKP", 2) != engine::status::Ok ||
        poolbooks::OpenPoolTable(child, pool, folder) != engine::status::Ok)
        ::_exit(2);
    for (int number = 0;; ++number) {
        const bool even = number % 2 == 0;
        const poolbooks::NewTransaction payment{even ? "Anna" : "Bert", "Pay To",
                                                even ? "Bert" : "Anna",
                                                static_cast<double>(number % 7 + 1), 700000};
        if (!poolbooks::AddTransaction(child, pool, payment).stored)
            ::_exit(3);
        if (::write(reportPipe, &number, sizeof number) != sizeof number)
            ::_exit(4);
    }
}

struct Books {
    std::map<std::string, double> balances;
    // What the transactions on file add up to, per account, from the starting balance.
    std::map<std::string, double> fromTransactions;
    std::map<std::string, int> transactions;
};

Books ReadBooks(const std::filesystem::path& folder) {
    Books books;
    engine::TableEngine reader;
    poolbooks::PoolState pool;
    EXPECT_EQ(reader.EngineInit("DKP", 2), engine::status::Ok);
    EXPECT_EQ(poolbooks::OpenPoolTable(reader, pool, folder), engine::status::Ok);
    poolbooks::ScanPool(reader, pool, [&](const poolbooks::PoolRecord& record) {
        if (record.isAccount()) {
            books.balances[record.accountName] = record.amount;
            books.fromTransactions.try_emplace(record.accountName, startingBalance);
            return poolbooks::ScanStep::Next;
        }
        const poolbooks::TransactionType* type = poolbooks::FindTransactionType(record.activity);
        EXPECT_NE(type, nullptr);
        if (!type)
            return poolbooks::ScanStep::Next;
        auto [entry, added] =
            books.fromTransactions.try_emplace(record.accountName, startingBalance);
        entry->second +=
            type->effect == poolbooks::BalanceEffect::Credit ? record.amount : -record.amount;
        ++books.transactions[record.accountName];
        return poolbooks::ScanStep::Next;
    });
    reader.EngineExit();
    return books;
}

TEST(PoolKillTest, TheBooksBalanceAfterEveryKill) {
    testsupport::TempFolder folder;
    {
        engine::TableEngine setup;
        poolbooks::PoolState pool;
        ASSERT_EQ(setup.EngineInit("DKP", 2), engine::status::Ok);
        ASSERT_EQ(poolbooks::OpenPoolTable(setup, pool, folder.path()), engine::status::Ok);
        for (const char* name : {"Anna", "Bert"})
            ASSERT_EQ(poolbooks::CreateAccount(setup, pool, {name, false, "", startingBalance}),
                      poolbooks::CreateAccountStatus::Created);
        setup.EngineExit();
    }
    std::mt19937 random(20261224);
    std::uniform_int_distribution<useconds_t> delayUs(0, 3000);
    int reported = 0;
    constexpr int kills = 200;
    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round + 1));
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            PayUntilKilled(folder.path(), pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        // Timed from the child's first stored transaction, so a busy machine still sees every
        // round under way.
        int number = 0;
        ASSERT_EQ(::read(pipeEnds[0], &number, sizeof number), static_cast<ssize_t>(sizeof number));
        int thisRound = 1;
        ::usleep(delayUs(random));
        ::kill(child, SIGKILL);
        while (::read(pipeEnds[0], &number, sizeof number) == static_cast<ssize_t>(sizeof number))
            ++thisRound;
        ::close(pipeEnds[0]);
        int childStatus = 0;
        ASSERT_EQ(::waitpid(child, &childStatus, 0), child);
        ASSERT_TRUE(WIFSIGNALED(childStatus)) << "child ended with " << childStatus;
        reported += thisRound;

        const Books books = ReadBooks(folder.path());
        ASSERT_EQ(books.balances.size(), 2u);
        for (const auto& [name, balance] : books.balances)
            ASSERT_DOUBLE_EQ(balance, books.fromTransactions.at(name)) << name;
        ASSERT_EQ(books.transactions.at("Anna"), books.transactions.at("Bert"));
        // Every transaction reported stored is on file: each one is two records.
        ASSERT_GE(books.transactions.at("Anna"), reported);
    }
}

} // namespace
