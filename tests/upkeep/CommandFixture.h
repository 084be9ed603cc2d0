#pragma once

#include "model/lottery/LotteryLoad.h"
#include "model/lottery/NumberFigures.h"
#include "tests/model/EngineFixture.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/LotteryBuilder.h"
#include "tests/support/NoWindowsLeft.h"
#include "tests/support/ScriptedModalRunner.h"
#include "upkeep/LotteryContext.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace lotterytest {

// An open lottery with the context its commands run in. A command runs as the document runs
// it: the notice it returns is kept and brings the figures up to date, as the document's
// Recompute does, and a full recount checks them.
class CommandFixture : public EngineFixture {
protected:
    void TearDown() override {
        lottery::CloseLottery(m_engine, m_open);
        EngineFixture::TearDown();
    }

    void open(const std::string& path) {
        ASSERT_TRUE(lottery::OpenLotteryFile(m_engine, m_open, path).opened());
        m_path = path;
    }

    void run(upkeep::DrawingCommand command) {
        const std::optional<lottery::ChangeNotice> notice = command(m_context);
        if (!notice)
            return;
        ++m_recomputes;
        m_notices.push_back(*notice);
        if (!m_recountFigures)
            return;
        lottery::UpdateNumberFigures(m_engine, m_open, *notice);
        lottery::OpenLottery recount = m_open;
        lottery::BuildNumberFigures(m_engine, recount);
        EXPECT_EQ(m_open.numberStats, recount.numberStats);
        EXPECT_EQ(m_open.extraFigures, recount.extraFigures);
    }

    std::vector<testsupport::TestDrawing> drawingsOnFile() {
        return testsupport::ReadDrawings(m_engine, m_path);
    }

    // Types into the fields in order and presses OK.
    static void type(testsupport::DialogDriver& dialog,
                     std::initializer_list<std::pair<int, std::string>> fields) {
        for (const auto& [id, text] : fields)
            dialog.setText(id, text);
        dialog.press(1);
    }

    testsupport::ScriptedModalRunner m_dialogs;
    lottery::OpenLottery m_open;
    std::string m_path;
    int m_recomputes = 0;
    std::vector<lottery::ChangeNotice> m_notices;
    // Off where the figures cannot be counted over the drawings the lottery claims.
    bool m_recountFigures = true;
    upkeep::LotteryContext m_context{m_engine, m_open, "12/22/26"};
};

} // namespace lotterytest
