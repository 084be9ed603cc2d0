#pragma once

#include <string>

// The seam for work that keeps the one user-interface thread busy (opening a large lottery):
// the user is shown at once that the program is busy, and with what; work done in steps
// between which events are handled can also say how far it is. Qt-free, like the message-box
// seam; the application installs the real one.
namespace platform {

class BusyIndicator {
public:
    virtual ~BusyIndicator() = default;
    virtual void begin(const std::string& text) = 0;
    // From 0 to 100, while begun.
    virtual void progress(int percent) = 0;
    virtual void end() = 0;
};

namespace detail {
inline BusyIndicator* installedBusyIndicator = nullptr;
}

// Returns the previously installed indicator so a scope can put it back.
inline BusyIndicator* InstallBusyIndicator(BusyIndicator* indicator) {
    BusyIndicator* previous = detail::installedBusyIndicator;
    detail::installedBusyIndicator = indicator;
    return previous;
}

// The installed indication, shown for as long as the scope lives; nothing without one.
class BusyScope {
public:
    explicit BusyScope(const std::string& text) : m_indicator(detail::installedBusyIndicator) {
        if (m_indicator)
            m_indicator->begin(text);
    }
    ~BusyScope() {
        if (m_indicator)
            m_indicator->end();
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

    void progress(int percent) {
        if (m_indicator)
            m_indicator->progress(percent);
    }

private:
    BusyIndicator* m_indicator;
};

} // namespace platform
