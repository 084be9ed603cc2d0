#pragma once

#include <string>
#include <vector>

// The shapes of a program's menus, shortcuts and toolbars. The program keeps them as plain data;
// the framework turns them into menus, shortcuts and toolbar buttons.
namespace platform {

struct MenuItem {
    std::string text; // "&Add new drawing", "&Print...\tCtrl+P"; empty with command 0: separator
    int command = 0;  // 0 for separators and popups
    std::vector<MenuItem> popup;
    bool grayed = false;

    bool isSeparator() const { return command == 0 && popup.empty() && text.empty(); }
    bool isPopup() const { return !popup.empty(); }
};

struct MenuTemplate {
    int id = 0;
    std::vector<MenuItem> items; // the popups of the menu bar
};

struct Accelerator {
    std::string keys; // "Ctrl+N", "Shift+F1", "Alt+Backspace"
    int command = 0;
};

struct ToolbarTemplate {
    int id = 0;
    std::vector<int> entries; // commands; 0 is a separator
};

} // namespace platform
