#include "views/ViewKinds.h"

#include "graphics/CGraphvw.h"
#include "listings/CDraws.h"
#include "pool/CPool.h"
#include "resources/Ids.h"
#include "statistics/CNumberTable.h"
#include "statistics/CStats.h"
#include "wheeling/CWheel.h"
#include "wheeling/WheelMethods.h"

namespace views {

namespace {

// The wheeling view is offered from ten drawings on, the charts and statistics from one.
constexpr std::int32_t wheelingDrawings = 10;

template <class View> bool IsA(const platform::View* view) {
    return dynamic_cast<const View*>(view) != nullptr;
}

// A count on the command line wherever the method's dialog asks for one.
std::vector<std::string> CountsOf(wheeling::SystemCountSource source) {
    switch (source) {
    case wheeling::SystemCountSource::Dialog:
        return {"K"};
    case wheeling::SystemCountSource::Search:
        return {"K", "T", "M"};
    case wheeling::SystemCountSource::NumbersDrawn:
    case wheeling::SystemCountSource::Design:
        break;
    }
    return {};
}

std::vector<PrintChoice> WheelChoices() {
    std::vector<PrintChoice> choices;
    for (const wheeling::WheelMethod& method : wheeling::WheelMethods())
        choices.push_back(
            {method.printName, method.command, CountsOf(method.systemCount), method.printSummary});
    return choices;
}

} // namespace

const std::vector<ViewKind>& ViewKinds() {
    static const std::vector<ViewKind> kinds{
        {ViewId::Drawings,
         ids::DrawingsResource,
         ids::ViewDrawings,
         0,
         {{"drawings", 0, {}, "the Drawings listing"}},
         [](const ViewSources& sources) -> std::unique_ptr<platform::View> {
             return std::make_unique<listings::CDraws>(sources.engine, sources.openLottery);
         },
         IsA<listings::CDraws>},
        {ViewId::Statistics,
         ids::StatisticsResource,
         ids::ViewStatistics,
         1,
         {{"statistics", 0, {}, "the Statistics listing"}},
         [](const ViewSources& sources) -> std::unique_ptr<platform::View> {
             return std::make_unique<statistics::CStats>(sources.openLottery);
         },
         IsA<statistics::CStats>},
        {ViewId::NumberTable,
         ids::NumberTableResource,
         ids::ViewNumberTable,
         1,
         {{"number-table", 0, {}, "the Number Table of every drawing on file"}},
         [](const ViewSources& sources) -> std::unique_ptr<platform::View> {
             return std::make_unique<statistics::CNumberTable>(sources.engine, sources.openLottery);
         },
         IsA<statistics::CNumberTable>},
        {ViewId::Graphics,
         ids::GraphicsResource,
         ids::ViewGraphics,
         1,
         {{"frequency", ids::FrequencyGraph, {}, "the Frequency chart of every drawing on file"},
          {"hot", ids::HotNumbersGraph, {}, "the Hot Numbers chart of every drawing on file"},
          {"cold", ids::ColdNumbersGraph, {}, "the Cold Numbers chart of every drawing on file"},
          {"forecast", ids::ForecastGraph, {}, "the Forecast chart of every drawing on file"},
          {"extra",
           ids::ExtraNumbersGraph,
           {},
           "the Extra Numbers chart of every drawing on file",
           true}},
         [](const ViewSources& sources) -> std::unique_ptr<platform::View> {
             return std::make_unique<graphics::CGraphvw>(sources.engine, sources.openLottery,
                                                         sources.chartCombo);
         },
         IsA<graphics::CGraphvw>},
        {ViewId::Wheeling, ids::WheelingResource, ids::ViewWheeling, wheelingDrawings,
         WheelChoices(),
         [](const ViewSources& sources) -> std::unique_ptr<platform::View> {
             return std::make_unique<wheeling::CWheel>(sources.engine, sources.openLottery,
                                                       sources.wheelCombo);
         },
         IsA<wheeling::CWheel>},
        {ViewId::Pool,
         ids::PoolResource,
         ids::ViewPoolManager,
         0,
         {{"pool", 0, {}, "the Pool Manager's list of accounts"}},
         [](const ViewSources& sources) -> std::unique_ptr<platform::View> {
             return std::make_unique<pool::CPool>(sources.engine, sources.pool, sources.openLottery,
                                                  sources.poolFolder);
         },
         IsA<pool::CPool>},
    };
    return kinds;
}

} // namespace views
