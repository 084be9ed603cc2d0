/*
 * Checks what the application saves to its ini file and takes back from it, and how the ini reader
 * treats unusual text. The application tests redirect the configuration folder to a temporary one
 * and then create application objects one after another, so what one saves the next one loads.
 * They also touch the preview page count, which lives outside any application object and is
 * therefore reset after each test. The ini reader tests need none of this and load and save files
 * in folders of their own.
 */
#include "CoreFixture.h"
#include "platform/documents/IniFile.h"
#include "platform/printing/Printing.h"

#include <QFile>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The file is read as raw bytes, so a carriage return would show up in a comparison. The marker
// text keeps a file that cannot be opened apart from an empty one.
std::string readFile(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("<none>");
}

// Replaces the whole content but does not create folders, so the parent must exist. The assertion
// leaves only this helper, and the calling test goes on.
void writeFile(const std::string& path, const std::string& text) {
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
}

// Settings go to $XDG_CONFIG_HOME/<folder>/DKP.ini, here a temporary folder.
class CoreSettings : public testing::Test {
protected:
    // The variable must be changed before a test creates its application, so that the settings
    // path is worked out from the temporary folder.
    void SetUp() override {
        ASSERT_TRUE(m_config.isValid());
        m_previousConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
    }
    // The page count is shared by the whole process; without the reset, a count set or loaded here
    // would reach later tests.
    void TearDown() override {
        qputenv("XDG_CONFIG_HOME", m_previousConfig);
        platform::SetPreviewPageCount(2);
    }
    std::string iniPath() const { return m_config.path().toStdString() + "/drawkeep-test/DKP.ini"; }

private:
    QTemporaryDir m_config;
    QByteArray m_previousConfig;
};

TEST_F(CoreSettings, WritesSectionsExactlyAsNamed) {
    coretest::TestApplication application;
    EXPECT_EQ(application.settingsFilePath(), iniPath());
    application.loadStdProfileSettings();
    // A name with a line break would write a line of its own into the file: it is not kept.
    for (const char* file : {"/l/A.db", "/l/B.db", "/l/C.db", "/l/D.db", "/l/E.db", "/l/C.db",
                             "/l/F.db\n[Settings]\nPreviewPages=9.db"})
        application.addToRecentFileList(file);
    // At most four files are kept, newest first. After A to E the list is E, D, C, B; adding C
    // again moves it to the front without a duplicate, which gives C, E, D, B.
    platform::SetPreviewPageCount(1);
    // Leaving the application is what writes the file; nothing else in this test saves it.
    EXPECT_EQ(application.exitInstance(), 0);

    EXPECT_EQ(readFile(iniPath()), "[Recent File List]\n"
                                   "File1=/l/C.db\n"
                                   "File2=/l/E.db\n"
                                   "File3=/l/D.db\n"
                                   "File4=/l/B.db\n"
                                   "\n"
                                   "[Settings]\n"
                                   "PreviewPages=1\n");
}

TEST_F(CoreSettings, ReadsBackAndKeepsWhatItDoesNotOwn) {
    const std::string path = iniPath();
    {
        coretest::TestApplication application;
        // This first save is there to create the settings folder, which the helper below cannot
        // do; its content is then overwritten.
        application.addToRecentFileList("/l/A.db");
        application.saveStdProfileSettings();
    }
    writeFile(path, "; kept\n[Recent File List]\nFile1=/l/A.db\nFile2=/l/B.db\n\n"
                    "[Settings]\nPreviewPages=1\nOther=yes\n");
    coretest::TestApplication application;
    application.loadStdProfileSettings();
    EXPECT_EQ(application.recentFiles(), (std::vector<std::string>{"/l/A.db", "/l/B.db"}));
    EXPECT_EQ(platform::PreviewPageCount(), 1);

    // Removing the first file moves the second up to File1, and the leftover File2 line must go.
    // The comment, the blank line and the unknown key stay where they were.
    application.removeFromRecentFileList("/l/A.db");
    application.saveStdProfileSettings();
    EXPECT_EQ(readFile(path), "; kept\n[Recent File List]\nFile1=/l/B.db\n\n"
                              "[Settings]\nPreviewPages=1\nOther=yes\n");
}

