#include "model/pool/PoolListing.h"

#include "engine/EngineErrors.h"
#include "engine/TableEngine.h"
#include "platform/seams/CharacterCount.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace poolbooks {

namespace {

// Wide enough for the largest amount a dialog takes (about 3.4e38, 39 digits and two decimals).
__attribute__((format(printf, 1, 2))) std::string Format(const char* format, ...) {
    char text[256];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    return text;
}

// Characters, not bytes, so that names with accents line up in print too.
std::string PaddedTo(const std::string& text, std::size_t width) {
    const std::size_t characters = platform::CharacterCount(text);
    std::string padded = text;
    if (characters < width)
        padded.append(width - characters, ' ');
    return padded;
}

constexpr std::size_t printColumn = 23;
constexpr std::size_t printActivityColumn = 13;

// How a transaction's lines open: a space, its date year first, and `after`.
std::string DateLead(engine::EngineDate date, const char* after) {
    int month = 0;
    int day = 0;
    int year = 0;
    engine::EngineCheck(engine::TableEngine::DateDecode(date, month, day, year));
    return Format(" %4d/%02d/%02d%s", year, month, day, after);
}

// A screen line: what leads it, its label, a tab to the record's detail and its amount in the
// column AmountColumn gives it.
std::string ListColumns(const std::string& lead, const std::string& label,
                        const PoolRecord& record) {
    std::string line = lead;
    line += label;
    line += '\t';
    line += record.detail;
    line += AmountColumn(record.amount);
    line += ' ';
    return line;
}

// A printed line: what leads it, its label padded to its column, the detail and the amount.
std::string PrintColumns(const std::string& lead, const std::string& paddedLabel,
                         const PoolRecord& record) {
    std::string line = lead;
    line += paddedLabel;
    line += ' ';
    line += PaddedTo(record.detail, printColumn);
    line += Format(" %9.2f ", record.amount);
    return line;
}

} // namespace

std::string AmountColumn(double amount) {
    int tabs = 7;
    int width = 4;
    if (amount > 9.99 && amount < 100.00) {
        tabs = 6;
        width = 5;
    }
    if (amount > 99.99 && amount < 1000.00) {
        tabs = 5;
        width = 6;
    }
    if (amount > 999.99 && amount < 10000.00) {
        tabs = 4;
        width = 7;
    }
    if (amount > 9999.99) {
        tabs = 3;
        width = 8;
    }
    return std::string(static_cast<std::size_t>(tabs), '\t') + Format("%*.2f", width, amount);
}

std::string AccountsHeading() {
    return "  ** List of Accounts ** ";
}

std::string TransactionsHeading(const std::string& accountName) {
    return "  ** Transactions for account: " + accountName + " **";
}

std::string AccountListLine(const PoolRecord& account) {
    return ListColumns(" ", account.accountName, account);
}

std::string AccountPrintLine(const PoolRecord& account) {
    return PrintColumns(" ", PaddedTo(account.accountName, printColumn), account);
}

std::string TransactionListLine(const PoolRecord& transaction) {
    return ListColumns(DateLead(transaction.date, " "), transaction.activity, transaction);
}

std::string TransactionPrintLine(const PoolRecord& transaction) {
    return PrintColumns(DateLead(transaction.date, " "),
                        PaddedTo(transaction.activity, printActivityColumn), transaction);
}

std::string DeleteChoiceLine(const PoolRecord& transaction) {
    return ListColumns(DateLead(transaction.date, "  "), transaction.activity, transaction);
}

PoolListing BuildPoolListing(engine::TableEngine& engine, PoolState& state, PoolListingMode mode,
                             const std::string& accountName) {
    PoolListing listing;
    if (state.isOpen())
        RefreshPoolRecordCount(engine, state);
    listing.printLines.reserve(static_cast<std::size_t>(std::max(state.poolRecordCount, 0)));
    if (state.isOpen())
        ScanPool(engine, state, [&](const PoolRecord& record) {
            if (mode == PoolListingMode::Accounts && record.isAccount()) {
                listing.listLines.push_back(AccountListLine(record));
                listing.printLines.push_back(AccountPrintLine(record));
            } else if (mode == PoolListingMode::Transactions && record.isTransaction() &&
                       record.accountName == accountName) {
                listing.listLines.push_back(TransactionListLine(record));
                listing.printLines.push_back(TransactionPrintLine(record));
            }
            return ScanStep::Next;
        });
    // As a sorted list box orders them: byte-wise, equal lines in the order they came.
    std::stable_sort(listing.listLines.begin(), listing.listLines.end());
    listing.listLines.insert(listing.listLines.begin(), mode == PoolListingMode::Accounts
                                                            ? AccountsHeading()
                                                            : TransactionsHeading(accountName));
    return listing;
}

std::vector<std::string> DeleteChoiceLines(engine::TableEngine& engine, const PoolState& state,
                                           const std::string& accountName) {
    std::vector<std::string> lines;
    if (state.isOpen())
        ScanPool(engine, state, [&](const PoolRecord& record) {
            if (record.isTransaction() && record.accountName == accountName)
                lines.push_back(DeleteChoiceLine(record));
            return ScanStep::Next;
        });
    std::stable_sort(lines.begin(), lines.end());
    return lines;
}

std::vector<std::string> AccountNames(engine::TableEngine& engine, PoolState& state) {
    std::vector<std::string> names;
    if (!state.isOpen())
        return names;
    RefreshPoolRecordCount(engine, state);
    ScanPool(engine, state, [&](const PoolRecord& record) {
        if (record.isAccount())
            names.push_back(record.accountName);
        return ScanStep::Next;
    });
    std::stable_sort(names.begin(), names.end());
    return names;
}

} // namespace poolbooks
