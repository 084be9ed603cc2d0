/*
 * Tests the options for a second pool of numbers, from the parsing of single words to the lottery
 * on disk. The parsers take words and return values, so the first test needs neither engine nor
 * file. The other two send whole commands through cli::RunCommandLine, then open the lottery with
 * an engine of their own and compare what it holds.
 */
#include "cli/CommandLine.h"
#include "cli/ExtraPoolOptions.h"
#include "engine/TableEngine.h"
#include "model/exchange/DrawingImport.h"
#include "model/lottery/LotteryLoad.h"
#include "model/lottery/ReadDrawings.h"
#include "tests/support/FileText.h"
#include "tests/support/LotteryBuilder.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

TEST(ExtraPoolOptions, ReadTheColumnsAndThePoolsOrSayWhyNot) {
    using Columns = std::array<int, lottery::maxExtraNumbers>;
    // The user counts columns from 1 and the result counts from 0, so 7 becomes 6. A second place
    // that was not given holds noColumn.
    EXPECT_EQ(cli::ParseExtraColumns("7"), (Columns{6, lottery::noColumn}));
    EXPECT_EQ(cli::ParseExtraColumns("7,8"), (Columns{6, 7}));
    for (const char* bad : {"", "0", "7,", ",7", "x", "7,8,9", "-1"})
        EXPECT_EQ(cli::ParseExtraColumns(bad), std::nullopt) << '"' << bad << '"';

    // used is how many words the option took, itself included, so the caller knows where to go on:
    // with PICK after --extra 2 1 12 it is still 4. It is compared only when a pool is expected.
    struct Case {
        std::vector<std::string> options;
        std::optional<lottery::ExtraPool> pool;
        std::size_t used;
    };
    const lottery::LotteryParams main{1, 49, 6, lottery::noRepeats};
    // --bonus has no range of its own and takes the main one, here 1 to 49. The refused rows ask
    // for three extras, give a low number above the high one, leave out the high number, or put a
    // letter where a number belongs.
    const Case cases[] = {
        {{"--extra", "1", "1", "26"}, lottery::ExtraPool{1, 1, 26, false}, 4},
        {{"--extra", "2", "1", "12", "PICK"}, lottery::ExtraPool{2, 1, 12, false}, 4},
        {{"--bonus"}, lottery::ExtraPool{1, 1, 49, true}, 1},
        {{"--extra", "3", "1", "12"}, std::nullopt, 0},
        {{"--extra", "1", "12", "1"}, std::nullopt, 0},
        {{"--extra", "1", "1"}, std::nullopt, 0},
        {{"--extra", "1", "x", "9"}, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        const cli::ExtraPoolOption option = cli::ParseExtraPoolOptions(c.options, 0, main);
        EXPECT_EQ(option.pool, c.pool) << c.options[0] << ' ' << c.options.size();
        // An error text comes exactly when there is no pool in these rows.
        EXPECT_EQ(option.error.empty(), c.pool.has_value()) << option.error;
        if (c.pool) {
            EXPECT_EQ(option.used, c.used);
        }
    }
    // A word that starts no pool option gives neither a pool nor an error, which sets it apart
    // from an option that is written wrongly.
    EXPECT_FALSE(cli::ParseExtraPoolOptions({"PICK"}, 0, main).pool);
    EXPECT_TRUE(cli::ParseExtraPoolOptions({"PICK"}, 0, main).error.empty());
}

TEST(ExtraPoolOptions, ImportTakesTheExtrasFromTheColumnsGiven) {
    engine::TableEngine engine;
    ASSERT_EQ(engine.EngineInit("DKP", 2), engine::status::Ok);
    testsupport::TempFolder dir;
    const std::string lottery = testsupport::LotteryBuilder(engine, dir.file("STARS"))
                                    .params(1, 50, 5)
                                    .extraPool({2, 1, 12, false})
                                    .build();
    const std::string csv = dir.file("stars.csv");
    // The five main numbers fill columns 2 to 6 and the stars 12 and 2 fill columns 7 and 8. Both
    // stars also lie within 1 to 50, so their values cannot tell them from main numbers.
    testsupport::WriteFile(csv, "01/02/26,5,9,22,35,50,12,2\n");
    std::ostringstream out;
    std::ostringstream err;
    // No heading names the stars: their columns are numbers of the lottery too, which the
    // import does not guess at.
    EXPECT_EQ(cli::RunCommandLine({"--import", csv, lottery}, out, err), cli::nothingDone);
    EXPECT_NE(err.str().find("columns 7, 8 hold numbers of the lottery too"), std::string::npos)
        << err.str();
    EXPECT_NE(err.str().find("--extra-columns"), std::string::npos) << err.str();
    EXPECT_EQ(cli::RunCommandLine({"--import", csv, lottery, "--extra-columns", "7,8"}, out, err),
              cli::allDone)
        << err.str();
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {"--import", csv, lottery, "--extra-columns"},
             {"--import", csv, lottery, "--columns", "7,8"},
             {"--import", csv, lottery, "--extra-columns", "0"}}) {
        // The streams are shared by all the runs in this test, so without this a usage text from
        // an earlier row would satisfy the check.
        err.str({});
        EXPECT_EQ(cli::RunCommandLine(bad, out, err), cli::nothingDone) << bad.back();
        EXPECT_NE(err.str().find("Usage: drawkeep --import"), std::string::npos) << bad.back();
    }

    lottery::OpenLottery open;
    ASSERT_TRUE(lottery::OpenLotteryFile(engine, open, lottery).opened());
    lottery::DrawRecord stored;
    // One drawing in all: the refused imports before and after the good one added nothing.
    ASSERT_EQ(open.drawingCount, 1);
    lottery::ReadDrawings(engine, open.tableHandle, open.recordHandle, 1, 1,
                          [&stored](std::int32_t, const lottery::DrawRecord& drawing) {
                              stored = drawing;
                              return true;
                          });
    // The file gives 12 before 2, but the extras are stored in rising order.
    EXPECT_EQ(stored.extras, (lottery::ExtraNumbers{2, 12}));
    lottery::CloseLottery(engine, open);
    EXPECT_EQ(engine.EngineExit(), engine::status::Ok);
}

