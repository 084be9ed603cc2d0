#include "engine/TableEngine.h"
#include "lottery/LotteryFile.h"
#include "lottery/LotteryLoad.h"
#include "tests/lottery/EngineFixture.h"
#include "tests/support/LotteryBuilder.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using lottery::LotteryCheck;
using testsupport::LotteryBuilder;

TEST(DuplicatesAllowed, OnlyAnUpperCaseYWithAtMostFiveNumbers) {
    struct Case {
        const char* answer;
        int numbersDrawn;
        std::int16_t expected;
    };
    const Case cases[] = {
        {"Y", 6, 1}, {"Y", 7, 1}, {"Y", 5, 2},  {"Y", 3, 2},  {"y", 5, 1},
        {"N", 5, 1}, {"", 5, 1},  {"YY", 5, 1}, {" Y", 4, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lottery::DuplicatesAllowedFor(c.answer, c.numbersDrawn), c.expected)
            << '"' << c.answer << "\" with " << c.numbersDrawn << " numbers";
}

class LotteryFileTest : public lotterytest::EngineFixture {};

TEST_F(LotteryFileTest, NewLotteryHasTheParameterRecordAndOpensEmpty) {
    const std::string name = m_dir.file("PICK5");
    ASSERT_TRUE(lottery::CreateLotteryTable(m_engine, name, {0, 39, 5, lottery::repeatsAllowed}));
    EXPECT_TRUE(lottery::LotteryTableExists(m_engine, name + ".db"));
    EXPECT_TRUE(lottery::LotteryTableExists(m_engine, name));

    lottery::OpenLottery open;
    open.numberStats[7][lottery::timesDrawnColumn] = 3; // left from an earlier lottery
    ASSERT_TRUE(lottery::LoadLottery(m_engine, open, name + ".db"));
    EXPECT_EQ(open.lotteryPath, name + ".db");
    EXPECT_EQ(open.drawingCount, 0);
    EXPECT_EQ(open.lowNumber, 0);
    EXPECT_EQ(open.highNumber, 39);
    EXPECT_EQ(open.numbersDrawn, 5);
    EXPECT_EQ(open.duplicatesAllowed, lottery::repeatsAllowed);
    EXPECT_EQ(open.firstDrawing, 1);
    EXPECT_EQ(open.lastDrawing, 0);
    EXPECT_EQ(open.numberStats, lottery::NumberStats{});
    lottery::CloseLottery(m_engine, open);
    EXPECT_FALSE(open.isOpen());
    EXPECT_EQ(open.drawingCount, 0);
    EXPECT_TRUE(m_messages.shown().empty());
}

TEST_F(LotteryFileTest, TableExistsIsFalseForAMissingName) {
    EXPECT_FALSE(lottery::LotteryTableExists(m_engine, m_dir.file("NOWHERE")));
    EXPECT_TRUE(m_messages.shown().empty());
}

TEST_F(LotteryFileTest, RecognitionOfGoodAndBadFiles) {
    const std::string lotteryFile =
        LotteryBuilder(m_engine, m_dir.file("GOOD")).drawing(3, 14, 26, {1, 2, 3, 4, 5, 6}).build();

    // Our own table whose first record carries 0 in field 5.
    const std::string zeroFive = m_dir.file("ZERO");
    ASSERT_TRUE(lottery::CreateLotteryTable(m_engine, zeroFive, {1, 49, 6, 0}));

    // Our own table of another layout, such as the pool.
    const std::string other = m_dir.file("OTHER");
    ASSERT_EQ(m_engine.TableCreate(other, 2, {"Name", "Amount"}, {"A20", "N"}), engine::status::Ok);

    const std::string text = m_dir.file("notes.db");
    std::ofstream(text) << "not a table\n";
    const std::string empty = m_dir.file("empty.db");
    std::ofstream{empty};
    const std::string folder = m_dir.file("folder.db");
    std::filesystem::create_directory(folder);

    struct Case {
        std::string path;
        LotteryCheck expected;
        bool engineMessage; // failures after a successful open are the engine's to show
    };
    const Case cases[] = {
        {lotteryFile, LotteryCheck::Lottery, false},
        {m_dir.file("GOOD"), LotteryCheck::Lottery, false},
        {zeroFive + ".db", LotteryCheck::NotLottery, false},
        {other, LotteryCheck::NotLottery, true}, // "Operation on empty table" from RecFirst
        {text, LotteryCheck::NotLottery, false},
        {empty, LotteryCheck::NotLottery, false},
        {folder, LotteryCheck::NotLottery, false},
        {m_dir.file("missing.db"), LotteryCheck::NotLottery, false},
    };
    for (const Case& c : cases) {
        m_messages.clear();
        EXPECT_EQ(lottery::CheckLotteryFile(m_engine, c.path), c.expected) << c.path;
        EXPECT_EQ(lottery::IsLotteryFile(m_engine, c.path), c.expected == LotteryCheck::Lottery)
            << c.path;
        EXPECT_EQ(!m_messages.shown().empty(), c.engineMessage) << c.path;
    }
    EXPECT_EQ(std::filesystem::file_size(empty), 0u);
}

TEST_F(LotteryFileTest, AcceptShowsTheRefusalWithTheStopIcon) {
    EXPECT_FALSE(lottery::AcceptLotteryFile(m_engine, m_dir.file("missing.db")));
    ASSERT_EQ(m_messages.shown().size(), 1u);
    EXPECT_EQ(m_messages.shown()[0].text, "Not a Lottery file!");
    EXPECT_EQ(m_messages.shown()[0].icon, platform::MessageIcon::Stop);
}

TEST_F(LotteryFileTest, TheLargestSupportedLotteryOpensAndOneDrawingMoreIsRefused) {
    const std::string path = LotteryBuilder(m_engine, m_dir.file("FULL"))
                                 .drawings(testsupport::ConsecutiveDrawings(lottery::maxDrawings))
                                 .build();
    ASSERT_TRUE(lottery::AcceptLotteryFile(m_engine, path));
    lottery::OpenLottery open;
    ASSERT_TRUE(lottery::LoadLottery(m_engine, open, path));
    EXPECT_EQ(open.drawingCount, lottery::maxDrawings);
    EXPECT_EQ(open.lastDrawing, lottery::maxDrawings);
    EXPECT_EQ(open.drawingsSince(49), 0);

    // One more, written past the program by another handle.
    engine::EngineDate date = 0;
    ASSERT_EQ(engine::TableEngine::DateEncode(1, 1, 26, date), engine::status::Ok);
    ASSERT_EQ(m_engine.PutDate(open.recordHandle, lottery::dateField, date), engine::status::Ok);
    ASSERT_EQ(m_engine.RecAppend(open.tableHandle, open.recordHandle), engine::status::Ok);
    lottery::CloseLottery(m_engine, open);
    EXPECT_TRUE(m_messages.shown().empty());

    EXPECT_EQ(lottery::CheckLotteryFile(m_engine, path), LotteryCheck::TooManyDrawings);
    EXPECT_FALSE(lottery::AcceptLotteryFile(m_engine, path));
    EXPECT_EQ(m_messages.texts(), std::vector<std::string>{lottery::tooManyDrawingsMessage});
    EXPECT_EQ(m_messages.shown()[0].icon, platform::MessageIcon::Stop);
    EXPECT_FALSE(lottery::LoadLottery(m_engine, open, path));
    EXPECT_FALSE(open.isOpen());
    EXPECT_EQ(open.drawingCount, 0);
}

} // namespace
