#pragma once

#include "bench/BudgetMain.h"
#include "tests/support/TempFolder.h"

#include <QCoreApplication>
#include <chrono>
#include <cstdlib>
#include <functional>

namespace dkp::bench {

// The user's folders of a run of its own: no settings of a real installation are read, and no
// running copy of the program answers the single-copy check.
inline const testsupport::TempFolder& PrivateHome() {
    static const testsupport::TempFolder home;
    static const bool set = [] {
        for (const char* variable :
             {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
            ::setenv(variable, home.path().c_str(), 1);
        if (std::getenv("QT_QPA_PLATFORM") == nullptr)
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        return true;
    }();
    static_cast<void>(set);
    return home;
}

// Processes events until `shown` holds, and once more for the repaint that the change asked
// for; false when it never held.
inline bool ProcessEventsUntil(const std::function<bool()>& shown) {
    const Clock::time_point limit = Clock::now() + std::chrono::seconds(30);
    do {
        QCoreApplication::processEvents();
        if (shown()) {
            QCoreApplication::processEvents();
            return true;
        }
    } while (Clock::now() < limit);
    return false;
}

} // namespace dkp::bench
