#include "cli/CommandLine.h"
#include "cli/PrintableViews.h"
#include "engine/TableEngine.h"
#include "model/lottery/LotteryLoad.h"
#include "platform/documents/MainCopyLock.h"
#include "platform/documents/OpenRequests.h"
#include "tests/support/FileText.h"
#include "tests/support/LotteryBuilder.h"
#include "tests/support/StartProgram.h"
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

using testsupport::FileText;
using testsupport::LotteryBuilder;
using testsupport::TestDrawing;
using testsupport::WriteFile;

class CommandLineTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(m_engine.EngineInit("DKP", 2), engine::status::Ok); }
    void TearDown() override { m_engine.EngineExit(); }

    std::string lottery(const std::string& name, std::vector<TestDrawing> drawings = {}) {
        return LotteryBuilder(m_engine, m_dir.file(name))
            .params(1, 49, 6)
            .drawings(drawings)
            .build();
    }

    std::optional<int> run(const std::vector<std::string>& arguments) {
        m_out.str({});
        m_err.str({});
        return cli::RunCommandLine(arguments, m_out, m_err);
    }

    engine::TableEngine m_engine;
    testsupport::TempFolder m_dir;
    std::ostringstream m_out;
    std::ostringstream m_err;
};

TEST_F(CommandLineTest, LeavesEverythingButItsCommandsToTheWindow) {
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{},
                                               {"-e"},
                                               {"/e"},
                                               {"/E"},
                                               {"PICK6.db"},
                                               {"-platform", "offscreen"},
                                               {"--style", "x"}})
        EXPECT_EQ(run(arguments), std::nullopt) << (arguments.empty() ? "" : arguments[0]);
}

TEST_F(CommandLineTest, HelpAndVersionGoToStdoutAndAnUnknownOptionIsRefused) {
    struct Case {
        std::vector<std::string> arguments;
        int status;
        const char* out; // what stdout starts with
        const char* err; // a part of stderr
    };
    const Case cases[] = {
        {{"-h"}, cli::allDone, "Usage:\n", ""},
        {{"--help"}, cli::allDone, "Usage:\n", ""},
        {{"--version"}, cli::allDone, "Drawkeep 3.0\n", ""},
        {{"--importx"}, cli::nothingDone, "", "unknown option --importx\nUsage:\n"},
        {{"-x", "PICK6.db"}, cli::nothingDone, "", "unknown option -x\n"},
        {{"--import", "--nope", "a.csv", "B.db"},
         cli::nothingDone,
         "",
         "--import takes no option --nope"},
        {{"--import", "a.csv", "B.db", "--date-column"}, cli::nothingDone, "", "needs its N"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments[0]);
        EXPECT_EQ(run(c.arguments), c.status);
        EXPECT_EQ(m_out.str().rfind(c.out, 0), 0u) << m_out.str();
        EXPECT_NE(m_err.str().find(c.err), std::string::npos) << m_err.str();
    }
    EXPECT_EQ(m_out.str(), "");
}

