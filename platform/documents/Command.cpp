#include "platform/documents/Command.h"

#include <algorithm>

namespace platform {

namespace {

// The first target on the route with a rule for the id decides.
void RunFirstRule(const CommandRoute& route, CommandUi& ui) {
    for (const CommandTarget* target : route) {
        if (target->update(ui))
            return;
    }
}

} // namespace

void CommandTarget::onCommand(int id, Handler handler) {
    m_handlers.push_back({id, Notification::Command, std::move(handler)});
}

void CommandTarget::onNotification(int controlId, Notification notification, Handler handler) {
    m_handlers.push_back({controlId, notification, std::move(handler)});
}

void CommandTarget::onUpdateCommand(int id, UpdateRule rule) {
    m_rules.push_back({id, std::move(rule)});
}

void CommandTarget::onFrameworkCommand(int id, Handler handler) {
    m_frameworkHandlers.push_back({id, Notification::Command, std::move(handler)});
}

void CommandTarget::onFrameworkUpdateCommand(int id, UpdateRule rule) {
    m_frameworkRules.push_back({id, std::move(rule)});
}

const CommandTarget::HandlerEntry* CommandTarget::findHandler(int id,
                                                              Notification notification) const {
    for (const std::vector<HandlerEntry>* table : {&m_handlers, &m_frameworkHandlers}) {
        const auto found = std::find_if(table->begin(), table->end(), [&](const HandlerEntry& e) {
            return e.id == id && e.notification == notification;
        });
        if (found != table->end())
            return &*found;
    }
    return nullptr;
}

const CommandTarget::RuleEntry* CommandTarget::findRule(int id) const {
    for (const std::vector<RuleEntry>* table : {&m_rules, &m_frameworkRules}) {
        const auto found = std::find_if(table->begin(), table->end(),
                                        [&](const RuleEntry& e) { return e.id == id; });
        if (found != table->end())
            return &*found;
    }
    return nullptr;
}

bool CommandTarget::handles(int id, Notification notification) const {
    return findHandler(id, notification) != nullptr;
}

bool CommandTarget::execute(int id, Notification notification) {
    const HandlerEntry* entry = findHandler(id, notification);
    if (!entry)
        return false;
    // A copy, because the handler may destroy this target and with it the table.
    const Handler handler = entry->handler;
    handler();
    return true;
}

bool CommandTarget::update(CommandUi& ui) const {
    const RuleEntry* entry = findRule(ui.id());
    if (!entry)
        return false;
    entry->rule(ui);
    return true;
}

bool RouteCommand(const CommandRoute& route, int id, Notification notification) {
    for (CommandTarget* target : route) {
        if (target->handles(id, notification))
            return target->execute(id, notification);
    }
    return false;
}

void UpdateCommandUi(const CommandRoute& route, CommandUi& ui) {
    const bool handled = std::any_of(route.begin(), route.end(),
                                     [&](const CommandTarget* t) { return t->handles(ui.id()); });
    if (!handled) {
        ui.enable(false);
        return;
    }
    ui.enable(true);
    RunFirstRule(route, ui);
}

void UpdateControlUi(const CommandRoute& route, CommandUi& ui) {
    RunFirstRule(route, ui);
}

} // namespace platform
