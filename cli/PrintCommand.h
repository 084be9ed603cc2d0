#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace cli {

// --print VIEW [K [T M]] LOTTERY.db --pdf OUT.pdf: the view's printout, as File > Print prints it,
// into a PDF file. It needs no display: the views are made on Qt's offscreen platform unless
// the user chose another.
int RunPrint(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

} // namespace cli
