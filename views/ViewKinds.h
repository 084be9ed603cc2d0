#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class TableEngine;
}
namespace lottery {
struct OpenLottery;
}
namespace poolbooks {
struct PoolState;
}
namespace platform {
class ComboBox;
class View;
} // namespace platform

namespace views {

enum class ViewId { Drawings, Statistics, Graphics, Wheeling, Pool, NumberTable };

// What the views are made over. The window hands them the toolbar's combo boxes; without a
// window the finders are empty.
struct ViewSources {
    engine::TableEngine& engine;
    lottery::OpenLottery& openLottery;
    poolbooks::PoolState& pool;
    std::filesystem::path poolFolder;
    std::function<platform::ComboBox*()> chartCombo;
    std::function<platform::ComboBox*()> wheelCombo;
};

// One printout --print makes of a view, by its name on the command line: the view as it opens
// (command 0), or the chart or wheel that a command of the view's own menu shows.
struct PrintChoice {
    std::string name;
    int command = 0;
    // What the wheel's dialog asks for, given on the command line in this order: "K" for
    // dialog 113, "K T M" for the guaranteed wheel; empty for a view that asks nothing.
    std::vector<std::string> counts;
    std::string summary;
    // A chart of the extra pool, which a lottery without one does not have.
    bool needsExtraPool = false;
};

// One kind of view: its document template (the resource of its child window's menu and icon),
// the View command that shows it, and the drawings on file it needs before it is offered. A
// new view is one more entry.
struct ViewKind {
    ViewId id;
    int templateId;
    int command;
    std::int32_t neededDrawings;
    std::vector<PrintChoice> printChoices;
    // The view as a template makes it, before its first update.
    std::unique_ptr<platform::View> (*make)(const ViewSources& sources);
    // Whether a view is of this kind, as a View command looks for the one it brings forward.
    bool (*isKind)(const platform::View* view);
};

// In the order --help lists their printouts.
const std::vector<ViewKind>& ViewKinds();

} // namespace views
