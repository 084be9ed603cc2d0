/*
 * Asks for the numbers that define a new lottery and closes with them only once they pass a chain
 * of checks. doDataExchange carries the values between the controls and the public fields, and
 * params() turns the fields into the one description that both the drawing check and the extra
 * pool check judge. The dialog creates no lottery itself; its answers stay in the public fields.
 */
#include "shell/CNewLotteryDlg.h"

#include "model/lottery/LotteryFile.h"
#include "platform/controls/DataExchange.h"
#include "platform/seams/MessageBox.h"
#include "resources/Ids.h"
#include "resources/ShellDialogs.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace shell {

CNewLotteryDlg::CNewLotteryDlg(engine::TableEngine& engine, std::string folder)
    : platform::Dialog(resources::NewLotteryDialogTemplate()), m_engine(engine),
      m_folder(std::move(folder)) {}

void CNewLotteryDlg::doDataExchange(platform::DataExchange& exchange) {
    using namespace lottery;
    exchange.integer(ids::NewNumbersDrawn, m_numbersDrawn, numbersDrawnRange.least,
                     numbersDrawnRange.most);
    exchange.text(ids::NewDuplicates, m_duplicates, 1);
    exchange.integer(ids::NewHighNumber, m_highNumber, highNumberRange.least, highNumberRange.most);
    exchange.integer(ids::NewLowNumber, m_lowNumber, lowNumberRange.least, lowNumberRange.most);
    exchange.integer(ids::NewExtraDrawn, m_extraDrawn, 0, lottery::maxExtraNumbers);
    // These limits hold for each field alone. The two bounds are judged as a pair later, by
    // ExtraPoolRefusal in onOK.
    exchange.integer(ids::NewExtraLow, m_extraLow, 0, 98);
    exchange.integer(ids::NewExtraHigh, m_extraHigh, 0, 98);
    exchange.check(ids::NewExtraFromMain, m_extraFromMain);
    exchange.text(ids::NewFileName, m_fileName, 30);
}

void CNewLotteryDlg::onInitDialog() {
    platform::Dialog::onInitDialog();
    // With an error_code current_path returns an empty path on failure instead of throwing, and
    // the label then ends after "Made in: ".
    std::error_code error;
    // Without a folder of its own the lottery is made in the current one.
    const std::string folder =
        m_folder.empty() ? std::filesystem::current_path(error).string() : m_folder;
    controls().setText(ids::NewFolder, "Made in: " + folder);
}

// Describes the fields as last exchanged, so onOK calls it only after updateData(true). With the
// default 1 to 51 and one extra from the main numbers the pool is {1, 1, 51, true}, and the typed
// extra bounds are ignored. With no extras drawn params.extra keeps its default.
lottery::LotteryParams CNewLotteryDlg::params() const {
    lottery::LotteryParams params{m_lowNumber, m_highNumber, m_numbersDrawn,
                                  lottery::DuplicatesAllowedFor(m_duplicates, m_numbersDrawn)};
    if (m_extraDrawn > 0)
        params.extra = m_extraFromMain
                           ? lottery::ExtraPool{m_extraDrawn, m_lowNumber, m_highNumber, true}
                           : lottery::ExtraPool{m_extraDrawn, m_extraLow, m_extraHigh, false};
    return params;
}

void CNewLotteryDlg::onOK() {
    if (!updateData(true))
        return;
    // An empty name closes with Ok before the numbers are judged, so Ok alone does not mean there
    // is a lottery to make: the name must be tested too.
    if (m_fileName.empty()) {
        endDialog(Ok);
        return;
    }
    if (!lottery::IsPossibleLottery(params())) {
        platform::MessageBox(lottery::impossibleLotteryMessage);
        controls().focus(ids::NewNumbersDrawn);
        return;
    }
    if (const std::string refusal = lottery::ExtraPoolRefusal(params()); !refusal.empty()) {
        platform::MessageBox(refusal);
        controls().focus(ids::NewExtraDrawn);
        return;
    }
    if (!lottery::IsNewLotteryName(m_fileName)) {
        platform::MessageBox(lottery::newLotteryNameMessage);
        return;
    }
    // The engine is asked last, so only a name that IsNewLotteryName accepts is turned into a
    // table's path.
    if (lottery::LotteryTableExists(m_engine, lottery::NewLotteryFile(m_folder, m_fileName))) {
        platform::MessageBox(lottery::lotteryExistsMessage, platform::MessageIcon::Stop);
        return;
    }
    endDialog(Ok);
}

void CNewLotteryDlg::onCancel() {
    m_fileName.clear();
    endDialog(Cancel);
}

} // namespace shell
