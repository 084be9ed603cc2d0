#pragma once

#include "model/pool/PoolTable.h"

#include <string>
#include <vector>

namespace engine {
class TableEngine;
}

namespace poolbooks {

// The tab stops, in dialog units, of the Pool Manager's list and of the Delete Transaction
// dialog's list.
inline const std::vector<int> poolViewTabStops{92, 176, 200, 204, 208, 212, 216, 220};
inline const std::vector<int> deleteTransactionTabStops{88, 156, 160, 164, 168, 172, 176, 180};

// The amount after as many tabs as its size calls for, two decimals in a width that grows with
// it, so that wider numbers start at an earlier tab stop: 7 tabs and "%4.2f" below 10.00 down
// to 3 tabs and "%8.2f" above 9999.99. The ranges are tried in order and the last that holds
// wins, so 9.995 takes the second.
std::string AmountColumn(double amount);

// The lines of one record. The list lines begin with one blank and the headings with two, so
// that the sorted list keeps the heading on top.
std::string AccountsHeading();
std::string TransactionsHeading(const std::string& accountName);
std::string AccountListLine(const PoolRecord& account);
std::string AccountPrintLine(const PoolRecord& account);
std::string TransactionListLine(const PoolRecord& transaction);
std::string TransactionPrintLine(const PoolRecord& transaction);
// A line of the Delete Transaction dialog, which also finds the transaction chosen.
std::string DeleteChoiceLine(const PoolRecord& transaction);

struct PoolListing {
    // As the sorted list shows them: the heading first, then the entries in text order.
    std::vector<std::string> listLines;
    // The entries in table order, without the heading.
    std::vector<std::string> printLines;
};

// Refreshes poolRecordCount and lists the accounts (every account, permanent or not), or the
// transactions of accountName (never its account record).
PoolListing BuildPoolListing(engine::TableEngine& engine, PoolState& state, PoolListingMode mode,
                             const std::string& accountName);

// The Delete Transaction dialog's lines for the transactions of accountName, in text order.
std::vector<std::string> DeleteChoiceLines(engine::TableEngine& engine, const PoolState& state,
                                           const std::string& accountName);

// The account names, in text order, for the account picker; refreshes poolRecordCount.
std::vector<std::string> AccountNames(engine::TableEngine& engine, PoolState& state);

} // namespace poolbooks
