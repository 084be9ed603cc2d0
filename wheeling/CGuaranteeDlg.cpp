#include "wheeling/CGuaranteeDlg.h"

#include "platform/controls/ListBox.h"
#include "resources/Ids.h"
#include "resources/WheelingDialogs.h"
#include "wheeling/GuaranteeLines.h"

namespace wheeling {

CGuaranteeDlg::CGuaranteeDlg(const lottery::GuaranteeReport& report, std::size_t tickets,
                             std::size_t systemCount, int extraNumbers)
    : platform::Dialog(resources::GuaranteeDialogTemplate()), m_report(report), m_tickets(tickets),
      m_systemCount(systemCount), m_extraNumbers(extraNumbers) {}

void CGuaranteeDlg::onInitDialog() {
    platform::Dialog::onInitDialog();
    controls().setText(ids::GuaranteeSummary, GuaranteeSummaryText(m_tickets, m_systemCount));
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
