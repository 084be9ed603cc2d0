#include "model/pool/PoolBook.h"

#include "engine/EngineErrors.h"
#include "engine/TableEngine.h"
#include "model/pool/PoolListing.h"

#include <algorithm>
#include <functional>

namespace poolbooks {

using engine::EngineCheck;
using engine::EngineStatus;
namespace status = engine::status;

namespace {

constexpr std::size_t otherPartyMinimum = 4;

// Runs body as one engine transaction on the pool table: body's changes all stay, or none
// does. False when body failed or the commit did (both shown); poolRecordCount then counts the
// table again.
bool InOneTransaction(engine::TableEngine& engine, PoolState& state,
                      const std::function<bool()>& body) {
    const std::int32_t before = state.poolRecordCount;
    if (EngineCheck(engine.TransactionBegin(state.poolTable)) != status::Ok)
        return false;
    if (!body()) {
        EngineCheck(engine.TransactionRollback(state.poolTable));
        state.poolRecordCount = before;
        return false;
    }
    const std::int32_t expected = state.poolRecordCount;
    if (EngineCheck(engine.TransactionCommit(state.poolTable)) == status::Ok)
        return true;
    // A failed commit is rolled back whole; the count on file tells whether it was.
    RefreshPoolRecordCount(engine, state);
    return expected != before && state.poolRecordCount == expected;
}

enum class AccountFound { Changed, Missing, Failed };

// Finds the first account called name and changes its balance with change.
// How a transaction changes a balance: ApplyTransaction or ReverseTransaction.
using BalanceChange = Balance (*)(double balance, BalanceEffect effect, double amount);

AccountFound ChangeBalance(engine::TableEngine& engine, PoolState& state, const std::string& name,
                           BalanceChange change, BalanceEffect effect, double amount,
                           bool& floored) {
    AccountFound found = AccountFound::Missing;
    const bool scanned = ScanPool(engine, state, [&](const PoolRecord& record) {
        if (!record.isAccount() || record.accountName != name)
            return ScanStep::Next;
        const Balance balance = change(record.amount, effect, amount);
        floored = balance.floored;
        found =
            EngineCheck(engine.PutDouble(state.poolRecord, poolAmountField, balance.amount)) ==
                        status::Ok &&
                    EngineCheck(engine.RecUpdate(state.poolTable, state.poolRecord)) == status::Ok
                ? AccountFound::Changed
                : AccountFound::Failed;
        return ScanStep::Stop;
    });
    return scanned ? found : AccountFound::Failed;
}

// The type of the mirror a transaction naming toFrom gets; none when it names no other party.
const TransactionType* MirrorFor(const TransactionType& type, const std::string& toFrom) {
    return NamesOtherParty(toFrom) ? FindTransactionType(type.mirror) : nullptr;
}

Balance Floored(double amount) {
    if (amount < 0.0)
        return {0.0, true};
    return {amount, false};
}

} // namespace

const TransactionType* FindTransactionType(std::string_view name) {
    const auto found =
        std::find_if(transactionTypes.begin(), transactionTypes.end(),
                     [name](const TransactionType& type) { return type.name == name; });
    return found == transactionTypes.end() ? nullptr : &*found;
}

bool NamesOtherParty(const std::string& toFrom) {
    return toFrom.size() >= otherPartyMinimum;
}

Balance ApplyTransaction(double balance, BalanceEffect effect, double amount) {
    if (effect == BalanceEffect::Debit)
        balance -= amount;
    Balance result = Floored(balance);
    if (effect == BalanceEffect::Credit)
        result.amount += amount;
    return result;
}

Balance ReverseTransaction(double balance, BalanceEffect effect, double amount) {
    return Floored(effect == BalanceEffect::Debit ? balance + amount : balance - amount);
}

engine::EngineDate AccountFillerDate() {
    engine::EngineDate date = 0;
    engine::TableEngine::DateEncode(1, 1, 80, date);
    return date;
}

bool PoolNameTaken(engine::TableEngine& engine, const PoolState& state, const std::string& name) {
    bool taken = false;
    ScanPool(engine, state, [&](const PoolRecord& record) {
        taken = record.accountName == name;
        return taken ? ScanStep::Stop : ScanStep::Next;
    });
    return taken;
}

CreateAccountStatus CreateAccount(engine::TableEngine& engine, PoolState& state,
                                  const NewAccount& account) {
    if (!state.isOpen())
        return CreateAccountStatus::NotStored;
    if (PoolNameTaken(engine, state, account.name))
        return CreateAccountStatus::NameTaken;
    PoolRecord record;
    record.accountName = account.name;
    record.kind = static_cast<std::int16_t>(account.permanent ? PoolRecordKind::PermanentAccount
                                                              : PoolRecordKind::Account);
    record.amount = account.balance;
    record.date = AccountFillerDate();
    record.detail = account.description;
    return AppendPoolRecord(engine, state, record) == status::Ok ? CreateAccountStatus::Created
                                                                 : CreateAccountStatus::NotStored;
}

std::int32_t DeleteAccount(engine::TableEngine& engine, PoolState& state, const std::string& name) {
    std::int32_t deleted = 0;
    const bool done = InOneTransaction(engine, state, [&] {
        deleted = DeletePoolRecords(engine, state, [&](const PoolRecord& record) {
            return record.accountName == name &&
                   record.kind != static_cast<std::int16_t>(PoolRecordKind::PermanentAccount);
        });
        return deleted >= 0;
    });
    return done ? deleted : -1;
}

TransactionReport AddTransaction(engine::TableEngine& engine, PoolState& state,
                                 const NewTransaction& transaction) {
    TransactionReport report;
    const TransactionType* type = FindTransactionType(transaction.type);
    if (!type || !state.isOpen())
        return report;
    const TransactionType* mirror = MirrorFor(*type, transaction.toFrom);
    report.stored = InOneTransaction(engine, state, [&] {
        PoolRecord record;
        record.accountName = transaction.account;
        record.kind = static_cast<std::int16_t>(PoolRecordKind::Transaction);
        record.amount = transaction.amount;
        record.activity = transaction.type;
        record.date = transaction.date;
        record.detail = transaction.toFrom;
        if (AppendPoolRecord(engine, state, record) != status::Ok)
            return false;
        if (mirror) {
            record.accountName = transaction.toFrom;
            record.activity = mirror->name;
            record.detail = transaction.account;
            if (AppendPoolRecord(engine, state, record) != status::Ok)
                return false;
        }
        if (ChangeBalance(engine, state, transaction.account, ApplyTransaction, type->effect,
                          transaction.amount, report.ownFloored) == AccountFound::Failed)
            return false;
        if (!mirror)
            return true;
        const AccountFound other =
            ChangeBalance(engine, state, transaction.toFrom, ApplyTransaction, mirror->effect,
                          transaction.amount, report.otherFloored);
        report.otherMissing = other == AccountFound::Missing;
        return other != AccountFound::Failed;
    });
    if (!report.stored)
        report = {};
    return report;
}

TransactionReport DeleteTransaction(engine::TableEngine& engine, PoolState& state,
                                    const std::string& account, const std::string& chosenLine) {
    TransactionReport report;
    if (!state.isOpen() || chosenLine.empty())
        return report;
    report.stored = InOneTransaction(engine, state, [&] {
        PoolRecord chosen;
        bool found = false;
        bool deleted = false;
        if (!ScanPool(engine, state,
                      [&](const PoolRecord& record) {
                          if (!record.isTransaction() || record.accountName != account ||
                              DeleteChoiceLine(record) != chosenLine)
                              return ScanStep::Next;
                          found = true;
                          chosen = record;
                          deleted = EngineCheck(engine.RecDelete(state.poolTable)) == status::Ok;
                          return ScanStep::Stop;
                      }) ||
            !found || !deleted)
            return false;
        --state.poolRecordCount;
        const TransactionType* type = FindTransactionType(chosen.activity);
        if (!type)
            return true;
        if (ChangeBalance(engine, state, account, ReverseTransaction, type->effect, chosen.amount,
                          report.ownFloored) == AccountFound::Failed)
            return false;
        // Only a party that got a mirror had its balance changed when the transaction was added.
        const TransactionType* mirror = MirrorFor(*type, chosen.detail);
        if (!mirror)
            return true;
        return ChangeBalance(engine, state, chosen.detail, ReverseTransaction, mirror->effect,
                             chosen.amount, report.otherFloored) != AccountFound::Failed;
    });
    if (!report.stored)
        report = {};
    return report;
}

std::int32_t DeleteTransactionsUpTo(engine::TableEngine& engine, PoolState& state,
                                    engine::EngineDate limit) {
    std::int32_t deleted = 0;
    const bool done = InOneTransaction(engine, state, [&] {
        deleted = DeletePoolRecords(engine, state, [limit](const PoolRecord& record) {
            return record.isTransaction() && record.date <= limit;
        });
        return deleted >= 0;
    });
    return done ? deleted : -1;
}

} // namespace poolbooks
