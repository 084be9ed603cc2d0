#include "resources/Ids.h"
#include "resources/StatisticsDialogs.h"

#include <algorithm>
#include <string>

namespace resources {

using namespace platform;

DialogTemplate HotNumbersDialogTemplate() {
    DialogTemplate dialog;
    dialog.id = ids::HotNumbersDialog;
    dialog.caption = "Hot Numbers";
    dialog.rect = {20, 20, 185, 111};
    dialog.controls = {
        {ControlKind::Icon, -1, "", {8, 6, 20, 20}, NoStyle},
        // Two lines, for the texts of the cold numbers and the forecast as well.
        {ControlKind::Label,
         ids::StatisticsNote,
         "Hot numbers are based on the last 10 drawings",
         {36, 8, 143, 18},
         NoStyle},
        {ControlKind::Label, -1, "First drawing:", {8, 32, 58, 8}, NoStyle},
        {ControlKind::Edit, ids::StatisticsFirstDrawing, "", {68, 30, 40, 12}, Border},
        {ControlKind::Label, -1, "Last drawing:", {8, 48, 58, 8}, NoStyle},
        {ControlKind::Edit, ids::StatisticsLastDrawing, "", {68, 46, 40, 12}, Border},
        {ControlKind::GroupBox, -1, " Selections ", {6, 64, 173, 28}, NoStyle},
    };
    dialog.accessibleNames.emplace_back(ids::StatisticsNote, "What the numbers are");
    // The selections are shown, not asked for.
    for (int i = 0; i < 7; ++i) {
        dialog.controls.push_back({ControlKind::Edit,
                                   ids::Selection1 + i,
                                   "",
                                   {12 + i * 24, 74, 20, 12},
                                   Border | ReadOnly | NoTabStop});
        dialog.accessibleNames.emplace_back(ids::Selection1 + i,
                                            "Selection " + std::to_string(i + 1));
    }
    dialog.controls.push_back(
        {ControlKind::DefaultButton, ids::Ok, "OK", {34, 94, 50, 14}, NoStyle});
    dialog.controls.push_back(
        {ControlKind::Button, ids::Cancel, "Cancel", {102, 94, 50, 14}, NoStyle});
    return dialog;
}

DialogTemplate HotNumbersDialogTemplate(bool extraPool) {
    DialogTemplate dialog = HotNumbersDialogTemplate();
    if (!extraPool)
        return dialog;
    constexpr int checkRow = 14;
    dialog.rect.height += checkRow;
    for (ControlTemplate& control : dialog.controls) {
        if (control.id == ids::Ok || control.id == ids::Cancel)
            control.rect.y += checkRow;
    }
    const auto buttons =
        std::find_if(dialog.controls.begin(), dialog.controls.end(),
                     [](const ControlTemplate& control) { return control.id == ids::Ok; });
    dialog.controls.insert(buttons, {ControlKind::CheckBox,
                                     ids::StatisticsExtraPool,
                                     "Numbers of the &extra pool",
                                     {8, 96, 170, 10},
                                     NoStyle});
    return dialog;
}

} // namespace resources
