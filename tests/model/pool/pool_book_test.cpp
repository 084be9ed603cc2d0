/*
 * Checks the pool's books: accounts with balances, and transactions that change them, all kept as
 * records of one table. A transaction may name another party, who then gets a mirror record and a
 * matching change of balance. The tests add and delete through the pool functions, then compare
 * the balances and the remaining records with hand-worked values. Two tests need no table and
 * check the balance arithmetic and the amount column alone; the last one checks the listing texts.
 */
#include "engine/TableEngine.h"
#include "model/pool/PoolBook.h"
#include "model/pool/PoolListing.h"
#include "model/pool/PoolTable.h"
#include "tests/model/pool/PoolFixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

using lotterytest::PoolFixture;
using Balances = std::map<std::string, double>;

using PoolTableTest = lotterytest::EngineFixture;

TEST_F(PoolTableTest, AMissingPoolIsCreatedEmptyWithItsSixFieldsInItsFolder) {
    // Two folder levels that the test does not create itself, so opening the pool has to make
    // them.
    const std::filesystem::path folder = m_dir.path() / "data" / "drawkeep";
    poolbooks::PoolState pool;
    ASSERT_EQ(poolbooks::OpenPoolTable(m_engine, pool, folder), engine::status::Ok);
    EXPECT_TRUE(std::filesystem::exists(folder / "POOL.DB"));
    EXPECT_EQ(pool.poolRecordCount, 0);
    // The widest texts the fields hold go in and come back.
    poolbooks::PoolRecord widest{std::string(19, 'n'), 2, -1.5, "Pay Out", 0, std::string(19, 'd')};
    // The date is filled in afterwards because only the engine can encode it; the record above
    // starts with 0.
    ASSERT_EQ(m_engine.DateEncode(1, 1, 80, widest.date), engine::status::Ok);
    ASSERT_EQ(poolbooks::AppendPoolRecord(m_engine, pool, widest), engine::status::Ok);
    // Closed so that the second state has to read the record back from the stored table.
    EXPECT_EQ(m_engine.TableClose(pool.poolTable), engine::status::Ok);

    poolbooks::PoolState again;
    ASSERT_EQ(poolbooks::OpenPoolTable(m_engine, again, folder), engine::status::Ok);
    EXPECT_EQ(again.poolRecordCount, 1);
    poolbooks::PoolRecord read;
    // Puts the table on its first record, the one that ReadPoolRecord then reads.
    ASSERT_EQ(m_engine.RecFirst(again.poolTable), engine::status::Ok);
    ASSERT_TRUE(poolbooks::ReadPoolRecord(m_engine, again, read));
    EXPECT_EQ(read.accountName, widest.accountName);
    EXPECT_EQ(read.detail, widest.detail);
    EXPECT_EQ(read.activity, "Pay Out");
    // -1.5 has an exact binary form, so comparing for equality is sound.
    EXPECT_EQ(read.amount, -1.5);
    EXPECT_TRUE(m_messages.shown().empty());
}

TEST_F(PoolFixture, AccountNamesAreUniqueOverEveryRecordAndCaseSensitive) {
    account("Anna", 10);
    add("Anna", "Play", 1, "Lumbra");
    using poolbooks::CreateAccountStatus;
    EXPECT_EQ(poolbooks::CreateAccount(m_engine, m_pool, {"Anna", false, "", 0}),
              CreateAccountStatus::NameTaken);
    // Lumbra has only the mirror transaction, no account, yet its name is taken.
    EXPECT_EQ(poolbooks::CreateAccount(m_engine, m_pool, {"Lumbra", false, "", 0}),
              CreateAccountStatus::NameTaken);
    EXPECT_EQ(poolbooks::CreateAccount(m_engine, m_pool, {"anna", true, "other", -5}),
              CreateAccountStatus::Created);
    // Anna's 10 less the Play of 1 leaves 9. The second account starts below zero and stays there,
    // as creating an account does not apply the floor.
    EXPECT_EQ((Balances{{"Anna", 9}, {"anna", -5}}), balances());
}

