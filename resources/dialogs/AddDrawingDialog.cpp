#include "resources/Ids.h"
#include "resources/LotteryDialogs.h"

#include <algorithm>
#include <string>
#include <vector>

namespace resources {

using namespace platform;

DialogTemplate AddDrawingDialogTemplate() {
    DialogTemplate dialog;
    dialog.id = ids::AddDrawingDialog;
    dialog.caption = "Add new drawing";
    dialog.rect = {20, 20, 206, 86};
    dialog.controls = {
        {ControlKind::Label,
         -1,
         "Enter draw date (MM/DD/YY) and the numbers drawn.",
         {8, 6, 190, 8},
         NoStyle},
        {ControlKind::Label, -1, "Drawing Date:", {8, 22, 52, 8}, NoStyle},
        {ControlKind::Edit, ids::DrawingDate, "", {62, 20, 50, 12}, Border},
        {ControlKind::GroupBox, -1, " Numbers drawn ", {6, 38, 194, 26}, NoStyle},
    };
    for (int i = 0; i < 7; ++i)
        dialog.controls.push_back(
            {ControlKind::Edit, ids::DrawingNumber1 + i, "", {12 + i * 27, 48, 22, 12}, Border});
    for (int i = 0; i < 7; ++i)
        dialog.accessibleNames.emplace_back(ids::DrawingNumber1 + i,
                                            "Number " + std::to_string(i + 1));
    dialog.controls.push_back(
        {ControlKind::DefaultButton, ids::Ok, "OK", {46, 68, 50, 14}, NoStyle});
    dialog.controls.push_back(
        {ControlKind::Button, ids::Cancel, "Cancel", {110, 68, 50, 14}, NoStyle});
    return dialog;
}

DialogTemplate AddDrawingDialogTemplate(int extraNumbers) {
    DialogTemplate dialog = AddDrawingDialogTemplate();
    if (extraNumbers <= 0)
        return dialog;
    constexpr int below = 28;
    dialog.rect.height += below;
    for (ControlTemplate& control : dialog.controls) {
        if (control.id == ids::Ok || control.id == ids::Cancel)
            control.rect.y += below;
    }
    // Before the buttons, so that Tab reaches the extras right after the numbers.
    std::vector<ControlTemplate> extras{
        {ControlKind::GroupBox, -1, " Extra numbers ", {6, 64, 194, 26}, NoStyle}};
    for (int i = 0; i < extraNumbers; ++i) {
        extras.push_back(
            {ControlKind::Edit, ids::DrawingExtra1 + i, "", {12 + i * 27, 74, 22, 12}, Border});
        dialog.accessibleNames.emplace_back(ids::DrawingExtra1 + i,
                                            "Extra number " + std::to_string(i + 1));
    }
    const auto buttons =
        std::find_if(dialog.controls.begin(), dialog.controls.end(),
                     [](const ControlTemplate& control) { return control.id == ids::Ok; });
    dialog.controls.insert(buttons, extras.begin(), extras.end());
    return dialog;
}

} // namespace resources
