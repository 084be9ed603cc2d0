#include "resources/WheelingDialogs.h"

#include "resources/Ids.h"
#include "resources/ListViewTemplates.h"

#include <algorithm>
#include <string>
#include <vector>

namespace resources {

using namespace platform;

namespace {

// The choice of the player's own numbers and keys, from `top` down, 44 units high.
void AddOwnNumbers(DialogTemplate& dialog, int top) {
    dialog.controls.push_back({ControlKind::CheckBox,
                               ids::WheelOwnNumbers,
                               "Wheel &my numbers, not the best-ranked ones:",
                               {8, top, 196, 10},
                               NoStyle});
    dialog.controls.push_back(
        {ControlKind::Edit, ids::WheelNumbers, "", {8, top + 12, 196, 12}, Border});
    dialog.controls.push_back(
        {ControlKind::Label, -1, "&Keys, on every ticket:", {8, top + 30, 90, 8}, NoStyle});
    dialog.controls.push_back(
        {ControlKind::Edit, ids::WheelKeys, "", {100, top + 28, 104, 12}, Border});
    dialog.accessibleNames.emplace_back(ids::WheelNumbers, "My numbers, with blanks or commas");
    dialog.accessibleNames.emplace_back(ids::WheelKeys, "Keys, among my numbers");
}

// A "from - to" pair of filter fields on a line.
void AddRange(DialogTemplate& dialog, const std::string& label, int from, int to, int top) {
    dialog.controls.push_back({ControlKind::Label, -1, label, {8, top + 2, 120, 8}, NoStyle});
    dialog.controls.push_back({ControlKind::Edit, from, "", {130, top, 30, 12}, Border});
    dialog.controls.push_back({ControlKind::LabelCentre, -1, "to", {162, top + 2, 12, 8}, NoStyle});
    dialog.controls.push_back({ControlKind::Edit, to, "", {176, top, 30, 12}, Border});
    dialog.accessibleNames.emplace_back(from, label + " from");
    dialog.accessibleNames.emplace_back(to, label + " to");
}

void AddLimit(DialogTemplate& dialog, const std::string& label, int id, int top) {
    dialog.controls.push_back({ControlKind::Label, -1, label, {8, top + 2, 166, 8}, NoStyle});
    dialog.controls.push_back({ControlKind::Edit, id, "", {176, top, 30, 12}, Border});
    dialog.accessibleNames.emplace_back(id, label);
}

} // namespace

DialogTemplate WheelViewTemplate() {
    return ListViewTemplate(ids::WheelViewTemplate, ids::WheelList);
}

DialogTemplate WheelSystemDialogTemplate() {
    DialogTemplate dialog;
    dialog.id = ids::WheelSystemDialog;
    dialog.caption = "Full Method Wheeling";
    dialog.rect = {20, 20, 212, 112};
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
    };
    AddOwnNumbers(dialog, 42);
    dialog.controls.push_back(
        {ControlKind::DefaultButton, ids::Ok, "OK", {46, 92, 50, 14}, NoStyle});
    dialog.controls.push_back(
        {ControlKind::Button, ids::Cancel, "Cancel", {116, 92, 50, 14}, NoStyle});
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
    dialog.rect = {20, 20, 232, 164};
    dialog.controls = {
        {ControlKind::Label,
         -1,
         "The fewest tickets over your numbers that keep a guarantee \"t if m\".",
         {8, 6, 216, 16},
         NoStyle},
        {ControlKind::Label, -1, "Amount of system &numbers playing:", {8, 28, 150, 8}, NoStyle},
        {ControlKind::Edit, ids::WheelSystemCount, "", {170, 26, 32, 12}, Border},
        {ControlKind::Label, -1, "&Guarantee t:", {8, 46, 52, 8}, NoStyle},
        {ControlKind::Edit, ids::WheelGuaranteed, "", {62, 44, 24, 12}, Border},
        {ControlKind::Label, -1, "&if m:", {96, 46, 24, 8}, NoStyle},
        {ControlKind::Edit, ids::WheelDrawnAmong, "", {122, 44, 24, 12}, Border},
        {ControlKind::Label, ids::WheelRequestNote, "", {8, 64, 216, 24}, NoStyle},
    };
    AddOwnNumbers(dialog, 94);
    dialog.controls.push_back(
        {ControlKind::DefaultButton, ids::Ok, "OK", {46, 144, 50, 14}, NoStyle});
    dialog.controls.push_back(
        {ControlKind::Button, ids::Cancel, "Cancel", {136, 144, 50, 14}, NoStyle});
    dialog.accessibleNames.insert(dialog.accessibleNames.end(),
                                  {{ids::WheelGuaranteed, "Guarantee t, numbers on one ticket"},
                                   {ids::WheelDrawnAmong, "If m, drawn numbers among yours"},
                                   {ids::WheelRequestNote, "Limits"}});
    return dialog;
}

