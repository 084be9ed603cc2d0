#pragma once

#include "listframe/CListViewFrame.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class TableEngine;
}
namespace lottery {
struct OpenLottery;
}

namespace poolbooks {
struct PoolState;
}

namespace pool {

class PoolLines;

// The Pool Manager view: the accounts of the pool, or the transactions of one account, with
// the "&Pool" menu's commands. The pool is the same whichever lottery is open; the view opens
// its table (in poolFolder) when no earlier view did.
class CPool : public listframe::CListViewFrame {
public:
    CPool(engine::TableEngine& engine, poolbooks::PoolState& state,
          const lottery::OpenLottery& openLottery, const std::filesystem::path& poolFolder);
    ~CPool() override;

    // Exchanges the selected line with m_lineText, then builds the listing.
    void doDataExchange(platform::DataExchange& exchange) override;
    // Every update the document sends reads the pool table again.
    void onUpdate(platform::View* sender, long hint, platform::UpdateHint* hintObject) override;
    void onBeginPrinting(platform::DrawingContext& context, platform::PrintInfo& info) override;

    void RebuildListing();

    void OnListAccounts();
    void OnSelectAccount();
    void OnCreateAccount();
    void OnDeleteAccount();
    void OnAddTransaction();
    void OnDeleteTransaction();
    void OnPoolMaintenance();

    // The account chosen last; the view lists its transactions in PoolListingMode::Transactions.
    std::string m_accountName;
    // The entries of the listing shown, in table order, as they print.
    std::vector<std::string> m_printLines;

protected:
    std::string printHeading() const override;
    std::string printLotteryPath() const override;
    int printTotalLines() const override;
    int printBase() const override { return 1; }
    std::string printLine(int index) override;

private:
    void addCommands();

    engine::TableEngine& m_engine;
    poolbooks::PoolState& m_state;
    const lottery::OpenLottery& m_openLottery;
    std::shared_ptr<PoolLines> m_lines;
};

} // namespace pool
