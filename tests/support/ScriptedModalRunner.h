#pragma once

#include "platform/controls/Dialog.h"
#include "platform/controls/ModalRunner.h"
#include "tests/support/DialogDriver.h"

#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace testsupport {

// Runs each modal dialog with the next queued script, which acts on the live dialog through a
// DialogDriver; installed for the lifetime of the object. A dialog that no script expected, and
// a script that no dialog used, fail the test.
class ScriptedModalRunner : public platform::ModalRunner {
public:
    using Script = std::function<void(DialogDriver&)>;
    // What run returns for a dialog that was still open when its script ended.
    static constexpr int StillOpen = -2;

    struct Run {
        std::string caption;
        int result;
        bool stayedOpen;
    };

    ScriptedModalRunner() : m_previous(platform::InstallModalRunner(this)) {}
    ~ScriptedModalRunner() override {
        platform::InstallModalRunner(m_previous);
        if (!m_scripts.empty())
            ADD_FAILURE() << m_scripts.size() << " dialog script(s) were never run";
    }
    ScriptedModalRunner(const ScriptedModalRunner&) = delete;
    ScriptedModalRunner& operator=(const ScriptedModalRunner&) = delete;

    void queue(Script script) { m_scripts.push_back(std::move(script)); }

    int run(platform::Dialog& dialog) override {
        if (m_scripts.empty()) {
            ADD_FAILURE() << "dialog \"" << dialog.caption() << "\" opened with no script queued";
            m_runs.push_back({dialog.caption(), platform::Dialog::Cancel, false});
            return platform::Dialog::Cancel;
        }
        Script script = std::move(m_scripts.front());
        m_scripts.pop_front();
        const std::string caption = dialog.caption();
        DialogDriver driver(dialog);
        script(driver);
        const bool stayedOpen = dialog.isOpen();
        const int result = stayedOpen ? StillOpen : dialog.result();
        m_runs.push_back({caption, result, stayedOpen});
        return result;
    }

    const std::vector<Run>& runs() const { return m_runs; }
    bool idle() const { return m_scripts.empty(); }

private:
    platform::ModalRunner* m_previous;
    std::deque<Script> m_scripts;
    std::vector<Run> m_runs;
};

} // namespace testsupport
