#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// The reference for opening a lottery: what any program does with the sqlite3 C API alone to
// get the per-number figures of a lottery file. It checks the file with PRAGMA quick_check,
// reads every row and counts, with nothing of the engine in between.
namespace dkp::bench {

inline constexpr int rawNumberRows = 99; // numbers 0 to 98

struct RawFigures {
    std::int32_t drawings = 0;
    std::array<std::int32_t, rawNumberRows> timesDrawn{};
    std::array<std::int32_t, rawNumberRows> drawingsSince{};
    // How often each extra number was drawn, for a lottery with an extra pool.
    std::array<std::int32_t, rawNumberRows> extraTimesDrawn{};
};

// Reads a file of the layout the engine writes (user_version 2): the columns of
// records(Drawdate, N1..N7), or of a lottery with an extra pool (user_version 3) with E1 and E2
// after them. Empty when the file does not read or has another layout.
std::optional<RawFigures> ReadRawFigures(const std::string& path);

} // namespace dkp::bench
