#include "statistics/CHotNumbersDlg.h"

#include "model/lottery/OpenLottery.h"
#include "model/statistics/ExtraScores.h"
#include "model/statistics/StatisticsRange.h"
#include "platform/controls/DataExchange.h"
#include "platform/seams/MessageBox.h"
#include "resources/Ids.h"
#include "resources/StatisticsDialogs.h"
#include "statistics/StatisticsMessages.h"

#include <algorithm>

namespace statistics {

using namespace lottery;

CHotNumbersDlg::CHotNumbersDlg(engine::TableEngine& engine, const OpenLottery& openLottery,
                               StatMode mode, std::int16_t firstDrawing, std::int16_t lastDrawing)
    : platform::Dialog(resources::HotNumbersDialogTemplate(CountedExtras(openLottery.extra) > 0)),
      m_firstDrawing(firstDrawing), m_lastDrawing(lastDrawing), m_engine(engine),
      m_openLottery(openLottery), m_mode(mode) {}

void CHotNumbersDlg::onInitDialog() {
    if (m_openLottery.drawingCount < statisticsMinimum) {
        platform::InputError(tooFewOnFileMessage);
        endDialog(Cancel);
        return;
    }
    platform::Dialog::onInitDialog();
    for (int i = 3; i < numbersPerRecord; ++i)
        controls().enable(ids::Selection1 + i, m_openLottery.numbersDrawn > i);
    switch (m_mode) {
    case StatMode::Hot:
        break;
    case StatMode::Cold:
        setCaption("Cold Numbers");
        controls().setText(ids::StatisticsNote, "Cold numbers are least likely to be drawn");
        break;
    case StatMode::Forecast:
        setCaption("Forecast");
        controls().setText(ids::StatisticsNote, "The forecast predicts numbers to be drawn");
        break;
    }
}

void CHotNumbersDlg::doDataExchange(platform::DataExchange& exchange) {
    exchange.integer(ids::StatisticsFirstDrawing, m_firstDrawing);
    exchange.integer(ids::StatisticsLastDrawing, m_lastDrawing);
    for (std::size_t k = 0; k < m_selections.size(); ++k)
        exchange.integer(ids::Selection1 + static_cast<int>(k), m_selections[k]);
    if (CountedExtras(m_openLottery.extra) > 0)
        exchange.check(ids::StatisticsExtraPool, m_extraPool);
}

void CHotNumbersDlg::onOK() {
    // The exchange has shown its message: one message, and nothing computed on stale values.
    if (!updateData(true))
        return;
    switch (CheckStatisticsRange(m_openLottery.drawingCount, m_firstDrawing, m_lastDrawing)) {
    case RangeCheck::Ok:
        break;
    case RangeCheck::NotOnFile:
        Refusal(notOnFileMessage);
        return;
    case RangeCheck::TooShort:
        Refusal(rangeTooShortMessage);
        return;
    }
    const std::vector<int> selection =
        m_extraPool
            ? ExtraStatisticsSelection(m_engine, m_openLottery, m_mode, m_firstDrawing,
                                       m_lastDrawing)
            : StatisticsSelection(m_engine, m_openLottery, m_mode, m_firstDrawing, m_lastDrawing);
    // The places beyond the numbers drawn keep what they show.
    const std::size_t shown = std::min(
        selection.size(), static_cast<std::size_t>(CountedNumbers(m_openLottery.numbersDrawn)));
    for (std::size_t k = 0; k < shown; ++k)
        m_selections[k] = static_cast<std::int16_t>(selection[k]);
    updateData(false);
}

} // namespace statistics
