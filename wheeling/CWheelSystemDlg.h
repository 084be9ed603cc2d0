#pragma once

#include "model/lottery/LotteryFile.h"
#include "model/wheeling/WheelTickets.h"
#include "platform/controls/Dialog.h"

#include <cstdint>
#include <string>

namespace wheeling {

// The message of a refused system count, shown with OK and Cancel and no icon.
std::string SystemCountRefusalText(lottery::SystemCountRefusal refusal,
                                   const lottery::LotteryParams& params);

// Dialog 113: how many of the best-ranked numbers the full or the short method wheels. OK keeps
// it open with a message, and the number typed, until the count suits the method and the
// lottery.
class CWheelSystemDlg : public platform::Dialog {
public:
    CWheelSystemDlg(const std::string& caption, lottery::WheelMode method,
                    const lottery::LotteryParams& params);

    std::int16_t m_systemCount = 0;

protected:
    void onOK() override;
    void doDataExchange(platform::DataExchange& exchange) override;

private:
    lottery::WheelMode m_method;
    lottery::LotteryParams m_params;
};

} // namespace wheeling
