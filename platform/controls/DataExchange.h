#pragma once

#include <cstdint>
#include <string>

namespace platform {

class ControlSet;

// Moves values between controls and variables, in the order the calls are made. Loading
// (saveAndValidate false) writes the values into the controls. Saving reads and checks them:
// the first control that fails shows its message, gets the focus with its text selected, and
// every later call of the same exchange is skipped, so the variables after it keep their values
// and the controls keep what the user typed.
class DataExchange {
public:
    DataExchange(ControlSet& controls, bool saveAndValidate);

    bool saveAndValidate() const { return m_saveAndValidate; }
    bool failed() const { return m_failed; }

    // maxLength 0: no limit. Longer text: "Please enter no more than %1 characters." Loading
    // also limits what the user can type.
    void text(int id, std::string& value, int maxLength = 0);
    // Text that is not a whole number (blanks around it allowed): "Please enter an integer.";
    // outside min..max: "Please enter an integer between %1 and %2.".
    void integer(int id, std::int16_t& value);
    void integer(int id, std::int16_t& value, std::int16_t min, std::int16_t max);
    void integer(int id, int& value);
    void integer(int id, int& value, int min, int max);
    // Text that is not a number: "Please enter a number.".
    void number(int id, double& value);
    // The selected line of a list box (empty when none); loading selects the first line that
    // starts with value.
    void listBoxString(int id, std::string& value);
    void check(int id, bool& value);

private:
    bool skip() const { return m_saveAndValidate && m_failed; }
    void fail(int id, const std::string& message);
    bool readInteger(int id, long long& value, long long min, long long max);

    ControlSet& m_controls;
    bool m_saveAndValidate;
    bool m_failed = false;
};

} // namespace platform
