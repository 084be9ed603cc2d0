#pragma once

#include <ctime>

// The seam for today's date. Header-only and Qt-free so that the computations that need the
// date build without widgets.
namespace platform {

struct CalendarDate {
    int year = 0; // four digits
    int month = 0;
    int day = 0;

    friend constexpr bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual CalendarDate today() const = 0;
};

// Today in the user's local time zone.
class SystemClock : public Clock {
public:
    CalendarDate today() const override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return CalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
    }
};

// A clock for tests that shows whatever date it was given.
class SettableClock : public Clock {
public:
    explicit SettableClock(CalendarDate date) : m_date(date) {}
    void setToday(CalendarDate date) { m_date = date; }
    CalendarDate today() const override { return m_date; }

private:
    CalendarDate m_date;
};

namespace detail {
inline Clock* installedClock = nullptr;
}

// Returns the previously installed clock so a scope can put it back; null means the system
// clock.
inline Clock* InstallClock(Clock* clock) {
    Clock* previous = detail::installedClock;
    detail::installedClock = clock;
    return previous;
}

inline CalendarDate Today() {
    if (detail::installedClock)
        return detail::installedClock->today();
    return SystemClock().today();
}

} // namespace platform
