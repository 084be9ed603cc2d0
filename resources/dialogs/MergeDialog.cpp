#include "resources/Ids.h"
#include "resources/LotteryDialogs.h"

namespace resources {

using namespace platform;

DialogTemplate MergeDialogTemplate() {
    DialogTemplate dialog;
    dialog.id = ids::MergeDialog;
    dialog.caption = "Merge Data from Disk";
    dialog.rect = {20, 20, 210, 76};
    // The progress fields are written by the merge, never typed into.
    const unsigned progress = Border | ReadOnly | NoTabStop;
    dialog.controls = {
        {ControlKind::Label,
         -1,
         "Insert Diskette and enter the COMPLETE filename.",
         {8, 6, 194, 8},
         NoStyle},
        {ControlKind::Label, -1, "Filename (i.e. A:41292):", {8, 22, 86, 8}, NoStyle},
        {ControlKind::Edit, ids::MergeFileName, "", {96, 20, 106, 12}, Border},
        {ControlKind::Label, -1, "Merging record", {8, 40, 54, 8}, NoStyle},
        {ControlKind::Edit, ids::MergeCurrentRecord, "", {64, 38, 34, 12}, progress},
        {ControlKind::LabelCentre, -1, "of", {100, 40, 12, 8}, NoStyle},
        {ControlKind::Edit, ids::MergeTotalCount, "", {114, 38, 34, 12}, progress},
        {ControlKind::Label, -1, "records", {152, 40, 40, 8}, NoStyle},
        {ControlKind::DefaultButton, ids::Ok, "OK", {46, 56, 50, 14}, NoStyle},
        {ControlKind::Button, ids::Cancel, "Cancel", {114, 56, 50, 14}, NoStyle},
    };
    dialog.accessibleNames = {{ids::MergeCurrentRecord, "Merging record"},
                              {ids::MergeTotalCount, "Records to merge"}};
    return dialog;
}

} // namespace resources
