#pragma once

#include "engine/TableEngine.h"
#include "model/lottery/OpenLottery.h"
#include "platform/documents/ChildFrame.h"
#include "shell/CDKPApp.h"
#include "shell/CMainFrame.h"
#include "tests/support/LotteryBuilder.h"
#include "tests/support/NoWindowsLeft.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/ScriptedModalRunner.h"
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace shelltest {

// A started program: the application object through its start-up, with the main window shown
// and new lotteries going to a folder of the test's own.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("XDG_DATA_HOME", m_folder.path().c_str(), 1);
        m_application = std::make_unique<shell::CDKPApp>(m_argc, m_argv);
        ASSERT_TRUE(m_application->initInstance());
        ASSERT_NE(m_application->mainFrame(), nullptr);
    }
    void TearDown() override {
        if (m_application && m_application->mainFrame())
            m_application->mainFrame()->close();
        m_application.reset();
    }

    shell::CDKPApp& app() { return *m_application; }
    shell::CMainFrame& frame() { return dynamic_cast<shell::CMainFrame&>(*app().mainFrame()); }
    engine::TableEngine& engine() { return app().tableEngine(); }
    lottery::OpenLottery& openLottery() { return app().openLottery(); }
    std::string lotteryFolder() const { return (m_folder.path() / "drawkeep").string(); }

    // A 6-of-49 lottery with that many drawings, in the test's folder.
    std::string makeLottery(const std::string& name, int drawings) {
        return testsupport::LotteryBuilder(engine(), m_folder.file(name))
            .drawings(testsupport::ConsecutiveDrawings(drawings))
            .build();
    }
    bool enabled(int id) { return app().queryCommand(id).isEnabled(); }

    testsupport::TempFolder m_folder;
    testsupport::ScriptedMessageBoxes m_messages;
    testsupport::ScriptedModalRunner m_dialogs;

private:
    int m_argc = 1;
    char m_programName[9] = "drawkeep";
    char* m_argv[2] = {m_programName, nullptr};
    std::unique_ptr<shell::CDKPApp> m_application;
};

} // namespace shelltest