TEST_F(CoreSettings, TheMainWindowComesBackWhereItWasLeft) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Acts as the next start: the settings are loaded before the main frame is created, so the
    // frame can find its saved place.
    const auto placeOfNewFrame = [] {
        coretest::TestApplication application;
        application.loadStdProfileSettings();
        application.setMainFrame(std::make_unique<platform::MainFrame>());
        return application.mainFrame()->placement();
    };
    // Acts as one run of the program. The placement is saved by exitInstance while the window is
    // still shown, and only then is the window closed.
    const auto leave = [](const std::string& placement) {
        coretest::TestApplication application;
        application.setMainFrame(std::make_unique<platform::MainFrame>());
        application.mainFrame()->setPlacement(placement);
        application.mainFrame()->show();
        application.exitInstance();
        application.mainFrame()->close();
    };

    // The first time, most of the screen and all inside it.
    QRect first;
    {
        coretest::TestApplication application;
        application.setMainFrame(std::make_unique<platform::MainFrame>());
        // Serves as the expected place for the cases below in which the saved one cannot be used.
        first = application.mainFrame()->normalGeometry();
    }
    EXPECT_TRUE(screen.contains(first));
    // Three quarters of the screen's width, though no more than 900 is asked for: a screen 800
    // wide requires 600, one 1920 wide requires 900.
    EXPECT_GE(first.width(), std::min(screen.width() * 3 / 4, 900));

    struct Case {
        std::string left;
        std::string back; // empty: where a first start puts it
    };
    // The first two must come back unchanged, including the last number. A place far off the
    // screen and one that is not all numbers fall back to the first start. Each case overwrites
    // what the one before it saved.
    const Case cases[] = {
        {"10,20,500,400,0", "10,20,500,400,0"},
        {"10,20,500,400,1", "10,20,500,400,1"},
        {"-10000,-10000,500,400,0", ""},
        {"10,20,nonsense,400,0", ""},
    };
    for (const Case& c : cases) {
        leave(c.left);
        const std::string back = placeOfNewFrame();
        if (c.back.empty()) {
            EXPECT_EQ(back, QStringLiteral("%1,%2,%3,%4,0")
                                .arg(first.x())
                                .arg(first.y())
                                .arg(first.width())
                                .arg(first.height())
                                .toStdString())
                << c.left;
        } else {
            EXPECT_EQ(back, c.back) << c.left;
        }
    }
    // Makes sure that the place really went through the settings file.
    EXPECT_NE(readFile(iniPath()).find("MainWindow="), std::string::npos);
}

TEST(CoreIniFile, OddLinesAndValues) {
    QTemporaryDir folder;
    // The subfolder does not exist yet, so saving there has to create it.
    const std::string path = folder.path().toStdString() + "/new/odd.ini";
    // Covers an entry before any section, spaces inside the brackets, a value that contains "=", a
    // line without a key, and an empty section, all with carriage returns.
    writeFile(folder.path().toStdString() + "/odd.ini",
              "top=1\r\n[ Recent File List ]\r\nfile1 = /a b/c=d.db\r\n=nothing\r\n[Empty]\r\n");
    platform::IniFile ini;
    ASSERT_TRUE(ini.load(folder.path().toStdString() + "/odd.ini"));
    // The line is split at its first "=" and trimmed on both sides, so "file1 = /a b/c=d.db" keeps
    // the second "=" and the inner space in its value.
    EXPECT_EQ(ini.value("Recent File List", "File1"), "/a b/c=d.db") << "keys ignore case";
    EXPECT_EQ(ini.value("Empty", "File1"), std::nullopt);
    EXPECT_EQ(ini.value("Missing", "top"), std::nullopt);
    ini.setValue("Empty", "Key", "v");
    ASSERT_TRUE(ini.save(path)) << "the folder is created";
    // Saving ends lines with a bare line feed and trims the section name, but leaves entries
    // spaced as they were. The new key goes into its own section.
    EXPECT_EQ(readFile(path),
              "top=1\n[Recent File List]\nfile1 = /a b/c=d.db\n=nothing\n[Empty]\nKey=v\n");

    platform::IniFile missing;
    // A file that does not exist counts as loaded and empty, so a first start is not an error.
    EXPECT_TRUE(missing.load(folder.path().toStdString() + "/none.ini"));
    EXPECT_EQ(missing.value("Settings", "PreviewPages"), std::nullopt);
}

TEST(CoreIniFile, LinesTooLongForAnEntryAreDroppedUnread) {
    QTemporaryDir folder;
    const std::string path = folder.path().toStdString() + "/long.ini";
    const std::size_t limit = platform::IniFile::MaximumLineBytes;
    // "File1=" takes 6 bytes and "/l/" takes 3, so limit - 9 letters fill the line exactly to the
    // limit. The carriage return after it is not counted, and one more letter makes the line too
    // long.
    const std::string longest = "/l/" + std::string(limit - 9, 'a');
    const std::string tooLong = longest + "b";
    // Two entries are a mebibyte long, one in the middle and one at the very end without a line
    // break, so skipping must work both up to the next line and up to the end of the file.
    writeFile(path, "[Recent File List]\r\nFile1=" + longest + "\r\nFile2=" + tooLong +
                        "\nFile3=" + std::string(1 << 20, 'c') +
                        "\nFile4=/l/D.db\nJunk=" + std::string(1 << 20, 'd'));
    platform::IniFile ini;
    ASSERT_TRUE(ini.load(path));
    EXPECT_EQ(ini.value("Recent File List", "File1"), longest) << "as long as a line may be";
    EXPECT_EQ(ini.value("Recent File List", "File2"), std::nullopt);
    EXPECT_EQ(ini.value("Recent File List", "File3"), std::nullopt);
    EXPECT_EQ(ini.value("Recent File List", "File4"), "/l/D.db") << "read on after a long line";
    EXPECT_EQ(ini.value("Recent File List", "Junk"), std::nullopt) << "the last line, unended";

    // Dropped lines are not remembered, so saving over the same file removes them for good.
    ASSERT_TRUE(ini.save(path));
    EXPECT_EQ(readFile(path), "[Recent File List]\nFile1=" + longest + "\nFile4=/l/D.db\n");
}

} // namespace
