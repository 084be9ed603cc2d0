#include "pool/PoolLines.h"

#include <utility>

namespace pool {

void PoolLines::assign(std::vector<std::string> lines) {
    m_lines = std::move(lines);
    m_widest = 0;
    // Tabs put the amounts in one column, so the longest text stands for the widest line.
    for (std::size_t i = 0; i < m_lines.size(); ++i)
        if (m_lines[i].size() > m_lines[m_widest].size())
            m_widest = i;
}

int PoolLines::lineCount() const {
    return static_cast<int>(m_lines.size());
}

std::string PoolLines::line(int index) const {
    return m_lines[static_cast<std::size_t>(index)];
}

std::string PoolLines::widestLine() const {
    return m_lines.empty() ? std::string() : m_lines[m_widest];
}

} // namespace pool
