#include "pool/CPool.h"

#include "listframe/Pagination.h"
#include "model/lottery/DrawingDate.h"
#include "model/lottery/OpenLottery.h"
#include "model/pool/PoolBook.h"
#include "model/pool/PoolListing.h"
#include "model/pool/PoolTable.h"
#include "platform/controls/DataExchange.h"
#include "platform/controls/ListBox.h"
#include "platform/seams/CharacterCount.h"
#include "pool/CAccountMaintDlg.h"
#include "pool/CAddTransDlg.h"
#include "pool/CCreateAccountDlg.h"
#include "pool/CDeleteTransDlg.h"
#include "pool/CSelectAccountDlg.h"
#include "pool/PoolLines.h"
#include "pool/PoolMessages.h"
#include "resources/Ids.h"
#include "resources/PoolDialogs.h"

#include <algorithm>
#include <limits>

namespace pool {

namespace {

using poolbooks::PoolListingMode;

constexpr std::int16_t pickToSelect = 1;
constexpr std::int16_t pickToDelete = 2;

} // namespace

CPool::CPool(engine::TableEngine& engine, poolbooks::PoolState& state,
             const lottery::OpenLottery& openLottery, const std::filesystem::path& poolFolder)
    : CListViewFrame(resources::PoolViewTemplate(), ids::PoolList, listframe::ResizeRepaint::Yes,
                     "Pool Manager"),
      m_engine(engine), m_state(state), m_openLottery(openLottery),
      m_lines(std::make_shared<PoolLines>()) {
    // Every Pool Manager view shares the one open pool table.
    if (!m_state.isOpen())
        poolbooks::OpenPoolTable(m_engine, m_state, poolFolder);
    m_state.listingMode = PoolListingMode::Accounts;
    listBox().setTabStops(poolbooks::poolViewTabStops);
    listBox().setLineSource(m_lines);
    addCommands();
}

CPool::~CPool() = default;

void CPool::addCommands() {
    onCommand(ids::ListAccounts, [this] { OnListAccounts(); });
    onCommand(ids::SelectAccount, [this] { OnSelectAccount(); });
    onCommand(ids::CreateAccount, [this] { OnCreateAccount(); });
    onCommand(ids::DeleteAccount, [this] { OnDeleteAccount(); });
    // Enabled by the main frame's rule, while one account's transactions are shown.
    onCommand(ids::AddTransaction, [this] { OnAddTransaction(); });
    onCommand(ids::DeleteTransaction, [this] { OnDeleteTransaction(); });
    onCommand(ids::PoolMaintenance, [this] { OnPoolMaintenance(); });
}

void CPool::doDataExchange(platform::DataExchange& exchange) {
    exchange.listBoxString(ids::PoolList, m_lineText);
    if (!exchange.saveAndValidate())
        RebuildListing();
}

void CPool::onUpdate(platform::View*, long, platform::UpdateHint*) {
    RebuildListing();
}

void CPool::RebuildListing() {
    poolbooks::PoolListing listing =
        poolbooks::BuildPoolListing(m_engine, m_state, m_state.listingMode, m_accountName);
    m_lines->assign(std::move(listing.listLines));
    m_printLines = std::move(listing.printLines);
    // Pools of more than 32,767 records are not supported; the count never wraps.
    m_state.printLineCount = static_cast<std::int16_t>(
        std::min<std::size_t>(m_printLines.size(), std::numeric_limits<std::int16_t>::max()));
    platform::ListBox& list = listBox();
    list.linesReset();
    list.setCurSel(0);
}

void CPool::OnListAccounts() {
    m_state.listingMode = PoolListingMode::Accounts;
    RebuildListing();
}

void CPool::OnSelectAccount() {
    m_state.pickerPurpose = pickToSelect;
    CSelectAccountDlg picker(m_engine, m_state);
    picker.doModal();
    if (platform::CharacterCount(picker.m_accountName) <= 1)
        return;
    m_state.listingMode = PoolListingMode::Transactions;
    m_accountName = picker.m_accountName;
    RebuildListing();
}

void CPool::OnCreateAccount() {
    CCreateAccountDlg dialog(m_engine, m_state);
    const bool created = dialog.doModal() == platform::Dialog::Ok;
    if (created && m_state.listingMode == PoolListingMode::Accounts)
        RebuildListing();
}

void CPool::OnDeleteAccount() {
    m_state.pickerPurpose = pickToDelete;
    CSelectAccountDlg picker(m_engine, m_state);
    picker.doModal();
    if (platform::CharacterCount(picker.m_accountName) <= 1)
        return;
    m_state.listingMode = PoolListingMode::Accounts;
    m_accountName = picker.m_accountName;
    if (poolbooks::DeleteAccount(m_engine, m_state, m_accountName) < 0)
        ShowInputError(notStoredMessage);
    RebuildListing();
}

void CPool::OnAddTransaction() {
    if (m_state.listingMode != PoolListingMode::Transactions)
        return;
    m_state.currentAccountName = m_accountName;
    CAddTransDlg dialog(m_engine, m_state, lottery::TodayDateText());
    dialog.doModal();
    if (dialog.m_date.size() > 2)
        RebuildListing();
}

void CPool::OnDeleteTransaction() {
    if (m_state.listingMode != PoolListingMode::Transactions)
        return;
    CDeleteTransDlg dialog(m_engine, m_state);
    dialog.m_selectedLine = m_accountName;
    dialog.doModal();
    if (dialog.m_selectedLine.size() > 2)
        RebuildListing();
}

void CPool::OnPoolMaintenance() {
    CAccountMaintDlg dialog(m_engine, m_state, lottery::TodayDateText());
    dialog.doModal();
    if (m_state.listingMode == PoolListingMode::Transactions)
        RebuildListing();
}

void CPool::onBeginPrinting(platform::DrawingContext& context, platform::PrintInfo& info) {
    CListViewFrame::onBeginPrinting(context, info);
    // The entries number printLineCount; the page count is that of one line fewer, so that a
    // listing that fills its last page exactly has no page of the header alone after it.
    info.maxPage = listframe::PageCount(m_state.printLineCount - 1, printState().linesPerPage);
}

std::string CPool::printHeading() const {
    return m_state.listingMode == PoolListingMode::Transactions ? "Account: " + m_accountName + " "
                                                                : "Pool Accounts";
}

std::string CPool::printLotteryPath() const {
    return m_openLottery.lotteryPath;
}

int CPool::printTotalLines() const {
    return m_state.printLineCount;
}

std::string CPool::printLine(int index) {
    m_lineText = m_printLines[static_cast<std::size_t>(index - 1)];
    return m_lineText;
}

} // namespace pool
