#pragma once

#include "model/lottery/LotteryFile.h"
#include "model/wheeling/OwnNumbers.h"

#include <string>

namespace platform {
class ControlSet;
class DataExchange;
} // namespace platform

namespace wheeling {

// The messages of numbers and keys refused, as dialogs 113 and 152 show them.
std::string NumberListRefusalText(lottery::NumberListRefusal refusal,
                                  const lottery::LotteryParams& params);
std::string KeyRefusalText(lottery::KeyRefusal refusal, const lottery::LotteryParams& params);

// The player's own numbers and keys in dialogs 113 and 152: a check box that chooses them over
// the best-ranked numbers, and two fields read only while it is ticked.
class OwnNumbersFields {
public:
    OwnNumbersFields(const lottery::LotteryParams& params,
                     const lottery::WheelNumberChoice& choice);

    void exchange(platform::DataExchange& exchange);
    // The own numbers' fields follow the check box; the system count is that of the numbers.
    void enable(platform::ControlSet& controls, int systemCountId) const;
    // Reads the fields after an exchange; a refusal is shown with its message, and the field to
    // mend has the focus.
    bool accepted(platform::ControlSet& controls);

    // Once accepted.
    const lottery::WheelNumberChoice& choice() const { return m_choice; }
    int keyCount() const { return static_cast<int>(m_choice.keys.size()); }

    bool m_own = false;
    std::string m_numbersText;
    std::string m_keysText;

private:
    lottery::LotteryParams m_params;
    lottery::WheelNumberChoice m_choice;
};

} // namespace wheeling
