#pragma once

#include <memory>
#include <string>

class QApplication;

namespace platform {

// The Qt application that views and the printer need, for a run that prints without showing a
// window and may have no display at all (a command line): on Qt's offscreen platform unless the
// user named a platform. An application that already exists is used as it is.
class OffscreenApplication {
public:
    explicit OffscreenApplication(const std::string& programName);
    ~OffscreenApplication();
    OffscreenApplication(const OffscreenApplication&) = delete;
    OffscreenApplication& operator=(const OffscreenApplication&) = delete;

private:
    std::string m_programName;
    int m_argc = 1;
    char* m_argv[2] = {nullptr, nullptr};
    std::unique_ptr<QApplication> m_application;
};

} // namespace platform
