#pragma once

#include "model/lottery/LotteryFile.h"
#include "model/wheeling/CoveringDesign.h"
#include "model/wheeling/WheelRequest.h"
#include "platform/controls/Dialog.h"
#include "wheeling/OwnNumbersFields.h"

#include <cstdint>
#include <string>

namespace wheeling {

// Dialog 152, "Guaranteed Wheel": the system count K, as for the full method, or the player's
// own numbers and keys, and the guarantee "t if m" its tickets are to keep. OK keeps it open
// with a message, and what was typed, until the request suits the lottery and needs no more
// tickets than a wheel may list.
class CGuaranteedWheelDlg : public platform::Dialog {
public:
    explicit CGuaranteedWheelDlg(const lottery::LotteryParams& params,
                                 const lottery::WheelNumberChoice& choice = {});

    // Once confirmed: the request, its ticket size the numbers drawn. With keys, the request is
    // that of the numbers beside them, into the places the keys leave.
    lottery::GuaranteedWheelRequest request() const;
    const lottery::WheelNumberChoice& choice() const { return m_ownNumbers.choice(); }

    std::int16_t m_systemCount = 0;
    std::int16_t m_guaranteed = 0;
    std::int16_t m_drawnAmong = 0;

protected:
    void onInitDialog() override;
    void onOK() override;
    void onCommand(int id) override;
    void doDataExchange(platform::DataExchange& exchange) override;

private:
    std::string refusalText(lottery::WheelRequestRefusal refusal) const;
    int keys() const { return m_ownNumbers.m_own ? m_ownNumbers.keyCount() : 0; }

    lottery::LotteryParams m_params;
    OwnNumbersFields m_ownNumbers;
};

} // namespace wheeling
