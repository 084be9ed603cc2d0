/*
 * Turns menu templates into QMenu trees and refreshes their items when a menu is about to show.
 * The first request for a resource builds its popups recursively and keeps them in a map; later
 * requests return the same menus. Each command item carries its number as a property: a click
 * sends that number to the application, and the refresh asks the application about it. Window list
 * entries carry a property of their own, by which they are found and replaced.
 */
#include "platform/documents/MenuBuilder.h"

#include "platform/documents/Application.h"
#include "platform/documents/ChildFrame.h"
#include "platform/documents/MainFrame.h"
#include "platform/documents/StandardIds.h"
#include "platform/documents/StandardPrompts.h"

#include <QAction>
#include <QFontMetrics>
#include <QMenu>

namespace platform {
namespace {

constexpr const char* CommandProperty = "dkpCommand";
constexpr const char* WindowListProperty = "dkpWindowList";
// About as wide as the menu's other items, with the shortcuts they show.
constexpr int RecentFileCharacters = 50;

// Separators, submenus and window list entries carry no such property, and an invalid QVariant
// converts to 0, so 0 means there is no command to query.
int commandOf(const QAction* action) {
    return action->property(CommandProperty).toInt();
}

QString escapedForMenu(QString text) {
    return text.replace('&', "&&");
}

} // namespace

const std::vector<QMenu*>& MenuBuilder::menus(int resourceId) {
    const auto found = m_menus.find(resourceId);
    if (found != m_menus.end())
        return found->second;
    // The entry is made before the lookups, so a resource without a menu is remembered as an empty
    // list and not looked up again. References to std::map values stay valid as the map grows, so
    // earlier results survive later calls.
    std::vector<QMenu*>& built = m_menus[resourceId];
    const Application* application = Application::instance();
    if (!application)
        return built;
    const std::optional<platform::MenuTemplate> menu = application->resources().menu(resourceId);
    if (!menu)
        return built;
    for (const platform::MenuItem& popup : menu->items)
        built.push_back(buildPopup(popup, m_owner));
    return built;
}

// Each submenu comes from a recursive call with its own aboutToShow connection, so it is refreshed
// when it opens, not with its parent. The application is used unchecked here because menus() has
// already made sure that it exists.
QMenu* MenuBuilder::buildPopup(const platform::MenuItem& popup, QWidget* parent) {
    auto* menu = new QMenu(QString::fromStdString(popup.text), parent);
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] { updateItems(menu); });
    const Application* application = Application::instance();
    for (const platform::MenuItem& item : popup.popup) {
        if (item.isSeparator()) {
            menu->addSeparator();
            continue;
        }
        if (item.isPopup()) {
            menu->addMenu(buildPopup(item, menu));
            continue;
        }
        // The text after "\t" is shown as the item's shortcut; the shortcuts themselves work
        // through the frame's accelerators, whichever menu bar is shown.
        QAction* action = menu->addAction(QString::fromStdString(item.text));
        const int id = item.command;
        action->setProperty(CommandProperty, id);
        action->setEnabled(!item.grayed);
        action->setStatusTip(QString::fromStdString(PromptPart(application->commandPrompt(id))));
        QObject::connect(action, &QAction::triggered, action, [id] {
            if (Application* running = Application::instance())
                running->sendCommand(id);
        });
    }
    return menu;
}

void MenuBuilder::updateItems(QMenu* menu) {
    const Application* application = Application::instance();
    if (!application)
        return;
    bool windowMenu = false;
    for (QAction* action : menu->actions()) {
        const int id = commandOf(action);
        if (id == 0)
            continue;
        if (id >= standard::FileMru1 && id <= standard::FileMru4) {
            updateRecentFile(action, id - standard::FileMru1);
            continue;
        }
        windowMenu = windowMenu || id == standard::WindowCascade;
        const CommandUi ui = application->queryCommand(id);
        action->setEnabled(ui.isEnabled());
        if (ui.checked()) {
            action->setCheckable(true);
            action->setChecked(*ui.checked());
        }
        if (ui.text())
            action->setText(QString::fromStdString(*ui.text()));
    }
    if (windowMenu)
        updateWindowList(menu);
}

void MenuBuilder::updateRecentFile(QAction* action, int index) {
    const std::vector<std::string>& files = Application::instance()->recentFiles();
    const auto position = static_cast<std::size_t>(index);
    if (position < files.size()) {
        // A long path keeps its start and its file name.
        const QFontMetrics metrics(action->font());
        // Eliding comes before escaping, so the width is measured on the text as shown and no &&
        // pair is cut in half. With three files, index 2 gives "&3 " and the path; with two files
        // that item is hidden.
        const QString path =
            metrics.elidedText(QString::fromStdString(files[position]), Qt::ElideMiddle,
                               metrics.averageCharWidth() * RecentFileCharacters);
        action->setText(QStringLiteral("&%1 %2").arg(index + 1).arg(escapedForMenu(path)));
        action->setVisible(true);
        action->setEnabled(true);
    } else if (index == 0 && files.empty()) {
        action->setText(QStringLiteral("Recent File"));
        action->setVisible(true);
        action->setEnabled(false);
    } else {
        action->setVisible(false);
    }
}

void MenuBuilder::updateWindowList(QMenu* menu) {
    // actions() returns a copy of the list, so entries can be removed while looping. Removal takes
    // them off the menu at once, while deletion waits for the event loop.
    for (QAction* action : menu->actions()) {
        if (action->property(WindowListProperty).toBool()) {
            menu->removeAction(action);
            action->deleteLater();
        }
    }
    const MainFrame* frame = Application::instance()->mainFrame();
    if (!frame)
        return;
    const std::vector<ChildFrame*> children = frame->childFrames();
    if (children.empty())
        return;
    const ChildFrame* active = frame->activeChildFrame();
    QAction* separator = menu->addSeparator();
    separator->setProperty(WindowListProperty, true);
    int number = 1;
    for (ChildFrame* child : children) {
        QString text = escapedForMenu(child->windowTitle());
        // Only the first nine get a digit as mnemonic: a second window titled "A&B" becomes "&2
        // A&&B", a tenth has just its title.
        if (number <= 9)
            text = QStringLiteral("&%1 %2").arg(number).arg(text);
        QAction* action = menu->addAction(text);
        action->setProperty(WindowListProperty, true);
        action->setCheckable(true);
        action->setChecked(child == active);
        action->setStatusTip(QStringLiteral("Activate this window"));
        // With the child as context, Qt drops the connection when the child is destroyed, so an
        // entry left from the last opening can't call a dead window.
        QObject::connect(action, &QAction::triggered, child, [child] { child->activate(); });
        ++number;
    }
}

} // namespace platform
