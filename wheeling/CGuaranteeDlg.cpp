#include "wheeling/CGuaranteeDlg.h"

#include "platform/controls/ListBox.h"
#include "resources/Ids.h"
#include "resources/WheelingDialogs.h"
#include "wheeling/GuaranteeLines.h"

#include <utility>

namespace wheeling {

CGuaranteeDlg::CGuaranteeDlg(const lottery::GuaranteeReport& report, std::string summary,
                             int extraNumbers)
    : platform::Dialog(resources::GuaranteeDialogTemplate()), m_report(report),
      m_summary(std::move(summary)), m_extraNumbers(extraNumbers) {}

void CGuaranteeDlg::onInitDialog() {
    platform::Dialog::onInitDialog();
    controls().setText(ids::GuaranteeSummary, m_summary);
    platform::ListBox& list = *controls().listBox(ids::GuaranteeList);
    // Under the column headings of the template.
    list.setTabStops({60, 120});
    for (const lottery::GuaranteeLine& line : m_report.lines)
        list.addString(GuaranteeLineText(line));
    if (m_extraNumbers > 0)
        list.addString("Main numbers only: the extras are not wheeled.");
    list.setCurSel(0);
}

} // namespace wheeling
