#include "pool/CSelectAccountDlg.h"

#include "model/pool/PoolListing.h"
#include "model/pool/PoolTable.h"
#include "platform/controls/DataExchange.h"
#include "platform/controls/ListBox.h"
#include "resources/Ids.h"
#include "resources/PoolDialogs.h"

namespace pool {

namespace {

constexpr std::int16_t pickToDelete = 2;

} // namespace

CSelectAccountDlg::CSelectAccountDlg(engine::TableEngine& engine, poolbooks::PoolState& state)
    : platform::Dialog(resources::SelectAccountDialogTemplate()), m_engine(engine), m_state(state) {
}

void CSelectAccountDlg::doDataExchange(platform::DataExchange& exchange) {
    exchange.listBoxString(ids::AccountList, m_accountName);
}

void CSelectAccountDlg::onInitDialog() {
    platform::Dialog::onInitDialog();
    if (m_state.pickerPurpose == pickToDelete) {
        controls().setText(ids::SelectAccountPrompt,
                           "Select the account to\n delete from the file.");
        setCaption("Delete Account");
        updateData(false);
    }
    platform::ListBox& list = *controls().listBox(ids::AccountList);
    for (const std::string& name : poolbooks::AccountNames(m_engine, m_state))
        list.addString(name);
    list.setCurSel(0);
}

void CSelectAccountDlg::onOK() {
    updateData(true);
    endDialog(Ok);
}

void CSelectAccountDlg::onCancel() {
    m_accountName.clear();
    endDialog(Cancel);
}

void CSelectAccountDlg::onCommand(int id) {
    // A double click on a name chooses it.
    if (id == ids::AccountList)
        onOK();
}

} // namespace pool
