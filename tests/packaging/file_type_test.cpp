#include "tests/support/TempFolder.h"

#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QString>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>

namespace {

constexpr const char* LotteryType = "application/x-drawkeep-lottery";
constexpr int LotteryApplicationId = 0x444B5033;

// The records table as the engine lays out a lottery's and the pool's.
constexpr const char* LotteryRecords =
    "CREATE TABLE records(\"Drawdate\" INTEGER, \"N1\" INTEGER, \"N2\" INTEGER, "
    "PRIMARY KEY(\"Drawdate\")) STRICT, WITHOUT ROWID;";
constexpr const char* PoolRecords =
    "CREATE TABLE records(\"Name\" TEXT, \"Kind\" TEXT, \"Amount\" REAL) STRICT;";

void writeSqliteFile(const std::string& path, int applicationId,
                     const std::string& tables = "CREATE TABLE t(x);") {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
    const std::string script =
        "PRAGMA application_id = " + std::to_string(applicationId) + "; " + tables;
    EXPECT_EQ(sqlite3_exec(database, script.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A MIME database of the system's base types plus ours, compiled as a desktop would compile
// it, and made the only one this process sees.
class LotteryFileType : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_folder = new testsupport::TempFolder;
        const auto mime = s_folder->path() / "mime";
        const auto packages = mime / "packages";
        std::filesystem::create_directories(packages);
        std::filesystem::create_directories(s_folder->path() / "home");
        std::filesystem::copy_file(DKP_SOURCE_DIR "/packaging/drawkeep-mime.xml",
                                   packages / "drawkeep.xml");
        std::filesystem::copy_file(DKP_SYSTEM_MIME_PACKAGES "/freedesktop.org.xml",
                                   packages / "freedesktop.org.xml");
        qputenv("XDG_DATA_HOME",
                QFile::encodeName(QString::fromStdString((s_folder->path() / "home").string())));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(QString::fromStdString(s_folder->path())));
        ASSERT_EQ(QProcess::execute("update-mime-database", {QString::fromStdString(mime)}), 0)
            << "the file type description does not compile";
    }
    static void TearDownTestSuite() {
        delete s_folder;
        s_folder = nullptr;
    }

    static std::string typeOf(const std::string& path) {
        return QMimeDatabase().mimeTypeForFile(QString::fromStdString(path)).name().toStdString();
    }
    static std::string file(const std::string& name) { return s_folder->file(name); }

    static testsupport::TempFolder* s_folder;
};

testsupport::TempFolder* LotteryFileType::s_folder = nullptr;

TEST_F(LotteryFileType, ContentDecidesNotTheName) {
    writeSqliteFile(file("PICK6.db"), LotteryApplicationId, LotteryRecords);
    writeSqliteFile(file("PICK6.backup"), LotteryApplicationId, LotteryRecords);
    // The pool and any other table of the program carry the same application id.
    writeSqliteFile(file("POOL.DB"), LotteryApplicationId, PoolRecords);
    writeSqliteFile(file("other-table.db"), LotteryApplicationId);
    std::filesystem::copy_file(DKP_SOURCE_DIR "/tests/engine/data/LOTTO1.db", file("OLD.db"));
    std::filesystem::copy_file(DKP_SOURCE_DIR "/tests/engine/data/POOL1.db", file("OLDPOOL.db"));
    writeSqliteFile(file("places.db"), 0);
    writeSqliteFile(file("other-program.db"), 0x12345678);
    writeBytes(file("notes.db"), "shopping list\n");
    writeBytes(file("empty.db"), "");
    writeBytes(file("short.db"), std::string("SQLite format 3\0", 16) + std::string(40, '\0'));

    const struct {
        const char* name;
        bool ours;
    } cases[] = {
        {"PICK6.db", true},   {"PICK6.backup", true},
        {"POOL.DB", false},   {"other-table.db", false},
        {"OLD.db", true},     {"OLDPOOL.db", false},
        {"places.db", false}, {"other-program.db", false},
        {"notes.db", false},  {"empty.db", false},
        {"short.db", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(typeOf(file(c.name)) == LotteryType, c.ours)
            << c.name << ": " << typeOf(file(c.name));
    EXPECT_EQ(typeOf(file("places.db")), "application/vnd.sqlite3")
        << "another program's database keeps its own type";
}

TEST_F(LotteryFileType, IsAnSqliteDatabaseCalledLumbraFileType) {
    const QMimeType type = QMimeDatabase().mimeTypeForName(LotteryType);
    ASSERT_TRUE(type.isValid());
    EXPECT_EQ(type.comment().toStdString(), "LUMBRA File Type");
    EXPECT_TRUE(type.inherits("application/vnd.sqlite3"));
}

// The menu entry offers the program for lottery files only, and hands it the file.
TEST(DesktopEntry, OpensLotteryFilesOnly) {
    std::ifstream entry(DKP_SOURCE_DIR "/packaging/drawkeep.desktop");
    ASSERT_TRUE(entry);
    std::string line;
    std::string mimeTypes;
    std::string exec;
    std::string icon;
    while (std::getline(entry, line)) {
        if (line.rfind("MimeType=", 0) == 0)
            mimeTypes = line.substr(9);
        else if (line.rfind("Exec=", 0) == 0)
            exec = line.substr(5);
        else if (line.rfind("Icon=", 0) == 0)
            icon = line.substr(5);
    }
    EXPECT_EQ(mimeTypes, std::string(LotteryType) + ";");
    EXPECT_EQ(exec, "drawkeep %f");
    EXPECT_EQ(icon, "drawkeep");
}

} // namespace
