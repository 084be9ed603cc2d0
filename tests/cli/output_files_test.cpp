/*
 * Puts --export and --print through the same checks on the file they write: which targets they
 * refuse, what they do with things planted beside the target, and what is left when the writing
 * fails or is cut short. The first three tests walk the outputs table, so a command added there is
 * covered by them. The last one starts the program as a child process, because it has to be killed
 * in the middle of its work.
 */
#include "cli/CommandLine.h"
#include "engine/TableEngine.h"
#include "model/pool/PoolTable.h"
#include "resources/Strings.h"
#include "tests/support/FileText.h"
#include "tests/support/LotteryBuilder.h"
#include "tests/support/PlantedFiles.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/StartProgram.h"
#include "tests/support/TempFolder.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <vector>

namespace {

using testsupport::FileText;
using testsupport::FolderEntries;
using testsupport::WriteFile;

// Every command that writes a file the user names, with what the file starts with.
struct Output {
    const char* name;
    // Builds the whole argument list, as the path follows the lottery in one command and --pdf in
    // the other. It is a plain function pointer, so the lambdas in the table cannot capture
    // anything.
    std::vector<std::string> (*arguments)(const std::string& lottery, const std::string& path);
    const char* starts;
};

const Output outputs[] = {
    {"--export",
     [](const std::string& lottery, const std::string& path) {
         return std::vector<std::string>{"--export", lottery, path};
     },
     "Date,N1,"},
    {"--print",
     [](const std::string& lottery, const std::string& path) {
         return std::vector<std::string>{"--print", "drawings", lottery, "--pdf", path};
     },
     "%PDF-"},
};

class OutputFilesTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_engine.EngineInit("DKP", 2), engine::status::Ok);
        m_lottery = lottery("PICK6", 40);
    }
    void TearDown() override { m_engine.EngineExit(); }

    std::string lottery(const std::string& name, int drawings) {
        return testsupport::LotteryBuilder(m_engine, m_dir.file(name))
            .params(1, 49, 6)
            .drawings(testsupport::ConsecutiveDrawings(drawings))
            .build();
    }

    // Arguments that are no command give -1, so a status check fails on them instead of reading an
    // empty optional.
    int run(const std::vector<std::string>& arguments) {
        m_out.str({});
        m_err.str({});
        return cli::RunCommandLine(arguments, m_out, m_err).value_or(-1);
    }

    engine::TableEngine m_engine;
    // Must stay above m_dataHome, whose initializer asks it for a path; members are set up in the
    // order they are declared.
    testsupport::TempFolder m_dir;
    // The user's data folder, and with it the pool, are the test's own.
    testsupport::ScopedEnvironment m_dataHome{"XDG_DATA_HOME", m_dir.file("data")};
    std::string m_lottery;
    std::ostringstream m_out;
    std::ostringstream m_err;
};

TEST_F(OutputFilesTest, NoOutputGoesOverTheProgramsOwnFiles) {
    const std::filesystem::path poolFile = poolbooks::UserPoolFile(resources::ProgramFolder);
    const std::string other = lottery("OTHER", 3);
    struct Target {
        const char* name;
        std::string path;
        const char* message;
    };
    // The first target is a hard link, so its path differs from the lottery's although the file is
    // the same: comparing names would not find it out.
    const Target targets[] = {
        {"the lottery by another name", m_dir.file("PICK6-link.db"),
         "PICK6-link.db is the lottery itself: it is not written over."},
        {"the pool", poolFile.string(), "POOL.DB is the pool itself: it is not written over."},
        {"another lottery", other,
         "OTHER.db belongs to a lottery or the pool: it is not written over."},
        {"the log beside another lottery", other + "-wal",
         "OTHER.db-wal belongs to a lottery or the pool: it is not written over."},
    };
    std::filesystem::create_hard_link(m_lottery, targets[0].path);
    // In the first round no pool has been made, and its path must be refused even so. The second
    // round makes one with a record in it, closes it and tries again.
    for (const bool poolMade : {false, true}) {
        if (poolMade) {
            poolbooks::PoolState pool;
            ASSERT_EQ(poolbooks::OpenPoolTable(m_engine, pool, poolFile.parent_path()),
                      engine::status::Ok);
            ASSERT_EQ(poolbooks::AppendPoolRecord(m_engine, pool, {"Office", 0, 12.5, "", 0, ""}),
                      engine::status::Ok);
            ASSERT_EQ(m_engine.RecBufClose(pool.poolRecord), engine::status::Ok);
            ASSERT_EQ(m_engine.TableClose(pool.poolTable), engine::status::Ok);
        }
        for (const Output& output : outputs) {
            for (const Target& target : targets) {
                SCOPED_TRACE(std::string(output.name) + " over " + target.name +
                             (poolMade ? "" : ", no pool made yet"));
                // Some targets may not exist yet, such as the pool in the first round, and a
                // refusal must not create them.
                const bool there = std::filesystem::exists(target.path);
                const std::string before = FileText(target.path);
                EXPECT_EQ(run(output.arguments(m_lottery, target.path)), cli::nothingDone);
                EXPECT_EQ(m_out.str(), "");
                EXPECT_NE(m_err.str().find(target.message), std::string::npos) << m_err.str();
                EXPECT_EQ(std::filesystem::exists(target.path), there);
                // Compared inside EXPECT_TRUE so that a failure does not print two whole database
                // files.
                EXPECT_TRUE(FileText(target.path) == before);
            }
        }
    }
    EXPECT_EQ(testsupport::ReadDrawings(m_engine, m_lottery).size(), 40u);
    EXPECT_EQ(testsupport::ReadDrawings(m_engine, other).size(), 3u);
}

