#include "cli/CommandLine.h"

#include "cli/DrawingFileCommands.h"
#include "cli/PrintCommand.h"
#include "cli/PrintableViews.h"
#include "model/lottery/DrawingChecks.h"
#include "platform/seams/MessageBox.h"

#include <algorithm>
#include <ostream>

namespace cli {

namespace {

int RunHelp(const std::vector<std::string>&, std::ostream& out, std::ostream&) {
    out << HelpText();
    return allDone;
}

// Whatever the engine has to say goes where the command's own messages go.
class StreamMessages : public platform::MessageBoxes {
public:
    explicit StreamMessages(std::ostream& err)
        : m_err(err), m_previous(platform::InstallMessageBoxes(this)) {}
    ~StreamMessages() override { platform::InstallMessageBoxes(m_previous); }
    StreamMessages(const StreamMessages&) = delete;
    StreamMessages& operator=(const StreamMessages&) = delete;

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
    static const std::vector<Command> commands{
        {"--import", "FILE.csv LOTTERY.db [--extra-columns N[,N]]",
         "Store the drawings of a text file in the lottery; refused lines go to stderr.", 4, 2,
         "--extra-columns: the columns (from 1) of the extra numbers, where no heading names "
         "them.",
         &RunImport},
        {"--export", "LOTTERY.db FILE.csv", "Write the drawings of the lottery to a CSV file.", 2,
         0, "", &RunExport},
        {"--print", "VIEW [K [T M]] LOTTERY.db --pdf OUT.pdf",
         "Print a view into a PDF file, as File > Print prints it. VIEW is one of:", 7, 3,
         PrintableViewsHelp(), &RunPrint},
        {"--help", "", "Show this help.", 0, 0, "", &RunHelp},
    };
    return commands;
}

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
    const Command* command = FindCommand(arguments.front());
    if (!command)
        return std::nullopt;
    const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
    if (rest.size() > command->argumentCount ||
        rest.size() + command->optionalArguments < command->argumentCount) {
        err << UsageText(*command);
        return nothingDone;
    }
    StreamMessages messages(err);
    return command->run(rest, out, err);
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
        text += "\n      " + command.summary + "\n" + command.details;
    }
    text +=
        "\nThe commands with -- run without a window, and need no display. Their exit status\n"
        "is 0 when all is well, 1 when some lines were refused, 2 when nothing could be done.\n";
    return text;
}

} // namespace cli
