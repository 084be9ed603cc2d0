/*
 * Lays out the number table's page and the dialogs around it: the range to count, the pairs and
 * triples, and the sums and spreads. The page is a child window holding a single grid, while the
 * others are separate dialogs. The grids are empty here and are reached by their ids.
 */
#include "resources/NumberTableDialogs.h"

#include "resources/GraphicsDialogs.h"
#include "resources/Ids.h"

namespace resources {

using namespace platform;

DialogTemplate NumberTableViewTemplate() {
    DialogTemplate page;
    page.id = ids::NumberTableViewTemplate;
    page.rect = {0, 0, 55, 35};
    page.childWindow = true;
    page.controls = {{ControlKind::Table, ids::NumberGrid, "", {0, 0, 50, 30}, Border}};
    page.accessibleNames = {{ids::NumberGrid, "Number Table"}};
    return page;
}

DialogTemplate NumberRangeDialogTemplate() {
    // The range dialog borrows the controls and field ids of the graphics dialog, so a change
    // there shows up here too.
    DialogTemplate dialog = DrawRangeDialogTemplate();
    dialog.id = ids::NumberRangeDialog;
    dialog.caption = "Number Table Range";
    // This relies on the prompt being the first control of the borrowed template. Another control
    // put before it would get this text instead, and front() needs a list that is not empty.
    dialog.controls.front().text = "Select the first and last drawing to be counted.";
    return dialog;
}

DialogTemplate NumberPairsDialogTemplate() {
    DialogTemplate dialog;
    dialog.id = ids::NumberPairsDialog;
    dialog.caption = "Pairs and Triples";
    dialog.rect = {20, 20, 220, 220};
    dialog.controls = {
        {ControlKind::CheckBox, ids::PairsTriples, "List &triples", {8, 6, 120, 10}, NoStyle},
        {ControlKind::Table, ids::PairsGrid, "", {8, 20, 204, 176}, Border},
        {ControlKind::DefaultButton, ids::Ok, "Close", {162, 200, 50, 14}, NoStyle},
    };
    dialog.accessibleNames = {{ids::PairsGrid, "Numbers drawn together"}};
    return dialog;
}

DialogTemplate NumberSumsDialogTemplate() {
    DialogTemplate dialog;
    dialog.id = ids::NumberSumsDialog;
    dialog.caption = "Sums and Spreads";
    dialog.rect = {20, 20, 260, 250};
    dialog.controls = {
        {ControlKind::Label, ids::SumsSummary, "", {8, 6, 244, 20}, NoStyle},
        {ControlKind::Table, ids::SumsGrid, "", {8, 30, 244, 196}, Border},
        {ControlKind::DefaultButton, ids::Ok, "Close", {202, 230, 50, 14}, NoStyle},
    };
    dialog.accessibleNames = {{ids::SumsGrid, "Sums and splits of the drawings"}};
    return dialog;
}

} // namespace resources
