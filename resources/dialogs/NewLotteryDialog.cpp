#include "resources/Ids.h"
#include "resources/ShellDialogs.h"

namespace resources {

using namespace platform;

DialogTemplate NewLotteryDialogTemplate() {
    DialogTemplate dialog;
    dialog.id = ids::NewLotteryDialog;
    dialog.caption = "New Lottery";
    dialog.rect = {20, 20, 180, 98};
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
        {ControlKind::DefaultButton, ids::Ok, "OK", {130, 8, 40, 14}, NoStyle},
        {ControlKind::Button, ids::Cancel, "Cancel", {130, 26, 40, 14}, NoStyle},
    };
    return dialog;
}

} // namespace resources
