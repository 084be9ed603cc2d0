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

QtBusyIndicator::QtBusyIndicator(QMainWindow* window) : m_window(window) {
    // Made up front: a widget added to the status bar while a message shows would show the
    // widgets the message hides.
    if (QStatusBar* bar = StatusBarOf(m_window)) {
        m_progress = new QProgressBar(bar);
        m_progress->setRange(0, 100);
        m_progress->setMaximumWidth(bar->fontMetrics().averageCharWidth() * 30);
        m_progress->hide();
        bar->addPermanentWidget(m_progress);
    }
}

void QtBusyIndicator::begin(const std::string& text) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    if (QStatusBar* bar = StatusBarOf(m_window)) {
        bar->showMessage(QString::fromStdString(text));
        // Work that handles no events until it ends would never show the text: paint now.
        bar->repaint();
    }
}

void QtBusyIndicator::progress(int percent) {
    if (!m_progress)
        return;
    m_progress->setValue(percent);
    if (const QStatusBar* bar = StatusBarOf(m_window))
        m_progress->setAccessibleName(bar->currentMessage());
    m_progress->show();
}

void QtBusyIndicator::end() {
    if (m_progress)
        m_progress->hide();
    if (QStatusBar* bar = StatusBarOf(m_window))
        bar->clearMessage();
    QGuiApplication::restoreOverrideCursor();
}

} // namespace platform
