#pragma once

#include "model/wheeling/WheelGuarantee.h"
#include "platform/controls/Dialog.h"

#include <cstddef>

namespace wheeling {

// Dialog 151, "Wheel Guarantee": for every m from 1 to the numbers drawn, the guarantee
// "t if m" of the listed wheel and how many of the m-sets some ticket holds more of. In a
// lottery with extra numbers (extraNumbers above 0) a last line says they take no part in it.
class CGuaranteeDlg : public platform::Dialog {
public:
    CGuaranteeDlg(const lottery::GuaranteeReport& report, std::size_t tickets,
                  std::size_t systemCount, int extraNumbers = 0);

protected:
    void onInitDialog() override;

private:
    const lottery::GuaranteeReport& m_report;
    std::size_t m_tickets;
    std::size_t m_systemCount;
    int m_extraNumbers;
};

} // namespace wheeling
