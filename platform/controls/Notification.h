#pragma once

namespace platform {

// What a notification from a control means; menu items, buttons and accelerators send Command.
enum class Notification { Command, SelectionChange };

} // namespace platform