TEST_F(CommandLineTest, NewMakesALotteryAsFileNewDoesWithItsChecks) {
    const std::string pick5 = m_dir.file("PICK5.db");
    EXPECT_EQ(run({"--new", pick5, "1", "39", "5", "Y"}), cli::allDone);
    EXPECT_EQ(m_out.str(),
              "Lottery " + pick5 + " made: numbers 1 to 39, 5 drawn, repeats allowed.\n");
    {
        lottery::OpenLottery open;
        ASSERT_TRUE(lottery::OpenLotteryFile(m_engine, open, pick5).opened());
        const lottery::LotteryParams params = open.params();
        EXPECT_EQ(params.lowNumber, 1);
        EXPECT_EQ(params.highNumber, 39);
        EXPECT_EQ(params.numbersDrawn, 5);
        EXPECT_EQ(params.duplicatesAllowed, lottery::repeatsAllowed);
        lottery::CloseLottery(m_engine, open);
    }
    struct Case {
        std::vector<std::string> arguments;
        const char* err;
    };
    const Case cases[] = {
        {{pick5, "1", "39", "5"}, "Lottery already exists! Use OPEN to use lottery..."},
        {{m_dir.file("LOW"), "4", "39", "5"}, "4: Please enter an integer between 0 and 3."},
        {{m_dir.file("HIGH"), "1", "99", "5"}, "99: Please enter an integer between 8 and 98."},
        {{m_dir.file("DRAWN"), "1", "39", "8"}, "8: Please enter an integer between 3 and 7."},
        {{m_dir.file("ANSWER"), "1", "39", "5", "yes"}, "answer Y to allow repeats"},
        {{m_dir.file("NARROW"), "3", "8", "7"}, "Numbers drawn exceeds the numbers from Low"},
        {{m_dir.file("TOOLONGNAME"), "1", "39", "5"}, "Use up to 8 characters only!"},
        {{m_dir.file("MISSING")}, "Usage: drawkeep --new LOTTERY.db LOW HIGH DRAWN [Y|N]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments[0]);
        std::vector<std::string> arguments{"--new"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        EXPECT_EQ(run(arguments), cli::nothingDone);
        EXPECT_NE(m_err.str().find(c.err), std::string::npos) << m_err.str();
        if (c.arguments[0] != pick5) {
            EXPECT_FALSE(std::filesystem::exists(c.arguments[0] + ".db"));
        }
    }
}

// A guess that could store other numbers than the file holds is refused until the user names
// the columns; --dry-run shows what would be stored and stores nothing.
TEST_F(CommandLineTest, ImportOptionsChooseWhatTheGuessCannotTell) {
    const std::string csv = m_dir.file("seven.csv");
    WriteFile(csv, "Date,A,B,C,D,E,F,G\n01/03/2026,1,2,3,4,5,6,7\n01/06/2026,8,9,10,11,12,13,14\n");
    struct Case {
        const char* name;
        std::vector<std::string> options;
        int status;
        const char* out; // a part of stdout
        const char* err; // a part of stderr
        std::vector<TestDrawing> stored;
    };
    const Case cases[] = {
        {"a guess with a column to spare",
         {},
         cli::nothingDone,
         "",
         "date in column 1 (MM/DD/YYYY), numbers in columns 2, 3, 4, 5, 6, 7, but column 8 holds "
         "numbers of the lottery too",
         {}},
        {"a dry run",
         {"--numbers", "3,4,5,6,7,8", "--dry-run"},
         cli::allDone,
         "Columns: date in column 1 (MM/DD/YYYY), numbers in columns 3, 4, 5, 6, 7, 8\n"
         "1: Date,A,B,C,D,E,F,G  =>  Header, skipped\n"
         "2: 01/03/2026,1,2,3,4,5,6,7  =>  01/03/2026: 2 3 4 5 6 7\n",
         "",
         {}},
        {"columns named",
         {"--numbers", "3,4,5,6,7,8"},
         cli::allDone,
         "2 drawings imported",
         "",
         {{1, 3, 2026, {2, 3, 4, 5, 6, 7}}, {1, 6, 2026, {9, 10, 11, 12, 13, 14}}}},
        {"too few numbers",
         {"--numbers", "2,3"},
         cli::nothingDone,
         "",
         "give a column for each of the 6 numbers drawn",
         {}},
        {"no such column",
         {"--date-column", "9"},
         cli::nothingDone,
         "",
         "--date-column 9: the file's lines have columns 1 to 8.",
         {}},
        {"no such form",
         {"--date-form", "DD-MM"},
         cli::nothingDone,
         "",
         "give one of MM/DD/YYYY",
         {}},
        {"no such delimiter", {"--delimiter", "x"}, cli::nothingDone, "", "give one of , ; |", {}},
        {"header both ways", {"--header", "--no-header"}, cli::nothingDone, "", "cannot both", {}},
        {"day first",
         {"--numbers", "2,3,4,5,6,7", "--date-form", "DD/MM/YYYY"},
         cli::allDone,
         "",
         "",
         {{3, 1, 2026, {1, 2, 3, 4, 5, 6}}, {6, 1, 2026, {8, 9, 10, 11, 12, 13}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string pick6 = lottery("P" + std::to_string(&c - cases));
        std::vector<std::string> arguments{"--import", csv, pick6};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        EXPECT_EQ(run(arguments), c.status);
        EXPECT_NE(m_out.str().find(c.out), std::string::npos) << m_out.str();
        EXPECT_NE(m_err.str().find(c.err), std::string::npos) << m_err.str();
        EXPECT_EQ(testsupport::ReadDrawings(m_engine, pick6), c.stored);
    }
}

TEST_F(CommandLineTest, YearsAcross2000GoIntoATwoDigitLotteryOnlyOnceItIsConverted) {
    const std::string csv = m_dir.file("years.csv");
    WriteFile(csv, "06/12/82,1,2,3,4,5,6\n05/17/25,7,8,9,10,11,12\n");
    const std::string pick6 = lottery("PICK6", {{1, 3, 26, {1, 2, 3, 4, 5, 6}}});
    EXPECT_EQ(run({"--import", csv, pick6}), cli::nothingDone);
    EXPECT_NE(m_err.str().find("add --convert-years"), std::string::npos) << m_err.str();
    EXPECT_EQ(run({"--import", csv, pick6, "--convert-years"}), cli::allDone);
    EXPECT_NE(m_out.str().find("stored with four digits"), std::string::npos) << m_out.str();
    EXPECT_EQ(testsupport::ReadDrawings(m_engine, pick6),
              (std::vector<TestDrawing>{{6, 12, 1982, {1, 2, 3, 4, 5, 6}},
                                        {5, 17, 2025, {7, 8, 9, 10, 11, 12}},
                                        {1, 3, 2026, {1, 2, 3, 4, 5, 6}}}));
}

// A running copy holds the main copy's lock and, while it writes, the lottery's; the user is
// told to close the lottery there rather than look for another program.
TEST_F(CommandLineTest, ALotteryOpenInARunningCopyIsNamedSo) {
    const std::string pick6 = lottery("PICK6");
    const std::string runtime = m_dir.file("run");
    std::filesystem::create_directory(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    const char* previous = std::getenv("XDG_RUNTIME_DIR");
    const std::string previousRuntime = previous ? previous : "";
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(pick6.c_str(), &writer), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(writer, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(run({"--export", pick6, m_dir.file("out.csv")}), cli::nothingDone);
    EXPECT_NE(m_err.str().find("in use by another program"), std::string::npos) << m_err.str();
    {
        platform::MainCopyLock runningCopy;
        ASSERT_EQ(runningCopy.tryLock(platform::OpenRequestServer::LockFileName("DKP")),
                  platform::MainCopyLock::Result::Locked);
        EXPECT_EQ(run({"--export", pick6, m_dir.file("out.csv")}), cli::nothingDone);
        EXPECT_EQ(m_err.str(),
                  "drawkeep: " + pick6 + ": open in Drawkeep: close it there first.\n");
    }
    sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(writer);
    if (previous)
        setenv("XDG_RUNTIME_DIR", previousRuntime.c_str(), 1);
    else
        unsetenv("XDG_RUNTIME_DIR");
}

TEST_F(CommandLineTest, HelpListsTheCommandsThatExist) {
    EXPECT_EQ(run({"--help"}), cli::allDone);
    const std::string help = m_out.str();
    for (const cli::Command& command : cli::Commands())
        EXPECT_NE(help.find("drawkeep " + command.name), std::string::npos) << command.name;
    EXPECT_NE(help.find("drawkeep -e"), std::string::npos);
    for (const cli::PrintableView& view : cli::PrintableViews()) {
        std::string entry = "        " + view.name;
        for (const std::string& count : view.counts)
            entry += " " + count;
        EXPECT_NE(help.find(entry + " "), std::string::npos) << view.name;
    }
}

TEST_F(CommandLineTest, ExitStatusSaysHowTheCommandEnded) {
    const std::string good = m_dir.file("good.csv");
    WriteFile(good, "Draw Date,N1,N2,N3,N4,N5,N6\n01/03/2026,1,2,3,4,5,6\n");
    const std::string someBad = m_dir.file("some-bad.csv");
    WriteFile(someBad, "01/03/26,1,2,3,4,5,6\n01/06/26,1,2,3,4,5,60\n01/07/26,4,5,6,7,8,9\n");
    // Said by its start alone: a line of megabytes echoed whole would flood the terminal.
    const std::string longLine = m_dir.file("long-line.csv");
    WriteFile(longLine, "01/03/26,1,2,3,4,5,6\n" + std::string(1 << 20, '7') + "\n");
    const std::string longLineRefused =
        ":2: The line is longer than 64 KB: " + std::string(60, '7') + "...\n";
    const std::string binary = lottery("BINARY");
    const std::string noNumbers = m_dir.file("no-numbers.csv");
    WriteFile(noNumbers, "Draw Date,Winner\n01/03/26,Ann\n01/06/26,Bob\n");
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        int status;
        const char* out; // what stdout starts with
        const char* err; // what stderr holds (a part of it)
    };
    const std::string pick6 = lottery("PICK6");
    const Case cases[] = {
        {"import, all good",
         {"--import", good, pick6},
         cli::allDone,
         "1 drawing imported, 0 already on file, 0 lines refused",
         ""},
        {"the same again: on file",
         {"--import", good, pick6},
         cli::allDone,
         "0 drawings imported, 1 already on file, 0 lines refused",
         ""},
        {"some refused",
         {"--import", someBad, pick6},
         cli::someRefused,
         // The lottery has four-digit years now: 01/03/26 is on file as 01/03/2026.
         "1 drawing imported, 1 already on file, 1 line refused",
         ":2: All numbers must be between 1 and 49: 01/06/26,1,2,3,4,5,60"},
        {"a line too long to read",
         {"--import", longLine, pick6},
         cli::someRefused,
         "0 drawings imported, 1 already on file, 1 line refused",
         longLineRefused.c_str()},
        {"no such file",
         {"--import", m_dir.file("none.csv"), pick6},
         cli::nothingDone,
         "",
         "Cannot read none.csv."},
        {"not text",
         {"--import", binary, pick6},
         cli::nothingDone,
         "",
         "BINARY.db is not a text file."},
        {"no lottery",
         {"--import", good, m_dir.file("NONE.db")},
         cli::nothingDone,
         "",
         "NONE.db: "},
        {"not a lottery", {"--import", good, good}, cli::nothingDone, "", "Not a Lottery file!"},
        {"arguments missing",
         {"--import", good},
         cli::nothingDone,
         "",
         "Usage: drawkeep --import FILE.csv LOTTERY.db"},
        {"export",
         {"--export", pick6, m_dir.file("out.csv")},
         cli::allDone,
         "2 drawings exported to out.csv.",
         ""},
        {"export where no file can go",
         {"--export", pick6, m_dir.file("no/out.csv")},
         cli::nothingDone,
         "",
         "Cannot write out.csv."},
        {"export over the lottery itself",
         {"--export", pick6, pick6},
         cli::nothingDone,
         "",
         "is the lottery itself: it is not written over."},
        {"export of no lottery",
         {"--export", m_dir.file("NONE"), m_dir.file("x.csv")},
         cli::nothingDone,
         "",
         "NONE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(run(c.arguments), c.status);
        EXPECT_EQ(m_out.str().rfind(c.out, 0), 0u) << m_out.str();
        EXPECT_NE(m_err.str().find(c.err), std::string::npos) << m_err.str();
        if (c.status == cli::allDone) {
            EXPECT_EQ(m_err.str(), "");
        }
    }
    EXPECT_EQ(FileText(m_dir.file("out.csv")), "Date,N1,N2,N3,N4,N5,N6\n"
                                               "01/03/2026,1,2,3,4,5,6\n"
                                               "01/07/2026,4,5,6,7,8,9\n");
}

// The program itself, started as from a terminal with no display: no X server, no Wayland,
// no QT_QPA_PLATFORM. A Qt application object would abort the run.
TEST_F(CommandLineTest, TheProgramRunsItsCommandsWithNoDisplay) {
    const std::string csv = m_dir.file("in.csv");
    WriteFile(csv, "2026-12-19,6,5,4,3,2,1\n2026-12-20,6,5,4,3,2,60\n");
    const std::string pick6 = lottery("PICK6", {{1, 3, 26, {1, 2, 3, 4, 5, 6}}});
    const auto runProgram = [&](const std::vector<std::string>& arguments) {
        const pid_t child = testsupport::StartProgram(
            DKP_PROGRAM, arguments, {"HOME=" + m_dir.path().string(), "PATH=/usr/bin:/bin"});
        EXPECT_NE(child, 0);
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    EXPECT_EQ(runProgram({"--help"}), cli::allDone);
    EXPECT_EQ(runProgram({"--import", csv, pick6}), cli::someRefused);
    EXPECT_EQ(runProgram({"--export", pick6, m_dir.file("out.csv")}), cli::allDone);
    EXPECT_EQ(FileText(m_dir.file("out.csv")), "Date,N1,N2,N3,N4,N5,N6\n"
                                               "01/03/26,1,2,3,4,5,6\n"
                                               "12/19/26,1,2,3,4,5,6\n");
    EXPECT_EQ(runProgram({"--export", m_dir.file("NONE"), m_dir.file("x.csv")}), cli::nothingDone);
    // Printing makes views and a printer, which need a Qt application but still no display.
    const std::string pdf = m_dir.file("drawings.pdf");
    EXPECT_EQ(runProgram({"--print", "drawings", pick6, "--pdf", pdf}), cli::allDone);
    EXPECT_EQ(FileText(pdf).rfind("%PDF-", 0), 0u);
    EXPECT_EQ(runProgram({"--print", "wheel-full", "99", pick6, "--pdf", m_dir.file("x.pdf")}),
              cli::nothingDone);
}

} // namespace
