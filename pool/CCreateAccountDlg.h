#pragma once

#include "platform/controls/Dialog.h"
#include "platform/seams/MessageBox.h"

#include <string>

namespace engine {
class TableEngine;
}
namespace poolbooks {
struct PoolState;
}

namespace pool {

// "Create Account" (117): a new account with its starting balance, ordinary or permanent. OK
// refuses a name that some record of the pool already carries and a name shorter than two
// characters, and stays open with what was typed.
class CCreateAccountDlg : public platform::Dialog {
public:
    CCreateAccountDlg(engine::TableEngine& engine, poolbooks::PoolState& state);

    std::string m_name;
    bool m_permanent = false;
    std::string m_description;
    float m_balance = 0.0f;

protected:
    void onOK() override;
    void onCancel() override;
    void doDataExchange(platform::DataExchange& exchange) override;

private:
    // Shows why and gives the field the focus, its text selected; the dialog stays open.
    void refuse(const std::string& text, int field,
                platform::MessageIcon icon = platform::MessageIcon::None);

    engine::TableEngine& m_engine;
    poolbooks::PoolState& m_state;
    double m_typedBalance = 0.0;
};

} // namespace pool
