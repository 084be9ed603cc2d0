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

// "Delete Transaction" (116): the transactions of one account, one of which OK deletes (the
// first in table order of identical ones), undoing what it did to the balances. It opens on
// m_selectedLine holding the account's name; afterwards m_selectedLine is the line deleted,
// empty when nothing was.
class CDeleteTransDlg : public platform::Dialog {
public:
    CDeleteTransDlg(engine::TableEngine& engine, poolbooks::PoolState& state);

    std::string m_selectedLine;

protected:
    void onInitDialog() override;
    void onOK() override;
    void onCancel() override;
    void onCommand(int id) override;
    void doDataExchange(platform::DataExchange& exchange) override;

private:
    engine::TableEngine& m_engine;
    poolbooks::PoolState& m_state;
};

} // namespace pool
