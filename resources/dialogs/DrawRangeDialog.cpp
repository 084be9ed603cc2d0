#include "resources/GraphicsDialogs.h"
#include "resources/Ids.h"

namespace resources {

using namespace platform;

DialogTemplate DrawRangeDialogTemplate() {
    DialogTemplate dialog;
    dialog.id = ids::DrawRangeDialog;
    dialog.caption = "Set Drawing Range";
    dialog.rect = {20, 20, 190, 78};
    dialog.controls = {
        {ControlKind::Label,
         -1,
         "Select the first and last drawing to be graphed.",
         {8, 6, 176, 8},
         NoStyle},
        {ControlKind::Label, -1, "First drawing:", {20, 24, 56, 8}, NoStyle},
        {ControlKind::Edit, ids::RangeFirstDrawing, "", {80, 22, 40, 12}, Border},
        {ControlKind::Label, -1, "Last drawing:", {20, 42, 56, 8}, NoStyle},
        {ControlKind::Edit, ids::RangeLastDrawing, "", {80, 40, 40, 12}, Border},
        {ControlKind::DefaultButton, ids::Ok, "OK", {36, 60, 50, 14}, NoStyle},
        {ControlKind::Button, ids::Cancel, "Cancel", {104, 60, 50, 14}, NoStyle},
    };
    return dialog;
}

} // namespace resources
