#include "engine/TableEngine.h"
#include "model/lottery/DrawingChanges.h"
#include "model/lottery/DrawingChecks.h"
#include "model/lottery/ExtraFigures.h"
#include "model/lottery/LotteryFile.h"
#include "model/lottery/LotteryLoad.h"
#include "model/lottery/NumberFigures.h"
#include "model/lottery/ReadDrawings.h"
#include "tests/model/EngineFixture.h"

#include <gtest/gtest.h>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

using lottery::ExtraPool;
using lottery::LotteryParams;

struct Game {
    const char* name;
    LotteryParams params;
    lottery::DrawingNumbers numbers;
    lottery::ExtraNumbers extras;
};

const Game games[] = {
    {"Powerball", {1, 69, 5, lottery::noRepeats, {1, 1, 26, false}}, {3, 11, 12, 41, 69}, {26, 0}},
    {"MegaMillions", {1, 70, 5, lottery::noRepeats, {1, 1, 25, false}}, {1, 2, 3, 4, 70}, {1, 0}},
    {"EuroMillions",
     {1, 50, 5, lottery::noRepeats, {2, 1, 12, false}},
     {5, 9, 22, 35, 50},
     {2, 12}},
    {"Bonus649",
     {1, 49, 6, lottery::noRepeats, {1, 1, 49, true}},
     {3, 11, 12, 14, 41, 43},
     {13, 0}},
};

// What SQLite itself says of a file: its version and the text of its records table.
struct FileLayout {
    long long version = -1;
    std::string recordsSql;
};

FileLayout LayoutOf(const std::string& path) {
    FileLayout layout;
    sqlite3* connection = nullptr;
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection, "PRAGMA user_version", -1, &statement, nullptr);
    if (sqlite3_step(statement) == SQLITE_ROW)
        layout.version = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    sqlite3_prepare_v2(connection, "SELECT sql FROM sqlite_schema WHERE name = 'records'", -1,
                       &statement, nullptr);
    if (sqlite3_step(statement) == SQLITE_ROW)
        layout.recordsSql = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_close(connection);
    return layout;
}

class ExtraPoolTest : public lotterytest::EngineFixture {};

TEST_F(ExtraPoolTest, AOnePoolLotteryKeepsTodaysLayoutAndVersion) {
    const std::string name = m_dir.file("PICK6");
    ASSERT_TRUE(lottery::CreateLotteryTable(m_engine, name, {1, 49, 6, lottery::noRepeats}));
    const FileLayout layout = LayoutOf(name + ".db");
    EXPECT_EQ(layout.version, 2);
    EXPECT_EQ(layout.recordsSql,
              "CREATE TABLE records(\"Drawdate\" INTEGER, \"N1\" INTEGER, \"N2\" INTEGER, \"N3\" "
              "INTEGER, \"N4\" INTEGER, \"N5\" INTEGER, \"N6\" INTEGER, \"N7\" INTEGER, PRIMARY "
              "KEY(\"Drawdate\")) STRICT, WITHOUT ROWID");

    lottery::OpenLottery open;
    ASSERT_TRUE(lottery::OpenLotteryFile(m_engine, open, name + ".db").opened());
    EXPECT_EQ(open.extra, ExtraPool{});
    lottery::DrawRecord drawing{800000, {3, 8, 9, 17, 22, 40, 0}, {}};
    ASSERT_TRUE(lottery::AppendDrawing(m_engine, open, drawing));
    lottery::CloseLottery(m_engine, open);
    EXPECT_EQ(LayoutOf(name + ".db").version, 2);
    EXPECT_TRUE(m_messages.shown().empty());
}

