#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Starts a program as a process of its own on the X server named by $DISPLAY and times it as
// a person meets it: until its top-level window is mapped and answers input. The answer is
// the window manager's liveness check, _NET_WM_PING: Qt replies to it from the event loop of
// its GUI thread, so the reply comes only once start-up work has let go of that loop. A
// program that opens a file is asked again and again until its window names the file, and
// the longest it took to answer tells whether the window stayed answering while it opened.
// Once it shows the file, a visit may work its menus by keyboard before the memory is read.
namespace dkp::bench {

// The started program's top-level window, worked as a person does at the keyboard: the keys
// are typed through the X server's XTEST extension into the window, which has the focus.
// Every wait is bounded; a false or empty answer means the program did not follow.
class ProgramWindow {
public:
    virtual ~ProgramWindow() = default;

    // Types Alt+`letter` and waits until a menu of the program drops down: its height in pixels.
    virtual std::optional<int> openMenu(char letter) = 0;
    // Types `letter` into the menu that is down, waits until it is gone, and then until the
    // window answers again, so that the command chosen has run.
    virtual bool choose(char letter) = 0;
    // Types Escape and waits until the menu that is down is gone.
    virtual bool closeMenu() = 0;
};

// What a visit found wrong, empty when it went through.
using Visit = std::function<std::string(ProgramWindow&)>;

struct StartResult {
    bool answered = false; // it answered, and the visit, when there was one, went through
    std::string failure;   // why not
    double seconds = 0;    // from the start of the process to the first answer
    // From the start of the process to an answer of the window that names the file.
    double shownSeconds = 0;
    // The longest any question took to be answered from the first one on.
    double longestWaitSeconds = 0;
    // The process's peak resident size (VmHWM) in MiB, once the window named the file and
    // answered, the visit went through and the settling time passed.
    double peakResidentMiB = 0;
};

class ProgramStarter {
public:
    // Connects to the X server; connected() tells whether it could.
    ProgramStarter();
    ~ProgramStarter();
    ProgramStarter(const ProgramStarter&) = delete;
    ProgramStarter& operator=(const ProgramStarter&) = delete;

    bool connected() const;

    // Runs `program` with `arguments` in user folders of its own (HOME and the XDG folders), so
    // that no settings and no running copy interfere, and ends it once it answered. With
    // `titleContains`, it is asked until its window names that in its title and answers. Then
    // `visit` works the window, and the peak memory is read `settle` after that.
    StartResult start(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& titleContains = {}, std::chrono::milliseconds settle = {},
                      const Visit& visit = {});

private:
    struct Connection;
    class Keyboard;
    std::unique_ptr<Connection> m_connection;
};

} // namespace dkp::bench
