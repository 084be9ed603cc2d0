/*
 * Holds the check box and the two text fields with which a dialog takes the player's own numbers
 * and keys. exchange() moves the raw text, enable() switches between these fields and the dialog's
 * count field, and accepted() turns the text into m_choice. The text must have been exchanged
 * before accepted() runs, since it reads the members and not the controls.
 */
#include "wheeling/OwnNumbersFields.h"

#include "model/wheeling/WheelTickets.h"
#include "platform/controls/ControlSet.h"
#include "platform/controls/DataExchange.h"
#include "platform/seams/MessageBox.h"
#include "resources/Ids.h"

namespace wheeling {

using namespace lottery;

std::string NumberListRefusalText(NumberListRefusal refusal, const LotteryParams& params) {
    switch (refusal) {
    case NumberListRefusal::None:
        break;
    case NumberListRefusal::NotANumber:
        return "Type your numbers with blanks or\ncommas between them.";
    case NumberListRefusal::OutOfRange:
        return "All numbers must be between " + std::to_string(params.lowNumber) + " and " +
               std::to_string(params.highNumber);
    case NumberListRefusal::Repeated:
        return "Type each number once.";
    case NumberListRefusal::TooMany:
        return "Type at most " + std::to_string(maxSystemCount) + " numbers.";
    }
    return {};
}

std::string KeyRefusalText(KeyRefusal refusal, const LotteryParams& params) {
    switch (refusal) {
    case KeyRefusal::None:
        break;
    case KeyRefusal::NotAmongNumbers:
        return "Every key must be one of your numbers.";
    case KeyRefusal::TooMany:
        // One place has to stay free for a wheeled number: with 6 numbers drawn the limit is 5
        // keys.
        return "At most " + std::to_string(CountedNumbers(params.numbersDrawn) - 1) +
               " keys: a ticket needs a place\nfor the numbers wheeled.";
    case KeyRefusal::RepeatsAllowed:
        return "Keys need a lottery whose drawings\nnever repeat a number.";
    }
    return {};
}

namespace {

void Refuse(platform::ControlSet& controls, const std::string& text, int field) {
    // Either answer goes back to the dialog, with what was typed.
    platform::InputError(text);
    controls.focus(field);
}

} // namespace

OwnNumbersFields::OwnNumbersFields(const LotteryParams& params, const WheelNumberChoice& choice)
    : m_own(choice.own), m_numbersText(NumberListText(choice.numbers)),
      m_keysText(NumberListText(choice.keys)), m_params(params), m_choice(choice) {}

void OwnNumbersFields::exchange(platform::DataExchange& exchange) {
    exchange.check(ids::WheelOwnNumbers, m_own);
    exchange.text(ids::WheelNumbers, m_numbersText);
    exchange.text(ids::WheelKeys, m_keysText);
}

void OwnNumbersFields::enable(platform::ControlSet& controls, int systemCountId) const {
    // Asks the control, not m_own, which follows a click only at the next exchange.
    const bool own = controls.isChecked(ids::WheelOwnNumbers);
    controls.enable(ids::WheelNumbers, own);
    controls.enable(ids::WheelKeys, own);
    controls.enable(systemCountId, !own);
}

bool OwnNumbersFields::accepted(platform::ControlSet& controls) {
    if (!m_own) {
        // Only the switch is turned off; the numbers and keys given at construction stay in
        // m_choice, so the caller can remember them.
        m_choice.own = false;
        return true;
    }
    const NumberListReading numbers = ReadNumberList(m_numbersText, m_params, maxSystemCount);
    if (numbers.refusal != NumberListRefusal::None) {
        Refuse(controls, NumberListRefusalText(numbers.refusal, m_params), ids::WheelNumbers);
        return false;
    }
    // Keys are read by the same rules as the numbers, and an error puts the focus on the field it
    // concerns.
    const NumberListReading keys = ReadNumberList(m_keysText, m_params, maxSystemCount);
    if (keys.refusal != NumberListRefusal::None) {
        Refuse(controls, NumberListRefusalText(keys.refusal, m_params), ids::WheelKeys);
        return false;
    }
    // Comes after both lists have been read without refusal, because it compares the one with the
    // other.
    const KeyRefusal keyRefusal = CheckKeys(m_params, numbers.numbers, keys.numbers);
    if (keyRefusal != KeyRefusal::None) {
        Refuse(controls, KeyRefusalText(keyRefusal, m_params), ids::WheelKeys);
        return false;
    }
    // Replaced only once every check has passed, so a refused entry leaves the former choice
    // whole.
    m_choice = {true, numbers.numbers, keys.numbers};
    return true;
}

} // namespace wheeling
