#include "cli/CommandLine.h"
#include "shell/CDKPApp.h"

#include <iostream>

int main(int argc, char** argv) {
    // The window-free commands run before any Qt application exists, so they need no display.
    if (const std::optional<int> status =
            cli::RunCommandLine(cli::Arguments(argc, argv), std::cout, std::cerr))
        return *status;
    shell::CDKPApp application(argc, argv);
    return application.run();
}
