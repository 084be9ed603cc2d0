#pragma once

#include "model/lottery/LotteryFile.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace cli {

// The argument of "--extra-columns N[,N]": the extra numbers' columns, counted from 1 as a
// person counts them, given back from 0 as the import counts them; none for any other text.
std::optional<std::array<int, lottery::maxExtraNumbers>> ParseExtraColumns(const std::string& text);

// The extra pool a new lottery's options ask for: "--extra E ELOW EHIGH" (a pool of its own) or
// "--bonus" (one number more from the main pool's), starting at options[first]. `used` counts the
// options taken; `error` says why they make no extra pool of `params` (then `pool` is none).
struct ExtraPoolOption {
    std::optional<lottery::ExtraPool> pool;
    std::size_t used = 0;
    std::string error;
};
ExtraPoolOption ParseExtraPoolOptions(const std::vector<std::string>& options, std::size_t first,
                                      const lottery::LotteryParams& params);

} // namespace cli
