#include "resources/Ids.h"
#include "resources/StatisticsDialogs.h"

#include <string>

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

} // namespace resources
