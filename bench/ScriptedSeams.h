#pragma once

#include "platform/controls/Dialog.h"
#include "platform/controls/ModalRunner.h"
#include "platform/seams/MessageBox.h"

#include <deque>
#include <functional>
#include <string>

// The program's seams where it waits for a person, answered by the benchmark so that a
// command runs its real path without anyone at the screen. Each is installed for its lifetime.
namespace dkp::bench {

// Answers OK and keeps the last text: a benchmark that was shown one did not measure what it
// says.
class QuietMessageBoxes : public platform::MessageBoxes {
public:
    QuietMessageBoxes() : m_previous(platform::InstallMessageBoxes(this)) {}
    ~QuietMessageBoxes() override { platform::InstallMessageBoxes(m_previous); }
    QuietMessageBoxes(const QuietMessageBoxes&) = delete;
    QuietMessageBoxes& operator=(const QuietMessageBoxes&) = delete;

    platform::MessageAnswer show(const std::string& text, platform::MessageIcon,
                                 platform::MessageButtons) override {
        m_lastText = text;
        return platform::MessageAnswer::Ok;
    }
    // Empty while no message was shown.
    const std::string& lastText() const { return m_lastText; }

private:
    platform::MessageBoxes* m_previous;
    std::string m_lastText;
};

// Runs each modal dialog with the next queued script, which fills the live dialog's controls
// and presses its buttons; a dialog with no script queued is cancelled.
class ScriptedDialogs : public platform::ModalRunner {
public:
    using Script = std::function<void(platform::Dialog&)>;

    ScriptedDialogs() : m_previous(platform::InstallModalRunner(this)) {}
    ~ScriptedDialogs() override { platform::InstallModalRunner(m_previous); }
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    void queue(Script script) { m_scripts.push_back(std::move(script)); }

    int run(platform::Dialog& dialog) override {
        if (m_scripts.empty())
            return platform::Dialog::Cancel;
        const Script script = std::move(m_scripts.front());
        m_scripts.pop_front();
        script(dialog);
        // A dialog its script left open refused what was typed: the command goes no further.
        return dialog.isOpen() ? platform::Dialog::Cancel : dialog.result();
    }

private:
    platform::ModalRunner* m_previous;
    std::deque<Script> m_scripts;
};

} // namespace dkp::bench