TEST_F(ExtraPoolTest, EachGameKeepsItsPoolAndExtrasOnFile) {
    for (const Game& game : games) {
        SCOPED_TRACE(game.name);
        const std::string name = m_dir.file(game.name);
        ASSERT_TRUE(lottery::CreateLotteryTable(m_engine, name, game.params));
        const FileLayout layout = LayoutOf(name + ".db");
        // A program that knows only the one-pool layout refuses the file as a newer one.
        EXPECT_EQ(layout.version, 3);
        EXPECT_NE(layout.recordsSql.find("\"N7\" INTEGER, \"E1\" INTEGER, \"E2\" INTEGER, PRIMARY"),
                  std::string::npos);

        lottery::OpenLottery open;
        ASSERT_TRUE(lottery::OpenLotteryFile(m_engine, open, name + ".db").opened());
        EXPECT_EQ(open.params().extra, game.params.extra);
        const lottery::DrawRecord first{800000, game.numbers, game.extras};
        const lottery::DrawRecord second{800007, game.numbers, {0, 0}};
        ASSERT_TRUE(lottery::AppendDrawing(m_engine, open, first));
        ASSERT_TRUE(lottery::AppendDrawing(m_engine, open, second));
        lottery::DrawRecord edited = second;
        edited.extras = game.extras;
        ASSERT_TRUE(lottery::ReplaceDrawing(m_engine, open, second, edited));
        lottery::CloseLottery(m_engine, open);

        ASSERT_TRUE(lottery::OpenLotteryFile(m_engine, open, name + ".db").opened());
        std::vector<lottery::DrawRecord> read;
        lottery::ReadDrawings(m_engine, open.tableHandle, open.recordHandle, 1, open.drawingCount,
                              [&read](std::int32_t, const lottery::DrawRecord& drawing) {
                                  read.push_back(drawing);
                                  return true;
                              });
        ASSERT_EQ(read.size(), 2u);
        for (const lottery::DrawRecord& drawing : read) {
            EXPECT_EQ(drawing.numbers, game.numbers);
            EXPECT_EQ(drawing.extras, game.extras);
        }
        lottery::CloseLottery(m_engine, open);
    }
    EXPECT_TRUE(m_messages.shown().empty());
}

TEST_F(ExtraPoolTest, ExtraFiguresFollowEveryChange) {
    const std::string name = m_dir.file("STARS");
    ASSERT_TRUE(lottery::CreateLotteryTable(m_engine, name, games[2].params));
    lottery::OpenLottery open;
    ASSERT_TRUE(lottery::OpenLotteryFile(m_engine, open, name + ".db").opened());
    const lottery::DrawingNumbers numbers{1, 2, 3, 4, 5};
    const auto change = [&](std::optional<lottery::ChangeNotice> notice) {
        ASSERT_TRUE(notice);
        lottery::UpdateNumberFigures(m_engine, open, *notice);
        lottery::OpenLottery recount = open;
        lottery::BuildNumberFigures(m_engine, recount);
        EXPECT_EQ(open.extraFigures, recount.extraFigures);
    };
    change(lottery::AppendDrawing(m_engine, open, {800000, numbers, {2, 12}}));
    change(lottery::AppendDrawing(m_engine, open, {800014, numbers, {3, 12}}));
    // By hand: 12 in both, 2 only in the older, 3 only in the newer, 7 never.
    EXPECT_EQ(open.extraFigures.timesDrawn[12], 2);
    EXPECT_EQ(open.extraFigures.drawingsSince[2], 1);
    EXPECT_EQ(open.extraFigures.drawingsSince[3], 0);
    EXPECT_EQ(open.extraFigures.drawingsSince[7], 2);
    EXPECT_EQ(open.extraFigures.drawingsSince[13], 0); // outside the pool
    change(lottery::AppendDrawing(m_engine, open, {800007, numbers, {7, 8}}));
    EXPECT_EQ(open.extraFigures.drawingsSince[7], 1);
    change(lottery::RemoveDrawing(m_engine, open, {800014, numbers, {3, 12}}));
    EXPECT_EQ(open.extraFigures.timesDrawn[3], 0);
    EXPECT_EQ(open.extraFigures.drawingsSince[7], 0);
    lottery::CloseLottery(m_engine, open);
    EXPECT_TRUE(m_messages.shown().empty());
}

