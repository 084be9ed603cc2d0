#include "cli/PrintableViews.h"

#include "graphics/CGraphvw.h"
#include "listings/CDraws.h"
#include "lottery/PoolTable.h"
#include "platform/controls/ControlSet.h"
#include "platform/controls/Dialog.h"
#include "platform/controls/ModalRunner.h"
#include "pool/CPool.h"
#include "resources/Ids.h"
#include "statistics/CStats.h"
#include "wheeling/CWheel.h"
#include "wheeling/WheelMethods.h"

namespace cli {

namespace {

// The wheeling view is offered from ten drawings on, the charts and statistics from one.
constexpr std::int32_t wheelingDrawings = 10;

// Answers dialog 113 with the count from the command line, as a person would type it and press
// OK: the dialog's own checks decide, and a refused count (its message shown) cancels the
// dialog. Any other dialog is cancelled.
class SystemCountAnswer : public platform::ModalRunner {
public:
    explicit SystemCountAnswer(std::string count)
        : m_count(std::move(count)), m_previous(platform::InstallModalRunner(this)) {}
    ~SystemCountAnswer() override { platform::InstallModalRunner(m_previous); }
    SystemCountAnswer(const SystemCountAnswer&) = delete;
    SystemCountAnswer& operator=(const SystemCountAnswer&) = delete;

    int run(platform::Dialog& dialog) override {
        if (dialog.controls().contains(ids::WheelSystemCount)) {
            dialog.controls().setText(ids::WheelSystemCount, m_count);
            dialog.press(ids::Ok);
        }
        if (dialog.isOpen())
            dialog.press(ids::Cancel);
        return dialog.result();
    }

private:
    std::string m_count;
    platform::ModalRunner* m_previous;
};

std::unique_ptr<platform::View> MakeWheel(const PrintableView& entry, ViewSources& sources,
                                          const std::string& systemCount) {
    auto wheel = std::make_unique<wheeling::CWheel>(sources.engine, sources.openLottery,
                                                    wheeling::CWheel::ComboFinder());
    wheel->onInitialUpdate();
    const wheeling::WheelMethod* method = wheeling::MethodOfCommand(entry.command);
    if (!method)
        return nullptr;
    {
        const SystemCountAnswer answer(systemCount);
        wheel->execute(entry.command);
    }
    // A refused count or a lottery too small for the method leaves the wheel as it was.
    if (wheel->mode() != method->mode)
        return nullptr;
    return wheel;
}

} // namespace

const std::vector<PrintableView>& PrintableViews() {
    static const std::vector<PrintableView> views{
        {"drawings", ViewKind::Drawings, 0, false, 0, "the Drawings listing"},
        {"statistics", ViewKind::Statistics, 0, false, 1, "the Statistics listing"},
        {"frequency", ViewKind::Chart, ids::FrequencyGraph, false, 1,
         "the Frequency chart of every drawing on file"},
        {"hot", ViewKind::Chart, ids::HotNumbersGraph, false, 1,
         "the Hot Numbers chart of every drawing on file"},
        {"cold", ViewKind::Chart, ids::ColdNumbersGraph, false, 1,
         "the Cold Numbers chart of every drawing on file"},
        {"forecast", ViewKind::Chart, ids::ForecastGraph, false, 1,
         "the Forecast chart of every drawing on file"},
        {"wheel-one", ViewKind::Wheel, ids::OneTicket, false, wheelingDrawings,
         "the One Ticket wheel"},
        {"wheel-short", ViewKind::Wheel, ids::ShortMethod, true, wheelingDrawings,
         "the Short Method wheel of K system numbers"},
        {"wheel-full", ViewKind::Wheel, ids::FullMethod, true, wheelingDrawings,
         "the Full System wheel of K system numbers"},
        {"wheel-bestbets", ViewKind::Wheel, ids::BestBets, false, wheelingDrawings,
         "the Best Bets wheel"},
        {"pool", ViewKind::Pool, 0, false, 0, "the Pool Manager's list of accounts"},
    };
    return views;
}

const PrintableView* FindPrintableView(const std::string& name) {
    for (const PrintableView& view : PrintableViews())
        if (view.name == name)
            return &view;
    return nullptr;
}

std::string PrintableViewsHelp() {
    std::string text;
    for (const PrintableView& view : PrintableViews()) {
        std::string name = view.name + (view.takesSystemCount ? " K" : "");
        name.resize(std::max<std::size_t>(name.size() + 2, 18), ' ');
        text += "        " + name + view.summary + "\n";
    }
    return text + "      K is how many of the best-ranked numbers the wheel plays.\n";
}

std::unique_ptr<platform::View> MakePrintableView(const PrintableView& view, ViewSources& sources,
                                                  const std::string& systemCount) {
    switch (view.kind) {
    case ViewKind::Drawings: {
        auto drawings = std::make_unique<listings::CDraws>(sources.engine, sources.openLottery);
        drawings->onInitialUpdate();
        return drawings;
    }
    case ViewKind::Statistics: {
        auto stats = std::make_unique<statistics::CStats>(sources.openLottery);
        stats->onInitialUpdate();
        return stats;
    }
    case ViewKind::Chart: {
        auto chart = std::make_unique<graphics::CGraphvw>(sources.engine, sources.openLottery,
                                                          std::function<platform::ComboBox*()>());
        chart->onInitialUpdate();
        chart->execute(view.command);
        return chart;
    }
    case ViewKind::Wheel:
        return MakeWheel(view, sources, systemCount);
    case ViewKind::Pool: {
        auto pool = std::make_unique<pool::CPool>(sources.engine, sources.pool, sources.openLottery,
                                                  sources.poolFolder);
        // The table's failure to open is shown; there is no pool to print.
        if (!sources.pool.isOpen())
            return nullptr;
        pool->onInitialUpdate();
        return pool;
    }
    }
    return nullptr;
}

} // namespace cli
