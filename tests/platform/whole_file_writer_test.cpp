#include "platform/seams/WholeFileWriter.h"
#include "tests/support/PlantedFiles.h"

#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace {

using testsupport::FileText;
using testsupport::FolderEntries;

TEST(WholeFileWriter, WritesOnlyWhereNothingButAStrayFileIsInTheWay) {
    testsupport::CheckPlantedTargets([](const std::string& path) {
        const bool written = platform::WriteWholeFile(path, "the new text");
        if (written) {
            EXPECT_EQ(FileText(path), "the new text");
        }
        return written;
    });
}

TEST(WholeFileWriter, ReplacesAFileWholeOrLeavesItAsItWas) {
    testsupport::TempFolder folder;
    const std::string path = folder.file("out.csv");
    testsupport::WriteFile(path, "old");
    // The mode comes from the umask, not from the file it replaces nor a fixed one.
    ::chmod(path.c_str(), 0600);
    const mode_t umask = ::umask(027);
    EXPECT_TRUE(platform::WriteWholeFile(path, "new"));
    ::umask(umask);
    EXPECT_EQ(FileText(path), "new");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);

    // A disk that fills while the bytes are still held back, and one that fills mid-way.
    for (const std::size_t size : {std::size_t{5000}, std::size_t{300000}}) {
        SCOPED_TRACE(size);
        const testsupport::ScopedFileSizeLimit full(1000);
        EXPECT_FALSE(platform::WriteWholeFile(path, std::string(size, 'x')));
    }
    // A write given up before it was put in place, as a print job that fails on the way.
    {
        platform::WholeFileWriter unfinished(path);
        EXPECT_TRUE(unfinished.write("half", 4));
    }
    EXPECT_EQ(FileText(path), "new");
    EXPECT_EQ(FolderEntries(folder.path()), std::set<std::string>{"out.csv"});
}

} // namespace
