#include "resources/WheelingDialogs.h"

#include "resources/Ids.h"
#include "resources/ListViewTemplates.h"

#include <string>

namespace resources {

using namespace platform;

DialogTemplate WheelViewTemplate() {
    return ListViewTemplate(ids::WheelViewTemplate, ids::WheelList);
}

DialogTemplate WheelSystemDialogTemplate() {
    DialogTemplate dialog;
    dialog.id = ids::WheelSystemDialog;
    dialog.caption = "Full Method Wheeling";
    dialog.rect = {20, 20, 212, 62};
    dialog.controls = {
        {ControlKind::Label,
         -1,
         "Enter the total amount of numbers for your system.",
         {8, 6, 196, 8},
         NoStyle},
        {ControlKind::Label,
         -1,
         "Enter amount of system numbers playing:",
         {8, 24, 160, 8},
         NoStyle},
        {ControlKind::Edit, ids::WheelSystemCount, "", {170, 22, 32, 12}, Border},
        {ControlKind::DefaultButton, ids::Ok, "OK", {46, 42, 50, 14}, NoStyle},
        {ControlKind::Button, ids::Cancel, "Cancel", {116, 42, 50, 14}, NoStyle},
    };
    return dialog;
}

DialogTemplate GuaranteeDialogTemplate() {
    DialogTemplate dialog;
    dialog.id = ids::GuaranteeDialog;
    dialog.caption = "Wheel Guarantee";
    dialog.rect = {20, 20, 236, 134};
    // The column headings stand over the list's tab stops, 60 and 120 units in.
    dialog.controls = {
        {ControlKind::Label, ids::GuaranteeSummary, "", {8, 6, 220, 24}, NoStyle},
        {ControlKind::Label, -1, "Guarantee", {11, 36, 56, 8}, NoStyle},
        {ControlKind::Label, -1, "Sets of m", {71, 36, 56, 8}, NoStyle},
        {ControlKind::Label, -1, "With t + 1 or more", {131, 36, 94, 8}, NoStyle},
        {ControlKind::ListBox,
         ids::GuaranteeList,
         "",
         {8, 46, 220, 62},
         Border | VerticalScroll | UseTabStops | NoIntegralHeight},
        {ControlKind::DefaultButton, ids::Ok, "OK", {93, 114, 50, 14}, NoStyle},
    };
    dialog.accessibleNames = {{ids::GuaranteeSummary, "Summary"},
                              {ids::GuaranteeList, "Guarantee for every m"}};
    return dialog;
}

DialogTemplate GuaranteedWheelDialogTemplate() {
    DialogTemplate dialog;
    dialog.id = ids::GuaranteedWheelDialog;
    dialog.caption = "Guaranteed Wheel";
    dialog.rect = {20, 20, 232, 108};
    dialog.controls = {
        {ControlKind::Label,
         -1,
         "The fewest tickets over your best numbers that keep a guarantee \"t if m\".",
         {8, 6, 216, 16},
         NoStyle},
        {ControlKind::Label, -1, "Amount of system &numbers playing:", {8, 28, 150, 8}, NoStyle},
        {ControlKind::Edit, ids::WheelSystemCount, "", {170, 26, 32, 12}, Border},
        {ControlKind::Label, -1, "&Guarantee t:", {8, 46, 52, 8}, NoStyle},
        {ControlKind::Edit, ids::WheelGuaranteed, "", {62, 44, 24, 12}, Border},
        {ControlKind::Label, -1, "&if m:", {96, 46, 24, 8}, NoStyle},
        {ControlKind::Edit, ids::WheelDrawnAmong, "", {122, 44, 24, 12}, Border},
        {ControlKind::Label, ids::WheelRequestNote, "", {8, 64, 216, 16}, NoStyle},
        {ControlKind::DefaultButton, ids::Ok, "OK", {46, 88, 50, 14}, NoStyle},
        {ControlKind::Button, ids::Cancel, "Cancel", {136, 88, 50, 14}, NoStyle},
    };
    dialog.accessibleNames = {{ids::WheelGuaranteed, "Guarantee t, numbers on one ticket"},
                              {ids::WheelDrawnAmong, "If m, drawn numbers among yours"},
                              {ids::WheelRequestNote, "Limits"}};
    return dialog;
}

DialogTemplate CheckTicketsDialogTemplate() {
    DialogTemplate dialog;
    dialog.id = ids::CheckTicketsDialog;
    dialog.caption = "Check Tickets";
    dialog.rect = {20, 20, 340, 270};
    dialog.controls = {
        {ControlKind::Label, ids::CheckSummary, "", {8, 6, 324, 8}, NoStyle},
        {ControlKind::Label, -1, "&First drawing:", {8, 22, 58, 8}, NoStyle},
        {ControlKind::Edit, ids::CheckFirstDrawing, "", {68, 20, 40, 12}, Border},
        {ControlKind::Label, -1, "&Last drawing:", {124, 22, 56, 8}, NoStyle},
        {ControlKind::Edit, ids::CheckLastDrawing, "", {182, 20, 40, 12}, Border},
        {ControlKind::CheckBox,
         ids::CheckTypedNumbers,
         "&Typed numbers in place of a drawing:",
         {8, 38, 200, 10},
         NoStyle},
        {ControlKind::GroupBox, -1, " Numbers ", {6, 50, 173, 28}, NoStyle},
    };
    for (int i = 0; i < 7; ++i) {
        dialog.controls.push_back(
            {ControlKind::Edit, ids::CheckNumber1 + i, "", {12 + i * 24, 60, 20, 12}, Border});
        dialog.accessibleNames.emplace_back(ids::CheckNumber1 + i,
                                            "Number " + std::to_string(i + 1));
    }
    dialog.controls.push_back(
        {ControlKind::Label, -1, "&Result, tickets by their matches:", {8, 84, 200, 8}, NoStyle});
    dialog.controls.push_back(
        {ControlKind::ListBox,
         ids::CheckResultList,
         "",
         {8, 94, 324, 148},
         Border | FixedPitch | HorizontalScroll | VerticalScroll | NoIntegralHeight});
    dialog.controls.push_back(
        {ControlKind::DefaultButton, ids::Ok, "&Check", {8, 248, 60, 14}, NoStyle});
    dialog.controls.push_back(
        {ControlKind::Button, ids::CheckPrint, "&Print...", {76, 248, 60, 14}, NoStyle});
    dialog.controls.push_back(
        {ControlKind::Button, ids::Cancel, "Close", {272, 248, 60, 14}, NoStyle});
    dialog.accessibleNames.emplace_back(ids::CheckSummary, "Tickets checked");
    return dialog;
}

} // namespace resources
