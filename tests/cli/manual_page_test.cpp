#include "cli/CommandLine.h"
#include "cli/PrintableViews.h"
#include "tests/support/FileText.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// The manual page spells a dash as "\-", as troff wants it.
std::string Troff(std::string text) {
    std::string escaped;
    for (char c : text) {
        if (c == '-')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// The installed manual page keeps up with the command table: each command, each of its options
// and each view the print command takes has its entry.
TEST(ManualPage, DocumentsEveryCommandAndPrintableView) {
    const std::string page = testsupport::FileText(DKP_SOURCE_DIR "/packaging/drawkeep.1");
    ASSERT_FALSE(page.empty());
    for (const cli::Command& command : cli::Commands()) {
        EXPECT_NE(page.find(Troff(command.name)), std::string::npos) << command.name;
        for (const cli::Option& option : command.options)
            EXPECT_NE(page.find(Troff(option.name)), std::string::npos) << option.name;
    }
    for (const cli::PrintableView& view : cli::PrintableViews())
        EXPECT_NE(page.find(Troff(view.name)), std::string::npos) << view.name;
}

} // namespace
