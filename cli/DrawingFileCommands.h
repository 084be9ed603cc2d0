#pragma once

#include <iosfwd>
#include <vector>

namespace cli {

struct CommandInput;
struct Option;

// --new LOTTERY.db LOW HIGH DRAWN [Y|N]: a lottery made as File New makes it, after the same
// checks with the same messages.
int RunNew(const CommandInput& input, std::ostream& out, std::ostream& err);

// --import FILE.csv LOTTERY.db: the file is read as the Import dialog reads it, with what it
// finds by itself and what the options choose; a lottery without drawings takes the years as
// the file writes them. The summary goes to `out`, each refused line to `err` as
// "FILE:LINE: reason: text". A guess that may read other numbers than a person would is
// refused until the options name the columns.
int RunImport(const CommandInput& input, std::ostream& out, std::ostream& err);

// The options of --import: what the Import dialog lets the user choose.
std::vector<Option> ImportOptions();

// --export LOTTERY.db FILE.csv.
int RunExport(const CommandInput& input, std::ostream& out, std::ostream& err);

} // namespace cli
