#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// The program's commands that run without a window: `drawkeep --import FILE LOTTERY`,
// `drawkeep --export LOTTERY FILE`, `drawkeep --print VIEW LOTTERY --pdf FILE` and
// `drawkeep --help`. Each is one entry of the command table, so a further command is one more
// entry.
namespace cli {

// Exit statuses.
inline constexpr int allDone = 0;
inline constexpr int someRefused = 1; // some lines refused, the rest done
inline constexpr int nothingDone = 2; // with a message saying why

struct Command {
    std::string name;      // "--import"
    std::string arguments; // "FILE.csv LOTTERY.db"
    std::string summary;   // one line for --help
    std::size_t argumentCount = 0;
    std::size_t optionalArguments = 0; // how many of them may be left out
    std::string details;               // further lines for --help, indented
    int (*run)(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
};

const std::vector<Command>& Commands();
// The entry of the command table named `name`; none when it names no command of ours.
const Command* FindCommand(const std::string& name);

// The usage lines shown when a command's arguments do not fit it.
std::string UsageText(const Command& command);

// The arguments after the program's name.
std::vector<std::string> Arguments(int argc, char** argv);

// Runs the command the arguments name, with its output to `out` and its messages (the engine's
// too) to `err`, and gives its exit status; none when the first argument names no command of
// ours (a lottery to open, "-e", Qt's own options), which the windowed program then takes.
std::optional<int> RunCommandLine(const std::vector<std::string>& arguments, std::ostream& out,
                                  std::ostream& err);

std::string HelpText();

} // namespace cli
