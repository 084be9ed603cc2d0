#include "resources/Ids.h"
#include "resources/ShellDialogs.h"

namespace resources {

using namespace platform;

DialogTemplate NewLotteryDialogTemplate() {
    DialogTemplate dialog;
    dialog.id = ids::NewLotteryDialog;
    dialog.caption = "New Lottery";
    dialog.rect = {20, 20, 200, 168};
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
        {ControlKind::Label, -1, "Extra numbers drawn", {10, 92, 84, 8}, NoStyle},
        {ControlKind::Edit, ids::NewExtraDrawn, "", {98, 90, 20, 12}, Border},
        {ControlKind::Label, -1, "Extra Low", {10, 108, 84, 8}, NoStyle},
        {ControlKind::Edit, ids::NewExtraLow, "", {98, 106, 20, 12}, Border},
        {ControlKind::Label, -1, "Extra High", {10, 124, 84, 8}, NoStyle},
        {ControlKind::Edit, ids::NewExtraHigh, "", {98, 122, 20, 12}, Border},
        {ControlKind::CheckBox,
         ids::NewExtraFromMain,
         "drawn from the main numbers",
         {10, 138, 150, 10},
         NoStyle},
        {ControlKind::DefaultButton, ids::Ok, "OK", {150, 8, 40, 14}, NoStyle},
        {ControlKind::Button, ids::Cancel, "Cancel", {150, 26, 40, 14}, NoStyle},
        // The folder the lottery will be made in, set when the dialog opens.
        {ControlKind::Label, ids::NewFolder, "Made in:", {10, 154, 180, 8}, PathEllipsis},
    };
    return dialog;
}

} // namespace resources
