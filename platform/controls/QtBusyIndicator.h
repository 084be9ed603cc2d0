#pragma once

#include "platform/seams/BusyIndicator.h"

#include <QPointer>
#include <QString>
#include <string>

class QMainWindow;

namespace platform {

// The real indication: the wait cursor over the program's windows and the text in the status
// bar of the main window, painted before the busy step starts, and how far the work is once
// there is progress to show.
class QtBusyIndicator : public BusyIndicator {
public:
    explicit QtBusyIndicator(QMainWindow* window);

    void begin(const std::string& text) override;
    void progress(int percent) override;
    void end() override;

private:
    QPointer<QMainWindow> m_window;
    QString m_text;
};

} // namespace platform
