#include "wheeling/CWheelSystemDlg.h"

#include "platform/controls/DataExchange.h"
#include "platform/seams/MessageBox.h"
#include "resources/Ids.h"
#include "resources/WheelingDialogs.h"

namespace wheeling {

namespace {

platform::DialogTemplate Titled(platform::DialogTemplate dialog, const std::string& caption) {
    dialog.caption = caption;
    return dialog;
}

} // namespace

std::string SystemCountRefusalText(lottery::SystemCountRefusal refusal,
                                   const lottery::LotteryParams& params) {
    if (refusal == lottery::SystemCountRefusal::MoreThanTheLotteryHas)
        return "This lottery has only " + std::to_string(params.highNumber - params.lowNumber + 1) +
               " numbers:\nenter no more system numbers than that.";
    return "Amount of selective numbers\nis too high or too low! Try again...";
}

CWheelSystemDlg::CWheelSystemDlg(const std::string& caption, lottery::WheelMode method,
                                 const lottery::LotteryParams& params,
                                 const lottery::WheelNumberChoice& choice)
    : platform::Dialog(Titled(resources::WheelSystemDialogTemplate(), caption)),
      m_systemCount(static_cast<std::int16_t>(lottery::DefaultSystemCount(params, method))),
      m_method(method), m_params(params), m_ownNumbers(params, choice) {}

void CWheelSystemDlg::onInitDialog() {
    platform::Dialog::onInitDialog();
    m_ownNumbers.enable(controls(), ids::WheelSystemCount);
}

void CWheelSystemDlg::onCommand(int id) {
    if (id == ids::WheelOwnNumbers)
        m_ownNumbers.enable(controls(), ids::WheelSystemCount);
}

void CWheelSystemDlg::doDataExchange(platform::DataExchange& exchange) {
    m_ownNumbers.exchange(exchange);
    // A disabled field cannot be mended by the user, so it is not read.
    if (!exchange.saveAndValidate() || !m_ownNumbers.m_own)
        exchange.integer(ids::WheelSystemCount, m_systemCount);
}

void CWheelSystemDlg::onOK() {
    if (!updateData(true) || !m_ownNumbers.accepted(controls()))
        return;
    if (m_ownNumbers.m_own)
        m_systemCount = static_cast<std::int16_t>(choice().numbers.size());
    const lottery::SystemCountRefusal refusal =
        lottery::CheckSystemCount(m_params, m_method, m_systemCount, m_ownNumbers.keyCount());
    if (refusal == lottery::SystemCountRefusal::None) {
        endDialog(Ok);
        return;
    }
    platform::InputError(SystemCountRefusalText(refusal, m_params));
    controls().focus(m_ownNumbers.m_own ? ids::WheelNumbers : ids::WheelSystemCount);
}

} // namespace wheeling
