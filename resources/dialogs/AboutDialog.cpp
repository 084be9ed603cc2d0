#include "resources/Ids.h"
#include "resources/ShellDialogs.h"

namespace resources {

using namespace platform;

DialogTemplate AboutDialogTemplate() {
    DialogTemplate dialog;
    dialog.id = ids::AboutDialog;
    dialog.caption = "About Drawkeep ";
    dialog.rect = {34, 22, 217, 55};
    dialog.controls = {
        {ControlKind::Icon, -1, "", {11, 17, 20, 20}, NoStyle},
        {ControlKind::Label, -1, "Drawkeep Version 3.0", {40, 10, 119, 8}, NoStyle},
        {ControlKind::DefaultButton, ids::Ok, "OK", {176, 6, 32, 14}, NoStyle},
    };
    return dialog;
}

} // namespace resources
