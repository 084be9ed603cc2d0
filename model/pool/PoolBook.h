#pragma once

#include "model/pool/PoolTable.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class TableEngine;
}

namespace poolbooks {

// The pool's bookkeeping: accounts, transactions and their balances. Each change that touches
// money is one engine transaction, so a failure or a killed process leaves the books as they
// were before it. The functions show engine failures through EngineCheck and report the rest;
// the dialogs decide what to tell the user.

enum class BalanceEffect { Credit, Debit };

struct TransactionType {
    std::string_view name;
    BalanceEffect effect;
    // The type of the transaction written for the other party.
    std::string_view mirror;
};

inline constexpr std::array<TransactionType, 6> transactionTypes{{
    {"Pay To", BalanceEffect::Debit, "From"},
    {"From", BalanceEffect::Credit, "Pay To"},
    {"Play", BalanceEffect::Debit, "Play"},
    {"Win", BalanceEffect::Credit, "Win"},
    {"Pay In", BalanceEffect::Credit, "Pay In"},
    {"Pay Out", BalanceEffect::Debit, "Pay Out"},
}};

// Null for a text that is not one of the six types (compared exactly).
const TransactionType* FindTransactionType(std::string_view name);

// Only a To/From of more than three characters names another party: it gets the mirror
// transaction and its balance changes.
bool NamesOtherParty(const std::string& toFrom);

// A balance below 0.00 is adjusted to 0.00 whenever it is tested.
struct Balance {
    double amount = 0.0;
    bool floored = false; // tested below 0.00 and adjusted
};
// As a transaction changes it: a debit is taken off, the floor tested, then a credit added.
Balance ApplyTransaction(double balance, BalanceEffect effect, double amount);
// As a deletion undoes it: a debit given back or a credit taken off, then the floor tested.
Balance ReverseTransaction(double balance, BalanceEffect effect, double amount);

// The filler date of account records: 1/1/80.
engine::EngineDate AccountFillerDate();

// Whether some record, account or transaction, carries name (compared exactly).
bool PoolNameTaken(engine::TableEngine& engine, const PoolState& state, const std::string& name);

enum class CreateAccountStatus {
    Created,
    NameTaken, // some record (account or transaction) already carries that name
    NotStored, // the engine refused (shown)
};
struct NewAccount {
    std::string name;
    bool permanent = false;
    std::string description;
    double balance = 0.0;
};
CreateAccountStatus CreateAccount(engine::TableEngine& engine, PoolState& state,
                                  const NewAccount& account);

// Removes an ordinary account with its transactions, or only the transactions of a permanent
// one. The number of records removed, or -1 when nothing was (the engine refused, shown).
std::int32_t DeleteAccount(engine::TableEngine& engine, PoolState& state, const std::string& name);

struct NewTransaction {
    std::string account;
    std::string type;
    std::string toFrom;
    double amount = 0.0;
    engine::EngineDate date = 0;
};
struct TransactionReport {
    bool stored = false; // false: the engine refused (shown) and nothing changed
    bool ownFloored = false;
    bool otherFloored = false;
    // A mirror was written for a To/From that names no account: no second balance changed.
    bool otherMissing = false;
};
// Appends the transaction and, when it names another party, the mirror for that party, and
// changes both balances. An account of the transaction's own name that does not exist changes
// nothing and is not reported.
TransactionReport AddTransaction(engine::TableEngine& engine, PoolState& state,
                                 const NewTransaction& transaction);

// Deletes the first transaction of account (in table order) whose Delete Transaction line is
// chosenLine, and undoes on both balances what adding it did: the own account gets the inverse
// of the type, the other party, when a mirror was written for it, the inverse of the mirror
// type. The mirror itself stays. stored is false when no line matched or the engine refused.
TransactionReport DeleteTransaction(engine::TableEngine& engine, PoolState& state,
                                    const std::string& account, const std::string& chosenLine);

// Deletes every transaction dated on or before limit, in every account; no balance changes.
// The number deleted, or -1 when nothing was (the engine refused, shown).
std::int32_t DeleteTransactionsUpTo(engine::TableEngine& engine, PoolState& state,
                                    engine::EngineDate limit);

} // namespace poolbooks
