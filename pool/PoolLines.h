#pragma once

#include "platform/controls/LineSource.h"

#include <string>
#include <vector>

namespace pool {

// The Pool Manager's lines, already in the order the sorted list shows them: a rebuild hands
// the list box all of them at once instead of placing them one by one.
class PoolLines : public platform::LineSource {
public:
    void assign(std::vector<std::string> lines);

    int lineCount() const override;
    std::string line(int index) const override;
    std::string widestLine() const override;

private:
    std::vector<std::string> m_lines;
    std::size_t m_widest = 0;
};

} // namespace pool
