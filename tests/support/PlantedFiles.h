#pragma once

#include "tests/support/FileText.h"
#include "tests/support/TempFolder.h"

#include <csignal>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace testsupport {

// What someone sharing the folder may have put where an output is to go. Each case plants it in
// `folder`, beside `victim` (a file there that must never change), and gives the path the
// output is asked to write.
struct PlantedTarget {
    const char* name;
    // Whether the output still goes ahead: only what is in the way of no output is stepped over.
    bool written;
    std::string (*plant)(const std::filesystem::path& folder, const std::string& victim);
};

inline const std::vector<PlantedTarget>& PlantedTargets() {
    using std::filesystem::path;
    static const std::vector<PlantedTarget> targets{
        {"a link to another file", false,
         [](const path& folder, const std::string& victim) {
             std::filesystem::create_symlink(victim, folder / "out");
             return (folder / "out").string();
         }},
        {"a link to a file not there yet", false,
         [](const path& folder, const std::string&) {
             std::filesystem::create_symlink(folder / "made-through-the-link", folder / "out");
             return (folder / "out").string();
         }},
        {"a hard link to another file", true,
         [](const path& folder, const std::string& victim) {
             std::filesystem::create_hard_link(victim, folder / "out");
             return (folder / "out").string();
         }},
        {"a link where the old exports wrote first", true,
         [](const path& folder, const std::string& victim) {
             std::filesystem::create_symlink(victim, folder / "out.part");
             return (folder / "out").string();
         }},
        {"another user's file where the old exports wrote first", true,
         [](const path& folder, const std::string&) {
             const path part = folder / "out.part";
             WriteFile(part.string(), "planted");
             std::filesystem::permissions(part, std::filesystem::perms::all);
             // Nobody's, where the tests may change owners; else the test's own.
             [[maybe_unused]] const int owned = ::chown(part.c_str(), 65534, 65534);
             return (folder / "out").string();
         }},
        {"a pipe, which must not block", false,
         [](const path& folder, const std::string&) {
             ::mkfifo((folder / "out").c_str(), 0666);
             return (folder / "out").string();
         }},
        {"a folder", false,
         [](const path& folder, const std::string&) {
             std::filesystem::create_directory(folder / "out");
             return (folder / "out").string();
         }},
        {"a device", false,
         [](const path&, const std::string&) { return std::string("/dev/full"); }},
    };
    return targets;
}

// The names in a folder, to see that an output left nothing behind and made nothing elsewhere.
inline std::set<std::string> FolderEntries(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// Runs `output` (true when it wrote the file) over each planted target in a folder of its own, and
// checks that it wrote only what it was asked to, and only where nothing but a stray file was in
// the way: the victim, the planted files and the folder stay as they were.
inline void CheckPlantedTargets(const std::function<bool(const std::string& path)>& output) {
    for (const PlantedTarget& target : PlantedTargets()) {
        SCOPED_TRACE(target.name);
        TempFolder folder;
        const std::string victim = folder.file("victim");
        WriteFile(victim, "the victim's own text");
        const std::string path = target.plant(folder.path(), victim);
        const std::filesystem::file_type planted = std::filesystem::symlink_status(path).type();
        std::set<std::string> entries = FolderEntries(folder.path());

        EXPECT_EQ(output(path), target.written);
        EXPECT_EQ(FileText(victim), "the victim's own text");
        if (target.written) {
            struct stat written {};
            ASSERT_EQ(::lstat(path.c_str(), &written), 0);
            EXPECT_TRUE(S_ISREG(written.st_mode));
            EXPECT_EQ(written.st_uid, ::geteuid());
            entries.insert(std::filesystem::path(path).filename().string());
        } else {
            EXPECT_EQ(std::filesystem::symlink_status(path).type(), planted);
        }
        EXPECT_EQ(FolderEntries(folder.path()), entries);
        if (std::filesystem::symlink_status(folder.file("out.part")).type() ==
            std::filesystem::file_type::regular) {
            EXPECT_EQ(FileText(folder.file("out.part")), "planted");
        }
    }
}

// A disk that is full for this process once a file reaches `bytes`: writes past it fail
// (EFBIG) rather than end the process with SIGXFSZ.
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(rlim_t bytes) : m_handler(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~ScopedFileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_handler);
    }
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

private:
    rlimit m_previous{};
    void (*m_handler)(int);
};

} // namespace testsupport
