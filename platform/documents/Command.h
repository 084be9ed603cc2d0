#pragma once

#include "platform/controls/Notification.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class ComboBox;

// The state an enabling rule decides for one command: a menu item, a toolbar button or a
// toolbar control. A rule that leaves a value alone keeps the item as it was built.
class CommandUi {
public:
    explicit CommandUi(int id, ComboBox* control = nullptr) : m_id(id), m_control(control) {}

    int id() const { return m_id; }
    // The toolbar control the rule is run for; null for menu items and buttons.
    ComboBox* control() const { return m_control; }

    void enable(bool on = true) { m_enabled = on; }
    void check(bool on = true) { m_checked = on; }
    void setText(const std::string& text) { m_text = text; }

    bool isEnabled() const { return m_enabled; }
    std::optional<bool> checked() const { return m_checked; }
    const std::optional<std::string>& text() const { return m_text; }

private:
    int m_id;
    ComboBox* m_control;
    bool m_enabled = true;
    std::optional<bool> m_checked;
    std::optional<std::string> m_text;
};

// A command table: handlers and enabling rules keyed by numeric id, searched in the order they
// were added, so the first entry for an id wins. The framework's own entries come after all of
// the program's, the way a derived class's table is searched before its base's.
class CommandTarget {
public:
    using Handler = std::function<void()>;
    using UpdateRule = std::function<void(CommandUi&)>;

    CommandTarget() = default;
    CommandTarget(const CommandTarget&) = delete;
    CommandTarget& operator=(const CommandTarget&) = delete;
    virtual ~CommandTarget() = default;

    void onCommand(int id, Handler handler);
    void onNotification(int controlId, Notification notification, Handler handler);
    void onUpdateCommand(int id, UpdateRule rule);

    bool handles(int id, Notification notification = Notification::Command) const;
    // Runs the first handler for the id; false when there is none. The handler may destroy
    // this target (File Close does), so nothing of it is touched afterwards.
    bool execute(int id, Notification notification = Notification::Command);
    // Runs the first rule for the id; false when there is none.
    bool update(CommandUi& ui) const;

protected:
    void onFrameworkCommand(int id, Handler handler);
    void onFrameworkUpdateCommand(int id, UpdateRule rule);

private:
    struct HandlerEntry {
        int id;
        Notification notification;
        Handler handler;
    };
    struct RuleEntry {
        int id;
        UpdateRule rule;
    };
    const HandlerEntry* findHandler(int id, Notification notification) const;
    const RuleEntry* findRule(int id) const;

    std::vector<HandlerEntry> m_handlers;
    std::vector<HandlerEntry> m_frameworkHandlers;
    std::vector<RuleEntry> m_rules;
    std::vector<RuleEntry> m_frameworkRules;
};

// The targets a command visits, in order: the active view, its document, the active child
// frame, the main frame, the application. Missing ones are simply absent.
using CommandRoute = std::vector<CommandTarget*>;

// Runs the first handler on the route; false when nobody handles the command.
bool RouteCommand(const CommandRoute& route, int id,
                  Notification notification = Notification::Command);

// Decides the state of a menu item or button: disabled when no target on the route handles
// the command, whatever the rules say; otherwise the first target with a rule decides, and a
// handled command without a rule is enabled.
void UpdateCommandUi(const CommandRoute& route, CommandUi& ui);

// Toolbar controls stay enabled without a handler (a choice there is harmless); only a rule
// changes them.
void UpdateControlUi(const CommandRoute& route, CommandUi& ui);

} // namespace platform
