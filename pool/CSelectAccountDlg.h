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

// "Select Account" (115), the account picker: the accounts' names, sorted, the first selected.
// Opened to delete (pickerPurpose 2) it is captioned "Delete Account". m_accountName is the
// name chosen, empty when cancelled or when the list is empty.
class CSelectAccountDlg : public platform::Dialog {
public:
    CSelectAccountDlg(engine::TableEngine& engine, poolbooks::PoolState& state);

    std::string m_accountName;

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
