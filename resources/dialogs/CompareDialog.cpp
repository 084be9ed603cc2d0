#include "resources/Ids.h"
#include "resources/StatisticsDialogs.h"

#include <algorithm>
#include <string>
#include <vector>

namespace resources {

using namespace platform;

DialogTemplate CompareDialogTemplate() {
    DialogTemplate dialog;
    dialog.id = ids::CompareDialog;
    dialog.caption = "Compare Drawings";
    dialog.rect = {20, 20, 185, 170};
    dialog.controls = {
        {ControlKind::Icon, -1, "", {8, 6, 20, 20}, NoStyle},
        {ControlKind::Label,
         -1,
         "Enter numbers you want to compare against.",
         {36, 8, 143, 18},
         NoStyle},
        {ControlKind::Label, -1, "First drawing:", {8, 32, 58, 8}, NoStyle},
        {ControlKind::Edit, ids::StatisticsFirstDrawing, "", {68, 30, 40, 12}, Border},
        {ControlKind::Label, -1, "Last drawing:", {8, 48, 58, 8}, NoStyle},
        {ControlKind::Edit, ids::StatisticsLastDrawing, "", {68, 46, 40, 12}, Border},
        {ControlKind::GroupBox, -1, " Numbers ", {6, 64, 173, 28}, NoStyle},
    };
    for (int i = 0; i < 7; ++i) {
        dialog.controls.push_back(
            {ControlKind::Edit, ids::CompareNumber1 + i, "", {12 + i * 24, 74, 20, 12}, Border});
        dialog.accessibleNames.emplace_back(ids::CompareNumber1 + i,
                                            "Number " + std::to_string(i + 1));
    }
    dialog.controls.push_back({ControlKind::CheckBox,
                               ids::MatchPosition,
                               "Match Number Position as entered",
                               {8, 96, 170, 10},
                               NoStyle});
    dialog.controls.push_back({ControlKind::GroupBox, -1, " Hits ", {6, 110, 173, 38}, NoStyle});
    // Two rows of four, "0 =" to "3 =" above "4 =" to "7 ="; the counts are shown, not asked for.
    for (int m = 0; m < 8; ++m) {
        const int x = 12 + (m % 4) * 42;
        const int y = 120 + (m / 4) * 14;
        const int id = hitsIds[static_cast<std::size_t>(m)];
        dialog.controls.push_back(
            {ControlKind::Label, -1, std::to_string(m) + " =", {x, y + 2, 14, 8}, NoStyle});
        dialog.controls.push_back(
            {ControlKind::Edit, id, "", {x + 14, y, 24, 12}, Border | ReadOnly | NoTabStop});
        dialog.accessibleNames.emplace_back(id, "Drawings with " + std::to_string(m) +
                                                    (m == 1 ? " match" : " matches"));
    }
    dialog.controls.push_back(
        {ControlKind::DefaultButton, ids::Ok, "OK", {34, 152, 50, 14}, NoStyle});
    dialog.controls.push_back(
        {ControlKind::Button, ids::Cancel, "Cancel", {102, 152, 50, 14}, NoStyle});
    return dialog;
}

DialogTemplate CompareDialogTemplate(int typedExtras) {
    DialogTemplate dialog = CompareDialogTemplate();
    const int extrasRow = typedExtras > 0 ? 28 : 0;
    constexpr int tierList = 84;
    dialog.rect.height += extrasRow + tierList;
    for (ControlTemplate& control : dialog.controls) {
        if (control.rect.y >= 96)
            control.rect.y += extrasRow;
        if (control.id == ids::Ok || control.id == ids::Cancel)
            control.rect.y += tierList;
    }
    std::vector<ControlTemplate> added;
    if (typedExtras > 0)
        added.push_back({ControlKind::GroupBox, -1, " Extra numbers ", {6, 94, 173, 28}, NoStyle});
    for (int i = 0; i < typedExtras; ++i) {
        added.push_back(
            {ControlKind::Edit, ids::CompareExtra1 + i, "", {12 + i * 24, 104, 20, 12}, Border});
        dialog.accessibleNames.emplace_back(ids::CompareExtra1 + i,
                                            "Extra number " + std::to_string(i + 1));
    }
    const int listTop = 152 + extrasRow;
    added.push_back({ControlKind::Label, -1, "Prize tiers:", {8, listTop, 80, 8}, NoStyle});
    added.push_back(
        {ControlKind::ListBox, ids::PrizeTierList, "", {6, listTop + 10, 173, 70}, Border});
    dialog.accessibleNames.emplace_back(ids::PrizeTierList, "Prize tiers");
    // Before the buttons, in reading order.
    const auto buttons =
        std::find_if(dialog.controls.begin(), dialog.controls.end(),
                     [](const ControlTemplate& control) { return control.id == ids::Ok; });
    dialog.controls.insert(buttons, added.begin(), added.end());
    return dialog;
}

} // namespace resources
