#include "platform/printing/OffscreenApplication.h"

#include <QApplication>

namespace platform {

OffscreenApplication::OffscreenApplication(const std::string& programName)
    : m_programName(programName) {
    if (QCoreApplication::instance())
        return;
    // The platform is chosen when the application is made; a user's own choice stands.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    m_argv[0] = m_programName.data();
    m_application = std::make_unique<QApplication>(m_argc, m_argv);
}

OffscreenApplication::~OffscreenApplication() = default;

} // namespace platform
