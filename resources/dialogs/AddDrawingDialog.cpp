#include "resources/Ids.h"
#include "resources/LotteryDialogs.h"

#include <string>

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

} // namespace resources
