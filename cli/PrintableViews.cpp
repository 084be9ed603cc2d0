#include "cli/PrintableViews.h"

#include "graphics/CGraphvw.h"
#include "listings/CDraws.h"
#include "model/pool/PoolTable.h"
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

// Answers the wheel's dialog with the counts from the command line, as a person would type
// them and press OK: the dialog's own checks decide, and a refused count (its message shown)
// cancels the dialog. Any other dialog is cancelled.
class WheelDialogAnswer : public platform::ModalRunner {
public:
    explicit WheelDialogAnswer(const std::vector<std::string>& counts)
        : m_counts(counts), m_previous(platform::InstallModalRunner(this)) {}
    ~WheelDialogAnswer() override { platform::InstallModalRunner(m_previous); }
    WheelDialogAnswer(const WheelDialogAnswer&) = delete;
    WheelDialogAnswer& operator=(const WheelDialogAnswer&) = delete;

    int run(platform::Dialog& dialog) override {
        // The system count first, then the guaranteed wheel's T and M where the dialog has them.
        const int fields[] = {ids::WheelSystemCount, ids::WheelGuaranteed, ids::WheelDrawnAmong};
        std::size_t typed = 0;
        for (const int field : fields)
            if (typed < m_counts.size() && dialog.controls().contains(field))
                dialog.controls().setText(field, m_counts[typed++]);
        if (typed == m_counts.size() && typed > 0)
            dialog.press(ids::Ok);
        if (dialog.isOpen())
            dialog.press(ids::Cancel);
        return dialog.result();
    }

private:
    const std::vector<std::string>& m_counts;
    platform::ModalRunner* m_previous;
};

std::unique_ptr<platform::View> MakeWheel(const PrintableView& entry, ViewSources& sources,
                                          const std::vector<std::string>& counts) {
    auto wheel = std::make_unique<wheeling::CWheel>(sources.engine, sources.openLottery,
                                                    wheeling::CWheel::ComboFinder());
    wheel->onInitialUpdate();
    const wheeling::WheelMethod* method = wheeling::MethodOfCommand(entry.command);
    if (!method)
        return nullptr;
    {
        const WheelDialogAnswer answer(counts);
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
        {"drawings", ViewKind::Drawings, 0, {}, 0, "the Drawings listing"},
        {"statistics", ViewKind::Statistics, 0, {}, 1, "the Statistics listing"},
        {"frequency",
         ViewKind::Chart,
         ids::FrequencyGraph,
         {},
         1,
         "the Frequency chart of every drawing on file"},
        {"hot",
         ViewKind::Chart,
         ids::HotNumbersGraph,
         {},
         1,
         "the Hot Numbers chart of every drawing on file"},
        {"cold",
         ViewKind::Chart,
         ids::ColdNumbersGraph,
         {},
         1,
         "the Cold Numbers chart of every drawing on file"},
        {"forecast",
         ViewKind::Chart,
         ids::ForecastGraph,
         {},
         1,
         "the Forecast chart of every drawing on file"},
        {"wheel-one",
         ViewKind::Wheel,
         ids::OneTicket,
         {},
         wheelingDrawings,
         "the One Ticket wheel"},
        {"wheel-short",
         ViewKind::Wheel,
         ids::ShortMethod,
         {"K"},
         wheelingDrawings,
         "the Short Method wheel of K system numbers"},
        {"wheel-full",
         ViewKind::Wheel,
         ids::FullMethod,
         {"K"},
         wheelingDrawings,
         "the Full System wheel of K system numbers"},
        {"wheel-bestbets",
         ViewKind::Wheel,
         ids::BestBets,
         {},
         wheelingDrawings,
         "the Best Bets wheel"},
        {"wheel-guaranteed",
         ViewKind::Wheel,
         ids::GuaranteedWheel,
         {"K", "T", "M"},
         wheelingDrawings,
         "a Guaranteed Wheel of K system numbers: T of any M of them"},
        {"pool", ViewKind::Pool, 0, {}, 0, "the Pool Manager's list of accounts"},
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
        std::string name = view.name;
        for (const std::string& count : view.counts)
            name += " " + count;
        name.resize(std::max<std::size_t>(name.size() + 2, 24), ' ');
        text += "        " + name + view.summary + "\n";
    }
    return text +
           "      K is how many of the best-ranked numbers the wheel plays; in a guaranteed\n"
           "      wheel, some ticket holds T of any M of them that are drawn.\n";
}

std::unique_ptr<platform::View> MakePrintableView(const PrintableView& view, ViewSources& sources,
                                                  const std::vector<std::string>& counts) {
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
        return MakeWheel(view, sources, counts);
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
