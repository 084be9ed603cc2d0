#include "model/statistics/NumberGroups.h"

#include "model/lottery/ReadDrawings.h"

#include <algorithm>

namespace lottery {

namespace {

struct Tally {
    std::int32_t together = 0;
    // The count of drawings read up to the latest one holding the group.
    std::int32_t latest = 0;
};

} // namespace

std::vector<NumberGroup> NumberGroups(engine::TableEngine& engine, const OpenLottery& openLottery,
                                      std::int32_t first, std::int32_t last, int size) {
    const int low = std::clamp<int>(openLottery.lowNumber, 0, numberRows - 1);
    const int high = std::min<int>(openLottery.highNumber, numberRows - 1);
    if (high < low || (size != 2 && size != 3))
        return {};
    const int counted = CountedNumbers(openLottery.numbersDrawn);
    const auto span = static_cast<std::size_t>(high - low + 1);
    // One tally per ordered index a < b (< c) of the numbers from low; the rest stays unused.
    std::vector<Tally> tallies(size == 2 ? span * span : span * span * span);

    std::int32_t read = 0;
    ReadDrawings(engine, openLottery.tableHandle, openLottery.recordHandle, first, last,
                 [&](std::int32_t, const DrawRecord& record) {
                     ++read;
                     std::array<std::size_t, numbersPerRecord> drawnHere{};
                     std::size_t count = 0;
                     // The drawing's different numbers in ascending order, put in place one by
                     // one: seven at most.
                     for (int k = 0; k < counted; ++k) {
                         const int number = record.numbers[static_cast<std::size_t>(k)];
                         if (number < low || number > high)
                             continue;
                         const auto at = static_cast<std::size_t>(number - low);
                         std::size_t place = 0;
                         while (place < count && drawnHere[place] < at)
                             ++place;
                         if (place < count && drawnHere[place] == at)
                             continue;
                         for (std::size_t move = count; move > place; --move)
                             drawnHere[move] = drawnHere[move - 1];
                         drawnHere[place] = at;
                         ++count;
                     }
                     const auto mark = [&](std::size_t at) {
                         ++tallies[at].together;
                         tallies[at].latest = read;
                     };
                     for (std::size_t i = 0; i < count; ++i)
                         for (std::size_t j = i + 1; j < count; ++j) {
                             const std::size_t pair = drawnHere[i] * span + drawnHere[j];
                             if (size == 2) {
                                 mark(pair);
                                 continue;
                             }
                             for (std::size_t k = j + 1; k < count; ++k)
                                 mark(pair * span + drawnHere[k]);
                         }
                     return true;
                 });

    std::vector<NumberGroup> groups;
    const auto add = [&](int a, int b, int c, const Tally& tally) {
        groups.push_back({{a, b, c}, tally.together, read - tally.latest});
    };
    for (std::size_t a = 0; a < span; ++a)
        for (std::size_t b = a + 1; b < span; ++b) {
            const int x = low + static_cast<int>(a);
            const int y = low + static_cast<int>(b);
            if (size == 2) {
                add(x, y, 0, tallies[a * span + b]);
                continue;
            }
            for (std::size_t c = b + 1; c < span; ++c)
                add(x, y, low + static_cast<int>(c), tallies[(a * span + b) * span + c]);
        }
    std::stable_sort(groups.begin(), groups.end(), [](const NumberGroup& x, const NumberGroup& y) {
        if (x.together != y.together)
            return x.together > y.together;
        return x.drawingsSince < y.drawingsSince;
    });
    return groups;
}

} // namespace lottery
