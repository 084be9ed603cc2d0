#pragma once

#include <string>

namespace resources {

inline constexpr const char* AppTitle = "Drawkeep 3.0";
// The program's folder under the user's folders: its settings, new lotteries and the pool.
// The window and the commands without one must agree on it, or each would keep its own pool.
inline constexpr const char* ProgramFolder = "drawkeep";

// The string table: the application title (2), the document strings of the templates (3, 4, 5,
// 7, 8), the prompts of the toolbar combo boxes (6, 9) and the status-bar prompts of the
// commands, each optionally followed by "\n" and its tooltip. Empty for an id not in the table.
std::string StringResource(int id);

} // namespace resources
