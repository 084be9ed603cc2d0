/*
 * Turns command-line text about extra numbers into values the lottery model takes: column indexes
 * for an import, and an extra pool for a new lottery. The text is read and range-checked first; a
 * proposed pool is then judged by the model together with the lottery's other parameters.
 */
#include "cli/ExtraPoolOptions.h"

#include "cli/WholeNumber.h"
#include "model/exchange/DrawingImport.h"
#include "model/lottery/DrawingChecks.h"

#include <limits>

namespace cli {

namespace {

constexpr int anyCount = std::numeric_limits<int>::max();

} // namespace

std::optional<std::array<int, lottery::maxExtraNumbers>>
ParseExtraColumns(const std::string& text) {
    // A column that is not named stays noColumn: "5" gives {4, noColumn} and "5,6" gives {4, 5}.
    std::array<int, lottery::maxExtraNumbers> columns{lottery::noColumn, lottery::noColumn};
    const std::size_t comma = text.find(',');
    // Only the first comma splits the text, so "5,6,7" hands "6,7" to WholeNumber as one piece.
    const std::string parts[] = {
        text.substr(0, comma), comma == std::string::npos ? std::string() : text.substr(comma + 1)};
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i == 1 && comma == std::string::npos)
            break;
        const std::optional<int> column = WholeNumber(parts[i], 1, anyCount);
        if (!column || *column < 1)
            return std::nullopt;
        columns[i] = *column - 1;
    }
    return columns;
}

ExtraPoolOption ParseExtraPoolOptions(const std::vector<std::string>& options, std::size_t first,
                                      const lottery::LotteryParams& params) {
    ExtraPoolOption result;
    if (first >= options.size())
        return result;
    lottery::ExtraPool pool;
    if (options[first] == "--bonus") {
        pool = {1, params.lowNumber, params.highNumber, true};
        result.used = 1;
    } else if (options[first] == "--extra") {
        // The option and its three values make four. The subtraction cannot wrap, since first is
        // below the size here.
        if (options.size() - first < 4) {
            result.error = "--extra takes E ELOW EHIGH.";
            return result;
        }
        const std::optional<int> drawn = WholeNumber(options[first + 1], 0, anyCount);
        const std::optional<int> low = WholeNumber(options[first + 2], 0, anyCount);
        const std::optional<int> high = WholeNumber(options[first + 3], 0, anyCount);
        if (!drawn || !low || !high || *drawn < 1 || *drawn > lottery::maxExtraNumbers ||
            *low < 0 || *high > 98) {
            result.error = "Extra numbers drawn must be 1 or 2, from 0 to 98.";
            return result;
        }
        pool = {static_cast<std::int16_t>(*drawn), static_cast<std::int16_t>(*low),
                static_cast<std::int16_t>(*high), false};
        // Set before the pool is judged, so a pool refused below still counts its four options as
        // taken.
        result.used = 4;
    } else {
        // Some other option: used stays 0 and error stays empty, which differs from a refusal.
        return result;
    }
    lottery::LotteryParams withPool = params;
    withPool.extra = pool;
    result.error = lottery::OneLine(lottery::ExtraPoolRefusal(withPool));
    if (result.error.empty())
        result.pool = pool;
    return result;
}

} // namespace cli
