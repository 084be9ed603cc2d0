#pragma once

#include "model/lottery/LotteryFile.h"
#include "model/wheeling/OwnNumbers.h"
#include "model/wheeling/WheelTickets.h"
#include "platform/controls/Dialog.h"
#include "wheeling/OwnNumbersFields.h"

#include <cstdint>
#include <string>

namespace wheeling {

// The message of a refused system count, shown with OK and Cancel and no icon.
std::string SystemCountRefusalText(lottery::SystemCountRefusal refusal,
                                   const lottery::LotteryParams& params);

// Dialog 113: how many of the best-ranked numbers the full or the short method wheels, or which
// numbers of the player's own with which keys. OK keeps it open with a message, and what was
// typed, until the numbers suit the method and the lottery.
class CWheelSystemDlg : public platform::Dialog {
public:
    CWheelSystemDlg(const std::string& caption, lottery::WheelMode method,
                    const lottery::LotteryParams& params,
                    const lottery::WheelNumberChoice& choice = {});

    // Once confirmed: with the player's own numbers, their count.
    std::int16_t m_systemCount = 0;
    const lottery::WheelNumberChoice& choice() const { return m_ownNumbers.choice(); }

protected:
    void onInitDialog() override;
    void onOK() override;
    void onCommand(int id) override;
    void doDataExchange(platform::DataExchange& exchange) override;

private:
    lottery::WheelMode m_method;
    lottery::LotteryParams m_params;
    OwnNumbersFields m_ownNumbers;
};

} // namespace wheeling
