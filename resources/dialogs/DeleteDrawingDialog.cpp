#include "resources/Ids.h"
#include "resources/LotteryDialogs.h"

namespace resources {

using namespace platform;

DialogTemplate DeleteDrawingDialogTemplate() {
    DialogTemplate dialog;
    dialog.id = ids::DeleteDrawingDialog;
    dialog.caption = "Delete Drawing";
    dialog.rect = {20, 20, 180, 58};
    dialog.controls = {
        {ControlKind::Label, -1, "Enter date of a drawing on file.", {8, 6, 164, 8}, NoStyle},
        {ControlKind::Label, -1, "Drawing date to delete:", {8, 22, 84, 8}, NoStyle},
        {ControlKind::Edit, ids::LookupDate, "", {94, 20, 60, 12}, Border},
        {ControlKind::DefaultButton, ids::Ok, "OK", {32, 38, 50, 14}, NoStyle},
        {ControlKind::Button, ids::Cancel, "Cancel", {96, 38, 50, 14}, NoStyle},
    };
    return dialog;
}

} // namespace resources
