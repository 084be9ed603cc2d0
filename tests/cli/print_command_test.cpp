#include "cli/CommandLine.h"
#include "cli/PrintableViews.h"
#include "engine/TableEngine.h"
#include "model/pool/PoolTable.h"
#include "tests/support/FileText.h"
#include "tests/support/LotteryBuilder.h"
#include "tests/support/TempFolder.h"
#include "wheeling/WheelMethods.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using testsupport::ConsecutiveDrawings;
using testsupport::FileText;
using testsupport::LotteryBuilder;

// Qt writes every page object out plainly: "/Type /Page" and never "/Type /Pages".
int PdfPageCount(const std::string& path) {
    const std::string bytes = FileText(path);
    const std::string page = "/Type /Page";
    int pages = 0;
    for (std::size_t at = bytes.find(page); at != std::string::npos;
         at = bytes.find(page, at + page.size()))
        pages += bytes.compare(at + page.size(), 1, "s") != 0;
    return pages;
}

// The text of pages first to last, as poppler reads it.
std::string PdfText(const std::string& path, int first, int last) {
    const std::string command = "pdftotext -layout -f " + std::to_string(first) + " -l " +
                                std::to_string(last) + " '" + path + "' - 2>/dev/null";
    std::string text;
    if (FILE* output = popen(command.c_str(), "r")) {
        char buffer[4096];
        while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, output))
            text.append(buffer, read);
        pclose(output);
    }
    return text;
}

class PrintCommandTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_engine.EngineInit("DKP", 2), engine::status::Ok);
        // The pool is the one in the user's data folder: here, the test's own.
        if (const char* data = std::getenv("XDG_DATA_HOME"))
            m_previousData = data;
        setenv("XDG_DATA_HOME", m_dir.file("data").c_str(), 1);
    }
    void TearDown() override {
        if (m_previousData)
            setenv("XDG_DATA_HOME", m_previousData->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        m_engine.EngineExit();
    }

    std::string lottery(const std::string& name, int drawings, std::int16_t high = 49,
                        const lottery::ExtraPool& extra = {}) {
        return LotteryBuilder(m_engine, m_dir.file(name))
            .params(1, high, 6)
            .extraPool(extra)
            .drawings(ConsecutiveDrawings(drawings, high))
            .build();
    }

    // The user's pool with these records; its file.
    std::string userPool(const std::vector<poolbooks::PoolRecord>& records) {
        engine::TableEngine engine;
        EXPECT_EQ(engine.EngineInit("DKP", 2), engine::status::Ok);
        poolbooks::PoolState pool;
        const std::filesystem::path folder = m_dir.path() / "data" / "drawkeep";
        EXPECT_EQ(poolbooks::OpenPoolTable(engine, pool, folder), engine::status::Ok);
        for (const poolbooks::PoolRecord& record : records)
            EXPECT_EQ(poolbooks::AppendPoolRecord(engine, pool, record), engine::status::Ok);
        engine.EngineExit();
        return poolbooks::PoolTablePath(folder).string();
    }

    int print(const std::vector<std::string>& arguments) {
        std::vector<std::string> command{"--print"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        m_out.str({});
        m_err.str({});
        return cli::RunCommandLine(command, m_out, m_err).value_or(-1);
    }

    engine::TableEngine m_engine;
    testsupport::TempFolder m_dir;
    std::optional<std::string> m_previousData;
    std::ostringstream m_out;
    std::ostringstream m_err;
};

TEST_F(PrintCommandTest, RefusesWhatItCannotPrintWithItsReason) {
    const std::string pick6 = lottery("PICK6", 12);
    const std::string empty = lottery("EMPTY", 0);
    const std::string nine = lottery("NINE", 9);
    const std::string small = lottery("SMALL", 12, 9);
    const std::string notLottery = m_dir.file("notes.txt");
    std::ofstream(notLottery) << "not a lottery\n";
    const std::string poolFile = userPool({});
    const std::string pdf = m_dir.file("out.pdf");
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        const char* err; // a part of what stderr says
    };
    const Case cases[] = {
        {"unknown view", {"charts", pick6, "--pdf", pdf}, "there is no view \"charts\" to print"},
        {"no system count", {"wheel-full", pick6, "--pdf", pdf}, "wheel-full needs the system"},
        {"a count where none goes", {"drawings", "8", pick6, "--pdf", pdf}, "takes no system"},
        {"count not a number", {"wheel-short", "ten", pick6, "--pdf", pdf}, "enter an integer"},
        {"count too low", {"wheel-full", "6", pick6, "--pdf", pdf}, "too high or too low"},
        {"count too high", {"wheel-short", "21", pick6, "--pdf", pdf}, "too high or too low"},
        {"more numbers than the lottery has",
         {"wheel-full", "10", small, "--pdf", pdf},
         "This lottery has only 9 numbers: enter no more"},
        {"best bets past the lottery's numbers",
         {"wheel-bestbets", small, "--pdf", pdf},
         "This lottery has only 9 numbers: the wheel needs 12."},
        {"statistics of no drawings", {"statistics", empty, "--pdf", pdf}, "needs 1 drawing"},
        {"chart of no drawings", {"hot", empty, "--pdf", pdf}, "needs 1 drawing"},
        {"extras of a lottery without them",
         {"extra", pick6, "--pdf", pdf},
         "PICK6.db draws no extra numbers: the extra chart has nothing to show."},
        {"wheel of nine drawings", {"wheel-one", nine, "--pdf", pdf}, "needs 10 drawings"},
        {"no such lottery", {"drawings", m_dir.file("NONE.db"), "--pdf", pdf}, "NONE.db: "},
        {"not a lottery", {"drawings", notLottery, "--pdf", pdf}, "Not a Lottery file!"},
        {"output cannot be written",
         {"drawings", pick6, "--pdf", m_dir.file("no/out.pdf")},
         "Cannot write"},
        {"output a folder", {"drawings", pick6, "--pdf", m_dir.path().string()}, "Cannot write"},
        {"output the lottery itself",
         {"hot", m_dir.file("PICK6"), "--pdf", pick6},
         "is the lottery itself: it is not written over."},
        {"output the pool", {"pool", pick6, "--pdf", poolFile}, "is the pool itself"},
        {"no --pdf", {"drawings", pick6, pdf, pdf}, "Usage: drawkeep --print VIEW [K [T M]]"},
        {"too few arguments", {"drawings", pick6}, "Usage: drawkeep --print VIEW [K [T M]]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(print(c.arguments), cli::nothingDone);
        EXPECT_NE(m_err.str().find(c.err), std::string::npos) << m_err.str();
        EXPECT_EQ(m_out.str(), "");
        EXPECT_FALSE(std::filesystem::exists(pdf));
    }
    EXPECT_EQ(testsupport::ReadDrawings(m_engine, pick6).size(), 12u);
    EXPECT_EQ(FileText(poolFile).rfind("SQLite format 3", 0), 0u);
}

// A table of the program's opens as the pool whatever its fields; one not of the pool's
// layout is refused as it stands, rather than listed as a type mismatch for every record.
TEST_F(PrintCommandTest, RefusesAPoolFileThatIsNotAPool) {
    const std::string pick6 = lottery("PICK6", 12);
    const std::string poolFile = userPool({});
    const std::string other = m_dir.file("OTHER");
    ASSERT_EQ(m_engine.TableCreate(other, 6,
                                   {"Account", "Kind", "Amount", "Activity", "Date", "Detail"},
                                   {"A19", "S", "N", "A5", "D", "A19"}),
              engine::status::Ok);
    const std::string pdf = m_dir.file("pool.pdf");
    struct Case {
        const char* name;
        std::string copied; // over the pool file
    };
    for (const Case& c :
         {Case{"a lottery", pick6}, Case{"a short activity field", other + ".db"}}) {
        SCOPED_TRACE(c.name);
        std::filesystem::copy_file(c.copied, poolFile,
                                   std::filesystem::copy_options::overwrite_existing);
        const std::string before = FileText(poolFile);
        EXPECT_EQ(print({"pool", pick6, "--pdf", pdf}), cli::nothingDone);
        EXPECT_EQ(m_err.str(), "drawkeep: " + poolFile + " is not a pool: nothing was printed.\n");
        EXPECT_EQ(m_out.str(), "");
        EXPECT_FALSE(std::filesystem::exists(pdf));
        EXPECT_EQ(FileText(poolFile), before);
    }
}

TEST_F(PrintCommandTest, PrintsEveryViewIntoAPdfUnderItsHeading) {
    // Numbers 1 to 30: the Statistics listing is one page on any paper.
    const std::string pick6 = lottery("PICK6", 12, 30);
    const std::string twoPools = lottery("POOLS", 12, 30, {1, 1, 10, false});
    // One account in the user's pool, which the pool's printout lists.
    userPool({{"Office", 0, 12.5, "", 0, "Fridays"}});
    struct Printout {
        std::vector<std::string> systemCount;
        std::vector<std::string> texts; // what the page shows, the heading first
        bool extraPool = false;
    };
    const std::map<std::string, Printout> printouts{
        {"drawings", {{}, {"Drawings Listing", "2000/01/12"}}},
        {"statistics", {{}, {"Statistics Listing", "30 was drawn"}}},
        {"number-table", {{}, {"Number Table/Draw 1 - 12", "Longest skip", "Forecast score"}}},
        {"frequency", {{}, {"Frequency/Draw 1 - 12", "Numbers"}}},
        {"hot", {{}, {"Hot Numbers/Draw 1 - 12", "Numbers"}}},
        {"cold", {{}, {"Cold Numbers/Draw 1 - 12", "Numbers"}}},
        {"forecast", {{}, {"Forecast/Draw 1 - 12", "Numbers"}}},
        {"extra", {{}, {"Extra Numbers/Draw 1 - 12", "Numbers"}, true}},
        {"wheel-one", {{}, {"Wheeling/One Ticket", "Ticket 001"}}},
        {"wheel-short", {{"9"}, {"Wheeling/Short Method", "Ticket 009"}}},
        {"wheel-full", {{"7"}, {"Wheeling/Full System", "Ticket 007"}}},
        {"wheel-bestbets", {{}, {"Wheeling/Best Bets", "Ticket 001"}}},
        {"wheel-guaranteed",
         {{"8", "3", "3"}, {"Wheeling/Guaranteed Wheel, 3 if 3", "Ticket 001"}}},
        {"pool", {{}, {"Pool Accounts", "Office", "12.50"}}},
    };
    for (const cli::PrintableView& view : cli::PrintableViews()) {
        SCOPED_TRACE(view.name);
        const auto printout = printouts.find(view.name);
        ASSERT_NE(printout, printouts.end()) << "a view with no printout to check";
        const std::string pdf = m_dir.file(view.name + ".pdf");
        std::vector<std::string> arguments{view.name};
        arguments.insert(arguments.end(), printout->second.systemCount.begin(),
                         printout->second.systemCount.end());
        const std::string& lotteryFile = printout->second.extraPool ? twoPools : pick6;
        arguments.insert(arguments.end(), {lotteryFile, "--pdf", pdf});
        EXPECT_EQ(print(arguments), cli::allDone);
        EXPECT_EQ(m_err.str(), "");
        EXPECT_NE(m_out.str().find(pdf), std::string::npos) << m_out.str();
        EXPECT_EQ(FileText(pdf).rfind("%PDF-", 0), 0u);
        EXPECT_EQ(PdfPageCount(pdf), 1);
        const std::string text = PdfText(pdf, 1, 1);
        EXPECT_NE(text.find(lotteryFile), std::string::npos) << text;
        for (const std::string& shown : printout->second.texts)
            EXPECT_NE(text.find(shown), std::string::npos) << shown << " in\n" << text;
    }
}

TEST_F(PrintCommandTest, PrintsTheWheelOfTheNumbersGivenWithTheirKeys) {
    const std::string pick6 = lottery("PICK6", 12);
    const std::string pdf = m_dir.file("own.pdf");
    ASSERT_EQ(print({"wheel-full", "--numbers", "3 9 14 22 30 41 47 48", "--keys", "9", pick6,
                     "--pdf", pdf}),
              cli::allDone)
        << m_err.str();
    std::string text = PdfText(pdf, 1, 1);
    EXPECT_NE(text.find("Wheeling/Full System, my numbers, key 09"), std::string::npos) << text;
    EXPECT_NE(text.find("Numbers used: 03-09-14-22-30-41-47-48"), std::string::npos) << text;
    EXPECT_NE(text.find("Ticket 021:   09 - 22 - 30 - 41 - 47 - 48"), std::string::npos) << text;
    ASSERT_EQ(print({"wheel-guaranteed", "3", "3", "--numbers", "1,2,3,4,5,6,7,8,9,10", pick6,
                     "--pdf", pdf}),
              cli::allDone)
        << m_err.str();
    text = PdfText(pdf, 1, 1);
    EXPECT_NE(text.find("Wheeling/Guaranteed Wheel, 3 if 3, my numbers"), std::string::npos)
        << text;

    struct Case {
        std::vector<std::string> arguments;
        const char* err;
    };
    const std::string other = m_dir.file("other.pdf");
    const std::vector<Case> refused{
        {{"wheel-full", "--numbers", "3 x", pick6, "--pdf", other},
         "--numbers: Type your numbers with blanks or commas between them."},
        {{"wheel-full", "--numbers", "3 4 5 6 7 8 9", "--keys", "50", pick6, "--pdf", other},
         "--keys: All numbers must be between 1 and 49"},
        {{"wheel-full", "--numbers", "3 4 5 6 7 8", pick6, "--pdf", other}, "too high or too low"},
        {{"wheel-full", "7", "--numbers", "3 4 5 6 7 8 9", pick6, "--pdf", other},
         "wheel-full takes no system count"},
        {{"wheel-one", "--numbers", "3 4 5 6 7 8 9", pick6, "--pdf", other},
         "wheel-one takes no numbers of yours"},
        {{"wheel-full", "--keys", "3", "7", pick6, "--pdf", other}, "Usage: drawkeep --print"},
        {{"wheel-full", "--numbers", pick6, "--pdf", other}, "Usage: drawkeep --print"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.err);
        EXPECT_EQ(print(c.arguments), cli::nothingDone);
        EXPECT_NE(m_err.str().find(c.err), std::string::npos) << m_err.str();
        EXPECT_FALSE(std::filesystem::exists(other));
    }
}

// Each method of the Wheeling view prints, with a count exactly where dialog 113 asks for one.
TEST(PrintableViews, HoldEveryWheelingMethod) {
    for (const wheeling::WheelMethod& method : wheeling::WheelMethods()) {
        const auto& views = cli::PrintableViews();
        const auto view =
            std::find_if(views.begin(), views.end(), [&](const cli::PrintableView& printable) {
                return printable.kind->id == views::ViewId::Wheeling &&
                       printable.command == method.command;
            });
        ASSERT_NE(view, views.end()) << method.pageHeading << " cannot be printed";
        const bool asked = method.systemCount == wheeling::SystemCountSource::Dialog ||
                           method.systemCount == wheeling::SystemCountSource::Search;
        EXPECT_EQ(!view->counts.empty(), asked) << view->name;
    }
}

TEST_F(PrintCommandTest, PrintsEveryPageOfALongListing) {
    const std::string big = lottery("BIG", 400);
    const std::string pdf = m_dir.file("drawings.pdf");
    ASSERT_EQ(print({"drawings", big, "--pdf", pdf}), cli::allDone);
    const int pages = PdfPageCount(pdf);
    ASSERT_GT(pages, 2);
    EXPECT_NE(PdfText(pdf, 1, 1).find("2000/01/01"), std::string::npos);
    // The 400th drawing, 399 days after the first, is on the last page, or on the one before
    // when it fills that exactly and the last holds the header alone.
    const std::string last = PdfText(pdf, pages - 1, pages);
    EXPECT_NE(last.find("2001/02/03"), std::string::npos) << last;
}

} // namespace
