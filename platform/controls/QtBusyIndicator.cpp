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
    if (QStatusBar* bar = StatusBarOf(m_window)) {
        bar->showMessage(QString::fromStdString(text));
        // No event is handled until the step ends: paint now, or the text would never show.
        bar->repaint();
    }
}

void QtBusyIndicator::end() {
    if (QStatusBar* bar = StatusBarOf(m_window))
        bar->clearMessage();
    QGuiApplication::restoreOverrideCursor();
}

} // namespace platform
