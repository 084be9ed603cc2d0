#pragma once

#include "platform/controls/Dialog.h"

#include <string>

namespace engine {
class TableEngine;
}
namespace poolbooks {
struct PoolState;
}

namespace pool {

// "Account Maintenance" (118): deletes every transaction, in every account, dated on or before
// the date typed; accounts and balances stay. A text that is not a date is refused and stays.
class CAccountMaintDlg : public platform::Dialog {
public:
    CAccountMaintDlg(engine::TableEngine& engine, poolbooks::PoolState& state, std::string today);

    std::string m_lastDate;

protected:
    void onInitDialog() override;
    void onOK() override;
    void doDataExchange(platform::DataExchange& exchange) override;

private:
    engine::TableEngine& m_engine;
    poolbooks::PoolState& m_state;
    std::string m_today;
};

} // namespace pool
