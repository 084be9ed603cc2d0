#pragma once

#include <string>

namespace platform {

// The lines of a list box that keeps none of its own: the program keeps its data and formats
// line index when the list box asks, which it does only for the lines it paints, searches or
// hands out. Lines are UTF-8, in the order they are shown.
class LineSource {
public:
    LineSource() = default;
    LineSource(const LineSource&) = default;
    LineSource& operator=(const LineSource&) = default;
    virtual ~LineSource() = default;

    virtual int lineCount() const = 0;
    // index is 0 to lineCount() - 1.
    virtual std::string line(int index) const = 0;
    // A line as wide as the widest, for the horizontal scroll range: measuring every line would
    // mean formatting every line.
    virtual std::string widestLine() const = 0;
};

} // namespace platform
