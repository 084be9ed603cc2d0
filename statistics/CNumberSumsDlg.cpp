/*
 * Shows how the drawings of a fixed range spread over their sums and splits. All the work is done
 * once, when the dialog opens: a single count feeds both the summary line and the rows of the
 * table.
 */
#include "statistics/CNumberSumsDlg.h"

#include "model/lottery/OpenLottery.h"
#include "model/statistics/DrawingSums.h"
#include "platform/controls/Table.h"
#include "resources/Ids.h"
#include "resources/NumberTableDialogs.h"
#include "statistics/DrawingSumsList.h"

namespace statistics {

CNumberSumsDlg::CNumberSumsDlg(engine::TableEngine& engine, const lottery::OpenLottery& openLottery,
                               std::int32_t first, std::int32_t last)
    : platform::Dialog(resources::NumberSumsDialogTemplate()), m_engine(engine),
      m_openLottery(openLottery), m_first(first), m_last(last),
      m_rows(std::make_shared<DrawingSumsList>()) {}

CNumberSumsDlg::~CNumberSumsDlg() = default;

void CNumberSumsDlg::onInitDialog() {
    platform::Dialog::onInitDialog();
    // The range cannot change while the dialog is open, so the count is not kept; the list and the
    // summary take what they need from it here.
    const lottery::DrawingSums sums =
        lottery::CountDrawingSums(m_engine, m_openLottery, m_first, m_last);
    m_rows->assign(sums, lottery::CountedNumbers(m_openLottery.numbersDrawn));
    controls().setText(ids::SumsSummary, SumsSummaryText(sums));
    // Attached after assign, so the table meets a list that is already filled and needs no
    // rowsReset.
    controls().table(ids::SumsGrid)->setSource(m_rows);
}

} // namespace statistics
