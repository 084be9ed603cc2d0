#pragma once

#include <string>

namespace platform {

// The framework's own status-bar prompts of the standard commands ("prompt\ntooltip"), used
// when the program's string table has none. Empty for other ids.
std::string StandardPrompt(int id);

// The prompt of a command (before "\n") and its tooltip (after it, else the prompt).
std::string PromptPart(const std::string& text);
std::string TooltipPart(const std::string& text);

} // namespace platform