DialogTemplate TicketFiltersDialogTemplate() {
    DialogTemplate dialog;
    dialog.id = ids::TicketFiltersDialog;
    dialog.caption = "Ticket Filters";
    dialog.rect = {20, 20, 214, 150};
    dialog.controls.push_back({ControlKind::Label,
                               -1,
                               "The full and short methods list only the tickets that pass. "
                               "Leave a field empty for no limit.",
                               {8, 6, 198, 16},
                               NoStyle});
    AddRange(dialog, "&Sum of the numbers:", ids::FilterSumFrom, ids::FilterSumTo, 26);
    AddRange(dialog, "&Odd numbers:", ids::FilterOddFrom, ids::FilterOddTo, 42);
    AddRange(dialog, "&Low numbers (lower half):", ids::FilterLowFrom, ids::FilterLowTo, 58);
    AddLimit(dialog, "Longest &run of consecutive, at most:", ids::FilterLongestRun, 74);
    AddLimit(dialog, "Numbers of one &decade, at most:", ids::FilterPerDecade, 90);
    AddLimit(dialog, "Shared with a &past drawing, at most:", ids::FilterSharedWithPast, 106);
    dialog.controls.push_back(
        {ControlKind::DefaultButton, ids::Ok, "OK", {46, 128, 50, 14}, NoStyle});
    dialog.controls.push_back(
        {ControlKind::Button, ids::Cancel, "Cancel", {118, 128, 50, 14}, NoStyle});
    return dialog;
}

DialogTemplate CheckTicketsDialogTemplate() {
    DialogTemplate dialog;
    dialog.id = ids::CheckTicketsDialog;
    dialog.caption = "Check Tickets";
    dialog.rect = {20, 20, 340, 290};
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
    dialog.controls.push_back({ControlKind::CheckBox,
                               ids::CheckFromFile,
                               "Tickets of a te&xt or CSV file, not the listed ones:",
                               {8, 84, 324, 10},
                               NoStyle});
    dialog.controls.push_back(
        {ControlKind::Edit, ids::CheckTicketFile, "", {8, 96, 324, 12}, Border});
    dialog.accessibleNames.emplace_back(ids::CheckTicketFile, "Ticket file");
    dialog.controls.push_back(
        {ControlKind::Label, -1, "&Result, tickets by their matches:", {8, 114, 200, 8}, NoStyle});
    dialog.controls.push_back(
        {ControlKind::ListBox,
         ids::CheckResultList,
         "",
         {8, 124, 324, 138},
         Border | FixedPitch | HorizontalScroll | VerticalScroll | NoIntegralHeight});
    dialog.controls.push_back(
        {ControlKind::DefaultButton, ids::Ok, "&Check", {8, 268, 60, 14}, NoStyle});
    dialog.controls.push_back(
        {ControlKind::Button, ids::CheckPrint, "&Print...", {76, 268, 60, 14}, NoStyle});
    dialog.controls.push_back(
        {ControlKind::Button, ids::Cancel, "Close", {272, 268, 60, 14}, NoStyle});
    dialog.accessibleNames.emplace_back(ids::CheckSummary, "Tickets checked");
    return dialog;
}

DialogTemplate CheckTicketsDialogTemplate(int extras) {
    DialogTemplate dialog = CheckTicketsDialogTemplate();
    // Beside the numbers, where the dialog has room, so nothing below them moves.
    std::vector<ControlTemplate> added{
        {ControlKind::GroupBox, -1, " Extra numbers ", {185, 50, 76, 28}, NoStyle}};
    for (int i = 0; i < extras; ++i) {
        added.push_back(
            {ControlKind::Edit, ids::CheckExtra1 + i, "", {191 + i * 24, 60, 20, 12}, Border});
        dialog.accessibleNames.emplace_back(ids::CheckExtra1 + i,
                                            "Extra number " + std::to_string(i + 1));
    }
    // After the numbers, in reading order.
    const auto fileBox = std::find_if(
        dialog.controls.begin(), dialog.controls.end(),
        [](const ControlTemplate& control) { return control.id == ids::CheckFromFile; });
    dialog.controls.insert(fileBox, added.begin(), added.end());
    return dialog;
}

} // namespace resources
