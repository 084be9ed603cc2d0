/*
 * Holds a modal help state that is switched on and off by installing and removing an event filter
 * on the whole application. While it is on, the filter sees events before their receivers do and
 * either swallows them, passes them on or hands the clicked widget to the callback.
 */
#include "platform/documents/ContextHelpMode.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QToolButton>
#include <utility>

namespace platform {

ContextHelpMode::ContextHelpMode(std::function<void(QWidget*)> onClick)
    : m_onClick(std::move(onClick)) {}

ContextHelpMode::~ContextHelpMode() {
    end();
}

void ContextHelpMode::begin() {
    if (m_active)
        return;
    m_active = true;
    QApplication::setOverrideCursor(Qt::WhatsThisCursor);
    qApp->installEventFilter(this);
}

// The flag keeps each override cursor paired with one restore, since Qt stacks them; a repeated
// call does nothing.
void ContextHelpMode::end() {
    if (!m_active)
        return;
    m_active = false;
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
}

bool ContextHelpMode::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        end();
        return true;
    }
    if (event->type() != QEvent::MouseButtonPress || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    auto* widget = static_cast<QWidget*>(watched);
    // Menus and toolbar buttons go on to choose a command, whose help then shows.
    if (qobject_cast<QMenu*>(widget) || qobject_cast<QMenuBar*>(widget) ||
        qobject_cast<QToolButton*>(widget))
        return false;
    // The mode ends before the callback runs, so windows it opens get normal events and cursor.
    end();
    m_onClick(widget);
    return true;
}

} // namespace platform
