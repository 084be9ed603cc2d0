#include "model/wheeling/WheelGuarantee.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <numeric>
#include <random>
#include <vector>

namespace {

using lottery::GuaranteeLine;
using lottery::GuaranteeStatus;
using lottery::PositionMask;
using lottery::TicketNumbers;

// {m, t, sets, setsAbove} for m = 1 up.
using Lines = std::vector<std::vector<std::int64_t>>;

Lines Flat(const std::vector<GuaranteeLine>& lines) {
    Lines flat;
    for (const GuaranteeLine& line : lines)
        flat.push_back({line.drawnAmong, line.guaranteed, line.sets, line.setsAbove});
    return flat;
}

std::vector<std::int16_t> Range(int first, int last) {
    std::vector<std::int16_t> numbers(static_cast<std::size_t>(last - first + 1));
    std::iota(numbers.begin(), numbers.end(), static_cast<std::int16_t>(first));
    return numbers;
}

// Every ticket of `size` of the numbers, in lexicographic order, as the full method lists it.
std::vector<TicketNumbers> FullWheel(const std::vector<std::int16_t>& numbers, int size) {
    std::vector<TicketNumbers> tickets;
    const auto count = static_cast<PositionMask>(numbers.size());
    for (PositionMask mask = 0; mask < (PositionMask{1} << count); ++mask) {
        if (std::popcount(mask) != size)
            continue;
        TicketNumbers ticket;
        for (std::size_t i = 0; i < numbers.size(); ++i)
            if ((mask >> i) & 1)
                ticket.push_back(numbers[i]);
        tickets.push_back(ticket);
    }
    return tickets;
}

lottery::LotteryParams Params(int drawn, std::int16_t duplicates = lottery::noRepeats) {
    return {1, 49, static_cast<std::int16_t>(drawn), duplicates};
}

TEST(WheelGuaranteeTest, SmallWheelsWorkedByHand) {
    struct Case {
        const char* what;
        std::vector<std::int16_t> system;
        std::vector<TicketNumbers> tickets;
        int drawn;
        Lines expected;
    };
    const std::vector<Case> cases{
        // Pairs inside one ticket: 2 x 15 of 66; a split of 3 + 2 of 5 numbers holds 3, and
        // only 2 x 20 x 15 of the 792 five-sets are split so.
        {"two tickets without a shared number",
         Range(1, 12),
         {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}},
         6,
         {{1, 1, 12, 0},
          {2, 1, 66, 30},
          {3, 2, 220, 40},
          {4, 2, 495, 270},
          {5, 3, 792, 192},
          {6, 3, 924, 524}}},
        {"the full wheel of 8 in fives holds every m of them",
         Range(1, 8),
         FullWheel(Range(1, 8), 5),
         5,
         {{1, 1, 8, 0}, {2, 2, 28, 0}, {3, 3, 56, 0}, {4, 4, 70, 0}, {5, 5, 56, 0}}},
        {"the full wheel of 20 in threes",
         Range(1, 20),
         FullWheel(Range(1, 20), 3),
         3,
         {{1, 1, 20, 0}, {2, 2, 190, 0}, {3, 3, 1140, 0}}},
        // System numbers 4 < 9 < 17 < 23 < 31; 40 is none of them and matches nothing.
        {"lottery numbers, one of them outside the system",
         {4, 9, 17, 23, 31},
         {{31, 9, 40}, {4, 17, 23}},
         3,
         {{1, 1, 5, 0}, {2, 1, 10, 4}, {3, 2, 10, 1}}},
        {"no tickets match nothing",
         Range(1, 4),
         {},
         3,
         {{1, 0, 4, 0}, {2, 0, 6, 0}, {3, 0, 4, 0}}},
        {"fewer system numbers than drawn give lines up to their count",
         Range(1, 2),
         {{1, 2}},
         3,
         {{1, 1, 2, 0}, {2, 2, 1, 0}}},
    };
    for (const Case& c : cases) {
        const lottery::GuaranteeReport report =
            lottery::WheelGuarantee(c.system, c.tickets, Params(c.drawn));
        EXPECT_EQ(report.status, GuaranteeStatus::Computed) << c.what;
        EXPECT_EQ(Flat(report.lines), c.expected) << c.what;
    }
}

TEST(WheelGuaranteeTest, TheSixNumberBestBetsDesignPromisesNoMoreThanTwoDisjointTickets) {
    const std::vector<TicketNumbers> design{
        {1, 2, 3, 5, 9, 11}, {1, 3, 6, 7, 10, 11}, {2, 4, 6, 8, 9, 12}, {4, 5, 7, 8, 10, 12}};
    const lottery::GuaranteeReport report =
        lottery::WheelGuarantee(Range(1, 12), design, Params(6));
    ASSERT_EQ(report.lines.size(), 6u);
    EXPECT_EQ(report.lines[4].guaranteed, 3);
    EXPECT_EQ(report.lines[5].guaranteed, 3);
}

TEST(WheelGuaranteeTest, AgreesWithAMatchOfEverySetWithEveryTicket) {
    std::mt19937 random(7);
    for (int round = 0; round < 12; ++round) {
        const int systemCount = 7 + round % 8;
        const int size = 3 + round % 5;
        const PositionMask all = (PositionMask{1} << systemCount) - 1;
        std::vector<PositionMask> tickets;
        for (int i = 0; i < 1 + round * 3; ++i) {
            PositionMask ticket = 0;
            while (std::popcount(ticket) < size)
                ticket |= PositionMask{1} << (random() % static_cast<unsigned>(systemCount));
            tickets.push_back(ticket);
        }
        Lines expected;
        for (int m = 1; m <= size; ++m) {
            std::vector<std::int64_t> byMatch(static_cast<std::size_t>(m) + 1, 0);
            for (PositionMask set = 0; set <= all; ++set) {
                if (std::popcount(set) != m)
                    continue;
                int most = 0;
                for (const PositionMask ticket : tickets)
                    most = std::max(most, std::popcount(set & ticket));
                ++byMatch[static_cast<std::size_t>(most)];
            }
            const auto least = static_cast<std::size_t>(
                std::find_if(byMatch.begin(), byMatch.end(), [](auto n) { return n != 0; }) -
                byMatch.begin());
            const std::int64_t sets =
                std::accumulate(byMatch.begin(), byMatch.end(), std::int64_t{0});
            expected.push_back({m, static_cast<std::int64_t>(least), sets, sets - byMatch[least]});
        }
        EXPECT_EQ(Flat(lottery::PositionGuarantee(tickets, systemCount, size)), expected)
            << systemCount << " numbers, " << tickets.size() << " tickets of " << size;
    }
}

TEST(WheelGuaranteeTest, IsNotDefinedWhereDrawingsRepeatNumbersNorBeyondTwentyNumbers) {
    const auto repeats = lottery::WheelGuarantee(Range(1, 4), FullWheel(Range(1, 4), 3),
                                                 Params(3, lottery::repeatsAllowed));
    EXPECT_EQ(repeats.status, GuaranteeStatus::NotDefined);
    EXPECT_TRUE(repeats.lines.empty());
    const auto tooMany = lottery::WheelGuarantee(Range(1, 21), {Range(1, 3)}, Params(3));
    EXPECT_EQ(tooMany.status, GuaranteeStatus::TooManyNumbers);
    EXPECT_TRUE(tooMany.lines.empty());
}

} // namespace
