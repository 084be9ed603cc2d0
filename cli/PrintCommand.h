#pragma once

#include <iosfwd>

namespace cli {

struct CommandInput;

// --print VIEW [K [T M]] LOTTERY.db --pdf OUT.pdf: the view's printout, as File > Print prints it,
// into a PDF file. It needs no display: the views are made on Qt's offscreen platform unless
// the user chose another.
int RunPrint(const CommandInput& input, std::ostream& out, std::ostream& err);

} // namespace cli
