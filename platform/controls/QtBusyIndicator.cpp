#include "platform/controls/QtBusyIndicator.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QProgressBar>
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

void QtBusyIndicator::progress(int percent) {
    QStatusBar* bar = StatusBarOf(m_window);
    if (!bar)
        return;
    if (!m_progress) {
        m_progress = new QProgressBar(bar);
        m_progress->setRange(0, 100);
        m_progress->setMaximumWidth(bar->fontMetrics().averageCharWidth() * 30);
        m_progress->setAccessibleName(bar->currentMessage());
        // Beside the message, which hides the bar's normal widgets while it shows.
        bar->insertPermanentWidget(0, m_progress);
    }
    m_progress->setValue(percent);
}

void QtBusyIndicator::end() {
    delete m_progress.data();
    if (QStatusBar* bar = StatusBarOf(m_window))
        bar->clearMessage();
    QGuiApplication::restoreOverrideCursor();
}

} // namespace platform
