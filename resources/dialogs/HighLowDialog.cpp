#include "resources/Ids.h"
#include "resources/StatisticsDialogs.h"

namespace resources {

using namespace platform;

DialogTemplate HighLowDialogTemplate() {
    DialogTemplate dialog;
    dialog.id = ids::HighLowDialog;
    dialog.caption = "High/Low Average";
    dialog.rect = {20, 20, 185, 142};
    // The results are shown, not asked for; they stay in the tab order so that they can be read
    // from the keyboard.
    const unsigned result = Border | ReadOnly;
    dialog.controls = {
        {ControlKind::Icon, -1, "", {8, 6, 20, 20}, NoStyle},
        {ControlKind::Label,
         -1,
         "High/Low and Odd/Even presents an overview of the selected lottery...",
         {36, 8, 143, 18},
         NoStyle},
        {ControlKind::Label, -1, "First drawing:", {8, 32, 58, 8}, NoStyle},
        {ControlKind::Edit, ids::StatisticsFirstDrawing, "", {68, 30, 40, 12}, Border},
        {ControlKind::Label, -1, "Last drawing:", {8, 48, 58, 8}, NoStyle},
        {ControlKind::Edit, ids::StatisticsLastDrawing, "", {68, 46, 40, 12}, Border},
        {ControlKind::GroupBox, -1, " Results ", {6, 64, 173, 56}, NoStyle},
        // Row by row, so Tab reads Drawings, Numbers, Low, High, Odd, Even.
        {ControlKind::Label, -1, "Drawings:", {12, 78, 36, 8}, NoStyle},
        {ControlKind::Edit, ids::HighLowDrawings, "", {50, 76, 40, 12}, result},
        {ControlKind::Label, -1, "Numbers:", {96, 78, 36, 8}, NoStyle},
        {ControlKind::Edit, ids::HighLowNumbers, "", {134, 76, 40, 12}, result},
        {ControlKind::Label, -1, "Low:", {12, 92, 36, 8}, NoStyle},
        {ControlKind::Edit, ids::HighLowLow, "", {50, 90, 40, 12}, result},
        {ControlKind::Label, -1, "High:", {96, 92, 36, 8}, NoStyle},
        {ControlKind::Edit, ids::HighLowHigh, "", {134, 90, 40, 12}, result},
        {ControlKind::Label, -1, "Odd:", {12, 106, 36, 8}, NoStyle},
        {ControlKind::Edit, ids::HighLowOdd, "", {50, 104, 40, 12}, result},
        {ControlKind::Label, -1, "Even:", {96, 106, 36, 8}, NoStyle},
        {ControlKind::Edit, ids::HighLowEven, "", {134, 104, 40, 12}, result},
        {ControlKind::DefaultButton, ids::Ok, "OK", {34, 124, 50, 14}, NoStyle},
        {ControlKind::Button, ids::Cancel, "Cancel", {102, 124, 50, 14}, NoStyle},
    };
    return dialog;
}

} // namespace resources
