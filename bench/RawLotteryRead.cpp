#include "RawLotteryRead.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <sqlite3.h>
#include <vector>

namespace dkp::bench {

namespace {

constexpr int columnLayout = 2;   // the user_version of a file of one column per field
constexpr int extendedLayout = 3; // the same, for a lottery with an extra pool
constexpr int oneFieldCount = 8;  // the date, then N1 to N7
constexpr int fieldCount = 10;    // and E1, E2 with an extra pool
constexpr int extraDrawnField = 5;
constexpr int firstExtraField = 8;
constexpr int lowField = 1;
constexpr int highField = 2;
constexpr int numbersDrawnField = 3;

// One record as read: a blank field reads as 0, so the parameter record has date 0.
using Row = std::array<std::int32_t, fieldCount>;

struct Closer {
    void operator()(sqlite3* connection) const { sqlite3_close(connection); }
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Connection = std::unique_ptr<sqlite3, Closer>;
using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

Statement Prepare(sqlite3* connection, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr);
    return Statement(statement);
}

bool QuickCheckPasses(sqlite3* connection) {
    const Statement check = Prepare(connection, "PRAGMA quick_check");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW)
        return false;
    const unsigned char* answer = sqlite3_column_text(check.get(), 0);
    return answer && std::strcmp(reinterpret_cast<const char*>(answer), "ok") == 0;
}

std::optional<int> UserVersion(sqlite3* connection) {
    const Statement version = Prepare(connection, "PRAGMA user_version");
    if (!version || sqlite3_step(version.get()) != SQLITE_ROW)
        return std::nullopt;
    return sqlite3_column_int(version.get(), 0);
}

bool ReadColumnRows(sqlite3* connection, std::vector<Row>& rows) {
    const Statement select = Prepare(connection, "SELECT * FROM records");
    const int columns = select ? sqlite3_column_count(select.get()) : 0;
    if (columns != oneFieldCount && columns != fieldCount)
        return false;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
        Row row{};
        for (int i = 0; i < columns; ++i)
            row[static_cast<std::size_t>(i)] = sqlite3_column_int(select.get(), i);
        rows.push_back(row);
    }
    return step == SQLITE_DONE;
}

// The figures the program keeps: how often each number was drawn, and for each number of the
// lottery's range how many drawings have passed since it last was.
RawFigures Count(std::vector<Row>& rows) {
    RawFigures figures;
    // The parameter record has the blank date, which sorts before every drawing.
    const auto byDate = [](const Row& a, const Row& b) { return a[0] < b[0]; };
    if (!std::is_sorted(rows.begin(), rows.end(), byDate))
        std::sort(rows.begin(), rows.end(), byDate);
    if (rows.empty() || rows.front()[0] != 0)
        return figures;
    const Row& parameters = rows.front();
    const int counted = std::clamp(parameters[numbersDrawnField], 3, oneFieldCount - 1);
    const int extras = std::clamp(parameters[extraDrawnField], 0, fieldCount - firstExtraField);
    const int low = std::max(parameters[lowField], 0);
    const int high = std::min(parameters[highField], rawNumberRows - 1);

    std::array<std::int32_t, rawNumberRows> lastDrawn{};
    figures.drawings = static_cast<std::int32_t>(rows.size() - 1);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        for (int k = 1; k <= counted; ++k) {
            const int number = rows[i][static_cast<std::size_t>(k)];
            if (number < 0 || number >= rawNumberRows)
                continue;
            ++figures.timesDrawn[static_cast<std::size_t>(number)];
            lastDrawn[static_cast<std::size_t>(number)] = static_cast<std::int32_t>(i);
        }
        for (int k = firstExtraField; k < firstExtraField + extras; ++k) {
            const int number = rows[i][static_cast<std::size_t>(k)];
            if (number >= 0 && number < rawNumberRows)
                ++figures.extraTimesDrawn[static_cast<std::size_t>(number)];
        }
    }
    for (int number = low; number <= high; ++number) {
        const auto n = static_cast<std::size_t>(number);
        figures.drawingsSince[n] = figures.drawings - lastDrawn[n];
    }
    return figures;
}

} // namespace

std::optional<RawFigures> ReadRawFigures(const std::string& path) {
    sqlite3* opened = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    const Connection connection(opened);
    if (rc != SQLITE_OK || !QuickCheckPasses(connection.get()))
        return std::nullopt;
    std::vector<Row> rows;
    rows.reserve(32768);
    const std::optional<int> version = UserVersion(connection.get());
    if ((version != columnLayout && version != extendedLayout) ||
        !ReadColumnRows(connection.get(), rows))
        return std::nullopt;
    return Count(rows);
}

} // namespace dkp::bench
