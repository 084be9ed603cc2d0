/*
 * Decides from the first argument whether the program runs a command on the given streams or opens
 * its window. RunCommandLine finds the command in a table, splits the remaining words into
 * arguments and options, checks their number and calls the entry's function while message boxes
 * are turned into lines of text. An empty result means that the window should open; a number is
 * the exit status. The help and usage texts are built from the same table, so a new entry is
 * found, checked and described without further code.
 */
#include "cli/CommandLine.h"

#include "cli/DrawingFileCommands.h"
#include "cli/PrintCommand.h"
#include "cli/PrintableViews.h"
#include "cli/TicketCheckCommand.h"
#include "model/lottery/DrawingChecks.h"
#include "platform/seams/MessageBox.h"
#include "resources/Strings.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <string_view>

namespace cli {

namespace {

// The input can be ignored: the table allows this command no arguments, so RunCommandLine has
// already refused any.
int RunHelp(const CommandInput&, std::ostream& out, std::ostream&) {
    out << HelpText();
    return allDone;
}

int RunVersion(const CommandInput&, std::ostream& out, std::ostream&) {
    out << resources::AppTitle << '\n';
    return allDone;
}

// Qt's own options, which its application object takes with one dash or two.
constexpr std::array<std::string_view, 20> qtOptions{"platform",      "platformpluginpath",
                                                     "platformtheme", "plugin",
                                                     "qmljsdebugger", "qwindowgeometry",
                                                     "qwindowicon",   "qwindowtitle",
                                                     "reverse",       "session",
                                                     "style",         "stylesheet",
                                                     "widgetcount",   "display",
                                                     "geometry",      "title",
                                                     "name",          "visual",
                                                     "nograb",        "dograb"};

// What the windowed program takes: a lottery to open, "-e" and "/e", Qt's options.
bool IsForTheWindow(const std::string& argument) {
    // Whatever does not start with a dash goes to the window, an empty argument and "/e" among
    // them. From here on the first character is known to be a dash.
    if (argument.empty() || argument.front() != '-')
        return true;
    if (argument == "-e" || argument == "-E")
        return true;
    std::string_view name(argument);
    // Removes one dash or two, so "-style" and "--style" both become "style". What is left must
    // equal a name in the list; a lone "-" leaves nothing and is not found.
    name.remove_prefix(name.rfind("--", 0) == 0 ? 2 : 1);
    return std::find(qtOptions.begin(), qtOptions.end(), name) != qtOptions.end();
}

// Names are compared with their dashes on. The pointer leads into the command's own option list
// and is good for as long as that list is.
const Option* FindOption(const Command& command, const std::string& name) {
    const auto option = std::find_if(command.options.begin(), command.options.end(),
                                     [&](const Option& o) { return o.name == name; });
    return option == command.options.end() ? nullptr : &*option;
}

// The arguments and options of a command with an option table; none, with the reason on `err`,
// when an option is not the command's or lacks its argument.
std::optional<CommandInput> ReadInput(const Command& command, const std::vector<std::string>& rest,
                                      std::ostream& err) {
    CommandInput input;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        // A command without an option table gets every word as an argument, which is how "--extra"
        // reaches RunNew. With a table, only words starting with two dashes are looked up,
        // wherever they stand: `a.csv --date-column 2 b.db` leaves the arguments a.csv and b.db.
        if (command.options.empty() || rest[i].rfind("--", 0) != 0) {
            input.arguments.push_back(rest[i]);
            continue;
        }
        const Option* option = FindOption(command, rest[i]);
        if (!option) {
            err << "drawkeep: " << command.name << " takes no option " << rest[i] << ".\n";
            return std::nullopt;
        }
        std::string value;
        if (!option->argument.empty()) {
            if (i + 1 == rest.size()) {
                err << "drawkeep: " << option->name << " needs its " << option->argument << ".\n";
                return std::nullopt;
            }
            // The next word is taken as the value whatever it starts with, and stepping past it
            // keeps it from being read again as an argument.
            value = rest[++i];
        }
        // An option given twice keeps its last value.
        input.options[option->name] = value;
    }
    return input;
}

// Whatever the engine has to say goes where the command's own messages go.
class StreamMessages : public platform::MessageBoxes {
public:
    // Puts itself in place of the current message boxes and remembers them for the destructor to
    // put back. The stream is held by reference and must outlive this object.
    explicit StreamMessages(std::ostream& err)
        : m_err(err), m_previous(platform::InstallMessageBoxes(this)) {}
    ~StreamMessages() override { platform::InstallMessageBoxes(m_previous); }
    StreamMessages(const StreamMessages&) = delete;
    StreamMessages& operator=(const StreamMessages&) = delete;

    // Nobody is there to choose, so the answer is Ok whichever buttons were offered. The text is
    // brought to one line to fit the other messages.
    platform::MessageAnswer show(const std::string& text, platform::MessageIcon,
                                 platform::MessageButtons) override {
        m_err << "drawkeep: " << lottery::OneLine(text) << '\n';
        return platform::MessageAnswer::Ok;
    }

private:
    std::ostream& m_err;
    platform::MessageBoxes* m_previous;
};

} // namespace

