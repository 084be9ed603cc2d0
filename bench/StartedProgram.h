#pragma once

#include "bench/ProgramRun.h"
#include "bench/ScriptedSeams.h"
#include "listings/CDraws.h"
#include "platform/controls/ControlSet.h"
#include "platform/controls/ListBox.h"
#include "platform/documents/MainFrame.h"
#include "resources/Ids.h"
#include "shell/CDKPApp.h"

#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace dkp::bench {

// The program started as main() starts it, with its main window shown (offscreen), and a
// person at the dialogs whom the benchmark scripts.
class StartedProgram {
public:
    StartedProgram() {
        PrivateHome();
        m_application = std::make_unique<shell::CDKPApp>(m_argc, m_argv);
        m_started = m_application->initInstance() && m_application->mainFrame() &&
                    m_application->mainFrame()->isVisible();
    }
    ~StartedProgram() {
        if (m_application && m_application->mainFrame())
            m_application->mainFrame()->close();
        m_application.reset();
    }
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    bool started() const { return m_started; }
    shell::CDKPApp& app() { return *m_application; }
    ScriptedDialogs& dialogs() { return m_dialogs; }
    const QuietMessageBoxes& messages() const { return m_messages; }

    // Opens the file as File Open does; the view it opens, once it is shown and lists all
    // `drawings`, or null.
    listings::CDraws* open(const std::string& path, int drawings) {
        if (!m_application->openDocumentFile(path))
            return nullptr;
        listings::CDraws* view = nullptr;
        const bool shown = ProcessEventsUntil([&] {
            view = dynamic_cast<listings::CDraws*>(m_application->mainFrame()->activeView());
            return view && view->widget()->isVisible() && view->listBox().count() == drawings;
        });
        return shown ? view : nullptr;
    }
    void closeLottery() { m_application->sendCommand(ids::FileClose); }

private:
    // Installed before the application object, which then keeps them.
    QuietMessageBoxes m_messages;
    ScriptedDialogs m_dialogs;
    int m_argc = 1;
    char m_name[9] = "drawkeep";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<shell::CDKPApp> m_application;
    bool m_started = false;
};

// The Add drawing dialog given `date` as typed and the drawn `numbers`, and confirmed.
inline ScriptedDialogs::Script AddDrawingScript(std::string date, std::vector<std::int16_t> numbers,
                                                std::vector<std::int16_t> extras = {}) {
    return [date = std::move(date), numbers = std::move(numbers),
            extras = std::move(extras)](platform::Dialog& dialog) {
        dialog.controls().setText(ids::DrawingDate, date);
        for (std::size_t i = 0; i < numbers.size(); ++i)
            dialog.controls().setText(ids::DrawingNumber1 + static_cast<int>(i),
                                      std::to_string(numbers[i]));
        for (std::size_t i = 0; i < extras.size(); ++i)
            dialog.controls().setText(ids::DrawingExtra1 + static_cast<int>(i),
                                      std::to_string(extras[i]));
        dialog.press(platform::Dialog::Ok);
    };
}

// The dialog that picks a drawing by its date, as Edit and Delete ask for one, confirmed.
inline ScriptedDialogs::Script PickDrawingScript(std::string date) {
    return [date = std::move(date)](platform::Dialog& dialog) {
        dialog.controls().setText(ids::LookupDate, date);
        dialog.press(platform::Dialog::Ok);
    };
}

} // namespace dkp::bench
