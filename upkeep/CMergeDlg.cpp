#include "upkeep/CMergeDlg.h"

#include "model/exchange/MergeDrawings.h"
#include "model/lottery/LotteryFile.h"
#include "platform/controls/ControlSet.h"
#include "platform/controls/DataExchange.h"
#include "platform/seams/MessageBox.h"
#include "resources/Ids.h"
#include "resources/LotteryDialogs.h"
#include "upkeep/DrawingCommands.h"

#include <chrono>

namespace upkeep {

using namespace lottery;

namespace {

// Repainting after every drawing would cost more than the merge itself.
constexpr auto repaintInterval = std::chrono::milliseconds(40);

} // namespace

CMergeDlg::CMergeDlg(engine::TableEngine& engine, OpenLottery& openLottery)
    : platform::Dialog(resources::MergeDialogTemplate()), m_engine(engine),
      m_openLottery(openLottery) {}

void CMergeDlg::doDataExchange(platform::DataExchange& exchange) {
    // No length limit: the name is a path, and paths here are long.
    exchange.text(ids::MergeFileName, m_fileName);
    exchange.integer(ids::MergeCurrentRecord, m_currentRecord);
    exchange.integer(ids::MergeTotalCount, m_totalCount);
}

void CMergeDlg::showProgress(bool repaint) {
    controls().setText(ids::MergeCurrentRecord, std::to_string(m_currentRecord));
    controls().setText(ids::MergeTotalCount, std::to_string(m_totalCount));
    if (repaint)
        processPaintEvents();
}

void CMergeDlg::onOK() {
    if (!updateData(true))
        return;
    auto lastRepaint = std::chrono::steady_clock::now() - repaintInterval;
    const MergeReport report = MergeDrawings(
        m_engine, m_openLottery, m_fileName, [&](std::int32_t current, std::int32_t total) {
            m_currentRecord = current;
            m_totalCount = total;
            const auto now = std::chrono::steady_clock::now();
            const bool repaint = now - lastRepaint >= repaintInterval || current == total;
            if (repaint)
                lastRepaint = now;
            showProgress(repaint);
        });
    switch (report.status) {
    case MergeStatus::NotLottery:
        platform::MessageBox(notLotteryMessage, platform::MessageIcon::Stop);
        return;
    case MergeStatus::LotteryFull:
        platform::MessageBox(lotteryFullMessage, platform::MessageIcon::Stop);
        break;
    case MergeStatus::Merged:
    case MergeStatus::StoreFailed:
        break;
    }
    endDialog(Ok);
}

void CMergeDlg::onCancel() {
    m_fileName.clear();
    endDialog(Cancel);
}

} // namespace upkeep
