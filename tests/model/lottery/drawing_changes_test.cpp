#include "model/lottery/DrawingChanges.h"
#include "model/lottery/LotteryLoad.h"
#include "tests/model/EngineFixture.h"
#include "tests/support/LotteryBuilder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using testsupport::LotteryBuilder;
using testsupport::TestDrawing;

class DrawingChangesTest : public lotterytest::EngineFixture {
protected:
    void TearDown() override {
        lottery::CloseLottery(m_engine, m_open);
        EngineFixture::TearDown();
    }

    lottery::OpenLottery m_open;
};

TEST_F(DrawingChangesTest, RemovingTheOldestKeepsTheParameterRecordAndTellsOfWhatWent) {
    struct Case {
        const char* name;
        std::int32_t count;
        bool readOnly;
        int removed;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"TwoOfFive", 2, false, 2, {}},
        {"None", 0, false, 0, {}},
        // Refused at the first drawing: one message, not one per drawing asked for.
        {"ReadOnly", 2, true, 0, {" Drawkeep: Table is write-protected"}},
    };
    const std::vector<TestDrawing> drawings = testsupport::ConsecutiveDrawings(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_messages.clear();
        const std::string path =
            LotteryBuilder(m_engine, m_dir.file(c.name)).drawings(drawings).build();
        if (c.readOnly)
            std::filesystem::permissions(path, std::filesystem::perms::owner_read);
        ASSERT_TRUE(lottery::OpenLotteryFile(m_engine, m_open, path).opened());

        const std::optional<lottery::ChangeNotice> notice =
            lottery::RemoveOldestDrawings(m_engine, m_open, c.count);
        ASSERT_EQ(notice.has_value(), c.removed > 0);
        if (notice) {
            EXPECT_EQ(notice->change, lottery::Change::OldestRemoved);
        }
        EXPECT_EQ(m_open.drawingCount, 5 - c.removed);
        EXPECT_EQ(m_open.lastDrawing, 5 - c.removed);
        EXPECT_EQ(m_messages.texts(), c.messages);

        lottery::CloseLottery(m_engine, m_open);
        EXPECT_EQ(testsupport::ReadDrawings(m_engine, path),
                  std::vector(drawings.begin() + c.removed, drawings.end()));
        // Still the same lottery: its parameter record is first.
        ASSERT_TRUE(lottery::OpenLotteryFile(m_engine, m_open, path).opened());
        EXPECT_EQ(m_open.drawingCount, 5 - c.removed);
        EXPECT_EQ(m_open.highNumber, 49);
        lottery::CloseLottery(m_engine, m_open);
    }
}

} // namespace
