#include "pool/CAddTransDlg.h"

#include "model/lottery/DrawingDate.h"
#include "model/pool/PoolBook.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/DataExchange.h"
#include "pool/PoolMessages.h"
#include "resources/Ids.h"
#include "resources/PoolDialogs.h"

#include <utility>

namespace pool {

namespace {

constexpr std::size_t shortestDate = 8;
constexpr std::size_t shortestType = 3;

} // namespace

CAddTransDlg::CAddTransDlg(engine::TableEngine& engine, poolbooks::PoolState& state,
                           std::string today)
    : platform::Dialog(resources::AddTransactionDialogTemplate()), m_engine(engine), m_state(state),
      m_today(std::move(today)) {}

void CAddTransDlg::onInitDialog() {
    platform::ComboBox& types = *controls().comboBox(ids::TransactionType);
    for (const poolbooks::TransactionType& type : poolbooks::transactionTypes)
        types.addString(std::string(type.name));
    platform::ComboBox& parties = *controls().comboBox(ids::TransactionToFrom);
    for (const char* party : {"Lumbra", "Administration", "User Account", ""})
        parties.addString(party);
    m_date = m_today;
    platform::Dialog::onInitDialog();
}

void CAddTransDlg::doDataExchange(platform::DataExchange& exchange) {
    if (exchange.saveAndValidate())
        exchange.number(ids::PoolAmount, m_typedAmount);
    else
        controls().setText(ids::PoolAmount, AmountText(m_amount));
    exchange.text(ids::TransactionType, m_activity);
    // The field takes no more than the table holds, so a long name is never cut into another.
    exchange.text(ids::TransactionToFrom, m_toFrom, poolbooks::poolNameSize);
    exchange.text(ids::TransactionDate, m_date);
}

const char* CAddTransDlg::validationFailure() const {
    const char* failure = nullptr;
    if (m_activity == "Pay To" && m_toFrom.empty())
        failure = toFromRequiredMessage;
    if (m_activity == "From" && m_toFrom.empty())
        failure = toFromRequiredMessage;
    if (m_amount == 0.0f)
        failure = amountRequiredMessage;
    if (m_date.size() < shortestDate)
        failure = dateRequiredMessage;
    if (m_activity.size() < shortestType)
        failure = activityRequiredMessage;
    return failure;
}

void CAddTransDlg::refuse(const std::string& text, int field) {
    ShowInputError(text);
    controls().focus(field);
}

void CAddTransDlg::onOK() {
    if (!updateData(true))
        return;
    if (!FitsAmount(m_typedAmount)) {
        refuse(amountTooLargeMessage, ids::PoolAmount);
        return;
    }
    m_amount = static_cast<float>(m_typedAmount);
    if (const char* failure = validationFailure()) {
        ShowInputError(failure);
        return;
    }
    engine::EngineDate date = 0;
    if (!lottery::ParseDrawingDate(m_date, date)) {
        refuse(lottery::badDateMessage, ids::TransactionDate);
        return;
    }
    if (m_toFrom.size() > poolbooks::poolNameSize) {
        refuse(textTooWideMessage, ids::TransactionToFrom);
        return;
    }
    m_state.poolDate = date;
    const poolbooks::TransactionReport report = poolbooks::AddTransaction(
        m_engine, m_state,
        {m_state.currentAccountName, m_activity, m_toFrom, static_cast<double>(m_amount), date});
    if (!report.stored) {
        ShowInputError(notStoredMessage);
        return;
    }
    if (report.ownFloored)
        ShowInputError(balanceFloorMessage);
    if (report.otherFloored)
        ShowInputError(balanceFloorMessage);
    if (report.otherMissing)
        ShowInputError(otherAccountMissingMessage);
    endDialog(Ok);
}

void CAddTransDlg::onCancel() {
    m_date.clear();
    endDialog(Cancel);
}

} // namespace pool
