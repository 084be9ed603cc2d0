#pragma once

#include "model/statistics/NumberGroups.h"
#include "platform/controls/TableSource.h"

#include <string>
#include <vector>

namespace statistics {

// The rows of the pairs and triples: the numbers, the drawings together and the drawings
// since, "never" for a group never drawn together.
class NumberGroupList : public platform::TableSource {
public:
    void assign(std::vector<lottery::NumberGroup> groups, int size);

    int rowCount() const override;
    int columnCount() const override;
    std::string heading(int column) const override;
    std::string cell(int row, int column) const override;

private:
    std::vector<lottery::NumberGroup> m_groups;
    int m_size = 2;
};

} // namespace statistics
