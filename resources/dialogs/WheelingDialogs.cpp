#include "resources/WheelingDialogs.h"

#include "resources/Ids.h"
#include "resources/ListViewTemplates.h"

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

} // namespace resources
