#include "resources/Ids.h"
#include "resources/LotteryDialogs.h"

namespace resources {

using namespace platform;

DialogTemplate FileMaintenanceDialogTemplate() {
    DialogTemplate dialog;
    dialog.id = ids::FileMaintenanceDialog;
    dialog.caption = "File Maintenance";
    dialog.rect = {20, 20, 212, 58};
    dialog.controls = {
        {ControlKind::Label,
         -1,
         "Enter a number of drawings to be removed from the file.",
         {8, 6, 198, 8},
         NoStyle},
        {ControlKind::Label, -1, "Delete ", {8, 22, 28, 8}, NoStyle},
        {ControlKind::Edit, ids::DeleteCount, "", {38, 20, 34, 12}, Border},
        {ControlKind::LabelCentre, -1, "of", {74, 22, 12, 8}, NoStyle},
        // The count on file is shown, not asked for.
        {ControlKind::Edit, ids::TotalCount, "", {88, 20, 34, 12}, Border | ReadOnly | NoTabStop},
        {ControlKind::Label, -1, "drawings", {126, 22, 40, 8}, NoStyle},
        {ControlKind::DefaultButton, ids::Ok, "OK", {48, 38, 50, 14}, NoStyle},
        {ControlKind::Button, ids::Cancel, "Cancel", {112, 38, 50, 14}, NoStyle},
    };
    dialog.accessibleNames = {{ids::DeleteCount, "Drawings to delete"},
                              {ids::TotalCount, "Drawings on file"}};
    return dialog;
}

} // namespace resources
