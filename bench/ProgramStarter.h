#pragma once

#include <memory>
#include <string>
#include <vector>

// Starts a program as a process of its own on the X server named by $DISPLAY and times it as
// a person meets it: until its top-level window is mapped and answers input. The answer is
// the window manager's liveness check, _NET_WM_PING: Qt replies to it from the event loop of
// its GUI thread, so the reply comes only once start-up work has let go of that loop.
namespace dkp::bench {

struct StartResult {
    bool answered = false;
    std::string failure; // why not, when it did not answer
    double seconds = 0;  // from the start of the process to the answer
    // The process's peak resident size once it answered (VmHWM), in MiB.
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
    // `titleContains`, the window must also name that in its title before it is asked: the
    // window of a program that opens a file is not the one the user waits for until then.
    StartResult start(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& titleContains = {});

private:
    struct Connection;
    std::unique_ptr<Connection> m_connection;
};

} // namespace dkp::bench
