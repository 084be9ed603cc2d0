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

// "Add Transactions" (119): a transaction of the account currentAccountName, with its mirror
// for the other party a To/From of more than three characters names. OK checks, each later
// failure's message winning: a To/From for "Pay To" and "From", an amount, a date of eight
// characters or more, a type; then that the date is a date. It stays open, with what was
// typed, on any refusal. m_date is empty after Cancel.
class CAddTransDlg : public platform::Dialog {
public:
    CAddTransDlg(engine::TableEngine& engine, poolbooks::PoolState& state, std::string today);

    float m_amount = 0.0f;
    std::string m_activity = "Pay In";
    std::string m_toFrom;
    std::string m_date;

protected:
    void onInitDialog() override;
    void onOK() override;
    void onCancel() override;
    void doDataExchange(platform::DataExchange& exchange) override;

private:
    // The message of the last check that fails, or null.
    const char* validationFailure() const;
    void refuse(const std::string& text, int field);

    engine::TableEngine& m_engine;
    poolbooks::PoolState& m_state;
    std::string m_today;
    double m_typedAmount = 0.0;
};

} // namespace pool
