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
    DialogTemplate dialog = DrawRangeDialogTemplate();
    dialog.id = ids::NumberRangeDialog;
    dialog.caption = "Number Table Range";
    dialog.controls.front().text = "Select the first and last drawing to be counted.";
    return dialog;
}

} // namespace resources
