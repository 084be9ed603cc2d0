#include "resources/ListViewTemplates.h"

#include "resources/Ids.h"

namespace resources {

using namespace platform;

DialogTemplate ListViewTemplate(int templateId, int listBoxId, unsigned extraListStyle) {
    DialogTemplate page;
    page.id = templateId;
    page.rect = {0, 0, 55, 35};
    page.childWindow = true;
    ControlTemplate list;
    list.kind = ControlKind::ListBox;
    list.id = listBoxId;
    list.rect = {0, 0, 50, 30};
    // The listings line up their columns with spaces (" %4d"), which only a fixed-pitch font
    // keeps straight: in a proportional face a space is narrower than a digit.
    list.style = Border | VerticalScroll | HorizontalScroll | Notify | Sorted | NoIntegralHeight |
                 FixedPitch | extraListStyle;
    page.controls.push_back(list);
    return page;
}

DialogTemplate DrawingsViewTemplate() {
    return ListViewTemplate(ids::DrawingsViewTemplate, ids::DrawingsList);
}

DialogTemplate StatisticsViewTemplate() {
    return ListViewTemplate(ids::StatisticsViewTemplate, ids::StatisticsList);
}

} // namespace resources
