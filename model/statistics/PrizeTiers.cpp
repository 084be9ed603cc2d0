#include "model/statistics/PrizeTiers.h"

#include "model/lottery/ReadDrawings.h"

#include <algorithm>

namespace lottery {

int ExtraMatches(const ExtraPool& pool, const TypedNumbers& typed, int numbersDrawn,
                 const ExtraNumbers& typedExtras, const ExtraNumbers& drawnExtras) {
    const int extras = CountedExtras(pool);
    const auto drawnEnd = drawnExtras.begin() + extras;
    if (pool.fromMainNumbers) {
        const auto typedEnd = typed.begin() + CountedNumbers(numbersDrawn);
        return static_cast<int>(std::count_if(typed.begin(), typedEnd, [&](std::int16_t n) {
            return std::find(drawnExtras.begin(), drawnEnd, n) != drawnEnd;
        }));
    }
    return static_cast<int>(
        std::count_if(typedExtras.begin(), typedExtras.begin() + extras, [&](std::int16_t n) {
            return std::find(drawnExtras.begin(), drawnEnd, n) != drawnEnd;
        }));
}

PrizeTierCounts CountPrizeTiers(engine::TableEngine& engine, const OpenLottery& openLottery,
                                std::int32_t first, std::int32_t last, const TypedNumbers& typed,
                                const ExtraNumbers& typedExtras) {
    PrizeTierCounts tiers{};
    ReadDrawings(engine, openLottery.tableHandle, openLottery.recordHandle, first, last,
                 [&](std::int32_t, const DrawRecord& drawing) {
                     const int main = CountMatches(typed, drawing.numbers, openLottery.numbersDrawn,
                                                   Matching::AnyOrder);
                     const int extra =
                         ExtraMatches(openLottery.extra, typed, openLottery.numbersDrawn,
                                      typedExtras, drawing.extras);
                     if (main >= 0 && main < static_cast<int>(tiers.size()) && extra >= 0 &&
                         extra <= maxExtraNumbers)
                         ++tiers[static_cast<std::size_t>(main)][static_cast<std::size_t>(extra)];
                     return true;
                 });
    return tiers;
}

std::vector<std::string> PrizeTierLines(const OpenLottery& openLottery,
                                        const PrizeTierCounts& tiers) {
    std::vector<std::string> lines;
    const int extras = CountedExtras(openLottery.extra);
    for (int main = CountedNumbers(openLottery.numbersDrawn); main >= 0; --main)
        for (int extra = extras; extra >= 0; --extra)
            lines.push_back(
                std::to_string(main) + " + " + std::to_string(extra) + " = " +
                std::to_string(
                    tiers[static_cast<std::size_t>(main)][static_cast<std::size_t>(extra)]));
    return lines;
}

} // namespace lottery