TEST_F(OutputFilesTest, NothingPlantedBesideAnOutputIsWrittenThrough) {
    for (const Output& output : outputs) {
        SCOPED_TRACE(output.name);
        // Both outcomes are accepted, but each must be complete: either the output is at the path,
        // or the command did nothing and says it cannot write. The helper is told which one it
        // was.
        testsupport::CheckPlantedTargets([&](const std::string& path) {
            const int status = run(output.arguments(m_lottery, path));
            if (status == cli::allDone) {
                EXPECT_EQ(FileText(path).rfind(output.starts, 0), 0u);
            } else {
                EXPECT_EQ(status, cli::nothingDone);
                EXPECT_NE(m_err.str().find("Cannot write"), std::string::npos) << m_err.str();
            }
            return status == cli::allDone;
        });
    }
}

TEST_F(OutputFilesTest, AFullDiskLeavesTheFileThatWasThere) {
    for (const Output& output : outputs) {
        SCOPED_TRACE(output.name);
        // A folder with nothing else in it, so the listing at the end would show a partial file
        // left beside the target.
        testsupport::TempFolder folder;
        const std::string path = folder.file("out");
        WriteFile(path, "what was there");
        int status = 0;
        {
            // The limit of 100 bytes plays the full disk. Forty drawings need far more, so the
            // write fails midway. The block ends the limit before the checks.
            const testsupport::ScopedFileSizeLimit full(100);
            status = run(output.arguments(m_lottery, path));
        }
        EXPECT_EQ(status, cli::nothingDone);
        EXPECT_NE(m_err.str().find("Cannot write"), std::string::npos) << m_err.str();
        EXPECT_EQ(FileText(path), "what was there");
        EXPECT_EQ(FolderEntries(folder.path()), std::set<std::string>{"out"});
    }
}

// The program itself, killed while it writes a long printout over an earlier one.
TEST_F(OutputFilesTest, AKilledPrintLeavesThePdfThatWasThere) {
    // 8000 drawings make the printout last long enough to be caught while it is being written.
    const std::string big = lottery("BIG", 8000);
    testsupport::TempFolder folder;
    const std::string pdf = folder.file("drawings.pdf");
    WriteFile(pdf, "%PDF- the earlier printout");
    const pid_t child = testsupport::StartProgram(
        DKP_PROGRAM, {"--print", "drawings", big, "--pdf", pdf},
        {"HOME=" + m_dir.path().string(), "XDG_DATA_HOME=" + m_dir.file("data")});
    ASSERT_NE(child, 0);

    // Killed once the new printout has reached the disk, well before its end.
    const auto writing = [&] {
        if (FileText(pdf) != "%PDF- the earlier printout")
            return true;
        // A file can vanish between the listing and the question for its size. With an error code
        // nothing is thrown, but the size returned is then a huge number, so the error is tested
        // after it.
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path(), error))
            if (entry.path() != pdf && entry.file_size(error) > 0 && !error)
                return true;
        return false;
    };
    int status = 0;
    bool ended = false;
    // waitpid with WNOHANG gives 0 while the child runs and its id once it has ended, which also
    // stops a wait that would never finish.
    while (!writing() && !(ended = waitpid(child, &status, WNOHANG) == child))
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    // Has to come before the kill: a child already waited for no longer owns its id, and the
    // signal could reach another process.
    ASSERT_FALSE(ended) << "the printout ended before it could be killed";
    ::kill(child, SIGKILL);
    waitpid(child, &status, 0);
    // Shows that the signal ended the child, and not a normal exit just before it arrived.
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(FileText(pdf), "%PDF- the earlier printout");
}

} // namespace
