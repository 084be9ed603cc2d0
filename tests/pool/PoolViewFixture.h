#pragma once

#include "engine/TableEngine.h"
#include "model/lottery/OpenLottery.h"
#include "model/pool/PoolTable.h"
#include "platform/controls/ListBox.h"
#include "platform/seams/Clock.h"
#include "pool/CPool.h"
#include "resources/Ids.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/NoWindowsLeft.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/ScriptedModalRunner.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pooltest {

using testsupport::DialogDriver;

// A Pool Manager view on an empty pool in the test's folder, today being 06/14/95.
class PoolViewFixture : public testing::Test {
protected:
    void SetUp() override {
        m_previousClock = platform::InstallClock(&m_clock);
        ASSERT_EQ(m_engine.EngineInit("DKP", 2), engine::status::Ok);
        m_view = std::make_unique<pool::CPool>(m_engine, m_pool, m_lottery, m_dir.path());
        m_view->onInitialUpdate();
    }
    void TearDown() override {
        m_view.reset();
        m_engine.EngineExit();
        platform::InstallClock(m_previousClock);
    }

    std::vector<std::string> lines() const {
        std::vector<std::string> result;
        for (int i = 0; i < m_view->listBox().count(); ++i)
            result.push_back(m_view->listBox().text(i));
        return result;
    }

    // Types into the fields in order and presses OK; a dialog that stays open is cancelled
    // after the script notes it.
    void queue(std::vector<std::pair<int, std::string>> fields, bool* stayedOpen = nullptr) {
        m_dialogs.queue([fields = std::move(fields), stayedOpen](DialogDriver& dialog) {
            for (const auto& [id, text] : fields)
                dialog.setText(id, text);
            dialog.press(ids::Ok);
            if (stayedOpen)
                *stayedOpen = dialog.isOpen();
            if (dialog.isOpen())
                dialog.press(ids::Cancel);
        });
    }
    void createAccount(const std::string& name, const std::string& balance,
                       const std::string& description = "") {
        queue({{ids::AccountName, name},
               {ids::PoolAmount, balance},
               {ids::AccountDescription, description}});
        m_view->OnCreateAccount();
    }
    // Picks the line of the picker that starts with name.
    void selectAccount(const std::string& name) {
        m_dialogs.queue([name](DialogDriver& dialog) {
            dialog.listBox(ids::AccountList)->selectString(name);
            dialog.press(ids::Ok);
        });
        m_view->OnSelectAccount();
    }
    void addTransaction(const std::string& type, const std::string& amount,
                        const std::string& toFrom = "", const std::string& date = "06/14/95") {
        queue({{ids::TransactionType, type},
               {ids::PoolAmount, amount},
               {ids::TransactionToFrom, toFrom},
               {ids::TransactionDate, date}});
        m_view->OnAddTransaction();
    }

    platform::SettableClock m_clock{{1995, 6, 14}};
    platform::Clock* m_previousClock = nullptr;
    testsupport::ScriptedMessageBoxes m_messages;
    testsupport::ScriptedModalRunner m_dialogs;
    testsupport::TempFolder m_dir;
    engine::TableEngine m_engine;
    poolbooks::PoolState m_pool;
    lottery::OpenLottery m_lottery;
    std::unique_ptr<pool::CPool> m_view;
};

} // namespace pooltest
