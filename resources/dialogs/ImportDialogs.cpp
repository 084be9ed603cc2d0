#include "resources/ImportDialogs.h"

#include "resources/Ids.h"

#include <string>
#include <vector>

namespace resources {

using namespace platform;

DialogTemplate ImportDialogTemplate() {
    DialogTemplate dialog;
    dialog.id = ids::ImportDialog;
    dialog.caption = "Import Drawings";
    dialog.rect = {20, 20, 400, 298};
    const unsigned lines = Border | FixedPitch | HorizontalScroll | VerticalScroll;
    dialog.controls = {
        {ControlKind::Label, -1, "File:", {8, 6, 30, 8}, NoStyle},
        {ControlKind::Label, ids::ImportFileName, "", {40, 6, 352, 8}, PathEllipsis},
        {ControlKind::Label, -1, "&Delimiter:", {8, 22, 50, 8}, NoStyle},
        {ControlKind::ComboBox, ids::ImportDelimiter, "", {60, 20, 90, 60}, NoStyle},
        {ControlKind::CheckBox,
         ids::ImportHeader,
         "First line is a &header",
         {164, 21, 150, 10},
         NoStyle},
        {ControlKind::Label, -1, "Da&te column:", {8, 38, 50, 8}, NoStyle},
        {ControlKind::ComboBox, ids::ImportDateColumn, "", {60, 36, 90, 100}, NoStyle},
        {ControlKind::Label, -1, "Date &form:", {164, 38, 40, 8}, NoStyle},
        {ControlKind::ComboBox, ids::ImportDateForm, "", {206, 36, 186, 60}, NoStyle},
        {ControlKind::Label, -1, "&Years:", {8, 54, 50, 8}, NoStyle},
        {ControlKind::ComboBox, ids::ImportYears, "", {60, 52, 90, 40}, NoStyle},
        {ControlKind::Label, ids::ImportYearsNote, "", {164, 54, 228, 8}, NoStyle},
        {ControlKind::GroupBox, -1, " Number columns ", {6, 68, 388, 28}, NoStyle},
    };
    dialog.accessibleNames = {{ids::ImportFileName, "File"},
                              {ids::ImportYearsNote, "How years are kept"},
                              {ids::ImportDateNote, "About the date form"}};
    for (int i = 0; i < 7; ++i) {
        dialog.controls.push_back({ControlKind::ComboBox,
                                   ids::ImportNumber1 + i,
                                   "",
                                   {12 + i * 54, 78, 50, 100},
                                   NoStyle});
        dialog.accessibleNames.emplace_back(ids::ImportNumber1 + i,
                                            "Column of number " + std::to_string(i + 1));
    }
    dialog.controls.insert(
        dialog.controls.end(),
        {
            {ControlKind::Label, ids::ImportDateNote, "", {8, 100, 384, 8}, NoStyle},
            {ControlKind::Label, -1, "First lines as &read:", {8, 112, 150, 8}, NoStyle},
            {ControlKind::ListBox, ids::ImportAsRead, "", {8, 122, 384, 68}, lines},
            {ControlKind::Label, -1, "As &understood:", {8, 194, 150, 8}, NoStyle},
            {ControlKind::ListBox, ids::ImportAsUnderstood, "", {8, 204, 384, 68}, lines},
            {ControlKind::DefaultButton, ids::Ok, "&Import", {266, 278, 60, 14}, NoStyle},
            {ControlKind::Button, ids::Cancel, "Cancel", {332, 278, 60, 14}, NoStyle},
        });
    return dialog;
}

DialogTemplate ImportDialogTemplate(int extraNumbers) {
    DialogTemplate dialog = ImportDialogTemplate();
    if (extraNumbers <= 0)
        return dialog;
    constexpr int extrasTop = 100;
    constexpr int extrasRow = 30;
    dialog.rect.height += extrasRow;
    std::vector<ControlTemplate> extras{
        {ControlKind::GroupBox, -1, " Extra number columns ", {6, extrasTop, 388, 28}, NoStyle}};
    for (int i = 0; i < extraNumbers; ++i) {
        extras.push_back({ControlKind::ComboBox,
                          ids::ImportExtra1 + i,
                          "",
                          {12 + i * 54, extrasTop + 10, 50, 100},
                          NoStyle});
        dialog.accessibleNames.emplace_back(ids::ImportExtra1 + i,
                                            "Column of extra number " + std::to_string(i + 1));
    }
    auto below = dialog.controls.end();
    for (auto control = dialog.controls.begin(); control != dialog.controls.end(); ++control) {
        if (control->rect.y < extrasTop)
            continue;
        if (below == dialog.controls.end())
            below = control;
        control->rect.y += extrasRow;
    }
    dialog.controls.insert(below, extras.begin(), extras.end());
    return dialog;
}

DialogTemplate ImportSummaryDialogTemplate() {
    DialogTemplate dialog;
    dialog.id = ids::ImportSummaryDialog;
    dialog.caption = "Import Drawings";
    dialog.rect = {20, 20, 400, 176};
    dialog.controls = {
        {ControlKind::Label, ids::ImportSummaryText, "", {8, 6, 384, 8}, NoStyle},
        {ControlKind::Label, -1, "&Refused lines (line, reason, text):", {8, 20, 200, 8}, NoStyle},
        {ControlKind::ListBox,
         ids::RefusedLines,
         "",
         {8, 30, 384, 120},
         Border | FixedPitch | HorizontalScroll | VerticalScroll | UseTabStops},
        {ControlKind::Button, ids::SaveRefusedLines, "&Save list...", {8, 156, 70, 14}, NoStyle},
        {ControlKind::DefaultButton, ids::Ok, "OK", {322, 156, 70, 14}, NoStyle},
    };
    dialog.accessibleNames = {{ids::ImportSummaryText, "Summary"}};
    return dialog;
}

} // namespace resources
