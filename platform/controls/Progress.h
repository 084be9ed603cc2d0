#pragma once

#include <cstddef>
#include <memory>
#include <string>

// The seam for a long step that the user may stop: a progress bar with Cancel. The real one is
// a Qt progress dialog that shows only when the step lasts; tests install one that cancels
// where they say.
namespace platform {

class Progress {
public:
    virtual ~Progress() = default;
    virtual void begin(const std::string& text, std::size_t total) = 0;
    // Shows how far the step is; false once the user cancelled.
    virtual bool advance(std::size_t done) = 0;
    virtual void end() = 0;
};

// The Qt progress dialog's caption: the program title, as on the program's message boxes.
void SetProgressCaption(const std::string& caption);

// Returns the previously installed progress so a scope can put it back; null means the Qt one.
Progress* InstallProgress(Progress* progress);

// The installed progress, or a Qt progress dialog over the active window, for as long as the
// scope lives.
class ProgressScope {
public:
    ProgressScope(const std::string& text, std::size_t total);
    ~ProgressScope();
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

    bool advance(std::size_t done) { return m_progress->advance(done); }

private:
    std::unique_ptr<Progress> m_ownProgress;
    Progress* m_progress;
};

} // namespace platform
