/*
 * Describes the main frame's toolbar as one flat list, in which a command id stands for a button
 * and 0 for a separator, and gives nullopt for an id other than the main frame's.
 */
#include "resources/Toolbar.h"

#include "resources/Ids.h"

namespace resources {

using namespace platform;

std::optional<ToolbarTemplate> ToolbarResource(int id) {
    if (id != ids::MainFrameResource)
        return std::nullopt;
    ToolbarTemplate toolbar;
    toolbar.id = id;
    // The image strip follows the buttons in this order and skips the zeros, so a button added or
    // moved here needs the same change in the strip.
    toolbar.entries = {ids::FileNew,
                       ids::FileOpen,
                       ids::FileClose,
                       0,
                       ids::ViewDrawings,
                       ids::ViewGraphics,
                       ids::ViewStatistics,
                       ids::ViewNumberTable,
                       ids::ViewWheeling,
                       ids::ViewPoolManager,
                       0,
                       ids::FilePrint,
                       ids::FilePrintPreview,
                       ids::AppAbout};
    // Room for the chart combo box at entry 14 and the wheeling combo box at entry 32.
    toolbar.entries.insert(toolbar.entries.end(), 20, 0);
    return toolbar;
}

} // namespace resources
