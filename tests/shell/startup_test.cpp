#include "ShellFixture.h"
#include "platform/seams/BusyIndicator.h"

#include <QCoreApplication>
#include <cstdlib>
#include <string>
#include <vector>

namespace shelltest {
namespace {

// Records every busy step with what the program looked like as it began and as it ended.
class RecordingBusyIndicator : public platform::BusyIndicator {
public:
    struct Step {
        std::string text;
        bool windowShownAtBegin = false;
        bool lotteryOpenAtBegin = false;
        bool lotteryOpenAtEnd = false;
    };

    RecordingBusyIndicator() : m_previous(platform::InstallBusyIndicator(this)) {}
    ~RecordingBusyIndicator() override { platform::InstallBusyIndicator(m_previous); }
    RecordingBusyIndicator(const RecordingBusyIndicator&) = delete;
    RecordingBusyIndicator& operator=(const RecordingBusyIndicator&) = delete;

    void begin(const std::string& text) override {
        const platform::Application* application = platform::Application::instance();
        m_steps.push_back(
            {text, application && application->mainFrame() && application->mainFrame()->isVisible(),
             lottery::TheOpenLottery().isOpen()});
    }
    void end() override { m_steps.back().lotteryOpenAtEnd = lottery::TheOpenLottery().isOpen(); }

    const std::vector<Step>& steps() const { return m_steps; }

private:
    platform::BusyIndicator* m_previous;
    std::vector<Step> m_steps;
};

TEST(StartUp, ALotteryOnTheCommandLineOpensOnceTheWindowIsShown) {
    testsupport::TempDir folder;
    setenv("XDG_DATA_HOME", folder.path().c_str(), 1);
    testsupport::ScriptedMessageBoxes messages;
    RecordingBusyIndicator busy;
    std::string path;
    {
        engine::TableEngine maker;
        ASSERT_EQ(maker.EngineInit("DKP", 2), engine::status::Ok);
        path = testsupport::LotteryBuilder(maker, folder.file("PICK6"))
                   .drawings(testsupport::ConsecutiveDrawings(3))
                   .build();
    }
    char program[] = "drawkeep";
    std::string argument = folder.file("PICK6"); // as typed: without the extension
    char* argv[] = {program, argument.data(), nullptr};
    int argc = 2;
    shell::CDKPApp application(argc, argv);
    ASSERT_TRUE(application.initInstance());
    ASSERT_NE(application.mainFrame(), nullptr);
    EXPECT_TRUE(application.mainFrame()->isVisible());
    EXPECT_FALSE(application.openLottery().isOpen());

    for (int round = 0; round < 100 && !application.openLottery().isOpen(); ++round)
        QCoreApplication::processEvents();
    EXPECT_TRUE(application.openLottery().isOpen());
    EXPECT_EQ(application.openLottery().lotteryPath, path);
    EXPECT_EQ(application.openLottery().drawingCount, 3);
    EXPECT_TRUE(messages.shown().empty());
    ASSERT_EQ(busy.steps().size(), 1u);
    EXPECT_EQ(busy.steps()[0].text, "Opening PICK6.db...");
    EXPECT_TRUE(busy.steps()[0].windowShownAtBegin);
    EXPECT_FALSE(busy.steps()[0].lotteryOpenAtBegin);
    EXPECT_TRUE(busy.steps()[0].lotteryOpenAtEnd);
    application.mainFrame()->close();
}

} // namespace
} // namespace shelltest
