#pragma once

#include <functional>
#include <memory>
#include <optional>

namespace platform {

// What the keyboard's lock indicators show; nothing for a state the platform does not tell.
struct LockKeyStates {
    std::optional<bool> capsLock;
    std::optional<bool> numLock;
    std::optional<bool> scrollLock;
};

// The keyboard's own indicators, read through XKB on X11. Every state is unknown elsewhere
// (offscreen, Wayland without X).
LockKeyStates ReadLockKeys();

// Calls onChange whenever the keyboard's lock indicators change, while it lives; never where
// they cannot be read.
class LockKeyWatcher {
public:
    explicit LockKeyWatcher(std::function<void()> onChange);
    ~LockKeyWatcher();
    LockKeyWatcher(const LockKeyWatcher&) = delete;
    LockKeyWatcher& operator=(const LockKeyWatcher&) = delete;

private:
    class Filter;
    std::unique_ptr<Filter> m_filter;
};

} // namespace platform
