#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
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
class View;
}

namespace cli {

enum class ViewKind { Drawings, Statistics, Chart, Wheel, Pool };

// A view the print command prints, by its name on the command line. Charts and wheels are
// chosen by the command of the view's own menu.
struct PrintableView {
    std::string name;
    ViewKind kind;
    int command = 0;
    // What the wheel's dialog asks for, given on the command line in this order: "K" for
    // dialog 113, "K T M" for the guaranteed wheel; empty for a view that asks nothing.
    std::vector<std::string> counts;
    // The window offers the view from this many drawings on.
    std::int32_t neededDrawings = 0;
    std::string summary;
};

const std::vector<PrintableView>& PrintableViews();
// Null for a name no view has.
const PrintableView* FindPrintableView(const std::string& name);
// The views' names with what they print, one a line, for --help.
std::string PrintableViewsHelp();

// What the views are made over: the open lottery, and the pool wherever the window keeps it.
struct ViewSources {
    engine::TableEngine& engine;
    lottery::OpenLottery& openLottery;
    poolbooks::PoolState& pool;
    std::filesystem::path poolFolder;
};

// The view as the window makes it, filled by its first update, showing the chart or wheel the
// entry names; the wheel's counts go through its dialog as if typed there. Null when the view
// refused (its message shown).
std::unique_ptr<platform::View> MakePrintableView(const PrintableView& view, ViewSources& sources,
                                                  const std::vector<std::string>& counts);

} // namespace cli
