#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

// Starts a program as a process of its own on the X server named by $DISPLAY and times it as
// a person meets it: until its top-level window is mapped and answers input. The answer is
// the window manager's liveness check, _NET_WM_PING: Qt replies to it from the event loop of
// its GUI thread, so the reply comes only once start-up work has let go of that loop. A
// program that opens a file is asked again and again until its window names the file, and
// the longest it took to answer tells whether the window stayed answering while it opened.
namespace dkp::bench {

struct StartResult {
    bool answered = false;
    std::string failure; // why not, when it did not answer
    double seconds = 0;  // from the start of the process to the first answer
    // From the start of the process to an answer of the window that names the file.
    double shownSeconds = 0;
    // The longest any question took to be answered from the first one on.
    double longestWaitSeconds = 0;
    // The process's peak resident size (VmHWM) in MiB, once the window named the file and
    // answered and the settling time passed.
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
    // `titleContains`, it is asked until its window names that in its title and answers. The
    // peak memory is read `settle` after that.
    StartResult start(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& titleContains = {}, std::chrono::milliseconds settle = {});

private:
    struct Connection;
    std::unique_ptr<Connection> m_connection;
};

} // namespace dkp::bench
