#pragma once

#include <string>

namespace pool {

inline constexpr const char* nameTakenMessage =
    "An account with this name already exists\ntry again with another name!";
inline constexpr const char* shortNameMessage = "An account name needs at least two characters.";
inline constexpr const char* balanceFloorMessage = "Balance below 0.00 was\nadjusted to 0.00";
inline constexpr const char* otherAccountMissingMessage =
    "To.. Account not found.\nBalance was not updated!";
inline constexpr const char* toFromRequiredMessage =
    "A response in the From/To area\nis required for this action!";
inline constexpr const char* amountRequiredMessage =
    "An amount must be entered for a\nvalid transaction!";
inline constexpr const char* dateRequiredMessage = "Date is a required field\nto be completed....";
inline constexpr const char* activityRequiredMessage =
    "The activity field is a required field\nto be completed....";
inline constexpr const char* amountTooLargeMessage =
    "That amount is too large to keep.\nPlease enter a smaller amount.";
inline constexpr const char* textTooWideMessage =
    "This text does not fit the pool file: at most 19 characters,\n"
    "and letters with accents count as two.";
inline constexpr const char* notStoredMessage =
    "The change was not stored;\nthe accounts are as they were.";

// A refusal of what was typed: no icon, OK.
void ShowInputError(const std::string& text);
// An amount field's text: six significant digits.
std::string AmountText(float amount);
// Amounts are kept in single precision; a finite double beyond it would become infinite.
bool FitsAmount(double amount);

} // namespace pool
