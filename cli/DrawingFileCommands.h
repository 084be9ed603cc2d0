#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace cli {

// --import FILE.csv LOTTERY.db: the file is read as the Import dialog reads it, with what it
// finds by itself; a lottery without drawings takes the years as the file writes them. The
// summary goes to `out`, each refused line to `err` as "FILE:LINE: reason: text".
int RunImport(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

// --export LOTTERY.db FILE.csv.
int RunExport(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

} // namespace cli