// --new makes each game's shape, or refuses it with exit 2 and no file.
TEST(ExtraPoolOptions, NewMakesTheSecondPoolItIsGiven) {
    testsupport::TempFolder dir;
    struct Case {
        std::vector<std::string> options;
        int status;
        lottery::ExtraPool extra;
    };
    // The answer about repeats, N, comes before the pool options. With no option at all the
    // lottery must hold a default ExtraPool. A second --bonus is refused rather than ignored. For
    // the refused rows extra is not looked at.
    const std::vector<Case> cases{
        {{"--extra", "1", "1", "26"}, cli::allDone, {1, 1, 26, false}},
        {{"N", "--extra", "2", "1", "12"}, cli::allDone, {2, 1, 12, false}},
        {{"--bonus"}, cli::allDone, {1, 1, 49, true}},
        {{}, cli::allDone, {}},
        {{"--extra", "3", "1", "12"}, cli::nothingDone, {}},
        {{"--extra", "1", "1"}, cli::nothingDone, {}},
        {{"--bonus", "--bonus"}, cli::nothingDone, {}},
    };
    int index = 0;
    for (const Case& c : cases) {
        // A new name for each row, G1.db, G2.db and so on, because --new refuses a file that
        // already exists.
        const std::string file = dir.file("G" + std::to_string(++index) + ".db");
        std::vector<std::string> arguments{"--new", file, "1", "49", "5"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(cli::RunCommandLine(arguments, out, err), c.status) << err.str();
        if (c.status != cli::allDone) {
            EXPECT_FALSE(std::filesystem::exists(file)) << file;
            continue;
        }
        engine::TableEngine engine;
        ASSERT_EQ(engine.EngineInit("DKP", 2), engine::status::Ok);
        lottery::OpenLottery open;
        ASSERT_TRUE(lottery::OpenLotteryFile(engine, open, file).opened()) << file;
        EXPECT_EQ(open.params().extra, c.extra) << file;
        lottery::CloseLottery(engine, open);
    }
}

} // namespace
