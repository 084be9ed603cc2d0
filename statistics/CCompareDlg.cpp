#include "statistics/CCompareDlg.h"

#include "model/lottery/DrawingChecks.h"
#include "model/lottery/OpenLottery.h"
#include "model/statistics/PrizeTiers.h"
#include "platform/controls/DataExchange.h"
#include "platform/controls/ListBox.h"
#include "platform/seams/MessageBox.h"
#include "resources/Ids.h"
#include "resources/StatisticsDialogs.h"
#include "statistics/StatisticsMessages.h"

#include <chrono>
#include <string>

namespace statistics {

using namespace lottery;

namespace {

// Repainting after every drawing would cost far more than the comparison itself.
constexpr auto repaintInterval = std::chrono::milliseconds(40);

} // namespace

namespace {

int TypedExtras(const ExtraPool& pool) {
    return pool.fromMainNumbers ? 0 : CountedExtras(pool);
}

platform::DialogTemplate CompareTemplate(const ExtraPool& pool) {
    return CountedExtras(pool) > 0 ? resources::CompareDialogTemplate(TypedExtras(pool))
                                   : resources::CompareDialogTemplate();
}

} // namespace

CCompareDlg::CCompareDlg(engine::TableEngine& engine, const OpenLottery& openLottery)
    : platform::Dialog(CompareTemplate(openLottery.extra)), m_engine(engine),
      m_openLottery(openLottery) {}

int CCompareDlg::typedExtras() const {
    return TypedExtras(m_openLottery.extra);
}

void CCompareDlg::onInitDialog() {
    platform::Dialog::onInitDialog();
    // Numbers 4 to 7, and the counts of that many matches, only where the lottery draws them.
    for (int i = 3; i < numbersPerRecord; ++i) {
        const bool used = m_openLottery.numbersDrawn > i;
        controls().enable(ids::CompareNumber1 + i, used);
        controls().enable(resources::hitsIds[static_cast<std::size_t>(i + 1)], used);
    }
}

void CCompareDlg::doDataExchange(platform::DataExchange& exchange) {
    // Every drawing a lottery can hold may start the range.
    exchange.integer(ids::StatisticsFirstDrawing, m_firstDrawing, 1,
                     static_cast<std::int16_t>(maxDrawings));
    for (std::size_t m = 0; m < m_hits.size(); ++m)
        exchange.integer(resources::hitsIds[m], m_hits[m]);
    exchange.integer(ids::StatisticsLastDrawing, m_lastDrawing);
    for (std::size_t k = 0; k < m_numbers.size(); ++k)
        exchange.integer(ids::CompareNumber1 + static_cast<int>(k), m_numbers[k]);
    exchange.check(ids::MatchPosition, m_matchPosition);
    for (int i = 0; i < typedExtras(); ++i)
        exchange.integer(ids::CompareExtra1 + i, m_extras[static_cast<std::size_t>(i)]);
}

bool CCompareDlg::checkExtras() {
    if (typedExtras() == 0)
        return true;
    const ExtrasCheck check = CheckExtras(m_openLottery.params(), m_numbers, m_extras);
    if (check == ExtrasCheck::Passed)
        return true;
    platform::InputError(ExtrasCheckMessage(check, m_openLottery.params()));
    controls().focus(ids::CompareExtra1);
    return false;
}

void CCompareDlg::showPrizeTiers() {
    if (CountedExtras(m_openLottery.extra) == 0)
        return;
    const PrizeTierCounts tiers = CountPrizeTiers(m_engine, m_openLottery, m_firstDrawing,
                                                  m_lastDrawing, m_numbers, m_extras);
    platform::ListBox* list = controls().listBox(ids::PrizeTierList);
    list->resetContent();
    for (const std::string& line : PrizeTierLines(m_openLottery, tiers))
        list->addString(line);
}

void CCompareDlg::showHits(const MatchCounts& hits) {
    for (std::size_t m = 0; m < hits.size(); ++m)
        controls().setText(resources::hitsIds[m], std::to_string(hits[m]));
}

void CCompareDlg::onOK() {
    // The exchange has shown its message: one message, and nothing counted on stale values.
    if (!updateData(true))
        return;
    switch (CheckCompareInput(m_openLottery, m_firstDrawing, m_lastDrawing, m_numbers)) {
    case CompareCheck::Ok:
        break;
    case CompareCheck::Repeats:
        platform::InputError("No duplicate numbers are allowed for\nthis lottery...");
        return;
    case CompareCheck::OutOfRange:
        platform::InputError("All numbers must be between " +
                             std::to_string(m_openLottery.lowNumber) + " and " +
                             std::to_string(m_openLottery.highNumber));
        return;
    case CompareCheck::RangeNotOnFile:
        Refusal("Can't compare to non\nexisting drawings...");
        return;
    }
    if (!checkExtras())
        return;

    m_hits = {};
    showHits(m_hits);
    auto lastRepaint = std::chrono::steady_clock::now();
    const Matching matching = m_matchPosition ? Matching::ByPosition : Matching::AnyOrder;
    m_hits = CompareWithDrawings(m_engine, m_openLottery, m_firstDrawing, m_lastDrawing, m_numbers,
                                 matching, [&](const MatchCounts& hits) {
                                     const auto now = std::chrono::steady_clock::now();
                                     if (now - lastRepaint < repaintInterval)
                                         return;
                                     lastRepaint = now;
                                     showHits(hits);
                                     processPaintEvents();
                                 });
    showPrizeTiers();
    updateData(false);
}

} // namespace statistics
