#include "resources/Ids.h"
#include "resources/ShellDialogs.h"

namespace resources {

using namespace platform;

DialogTemplate NewLotteryDialogTemplate() {
    DialogTemplate dialog;
    dialog.id = ids::NewLotteryDialog;
    dialog.caption = "New Lottery";
    dialog.rect = {20, 20, 200, 104};
    // In reading order; each label comes right before the field it names.
    dialog.controls = {
        {ControlKind::Label, -1, "Low Number", {10, 10, 60, 8}, NoStyle},
        {ControlKind::Edit, ids::NewLowNumber, "", {75, 8, 30, 12}, Border},
        {ControlKind::Label, -1, "High Number", {10, 26, 60, 8}, NoStyle},
        {ControlKind::Edit, ids::NewHighNumber, "", {75, 24, 30, 12}, Border},
        {ControlKind::Label, -1, "Numbers drawn", {10, 42, 60, 8}, NoStyle},
        {ControlKind::Edit, ids::NewNumbersDrawn, "", {75, 40, 30, 12}, Border},
        {ControlKind::Label, -1, "Duplicates?", {10, 58, 60, 8}, NoStyle},
        {ControlKind::Edit, ids::NewDuplicates, "", {75, 56, 16, 12}, Border},
        {ControlKind::Label, -1, "Filename", {10, 74, 60, 8}, NoStyle},
        {ControlKind::Edit, ids::NewFileName, "", {75, 72, 50, 12}, Border},
        {ControlKind::DefaultButton, ids::Ok, "OK", {150, 8, 40, 14}, NoStyle},
        {ControlKind::Button, ids::Cancel, "Cancel", {150, 26, 40, 14}, NoStyle},
        // The folder the lottery will be made in, set when the dialog opens.
        {ControlKind::Label, ids::NewFolder, "Made in:", {10, 90, 180, 8}, PathEllipsis},
    };
    return dialog;
}

} // namespace resources
