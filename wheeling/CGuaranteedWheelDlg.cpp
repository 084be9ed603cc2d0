#include "wheeling/CGuaranteedWheelDlg.h"

#include "model/wheeling/WheelRequest.h"
#include "platform/controls/DataExchange.h"
#include "platform/seams/MessageBox.h"
#include "resources/Ids.h"
#include "resources/WheelingDialogs.h"
#include "wheeling/CWheelSystemDlg.h"
#include "wheeling/WheelingMessages.h"

#include <string>

namespace wheeling {

CGuaranteedWheelDlg::CGuaranteedWheelDlg(const lottery::LotteryParams& params,
                                         const lottery::WheelNumberChoice& choice)
    : platform::Dialog(resources::GuaranteedWheelDialogTemplate()), m_params(params),
      m_ownNumbers(params, choice) {
    const lottery::GuaranteedWheelRequest offered = lottery::DefaultWheelRequest(params);
    m_systemCount = static_cast<std::int16_t>(offered.systemCount);
    m_guaranteed = static_cast<std::int16_t>(offered.guaranteed);
    m_drawnAmong = static_cast<std::int16_t>(offered.drawnAmong);
}

lottery::GuaranteedWheelRequest CGuaranteedWheelDlg::request() const {
    return {m_systemCount - keys(), lottery::CountedNumbers(m_params.numbersDrawn) - keys(),
            m_guaranteed, m_drawnAmong};
}

void CGuaranteedWheelDlg::onCommand(int id) {
    if (id == ids::WheelOwnNumbers)
        m_ownNumbers.enable(controls(), ids::WheelSystemCount);
}

void CGuaranteedWheelDlg::onInitDialog() {
    platform::Dialog::onInitDialog();
    controls().setText(
        ids::WheelRequestNote,
        "1 <= t <= m <= " + std::to_string(lottery::CountedNumbers(m_params.numbersDrawn)) +
            "; no guarantee that needs more than " + std::to_string(lottery::maxGuaranteedTickets) +
            " tickets; with keys, t and m count the numbers beside them. The search takes up to a "
            "few seconds.");
    m_ownNumbers.enable(controls(), ids::WheelSystemCount);
}

void CGuaranteedWheelDlg::doDataExchange(platform::DataExchange& exchange) {
    m_ownNumbers.exchange(exchange);
    // A disabled field cannot be mended by the user, so it is not read.
    if (!exchange.saveAndValidate() || !m_ownNumbers.m_own)
        exchange.integer(ids::WheelSystemCount, m_systemCount);
    exchange.integer(ids::WheelGuaranteed, m_guaranteed);
    exchange.integer(ids::WheelDrawnAmong, m_drawnAmong);
}

std::string CGuaranteedWheelDlg::refusalText(lottery::WheelRequestRefusal refusal) const {
    switch (refusal) {
    case lottery::WheelRequestRefusal::None:
        break;
    case lottery::WheelRequestRefusal::NotDefined:
        return guaranteeNotDefined;
    case lottery::WheelRequestRefusal::SystemCountOutOfLimits:
        return SystemCountRefusalText(lottery::SystemCountRefusal::OutOfLimits, m_params);
    case lottery::WheelRequestRefusal::MoreThanTheLotteryHas:
        return SystemCountRefusalText(lottery::SystemCountRefusal::MoreThanTheLotteryHas, m_params);
    case lottery::WheelRequestRefusal::GuaranteeOutOfRange:
        return "Enter a guarantee \"t if m\" with\n1 <= t <= m <= " +
               std::to_string(lottery::CountedNumbers(m_params.numbersDrawn) - keys()) + ".";
    case lottery::WheelRequestRefusal::TooManyTickets:
        return "This wheel needs at least " + std::to_string(lottery::LeastTickets(request())) +
               " tickets:\nask for one of at most " +
               std::to_string(lottery::maxGuaranteedTickets) + ".";
    }
    return {};
}

void CGuaranteedWheelDlg::onOK() {
    if (!updateData(true) || !m_ownNumbers.accepted(controls()))
        return;
    if (m_ownNumbers.m_own)
        m_systemCount = static_cast<std::int16_t>(choice().numbers.size());
    const lottery::WheelRequestRefusal refusal =
        lottery::CheckWheelRequest(m_params, request(), keys());
    if (refusal == lottery::WheelRequestRefusal::None) {
        endDialog(Ok);
        return;
    }
    platform::InputError(refusalText(refusal));
    if (refusal != lottery::WheelRequestRefusal::GuaranteeOutOfRange)
        controls().focus(m_ownNumbers.m_own ? ids::WheelNumbers : ids::WheelSystemCount);
    else if (m_guaranteed < 1 || m_guaranteed > m_drawnAmong)
        controls().focus(ids::WheelGuaranteed);
    else
        controls().focus(ids::WheelDrawnAmong);
}

} // namespace wheeling
