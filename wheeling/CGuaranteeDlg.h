#pragma once

#include "model/wheeling/WheelGuarantee.h"
#include "platform/controls/Dialog.h"

#include <string>

namespace wheeling {

// Dialog 151, "Wheel Guarantee": for every m from 1 to the numbers drawn, the guarantee
// "t if m" of the listed wheel and how many of the m-sets some ticket holds more of.
class CGuaranteeDlg : public platform::Dialog {
public:
    // summary: the sentence above the lines (GuaranteeSummaryText).
    CGuaranteeDlg(const lottery::GuaranteeReport& report, std::string summary);

protected:
    void onInitDialog() override;

private:
    const lottery::GuaranteeReport& m_report;
    std::string m_summary;
};

} // namespace wheeling
