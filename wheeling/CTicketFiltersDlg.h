#pragma once

#include "model/lottery/LotteryFile.h"
#include "model/wheeling/TicketFilters.h"
#include "platform/controls/Dialog.h"

#include <array>
#include <string>

namespace wheeling {

// Dialog 158, "Ticket Filters": each filter optional, an empty field setting no limit. OK keeps
// it open with a message, and what was typed, until every field is a whole number in its
// bounds and each range is whole and in order.
class CTicketFiltersDlg : public platform::Dialog {
public:
    CTicketFiltersDlg(const lottery::LotteryParams& params, const lottery::TicketFilters& filters);

    // Once confirmed.
    const lottery::TicketFilters& filters() const { return m_filters; }

protected:
    void onOK() override;
    void doDataExchange(platform::DataExchange& exchange) override;

private:
    bool read();

    lottery::LotteryParams m_params;
    lottery::TicketFilters m_filters;
    // As typed, in the order of the fields, sum from 243 to shared 251.
    std::array<std::string, 9> m_texts;
};

} // namespace wheeling
