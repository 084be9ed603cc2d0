#pragma once

#include "model/wheeling/WheelGuarantee.h"
#include "platform/controls/Dialog.h"

#include <string>

namespace wheeling {

// Dialog 151, "Wheel Guarantee": for every m from 1 to the numbers drawn, the guarantee
// "t if m" of the listed wheel and how many of the m-sets some ticket holds more of. In a
// lottery with extra numbers (extraNumbers above 0) a last line says they take no part in it.
class CGuaranteeDlg : public platform::Dialog {
public:
    // summary: the sentence above the lines (GuaranteeSummaryText); extraNumbers: how many
    // extras each ticket plays, which the guarantee leaves out.
    CGuaranteeDlg(const lottery::GuaranteeReport& report, std::string summary,
                  int extraNumbers = 0);

protected:
    void onInitDialog() override;

private:
    const lottery::GuaranteeReport& m_report;
    std::string m_summary;
    int m_extraNumbers;
};

} // namespace wheeling