const std::vector<Command>& Commands() {
    // Built on the first call and kept until the program ends, so pointers from FindCommand stay
    // good. The first number is the most arguments an entry takes, the second how many of those
    // may be missing: 9 and 5 let --new have four to nine, the nine being the lottery, three
    // counts, Y or N, and the four words of --extra.
    static const std::vector<Command> commands{
        {"--new",
         "LOTTERY.db LOW HIGH DRAWN [Y|N] [--extra E ELOW EHIGH | --bonus]",
         "Create a lottery as File New does; Y allows repeats (up to five numbers drawn), --extra "
         "a second pool of E numbers, --bonus one more number from the main ones.",
         9,
         5,
         "",
         {},
         &RunNew},
        {"--import", "FILE.csv LOTTERY.db",
         "Store the drawings of a text file in the lottery; refused lines go to stderr.", 2, 0, "",
         ImportOptions(), &RunImport},
        {"--export",
         "LOTTERY.db FILE.csv",
         "Write the drawings of the lottery to a CSV file.",
         2,
         0,
         "",
         {},
         &RunExport},
        {"--print",
         "VIEW [K [T M]] [--numbers N --keys N] LOTTERY.db --pdf OUT.pdf",
         "Print a view into a PDF file, as File > Print prints it. VIEW is one of:",
         11,
         7,
         PrintableViewsHelp(),
         {},
         &RunPrint},
        {"--check-tickets",
         "TICKETS.csv LOTTERY.db [FIRST LAST]",
         "Count the matches of a file's tickets in drawings FIRST to LAST, as Check Tickets does.",
         4,
         2,
         "",
         {},
         &RunCheckTickets},
        {"--help", "", "Show this help (also -h).", 0, 0, "", {}, &RunHelp},
        {"--version", "", "Show the program's name and version.", 0, 0, "", {}, &RunVersion},
    };
    return commands;
}

// The name must match in full, dashes and letter case included; abbreviations are not found.
const Command* FindCommand(const std::string& name) {
    const auto& commands = Commands();
    const auto command = std::find_if(commands.begin(), commands.end(),
                                      [&](const Command& c) { return c.name == name; });
    return command == commands.end() ? nullptr : &*command;
}

std::string UsageText(const Command& command) {
    return "Usage: drawkeep " + command.name +
           (command.arguments.empty() ? "" : " " + command.arguments) + "\nSee drawkeep --help.\n";
}

// With nothing after the program's name the list is empty, which RunCommandLine takes as a start
// of the window.
std::vector<std::string> Arguments(int argc, char** argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    return arguments;
}

std::optional<int> RunCommandLine(const std::vector<std::string>& arguments, std::ostream& out,
                                  std::ostream& err) {
    if (arguments.empty())
        return std::nullopt;
    // The table is asked first, so a command's name never reaches the test for the window's
    // arguments. "-h" has no entry of its own and is looked up as "--help".
    const Command* command = FindCommand(arguments.front() == "-h" ? "--help" : arguments.front());
    if (!command) {
        if (IsForTheWindow(arguments.front()))
            return std::nullopt;
        err << "drawkeep: unknown option " << arguments.front() << "\n" << HelpText();
        return nothingDone;
    }
    const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
    const std::optional<CommandInput> input = ReadInput(*command, rest, err);
    // The missing input is tested first because the other tests read it. The lower limit is
    // checked by adding, since the sizes are unsigned: for --new three arguments give 3 + 5 = 8,
    // below 9, and are refused, while four just reach it. The commands index their arguments
    // relying on this check.
    if (!input || input->arguments.size() > command->argumentCount ||
        input->arguments.size() + command->optionalArguments < command->argumentCount) {
        err << UsageText(*command);
        return nothingDone;
    }
    // Lives until the command has returned, so messages shown during its run go to `err`; the
    // earlier message boxes are back afterwards.
    StreamMessages messages(err);
    return command->run(*input, out, err);
}

std::string HelpText() {
    std::string text = "Usage:\n"
                       "  drawkeep [LOTTERY.db]\n"
                       "      Open the program, with that lottery.\n"
                       "  drawkeep -e\n"
                       "      Open the program with no lottery.\n";
    for (const Command& command : Commands()) {
        text += "  drawkeep " + command.name;
        if (!command.arguments.empty())
            text += " " + command.arguments;
        // The details are added as they stand, so they have to bring their own indent and line
        // ends.
        text += "\n      " + command.summary + "\n" + command.details;
        for (const Option& option : command.options) {
            std::string usage =
                option.name + (option.argument.empty() ? "" : " " + option.argument);
            // Pads to 22 characters so that the summaries line up, but always leaves at least one
            // space: "--header" gets 14, and "--extra-columns N[,N]", 21 long, gets one.
            usage.resize(std::max<std::size_t>(usage.size() + 1, 22), ' ');
            text += "        " + usage + option.summary + "\n";
        }
    }
    text +=
        "\nThe commands with -- run without a window, and need no display. Their exit status\n"
        "is 0 when all is well, 1 when some lines were refused, 2 when nothing could be done.\n";
    return text;
}

} // namespace cli
