#include "graphics/ChartTitles.h"

namespace graphics {

namespace {

std::string ChartName(lottery::ChartType type) {
    switch (type) {
    case lottery::ChartFrequency:
        return "Frequency";
    case lottery::ChartHot:
        return "Hot Numbers";
    case lottery::ChartForecast:
        return "Forecast";
    case lottery::ChartCold:
        return "Cold Numbers";
    case lottery::ChartExtraFrequency:
        return "Extra Numbers";
    }
    return "Frequency";
}

} // namespace

std::string ChartTitle(lottery::ChartType type, int first, int last) {
    return ChartName(type) + " - Drawings " + std::to_string(first) + " through " +
           std::to_string(last);
}

std::string ChartHeading(lottery::ChartType type, int first, int last) {
    return ChartName(type) + "/Draw " + std::to_string(first) + " - " + std::to_string(last);
}

} // namespace graphics