TEST(ExtraPoolChecks, TicketsPlayTheMostDrawnExtrasTheLowerFirstOnATie) {
    lottery::OpenLottery open;
    open.extra = {2, 1, 12, false};
    open.extraFigures.timesDrawn[7] = 5;
    open.extraFigures.timesDrawn[3] = 5;
    open.extraFigures.timesDrawn[9] = 4;
    open.extraFigures.timesDrawn[13] = 9; // outside the pool
    EXPECT_EQ(lottery::BestRankedExtras(open), (lottery::ExtraNumbers{3, 7}));
    open.extraFigures.timesDrawn[2] = 5;
    EXPECT_EQ(lottery::BestRankedExtras(open), (lottery::ExtraNumbers{2, 3}));
    open.extra = {1, 1, 12, false};
    EXPECT_EQ(lottery::BestRankedExtras(open), (lottery::ExtraNumbers{2, 0}));
}

TEST(ExtraPoolChecks, ImpossiblePoolsAreRefused) {
    struct Case {
        const char* what;
        LotteryParams params;
        bool refused;
    };
    const Case cases[] = {
        {"no extra pool", {1, 49, 6, lottery::noRepeats, {}}, false},
        {"Powerball", games[0].params, false},
        {"EuroMillions", games[2].params, false},
        {"bonus of 6/49", games[3].params, false},
        {"three extras", {1, 49, 6, lottery::noRepeats, {3, 1, 12, false}}, true},
        {"low above high", {1, 49, 6, lottery::noRepeats, {1, 12, 1, false}}, true},
        {"one-number pool", {1, 49, 6, lottery::noRepeats, {1, 5, 5, false}}, true},
        {"high past 98", {1, 49, 6, lottery::noRepeats, {1, 1, 99, false}}, true},
        {"bonus with no number left", {1, 8, 7, lottery::noRepeats, {2, 1, 8, true}}, true},
        {"bonus beside repeats", {0, 9, 3, lottery::repeatsAllowed, {1, 0, 9, true}}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!lottery::ExtraPoolRefusal(c.params).empty(), c.refused) << c.what;
}

TEST(ExtraPoolChecks, ExtrasAreCheckedAgainstTheirPoolAndTheBonusAgainstTheNumbers) {
    using lottery::ExtrasCheck;
    struct Case {
        const char* what;
        const Game& game;
        lottery::ExtraNumbers extras;
        ExtrasCheck expected;
    };
    const Case cases[] = {
        {"Powerball in range", games[0], {26, 0}, ExtrasCheck::Passed},
        {"Powerball above its pool", games[0], {27, 0}, ExtrasCheck::OutOfRange},
        {"Powerball may equal a main number", games[0], {3, 0}, ExtrasCheck::Passed},
        {"second extra ignored with one", games[0], {5, 99}, ExtrasCheck::Passed},
        {"stars of 0", games[2], {0, 5}, ExtrasCheck::OutOfRange},
        {"two equal stars", games[2], {7, 7}, ExtrasCheck::Repeats},
        {"bonus equal to a main number", games[3], {41, 0}, ExtrasCheck::MainNumber},
        {"bonus outside the main range", games[3], {50, 0}, ExtrasCheck::OutOfRange},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lottery::CheckExtras(c.game.params, c.game.numbers, c.extras), c.expected)
            << c.what;
    EXPECT_EQ(lottery::ExtrasCheckMessage(ExtrasCheck::OutOfRange, games[0].params),
              "All extra numbers must be between 1 and 26");
    EXPECT_EQ(lottery::StoredExtras(games[2].params, {12, 2}), (lottery::ExtraNumbers{2, 12}));
    EXPECT_EQ(lottery::StoredExtras(games[0].params, {7, 9}), (lottery::ExtraNumbers{7, 0}));
}

} // namespace