// The examples of adding transactions, each on its own pool of accounts.
TEST_F(PoolFixture, AddingChangesTheBalancesByTheTypeAndItsMirror) {
    // The first account in the map's order makes the transaction, so a new case must give that
    // account the name that sorts first. The two flags are the expected fields of the report.
    struct Case {
        const char* what;
        Balances accounts;
        const char* type;
        double amount;
        const char* toFrom;
        Balances after;
        bool ownFloored;
        bool otherMissing;
        std::vector<std::string> mirrorOf; // the other party's transactions
    };
    // Pay Out takes 20 to -30, which is raised to 0. Win first raises -3 to 0 and then adds 5,
    // giving 5 and not 2. A To/From of three characters counts as no party: Bob keeps his 10, gets
    // no mirror and is not reported missing.
    const std::vector<Case> cases{
        {"Pay To between two named accounts",
         {{"Anna", 100}, {"Bert", 10}},
         "Pay To",
         25,
         "Bert",
         {{"Anna", 75}, {"Bert", 35}},
         false,
         false,
         {"From/Anna/25.000000"}},
        {"Pay Out below zero", {{"Anna", 20}}, "Pay Out", 50, "", {{"Anna", 0}}, true, false, {}},
        {"Win on a negative balance", {{"Anna", -3}}, "Win", 5, "", {{"Anna", 5}}, true, false, {}},
        {"Play to a missing account",
         {{"Anna", 10}},
         "Play",
         2,
         "Lumbra",
         {{"Anna", 8}},
         false,
         true,
         {"Play/Anna/2.000000"}},
        {"a three-character To/From",
         {{"Anna", 10}, {"Bob", 10}},
         "Pay To",
         4,
         "Bob",
         {{"Anna", 6}, {"Bob", 10}},
         false,
         false,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own folder named after it, so no records carry over. The slash in the
        // last name makes a folder within a folder.
        freshPool(c.what);
        for (const auto& [name, balance] : c.accounts)
            account(name, balance);
        const poolbooks::TransactionReport report =
            add(c.accounts.begin()->first, c.type, c.amount, c.toFrom);
        EXPECT_TRUE(report.stored);
        EXPECT_EQ(report.ownFloored, c.ownFloored);
        EXPECT_EQ(report.otherMissing, c.otherMissing);
        EXPECT_FALSE(report.otherFloored);
        EXPECT_EQ(balances(), c.after);
        // Where no other party is named this looks up the empty account name, which has no
        // transactions.
        EXPECT_EQ(transactionsOf(c.toFrom), c.mirrorOf);
    }
}

TEST_F(PoolFixture, DeletingUndoesOnBothPartiesWhatAddingDid) {
    account("Anna", 100);
    account("Bert", 10);
    account("Bob", 10);
    // Deletes the way a user would, by handing back the text of a choice line. The guard avoids
    // calling front() on an empty list after the failed expectation.
    const auto deleteFirst = [this](const std::string& accountName) {
        const std::vector<std::string> lines =
            poolbooks::DeleteChoiceLines(m_engine, m_pool, accountName);
        EXPECT_FALSE(lines.empty());
        return poolbooks::DeleteTransaction(m_engine, m_pool, accountName,
                                            lines.empty() ? "" : lines.front());
    };

    add("Anna", "Pay To", 25, "Bert");
    ASSERT_EQ((Balances{{"Anna", 75}, {"Bert", 35}, {"Bob", 10}}), balances());
    // The reversal returns 25 to Anna and takes 25 from Bert, although Bert's mirror record is
    // left alone.
    EXPECT_TRUE(deleteFirst("Anna").stored);
    EXPECT_EQ((Balances{{"Anna", 100}, {"Bert", 10}, {"Bob", 10}}), balances());
    // The mirror stays on the other party's list.
    EXPECT_EQ(transactionsOf("Bert"), std::vector<std::string>{"From/Anna/25.000000"});

    // A Play gives the other party its amount back instead of debiting it again.
    add("Anna", "Play", 5, "Bert");
    // A Play debits both parties: Anna goes from 100 to 95 and Bert from 10 to 5.
    ASSERT_EQ((Balances{{"Anna", 95}, {"Bert", 5}, {"Bob", 10}}), balances());
    EXPECT_TRUE(deleteFirst("Anna").stored);
    EXPECT_EQ((Balances{{"Anna", 100}, {"Bert", 10}, {"Bob", 10}}), balances());

    // Three characters named no other party when added, nor when deleted.
    add("Anna", "Win", 7, "Bob");
    // Anna went to 107 and comes back to 100, while Bob's 10 was not touched either time.
    EXPECT_TRUE(deleteFirst("Anna").stored);
    EXPECT_EQ((Balances{{"Anna", 100}, {"Bert", 10}, {"Bob", 10}}), balances());

    // A reversal below zero is floored.
    add("Anna", "Pay In", 50);
    // 100 + 50 - 140 leaves 10. Undoing the Pay In, now the first line on the list, would give
    // -40, so the balance stops at 0 and the report says so.
    add("Anna", "Pay Out", 140);
    const poolbooks::TransactionReport floored = poolbooks::DeleteTransaction(
        m_engine, m_pool, "Anna", poolbooks::DeleteChoiceLines(m_engine, m_pool, "Anna").front());
    EXPECT_TRUE(floored.ownFloored);
    EXPECT_EQ(balances().at("Anna"), 0.0);
    EXPECT_TRUE(m_messages.shown().empty());
}

TEST_F(PoolFixture, OfIdenticalTransactionsOnlyTheFirstInTableOrderIsDeleted) {
    account("Anna", 100);
    add("Anna", "Play", 2, "Lumbra");
    add("Anna", "Win", 9, "", Date(6, 15, 95));
    add("Anna", "Play", 2, "Lumbra");
    // The two Plays give the same line, so the text alone cannot tell them apart.
    const std::string line = poolbooks::DeleteChoiceLines(m_engine, m_pool, "Anna").front();
    // The line shows year, month and day, while Date takes month, day and year.
    EXPECT_EQ(line, "   95/06/14  Play\tLumbra\t\t\t\t\t\t\t2.00 ");
    EXPECT_TRUE(poolbooks::DeleteTransaction(m_engine, m_pool, "Anna", line).stored);
    // The Win now comes first, which shows that the Play before it went and the one after it
    // stayed.
    EXPECT_EQ(transactionsOf("Anna"),
              (std::vector<std::string>{"Win//9.000000", "Play/Lumbra/2.000000"}));
    // Two Plays of 2 and a Win of 9 leave 105, and undoing one Play gives 107.
    EXPECT_EQ(balances().at("Anna"), 100 - 2 - 2 + 9 + 2);
    // A line that matches nothing deletes nothing.
    EXPECT_FALSE(poolbooks::DeleteTransaction(m_engine, m_pool, "Anna", " no such line ").stored);
    // Anna's account, her Win and her second Play, and both mirrors for Lumbra, since deleting
    // leaves the mirror in place.
    EXPECT_EQ(m_pool.poolRecordCount, 5);
}

TEST_F(PoolFixture, AFailingStepLeavesTheBooksAsTheyWere) {
    account("Anna", 100);
    // Kept to show that the count in m_pool is also put back, not just the table.
    const std::int32_t before = m_pool.poolRecordCount;
    // A mirror for a name wider than the field is refused by the engine after the
    // transaction itself was appended: the whole of it falls.
    const poolbooks::TransactionReport report = add("Anna", "Pay To", 25, std::string(20, 'x'));
    EXPECT_FALSE(report.stored);
    // The user is told once for the whole transaction, not once for each step undone.
    EXPECT_EQ(m_messages.texts().size(), 1u);
    // Read before records(), which would refresh the count and hide a stale one.
    EXPECT_EQ(m_pool.poolRecordCount, before);
    EXPECT_EQ(records().size(), 1u);
    EXPECT_EQ(balances().at("Anna"), 100);
}

TEST_F(PoolFixture, DeletingAnAccountKeepsAPermanentOneAndItsBalance) {
    account("Anna", 100);
    account("Perm", 50, true);
    add("Anna", "Play", 5, "Perm");
    add("Perm", "Win", 20);
    // The result counts the records removed: the mirror of Anna's Play and Perm's own Win. The
    // account record stays with 50 - 5 + 20 = 65.
    EXPECT_EQ(poolbooks::DeleteAccount(m_engine, m_pool, "Perm"), 2);
    EXPECT_EQ((Balances{{"Anna", 95}, {"Perm", 65}}), balances());
    EXPECT_TRUE(transactionsOf("Perm").empty());
    // Also 2, but here it is the Play and the account record itself. Perm keeps its 65, so
    // deleting an account does not undo its transactions.
    EXPECT_EQ(poolbooks::DeleteAccount(m_engine, m_pool, "Anna"), 2);
    EXPECT_EQ((Balances{{"Perm", 65}}), balances());
    EXPECT_EQ(m_pool.poolRecordCount, 1);
    // The accounts list afterwards scans without running past the end.
    account("Zed", 1);
    EXPECT_TRUE(m_messages.shown().empty());
}

TEST_F(PoolFixture, MaintenanceRemovesTransactionsUpToTheDateAndNoBalance) {
    account("Anna", 100);
    account("Bert", 10);
    add("Anna", "Pay To", 5, "Bert", Date(6, 13, 95));
    add("Anna", "Win", 7, "", Date(6, 14, 95));
    add("Bert", "Play", 1, "", Date(6, 15, 95));
    const Balances before = balances();
    // The Pay To and its mirror of the 13th and the Win of the 14th go, since the date itself is
    // included. Bert's Play of the 15th stays.
    EXPECT_EQ(poolbooks::DeleteTransactionsUpTo(m_engine, m_pool, Date(6, 14, 95)), 3);
    // Anna stays at 102 and Bert at 14: unlike deleting a single transaction, this reverses
    // nothing.
    EXPECT_EQ(balances(), before);
    EXPECT_TRUE(transactionsOf("Anna").empty());
    EXPECT_EQ(transactionsOf("Bert"), std::vector<std::string>{"Play//1.000000"});
    // Years are as typed: 1995 is long after 95.
    EXPECT_EQ(poolbooks::DeleteTransactionsUpTo(m_engine, m_pool, Date(6, 14, 1995)), 1);
    // What remains is the two account records, which the date limit does not touch.
    EXPECT_EQ(records().size(), 2u);
}

TEST(PoolBalanceTest, AmountColumnWidensWithTheAmount) {
    struct Case {
        double amount;
        const char* placed;
    };
    // One tab fewer for each further digit, from seven below 10 to three from 50000 up, and still
    // three at 123456.79. A negative amount takes seven. 9.995 gets the six tabs of the tens yet
    // prints as 9.99, because the nearest double lies just below it, and a space fills the gap.
    const std::vector<Case> cases{
        {5, "\t\t\t\t\t\t\t5.00"},   {50, "\t\t\t\t\t\t50.00"},   {500, "\t\t\t\t\t500.00"},
        {5000, "\t\t\t\t5000.00"},   {50000, "\t\t\t50000.00"},   {9.995, "\t\t\t\t\t\t 9.99"},
        {-3, "\t\t\t\t\t\t\t-3.00"}, {0.5, "\t\t\t\t\t\t\t0.50"}, {123456.789, "\t\t\t123456.79"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(poolbooks::AmountColumn(c.amount), c.placed) << c.amount;
}

TEST(PoolBalanceTest, TheFloorSitsBetweenADebitAndACredit) {
    using poolbooks::BalanceEffect;
    // A debit is floored after subtracting, so 20 - 50 gives 0. A credit is floored before adding,
    // so -3 becomes 0 and then 5.
    const auto apply = poolbooks::ApplyTransaction;
    EXPECT_EQ(apply(20, BalanceEffect::Debit, 50).amount, 0.0);
    EXPECT_TRUE(apply(20, BalanceEffect::Debit, 50).floored);
    EXPECT_EQ(apply(-3, BalanceEffect::Credit, 5).amount, 5.0);
    EXPECT_TRUE(apply(-3, BalanceEffect::Credit, 5).floored);
    // Reaching exactly 0 is not flooring; the balance has to be below it.
    EXPECT_FALSE(apply(0, BalanceEffect::Debit, 0).floored);
    // Undoing a credit subtracts, and 10 - 25 stops at 0. Undoing a debit adds, giving 35.
    EXPECT_EQ(poolbooks::ReverseTransaction(10, BalanceEffect::Credit, 25).amount, 0.0);
    EXPECT_EQ(poolbooks::ReverseTransaction(10, BalanceEffect::Debit, 25).amount, 35.0);
}

TEST_F(PoolFixture, ListingLinesAndTheirOrder) {
    account("Zed", 1234.5, false, "club");
    account("Anna", 5);
    account("Mary", 50000, true, "family");
    // Raises Mary to 50007.50 and leaves a mirror under Lumbra, who has no account.
    add("Mary", "Win", 7.5, "Lumbra");
    poolbooks::PoolListing accounts =
        poolbooks::BuildPoolListing(m_engine, m_pool, poolbooks::PoolListingMode::Accounts, "");
    // The list is sorted by name under a heading. Anna has no description, so the tab after her
    // name runs into the seven tabs of an amount below 10.
    EXPECT_EQ(
        accounts.listLines,
        (std::vector<std::string>{"  ** List of Accounts ** ", " Anna\t\t\t\t\t\t\t\t5.00 ",
                                  " Mary\tfamily\t\t\t50007.50 ", " Zed\tclub\t\t\t\t1234.50 "}));
    // Print lines keep the table order, in columns of spaces.
    ASSERT_EQ(accounts.printLines.size(), 3u);
    EXPECT_EQ(accounts.printLines[0],
              " Zed                     club                      1234.50 ");
    EXPECT_EQ(accounts.printLines[2],
              " Mary                    family                   50007.50 ");

    const poolbooks::PoolListing mary = poolbooks::BuildPoolListing(
        m_engine, m_pool, poolbooks::PoolListingMode::Transactions, "Mary");
    // One space follows the date here, but two in the lines offered for deletion, so the two texts
    // are not interchangeable.
    EXPECT_EQ(mary.listLines,
              (std::vector<std::string>{"  ** Transactions for account: Mary **",
                                        "   95/06/14 Win\tLumbra\t\t\t\t\t\t\t7.50 "}));
    EXPECT_EQ(mary.printLines, std::vector<std::string>{
                                   "   95/06/14 Win           Lumbra                       7.50 "});
    const poolbooks::PoolListing lumbra = poolbooks::BuildPoolListing(
        m_engine, m_pool, poolbooks::PoolListingMode::Transactions, "Lumbra");
    // A name without an account can still be listed by its mirror records, yet AccountNames below
    // leaves it out.
    EXPECT_EQ(lumbra.printLines.size(), 1u);
    EXPECT_EQ(poolbooks::AccountNames(m_engine, m_pool),
              (std::vector<std::string>{"Anna", "Mary", "Zed"}));
}

} // namespace
