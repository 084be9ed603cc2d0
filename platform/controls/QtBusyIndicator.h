#pragma once

#include "platform/seams/BusyIndicator.h"

#include <QPointer>
#include <string>

class QMainWindow;

namespace platform {

// The real indication: the wait cursor over the program's windows and the text in the status
// bar of the main window, painted before the busy step starts.
class QtBusyIndicator : public BusyIndicator {
public:
    explicit QtBusyIndicator(QMainWindow* window);

    void begin(const std::string& text) override;
    void end() override;

private:
    QPointer<QMainWindow> m_window;
};

} // namespace platform
