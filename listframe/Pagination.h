#pragma once

namespace listframe {

// Where a list view's printout stands; set by the begin-printing and prepare-page steps and
// meaningless outside a print job or preview.
struct ListPrintState {
    int linesPerPage = 0;
    int totalLines = 0;
    int firstLine = 0; // index of the first line on the current page (counted from the base)
    int endLine = 0;   // one past the last line on the current page
};

// Body lines that fit between the one-inch header and the one-inch bottom margin. A page too
// short for even one line (or a font with no height) still gets one line per page, so every
// line is printed and the page count never divides by zero.
int LinesPerPage(int verticalResolution, int dpiY, int lineHeight);

// The last page always exists: an empty listing prints the header alone, and a listing that
// fills its last page exactly is followed by a page with the header alone.
int PageCount(int totalLines, int linesPerPage);

// The pages that just hold the lines, for printouts whose last line ends them: a listing that
// fills its last page exactly gets no page of the header alone after it; an empty one still
// prints the header alone.
int ExactPageCount(int totalLines, int linesPerPage);

// Sets firstLine and endLine for page (from 1). Line indexes run from base (the first number of
// the statistics view, 0 for the others) to totalLines + base.
void SetPageLines(ListPrintState& state, int page, int base);

} // namespace listframe
