/*
 * Stands in for the program's message boxes so that a test can run code that asks questions
 * without anyone there to answer. A test queues its answers first, then runs the code, then reads
 * what was shown; answers are used up in the order they were queued.
 */
#pragma once

#include "platform/seams/MessageBox.h"

#include <deque>
#include <string>
#include <vector>

namespace testsupport {

// Records every message box and answers with the queued answers (OK once they run out).
// Installed for the lifetime of the object.
class ScriptedMessageBoxes : public platform::MessageBoxes {
public:
    struct Shown {
        std::string text;
        platform::MessageIcon icon;
        platform::MessageButtons buttons;
    };

    ScriptedMessageBoxes() : m_previous(platform::InstallMessageBoxes(this)) {}
    // Puts back whatever was installed before, so nested objects must go in the reverse order of
    // their creation.
    ~ScriptedMessageBoxes() override { platform::InstallMessageBoxes(m_previous); }
    ScriptedMessageBoxes(const ScriptedMessageBoxes&) = delete;
    ScriptedMessageBoxes& operator=(const ScriptedMessageBoxes&) = delete;

    void answerNext(platform::MessageAnswer answer) { m_answers.push_back(answer); }

    platform::MessageAnswer show(const std::string& text, platform::MessageIcon icon,
                                 platform::MessageButtons buttons) override {
        // Recorded before the answer is chosen, so a box counts as shown even when no answer was
        // queued.
        m_shown.push_back({text, icon, buttons});
        if (m_answers.empty())
            return platform::MessageAnswer::Ok;
        const platform::MessageAnswer answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }

    const std::vector<Shown>& shown() const { return m_shown; }
    std::vector<std::string> texts() const {
        std::vector<std::string> result;
        for (const Shown& s : m_shown)
            result.push_back(s.text);
        return result;
    }
    // Answers still queued survive this and go to the next boxes.
    void clear() { m_shown.clear(); }

private:
    platform::MessageBoxes* m_previous;
    std::vector<Shown> m_shown;
    std::deque<platform::MessageAnswer> m_answers;
};

} // namespace testsupport
