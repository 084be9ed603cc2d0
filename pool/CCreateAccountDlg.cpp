#include "pool/CCreateAccountDlg.h"

#include "model/pool/PoolBook.h"
#include "platform/controls/DataExchange.h"
#include "platform/seams/CharacterCount.h"
#include "pool/PoolMessages.h"
#include "resources/Ids.h"
#include "resources/PoolDialogs.h"

namespace pool {

CCreateAccountDlg::CCreateAccountDlg(engine::TableEngine& engine, poolbooks::PoolState& state)
    : platform::Dialog(resources::CreateAccountDialogTemplate()), m_engine(engine), m_state(state) {
}

void CCreateAccountDlg::doDataExchange(platform::DataExchange& exchange) {
    exchange.text(ids::AccountName, m_name, poolbooks::poolNameSize);
    exchange.check(ids::PermanentAccount, m_permanent);
    exchange.text(ids::AccountDescription, m_description, poolbooks::poolDetailSize);
    if (!exchange.saveAndValidate()) {
        controls().setText(ids::PoolAmount, AmountText(m_balance));
        return;
    }
    exchange.number(ids::PoolAmount, m_typedBalance);
}

void CCreateAccountDlg::refuse(const std::string& text, int field, platform::MessageIcon icon) {
    platform::MessageBox(text, icon);
    controls().focus(field);
}

void CCreateAccountDlg::onOK() {
    if (!updateData(true))
        return;
    if (!FitsAmount(m_typedBalance)) {
        refuse(amountTooLargeMessage, ids::PoolAmount);
        return;
    }
    if (m_name.size() > poolbooks::poolNameSize) {
        refuse(textTooWideMessage, ids::AccountName);
        return;
    }
    if (m_description.size() > poolbooks::poolDetailSize) {
        refuse(textTooWideMessage, ids::AccountDescription);
        return;
    }
    if (poolbooks::PoolNameTaken(m_engine, m_state, m_name)) {
        refuse(nameTakenMessage, ids::AccountName, platform::MessageIcon::Stop);
        return;
    }
    if (platform::CharacterCount(m_name) < 2) {
        refuse(shortNameMessage, ids::AccountName);
        return;
    }
    m_balance = static_cast<float>(m_typedBalance);
    const poolbooks::CreateAccountStatus created = poolbooks::CreateAccount(
        m_engine, m_state, {m_name, m_permanent, m_description, static_cast<double>(m_balance)});
    if (created != poolbooks::CreateAccountStatus::Created) {
        refuse(notStoredMessage, ids::AccountName);
        return;
    }
    endDialog(Ok);
}

void CCreateAccountDlg::onCancel() {
    m_name.clear();
    endDialog(Cancel);
}

} // namespace pool
