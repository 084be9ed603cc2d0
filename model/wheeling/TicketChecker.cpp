#include "model/wheeling/TicketChecker.h"

#include "model/lottery/OpenLottery.h"
#include "model/wheeling/BitCount.h"

#include <algorithm>

namespace lottery {

namespace {

// A drawing adds at most numbersPerRecord slices, so three bits of count hold every match.
// `sliceCount` is known to the compiler, so that both loops unroll.
template <bool hardware, std::size_t sliceCount>
[[gnu::always_inline]] inline void AddSlices(const std::uint64_t* const* slices, std::size_t words,
                                             MatchCounts& counts) {
    for (std::size_t w = 0; w < words; ++w) {
        std::uint64_t ones = 0;
        std::uint64_t twos = 0;
        std::uint64_t fours = 0;
        for (std::size_t s = 0; s < sliceCount; ++s) {
            const std::uint64_t bits = slices[s][w];
            const std::uint64_t carry = ones & bits;
            ones ^= bits;
            fours |= twos & carry;
            twos ^= carry;
        }
        for (std::size_t match = 1; match <= sliceCount; ++match) {
            const std::uint64_t spelt = (match & 1 ? ones : ~ones) & (match & 2 ? twos : ~twos) &
                                        (match & 4 ? fours : ~fours);
            if constexpr (hardware)
                counts[match] += __builtin_popcountll(spelt);
            else
                counts[match] += CountBits(spelt);
        }
    }
}

template <bool hardware>
[[gnu::always_inline]] inline void AddMatches(const std::uint64_t* const* slices,
                                              std::size_t sliceCount, std::size_t words,
                                              MatchCounts& counts) {
    switch (sliceCount) {
    case 1:
        return AddSlices<hardware, 1>(slices, words, counts);
    case 2:
        return AddSlices<hardware, 2>(slices, words, counts);
    case 3:
        return AddSlices<hardware, 3>(slices, words, counts);
    case 4:
        return AddSlices<hardware, 4>(slices, words, counts);
    case 5:
        return AddSlices<hardware, 5>(slices, words, counts);
    case 6:
        return AddSlices<hardware, 6>(slices, words, counts);
    case 7:
        return AddSlices<hardware, 7>(slices, words, counts);
    default:
        return;
    }
}

#if defined(__x86_64__) || defined(__i386__)
// The baseline x86-64 target has no popcount instruction; this copy uses it, on processors
// that have it only.
[[gnu::target("popcnt")]] void AddMatchesByInstruction(const std::uint64_t* const* slices,
                                                       std::size_t sliceCount, std::size_t words,
                                                       MatchCounts& counts) {
    AddMatches<true>(slices, sliceCount, words, counts);
}

bool HasPopcountInstruction() {
    return __builtin_cpu_supports("popcnt");
}
#else
void AddMatchesByInstruction(const std::uint64_t* const* slices, std::size_t sliceCount,
                             std::size_t words, MatchCounts& counts) {
    AddMatches<true>(slices, sliceCount, words, counts);
}

bool HasPopcountInstruction() {
    return true;
}
#endif

void AddMatchesPortably(const std::uint64_t* const* slices, std::size_t sliceCount,
                        std::size_t words, MatchCounts& counts) {
    AddMatches<false>(slices, sliceCount, words, counts);
}

} // namespace

TicketChecker::TicketChecker(const std::vector<TicketNumbers>& tickets, const LotteryParams& params,
                             BitCounting counting)
    : m_counted(CountedNumbers(params.numbersDrawn)),
      m_tickets(static_cast<std::int32_t>(tickets.size())), m_words((tickets.size() + 63) / 64),
      m_hardwareCount(counting == BitCounting::Best && HasPopcountInstruction()) {
    const auto counted = static_cast<std::size_t>(m_counted);
    if (params.duplicatesAllowed == repeatsAllowed)
        m_copies = counted;
    m_slices.assign(m_copies * static_cast<std::size_t>(numberRows) * m_words, 0);
    for (std::size_t t = 0; t < tickets.size(); ++t) {
        std::array<std::uint8_t, numberRows> held{};
        const TicketNumbers& ticket = tickets[t];
        for (std::size_t i = 0; i < std::min(ticket.size(), counted); ++i) {
            const int number = ticket[i];
            if (number < 0 || number >= numberRows)
                continue;
            const std::size_t copy = held[static_cast<std::size_t>(number)]++;
            if (copy < m_copies)
                m_slices[(copy * numberRows + static_cast<std::size_t>(number)) * m_words +
                         t / 64] |= std::uint64_t{1} << (t % 64);
        }
    }
}

MatchCounts TicketChecker::check(const DrawRecord& drawing) const {
    return check(drawing.numbers.data());
}

MatchCounts TicketChecker::check(const std::int16_t* numbers) const {
    // The k-th copy of a number in the drawing matches the tickets holding at least k copies.
    std::array<const std::uint64_t*, numbersPerRecord> slices{};
    std::size_t sliceCount = 0;
    for (int k = 0; k < m_counted; ++k) {
        const int number = numbers[k];
        if (number < 0 || number >= numberRows)
            continue;
        const auto copy = static_cast<std::size_t>(std::count(numbers, numbers + k, numbers[k]));
        if (copy < m_copies)
            slices[sliceCount++] = slice(copy, number);
    }
    MatchCounts counts{};
    if (m_hardwareCount)
        AddMatchesByInstruction(slices.data(), sliceCount, m_words, counts);
    else
        AddMatchesPortably(slices.data(), sliceCount, m_words, counts);
    std::int32_t matched = 0;
    for (std::size_t match = 1; match < counts.size(); ++match)
        matched += counts[match];
    counts[0] = m_tickets - matched;
    return counts;
}

} // namespace lottery
