#include "platform/controls/QtBusyIndicator.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QStatusBar>

namespace platform {

namespace {

// The window's own status bar, never one made up for the occasion.
QStatusBar* StatusBarOf(QMainWindow* window) {
    return window ? window->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace

QtBusyIndicator::QtBusyIndicator(QMainWindow* window) : m_window(window) {}

void QtBusyIndicator::begin(const std::string& text) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_text = QString::fromStdString(text);
    if (QStatusBar* bar = StatusBarOf(m_window)) {
        bar->showMessage(m_text);
        // Work that handles no events until it ends would never show the text: paint now.
        bar->repaint();
    }
}

// In the text itself: a widget added beside it would change the bar's height, and while the
// text shows, would bring back the panes it hides.
void QtBusyIndicator::progress(int percent) {
    if (QStatusBar* bar = StatusBarOf(m_window))
        bar->showMessage(m_text + QStringLiteral(" %1%").arg(percent));
}

void QtBusyIndicator::end() {
    if (QStatusBar* bar = StatusBarOf(m_window))
        bar->clearMessage();
    QGuiApplication::restoreOverrideCursor();
}

} // namespace platform
