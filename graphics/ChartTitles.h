#pragma once

#include "model/charts/ChartSeries.h"

#include <string>

namespace graphics {

// What the screen shows above the chart of drawings first to last, e.g.
// "Hot Numbers - Drawings 1 through 120".
std::string ChartTitle(lottery::ChartType type, int first, int last);
// The heading of the printed page, e.g. "Hot Numbers/Draw 1 - 120".
std::string ChartHeading(lottery::ChartType type, int first, int last);

} // namespace graphics
