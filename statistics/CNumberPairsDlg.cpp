/*
 * Lists how often groups of two or three numbers were drawn together in a fixed range. The dialog
 * and its table share one list of groups; fill() counts anew for the size the check box asks for,
 * replaces the list and tells the table.
 */
#include "statistics/CNumberPairsDlg.h"

#include "model/statistics/NumberGroups.h"
#include "platform/controls/DataExchange.h"
#include "platform/controls/Table.h"
#include "resources/Ids.h"
#include "resources/NumberTableDialogs.h"
#include "statistics/NumberGroupList.h"

namespace statistics {

CNumberPairsDlg::CNumberPairsDlg(engine::TableEngine& engine,
                                 const lottery::OpenLottery& openLottery, std::int32_t first,
                                 std::int32_t last)
    : platform::Dialog(resources::NumberPairsDialogTemplate()), m_engine(engine),
      m_openLottery(openLottery), m_first(first), m_last(last),
      m_groups(std::make_shared<NumberGroupList>()) {}

CNumberPairsDlg::~CNumberPairsDlg() = default;

void CNumberPairsDlg::onInitDialog() {
    // The table gets its source while the list is still empty; fill() supplies the rows once the
    // base class has set up the dialog.
    controls().table(ids::PairsGrid)->setSource(m_groups);
    platform::Dialog::onInitDialog();
    fill();
}

void CNumberPairsDlg::doDataExchange(platform::DataExchange& exchange) {
    exchange.check(ids::PairsTriples, m_triples);
}

void CNumberPairsDlg::onCommand(int id) {
    // Loading the check box tells of it too, with nothing changed.
    if (id != ids::PairsTriples || controls().isChecked(ids::PairsTriples) == m_triples)
        return;
    // The box and m_triples differ at this point, so flipping the field brings it in line with the
    // box.
    m_triples = !m_triples;
    fill();
}

void CNumberPairsDlg::fill() {
    const int size = m_triples ? 3 : 2;
    m_groups->assign(lottery::NumberGroups(m_engine, m_openLottery, m_first, m_last, size), size);
    platform::Table& table = *controls().table(ids::PairsGrid);
    // Comes after assign, since the table has to learn of the new rows before the first can be
    // selected.
    table.rowsReset();
    table.setCurSel(0);
}

} // namespace statistics
