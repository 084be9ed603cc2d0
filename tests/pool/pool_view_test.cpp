#include "model/lottery/ChangeNotice.h"
#include "model/pool/PoolBook.h"
#include "platform/controls/ComboBox.h"
#include "platform/printing/Printing.h"
#include "tests/pool/PoolViewFixture.h"
#include "tests/support/RecordingDrawingContext.h"

#include <QAbstractItemModel>
#include <QListView>
#include <QWidget>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>

namespace {

using platform::MessageIcon;
using pooltest::PoolViewFixture;
using testsupport::DialogDriver;
using testsupport::DrawingOp;

constexpr const char* floorMessage = "Balance below 0.00 was\nadjusted to 0.00";
constexpr const char* notFoundMessage = "To.. Account not found.\nBalance was not updated!";
constexpr const char* dateMessage = "Date is a required field\nto be completed....";

using PoolView = PoolViewFixture;

TEST_F(PoolView, AMissingPoolStartsEmptyInTheDataFolder) {
    EXPECT_TRUE(std::filesystem::exists(m_dir.path() / "POOL.DB"));
    EXPECT_EQ(lines(), std::vector<std::string>{"  ** List of Accounts ** "});
    EXPECT_EQ(m_view->listBox().curSel(), 0);
    EXPECT_EQ(m_pool.listingMode, poolbooks::PoolListingMode::Accounts);
    EXPECT_EQ(m_view->controls().widget(ids::PoolList)->accessibleName(), "Pool Manager");
    EXPECT_TRUE(m_messages.shown().empty());
}

TEST_F(PoolView, CreateAccountRefusesWhatCannotBeAnAccountAndKeepsWhatWasTyped) {
    createAccount("Anna", "100", "club");
    struct Case {
        const char* what;
        std::string name;
        std::string balance;
        const char* message;
        MessageIcon icon;
    };
    const std::vector<Case> cases{
        {"the same name", "Anna", "5",
         "An account with this name already exists\ntry again with another name!",
         MessageIcon::Stop},
        {"one character", "B", "5", "An account name needs at least two characters.",
         MessageIcon::None},
        {"a balance that is no number", "Bert", "lots", "Please enter a number.",
         MessageIcon::None},
        {"a balance that is not finite", "Bert", "inf", "Please enter a number.",
         MessageIcon::None},
        {"a balance too large to keep", "Bert", "1e39",
         "That amount is too large to keep.\nPlease enter a smaller amount.", MessageIcon::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_messages.clear();
        std::string keptName;
        m_dialogs.queue([&](DialogDriver& dialog) {
            dialog.setText(ids::AccountName, c.name);
            dialog.setText(ids::PoolAmount, c.balance);
            dialog.press(ids::Ok);
            EXPECT_TRUE(dialog.isOpen());
            keptName = dialog.text(ids::AccountName);
            dialog.press(ids::Cancel);
        });
        m_view->OnCreateAccount();
        ASSERT_EQ(m_messages.shown().size(), 1u);
        EXPECT_EQ(m_messages.shown()[0].text, c.message);
        EXPECT_EQ(m_messages.shown()[0].icon, c.icon);
        EXPECT_EQ(keptName, c.name);
    }
    // Names differ by case; a negative starting balance is kept as it is.
    createAccount("anna", "-5");
    EXPECT_EQ(lines(),
              (std::vector<std::string>{"  ** List of Accounts ** ", " Anna\tclub\t\t\t\t\t100.00 ",
                                        " anna\t\t\t\t\t\t\t\t-5.00 "}));
}

TEST_F(PoolView, ThePickerListsAccountsOnlyAndSelectingShowsTheirTransactions) {
    createAccount("Zed", "1");
    createAccount("Anna", "5");
    m_pool.currentAccountName.clear();
    std::vector<std::string> offered;
    m_dialogs.queue([&](DialogDriver& dialog) {
        EXPECT_EQ(dialog.caption(), "Select Account");
        platform::ListBox& list = *dialog.listBox(ids::AccountList);
        for (int i = 0; i < list.count(); ++i)
            offered.push_back(list.text(i));
        EXPECT_EQ(list.curSel(), 0);
        // A double click chooses the line.
        list.setCurSel(1);
        auto* view = qobject_cast<QListView*>(list.widget());
        ASSERT_NE(view, nullptr);
        emit view->doubleClicked(view->model()->index(1, 0));
    });
    m_view->OnSelectAccount();
    EXPECT_EQ(offered, (std::vector<std::string>{"Anna", "Zed"}));
    EXPECT_EQ(m_pool.listingMode, poolbooks::PoolListingMode::Transactions);
    EXPECT_EQ(lines(), std::vector<std::string>{"  ** Transactions for account: Zed **"});

    // Cancel changes nothing.
    m_dialogs.queue([](DialogDriver& dialog) { dialog.press(ids::Cancel); });
    m_view->OnListAccounts();
    m_view->OnSelectAccount();
    EXPECT_EQ(m_pool.listingMode, poolbooks::PoolListingMode::Accounts);
    // Creating an account while transactions are shown leaves that listing alone.
    selectAccount("Zed");
    createAccount("Mary", "3");
    EXPECT_EQ(lines().size(), 1u);
}

TEST_F(PoolView, AddTransactionsRefusesBadInputWithOneMessageAndKeepsIt) {
    createAccount("Anna", "100");
    selectAccount("Anna");
    struct Case {
        const char* what;
        std::string type;
        std::string amount;
        std::string toFrom;
        std::string date;
        const char* message;
    };
    const std::vector<Case> cases{
        {"several failures: the later check's message", "Pay In", "0", "", "1/5/95", dateMessage},
        {"a short date", "Pay In", "5", "", "1/5/95", dateMessage},
        {"Pay To needs a To/From", "Pay To", "5", "", "06/14/95",
         "A response in the From/To area\nis required for this action!"},
        {"From needs a To/From", "From", "5", "", "06/14/95",
         "A response in the From/To area\nis required for this action!"},
        {"no amount", "Win", "0", "", "06/14/95",
         "An amount must be entered for a\nvalid transaction!"},
        {"long enough but no date", "Win", "5", "", "13/45/1995",
         "Please enter a valid date as MM/DD/YY,\nfor example 03/14/26."},
        {"words for a date", "Win", "5", "", "tomorrow",
         "Please enter a valid date as MM/DD/YY,\nfor example 03/14/26."},
        {"an amount that is no number", "Win", "five", "", "06/14/95", "Please enter a number."},
        {"an amount that is not finite", "Win", "nan", "", "06/14/95", "Please enter a number."},
        {"an amount too large to keep", "Win", "-1e40", "", "06/14/95",
         "That amount is too large to keep.\nPlease enter a smaller amount."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_messages.clear();
        std::map<int, std::string> kept;
        m_dialogs.queue([&](DialogDriver& dialog) {
            EXPECT_EQ(dialog.text(ids::TransactionDate), "06/14/95");
            EXPECT_EQ(dialog.text(ids::TransactionType), "Pay In");
            dialog.setText(ids::TransactionType, c.type);
            dialog.setText(ids::PoolAmount, c.amount);
            dialog.setText(ids::TransactionToFrom, c.toFrom);
            dialog.setText(ids::TransactionDate, c.date);
            dialog.press(ids::Ok);
            EXPECT_TRUE(dialog.isOpen());
            for (const int id : {ids::PoolAmount, ids::TransactionDate})
                kept[id] = dialog.text(id);
            dialog.press(ids::Cancel);
        });
        m_view->OnAddTransaction();
        EXPECT_EQ(m_messages.texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(kept[ids::PoolAmount], c.amount);
        EXPECT_EQ(kept[ids::TransactionDate], c.date);
    }
    EXPECT_EQ(lines().size(), 1u);
    // The date of eight characters with single digits is one.
    addTransaction("Win", "2.5", "", "1/5/1995");
    EXPECT_EQ(lines(), (std::vector<std::string>{"  ** Transactions for account: Anna **",
                                                 " 1995/01/05 Win\t\t\t\t\t\t\t\t2.50 "}));
}

TEST_F(PoolView, TheToFromFieldTakesNoMoreThanTheTableHolds) {
    createAccount("Anna", "100");
    selectAccount("Anna");
    m_dialogs.queue([](DialogDriver& dialog) {
        platform::ComboBox& parties = *dialog.comboBox(ids::TransactionToFrom);
        EXPECT_EQ(parties.count(), 4);
        EXPECT_EQ(parties.text(0), "");
        EXPECT_EQ(parties.text(1), "Administration");
        dialog.setText(ids::TransactionToFrom, "A name far longer than nineteen");
        EXPECT_EQ(dialog.text(ids::TransactionToFrom), "A name far longer t");
        dialog.setText(ids::PoolAmount, "5");
        dialog.press(ids::Ok);
    });
    m_view->OnAddTransaction();
    EXPECT_EQ(m_messages.texts(), std::vector<std::string>{notFoundMessage});
    EXPECT_EQ(lines()[1], "   95/06/14 Pay In\tA name far longer t\t\t\t\t\t\t\t5.00 ");
}

TEST_F(PoolView, TransactionsChangeBothBalancesAndDeletingUndoesThem) {
    createAccount("Anna", "100");
    createAccount("Bert", "10");
    selectAccount("Anna");
    addTransaction("Pay To", "25", "Bert");
    addTransaction("Play", "2", "Lumbra");
    addTransaction("Pay Out", "500");
    EXPECT_EQ(m_messages.texts(), (std::vector<std::string>{notFoundMessage, floorMessage}));
    EXPECT_EQ(lines(), (std::vector<std::string>{"  ** Transactions for account: Anna **",
                                                 "   95/06/14 Pay Out\t\t\t\t\t\t500.00 ",
                                                 "   95/06/14 Pay To\tBert\t\t\t\t\t\t25.00 ",
                                                 "   95/06/14 Play\tLumbra\t\t\t\t\t\t\t2.00 "}));
    // The printout keeps the table order.
    EXPECT_EQ(m_view->m_printLines.front(),
              "   95/06/14 Pay To        Bert                        25.00 ");
    EXPECT_EQ(m_pool.printLineCount, 3);

    std::vector<std::string> offered;
    m_dialogs.queue([&](DialogDriver& dialog) {
        platform::ListBox& list = *dialog.listBox(ids::TransactionList);
        for (int i = 0; i < list.count(); ++i)
            offered.push_back(list.text(i));
        list.selectString("   95/06/14  Pay To");
        dialog.press(ids::Ok);
    });
    m_view->OnDeleteTransaction();
    EXPECT_EQ(offered.size(), 3u);
    EXPECT_EQ(offered[1], "   95/06/14  Pay To\tBert\t\t\t\t\t\t25.00 ");
    EXPECT_EQ(lines().size(), 3u);
    m_view->OnListAccounts();
    EXPECT_EQ(lines(),
              (std::vector<std::string>{"  ** List of Accounts ** ", " Anna\t\t\t\t\t\t\t25.00 ",
                                        " Bert\t\t\t\t\t\t\t10.00 "}));
    // Deleting with nothing to delete changes nothing.
    selectAccount("Bert");
    m_dialogs.queue([](DialogDriver& dialog) { dialog.press(ids::Cancel); });
    m_view->OnDeleteTransaction();
    EXPECT_EQ(lines().size(), 2u);
}

TEST_F(PoolView, DeletingAnAccountAsksInItsOwnWords) {
    createAccount("Anna", "100");
    createAccount("Bert", "10");
    selectAccount("Anna");
    addTransaction("Win", "5");
    m_dialogs.queue([](DialogDriver& dialog) {
        EXPECT_EQ(dialog.caption(), "Delete Account");
        EXPECT_EQ(dialog.text(ids::SelectAccountPrompt),
                  "Select the account to\n delete from the file.");
        dialog.press(ids::Ok);
    });
    m_view->OnDeleteAccount();
    EXPECT_EQ(m_pool.listingMode, poolbooks::PoolListingMode::Accounts);
    EXPECT_EQ(lines(),
              (std::vector<std::string>{"  ** List of Accounts ** ", " Bert\t\t\t\t\t\t\t10.00 "}));
    EXPECT_EQ(m_pool.poolRecordCount, 1);
}

TEST_F(PoolView, MaintenanceRefusesADateThatIsNoneAndRemovesUpToOne) {
    createAccount("Anna", "100");
    selectAccount("Anna");
    addTransaction("Win", "5", "", "06/13/95");
    addTransaction("Win", "7", "", "06/15/95");
    bool stayedOpen = false;
    m_dialogs.queue([&](DialogDriver& dialog) {
        EXPECT_EQ(dialog.text(ids::MaintenanceDate), "06/14/95");
        dialog.setText(ids::MaintenanceDate, "02/30/95");
        dialog.press(ids::Ok);
        stayedOpen = dialog.isOpen();
        EXPECT_EQ(dialog.text(ids::MaintenanceDate), "02/30/95");
        dialog.setText(ids::MaintenanceDate, "06/14/95");
        dialog.press(ids::Ok);
    });
    m_view->OnPoolMaintenance();
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(lines(), (std::vector<std::string>{"  ** Transactions for account: Anna **",
                                                 "   95/06/15 Win\t\t\t\t\t\t\t\t7.00 "}));
    m_view->OnListAccounts();
    EXPECT_EQ(lines()[1], " Anna\t\t\t\t\t\t112.00 ");
}

TEST_F(PoolView, EveryUpdateOfTheDocumentReadsThePoolAgain) {
    ASSERT_EQ(poolbooks::CreateAccount(m_engine, m_pool, {"Anna", false, "", 1}),
              poolbooks::CreateAccountStatus::Created);
    lottery::ChangeNotice added(lottery::Change::DrawingAdded);
    m_view->onUpdate(nullptr, 0, &added);
    EXPECT_EQ(lines().size(), 2u);
}

// Three body lines a page: one inch at the top, one at the bottom, three 50-pixel lines between.
constexpr platform::DeviceCaps ThreeLinePage{2400, 750, 300, 300};

TEST_F(PoolView, PrintsTheEntriesInTableOrderPageByPage) {
    struct Case {
        std::vector<const char*> accounts;
        std::vector<int> linesOnPage;
    };
    const std::vector<Case> cases{
        {{}, {0}},
        {{"Zed", "Anna"}, {2}},
        {{"Zed", "Anna", "Mary"}, {3}},
        {{"Zed", "Anna", "Mary", "Bert"}, {3, 1}},
    };
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.accounts.size());
        for (std::size_t i = static_cast<std::size_t>(made); i < c.accounts.size(); ++i)
            createAccount(c.accounts[i], "1");
        made = static_cast<int>(c.accounts.size());
        testsupport::RecordingPrinter printer(ThreeLinePage);
        {
            testsupport::ScopedTestPrinter installed(printer);
            EXPECT_TRUE(platform::Print(*m_view, nullptr));
        }
        const auto& context = printer.context();
        ASSERT_EQ(context.page(), static_cast<int>(c.linesOnPage.size()));
        std::vector<std::string> body;
        for (int page = 1; page <= context.page(); ++page) {
            std::vector<std::string> texts;
            for (const auto& call : context.callsOf(DrawingOp::Text))
                if (call.page == page)
                    texts.push_back(call.text);
            ASSERT_EQ(texts.size(), 5u + static_cast<std::size_t>(
                                             c.linesOnPage[static_cast<std::size_t>(page - 1)]));
            EXPECT_EQ(texts[2], "Pool Accounts");
            EXPECT_EQ(texts[4], "06/14/95");
            body.insert(body.end(), texts.begin() + 5, texts.end());
        }
        std::vector<std::string> expected;
        for (const char* name : c.accounts)
            expected.push_back(" " + std::string(name) +
                               std::string(23 - std::string(name).size(), ' ') +
                               std::string(24, ' ') + "      1.00 ");
        EXPECT_EQ(body, expected);
    }
    selectAccount("Anna");
    testsupport::RecordingPrinter printer(ThreeLinePage);
    {
        testsupport::ScopedTestPrinter installed(printer);
        EXPECT_TRUE(platform::Print(*m_view, nullptr));
    }
    EXPECT_EQ(printer.context().texts()[2], "Account: Anna ");
}

} // namespace
