#include "model/statistics/PrizeTiers.h"

#include "model/lottery/ReadDrawings.h"

#include <algorithm>
#include <bit>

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

namespace {

// Numbers 0 to 98 as bits of two words: a ticket's main hits are one popcount per word.
using NumberMask = std::array<std::uint64_t, 2>;

NumberMask MaskOf(const std::int16_t* numbers, std::size_t count) {
    NumberMask mask{};
    for (std::size_t k = 0; k < count; ++k) {
        const int number = numbers[k];
        if (number >= 0 && number < numberRows)
            mask[static_cast<std::size_t>(number / 64)] |= std::uint64_t{1} << (number % 64);
    }
    return mask;
}

// The tickets as masks, made once, so that each drawing costs a popcount per ticket.
class TicketTiers {
public:
    TicketTiers(const OpenLottery& openLottery,
                const std::vector<std::vector<std::int16_t>>& tickets, const ExtraNumbers& extras)
        : m_openLottery(openLottery), m_extras(extras),
          m_counted(static_cast<std::size_t>(CountedNumbers(openLottery.numbersDrawn))) {
        m_masks.reserve(tickets.size());
        m_typed.reserve(tickets.size());
        for (const std::vector<std::int16_t>& ticket : tickets) {
            const std::size_t counted = std::min(m_counted, ticket.size());
            m_masks.push_back(MaskOf(ticket.data(), counted));
            TypedNumbers numbers{};
            std::copy_n(ticket.begin(), counted, numbers.begin());
            m_typed.push_back(numbers);
        }
    }

    void add(const DrawRecord& drawing) {
        const NumberMask drawn = MaskOf(drawing.numbers.data(), m_counted);
        for (std::size_t t = 0; t < m_masks.size(); ++t) {
            const int main =
                std::popcount(m_masks[t][0] & drawn[0]) + std::popcount(m_masks[t][1] & drawn[1]);
            const int extra = ExtraMatches(m_openLottery.extra, m_typed[t],
                                           m_openLottery.numbersDrawn, m_extras, drawing.extras);
            ++m_tiers[static_cast<std::size_t>(main)][static_cast<std::size_t>(extra)];
        }
    }

    const PrizeTierCounts& tiers() const { return m_tiers; }

private:
    const OpenLottery& m_openLottery;
    ExtraNumbers m_extras;
    std::size_t m_counted;
    std::vector<NumberMask> m_masks;
    std::vector<TypedNumbers> m_typed;
    PrizeTierCounts m_tiers{};
};

} // namespace

PrizeTierCounts CountTicketTiers(engine::TableEngine& engine, const OpenLottery& openLottery,
                                 const std::vector<std::vector<std::int16_t>>& tickets,
                                 const ExtraNumbers& extras, std::int32_t first,
                                 std::int32_t last) {
    TicketTiers tiers(openLottery, tickets, extras);
    ReadDrawings(engine, openLottery.tableHandle, openLottery.recordHandle, first, last,
                 [&](std::int32_t, const DrawRecord& drawing) {
                     tiers.add(drawing);
                     return true;
                 });
    return tiers.tiers();
}

PrizeTierCounts CountTicketTiers(const OpenLottery& openLottery,
                                 const std::vector<std::vector<std::int16_t>>& tickets,
                                 const ExtraNumbers& extras, const DrawRecord& drawing) {
    TicketTiers tiers(openLottery, tickets, extras);
    tiers.add(drawing);
    return tiers.tiers();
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
