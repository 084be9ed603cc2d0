#pragma once

#include "engine/TableEngine.h"
#include "model/lottery/LotteryLoad.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/ListBox.h"
#include "resources/Ids.h"
#include "tests/support/LotteryBuilder.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/ScriptedModalRunner.h"
#include "tests/support/TempFolder.h"
#include "wheeling/CWheel.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace wheeltest {

// Thirteen drawings of a 6-of-49 lottery: 9 ranks first, then 5, 17 and 40, then the rest in
// ascending order.
inline std::vector<testsupport::TestDrawing> RankedDrawings() {
    std::vector<testsupport::TestDrawing> drawings{{1, 1, 26, {9, 5, 17, 40, 41, 42}},
                                                   {1, 2, 26, {9, 44, 45, 46, 47, 48}},
                                                   {1, 3, 26, {9, 5, 17, 40, 2, 3}}};
    for (int day = 4; day <= 13; ++day)
        drawings.push_back({1, day, 26, {5, 17, 40, 2, 3, 4}});
    return drawings;
}

// Types the system count into dialog 113 and presses OK.
inline testsupport::ScriptedModalRunner::Script Enter(const std::string& count) {
    return [count](testsupport::DialogDriver& dialog) {
        dialog.setText(ids::WheelSystemCount, count);
        dialog.press(ids::Ok);
    };
}

// A Wheeling view on a lottery of the test's own, with its dialogs and message boxes scripted
// and a toolbar combo box the test may make.
class WheelView : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_engine.EngineInit("wheeling tests", 0), engine::status::Ok);
    }
    void TearDown() override {
        m_view.reset();
        if (m_lottery.isOpen())
            lottery::CloseLottery(m_engine, m_lottery);
        m_engine.EngineExit();
    }

    wheeling::CWheel& open(testsupport::LotteryBuilder builder) {
        EXPECT_TRUE(lottery::OpenLotteryFile(m_engine, m_lottery, builder.build()).opened());
        m_view = std::make_unique<wheeling::CWheel>(m_engine, m_lottery,
                                                    [this] { return m_combo.get(); });
        m_view->onInitialUpdate();
        return *m_view;
    }
    wheeling::CWheel& openRanked() {
        return open(builder().params(1, 49, 6).drawings(RankedDrawings()));
    }
    testsupport::LotteryBuilder builder(const std::string& name = "WHEEL") {
        return testsupport::LotteryBuilder(m_engine, m_folder.file(name));
    }
    std::vector<std::string> lines() const {
        std::vector<std::string> result;
        for (int i = 0; i < m_view->listBox().count(); ++i)
            result.push_back(m_view->listBox().text(i));
        return result;
    }
    void command(int id) { ASSERT_TRUE(m_view->execute(id)); }

    testsupport::ScriptedMessageBoxes m_messages;
    testsupport::ScriptedModalRunner m_dialogs;
    testsupport::TempFolder m_folder;
    engine::TableEngine m_engine;
    lottery::OpenLottery m_lottery;
    std::unique_ptr<platform::ComboBox> m_combo;
    std::unique_ptr<wheeling::CWheel> m_view;
};

} // namespace wheeltest
