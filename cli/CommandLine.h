#pragma once

#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The program's commands that run without a window: `drawkeep --new LOTTERY ...`,
// `drawkeep --import FILE LOTTERY`, `drawkeep --export LOTTERY FILE`,
// `drawkeep --print VIEW LOTTERY --pdf FILE`, `--help` and `--version`. Each is one entry of the
// command table, so a further command is one more entry.
namespace cli {

// Exit statuses.
inline constexpr int allDone = 0;
inline constexpr int someRefused = 1; // some lines refused, the rest done
inline constexpr int nothingDone = 2; // with a message saying why

// An option a command takes anywhere among its arguments: "--date-column N".
struct Option {
    std::string name;     // "--date-column"
    std::string argument; // "N"; empty for an option that takes none
    std::string summary;  // one line for --help
};

// What a command was given: its arguments in order and the options by name, each with its
// argument (empty for one that takes none).
struct CommandInput {
    std::vector<std::string> arguments;
    std::map<std::string, std::string> options;

    bool has(const std::string& option) const { return options.count(option) > 0; }
};

struct Command {
    std::string name;      // "--import"
    std::string arguments; // "FILE.csv LOTTERY.db"
    std::string summary;   // one line for --help
    std::size_t argumentCount = 0;
    std::size_t optionalArguments = 0; // how many of them may be left out
    std::string details;               // further lines for --help, indented
    std::vector<Option> options;
    int (*run)(const CommandInput& input, std::ostream& out, std::ostream& err);
};

const std::vector<Command>& Commands();
// The entry of the command table named `name`; none when it names no command of ours.
const Command* FindCommand(const std::string& name);

// The usage lines shown when a command's arguments do not fit it.
std::string UsageText(const Command& command);

// The arguments after the program's name.
std::vector<std::string> Arguments(int argc, char** argv);

// Runs the command the arguments name, with its output to `out` and its messages (the engine's
// too) to `err`, and gives its exit status; none when the first argument is for the windowed
// program (a lottery to open, "-e", Qt's own options). An option of neither is refused with the
// usage.
std::optional<int> RunCommandLine(const std::vector<std::string>& arguments, std::ostream& out,
                                  std::ostream& err);

std::string HelpText();

} // namespace cli
