#pragma once

#include "platform/documents/Templates.h"

#include <map>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace platform {

// Builds the menu bars of menu resources as Qt menus, once each, and brings every item up to
// date when its menu opens: the enabling rules, the recent files and the list of windows.
class MenuBuilder {
public:
    explicit MenuBuilder(QWidget* owner) : m_owner(owner) {}

    // The popups of the menu bar of a resource; empty when the program has no such menu.
    const std::vector<QMenu*>& menus(int resourceId);

private:
    QMenu* buildPopup(const platform::MenuItem& popup, QWidget* parent);
    static void updateItems(QMenu* menu);
    static void updateRecentFile(QAction* action, int index);
    static void updateWindowList(QMenu* menu);

    QWidget* m_owner;
    std::map<int, std::vector<QMenu*>> m_menus;
};

} // namespace platform
