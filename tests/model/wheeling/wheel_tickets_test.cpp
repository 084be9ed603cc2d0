/*
 * Exercises the making of lottery tickets from a set of system numbers by the full, short, best
 * bets and one ticket modes. FullTicketCount gives the length of the full list, CheckSystemCount
 * accepts or refuses a system count for a mode, and GenerateTickets builds the tickets. The
 * helpers supply lottery parameters and system numbers whose values give away their positions, so
 * expected tickets can be written out by hand. The short method is checked against the full one,
 * because it picks its tickets from that order.
 */
#include "model/wheeling/WheelTickets.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <numeric>
#include <string>
#include <vector>

namespace {

using lottery::CheckSystemCount;
using lottery::FullTicketCount;
using lottery::GenerateTickets;
using lottery::LotteryParams;
using lottery::SystemCountRefusal;
using lottery::SystemNumbers;
using lottery::Tickets;
using lottery::WheelMode;

constexpr std::int16_t repeats = lottery::repeatsAllowed;
constexpr std::int16_t noRepeats = lottery::noRepeats;

// The arguments come in another order than the fields of LotteryParams, which run low, high,
// numbers drawn, duplicates. The low end is fixed at 1.
LotteryParams Lottery(std::int16_t drawn, std::int16_t duplicates, std::int16_t high = 49) {
    return {1, high, drawn, duplicates};
}

// System numbers 10, 20, 30, ...: a ticket's numbers tell the positions it was built from.
SystemNumbers Numbers(int count) {
    // The values may pass the lottery's highest number: ten of them reach 100 in a 1 to 49
    // lottery. They serve as labels for positions, and the tickets carry them unchanged.
    SystemNumbers numbers;
    for (int i = 1; i <= count; ++i)
        numbers.chosen.push_back(10 * i);
    numbers.ranked = numbers.chosen;
    return numbers;
}

Tickets Wheel(WheelMode mode, const LotteryParams& params, int systemCount) {
    return GenerateTickets(mode, params, Numbers(systemCount), systemCount);
}

TEST(WheelTicketsTest, CountsAndRefusesSystemCounts) {
    struct Case {
        const char* what;
        LotteryParams params;
        WheelMode mode;
        int systemCount;
        // Without repeats this is the number of combinations: 6 out of 12 give 924. With repeats
        // it is a power: 9 numbers in 3 places give 9 * 9 * 9 = 729.
        std::int64_t fullCount;
        SystemCountRefusal refusal;
        std::size_t tickets; // listed when accepted
    };
    using enum SystemCountRefusal;
    // Limits depend on both the method and repeats. The 1 to 8 lottery shows the second refusal: 9
    // numbers are within the limits for 3 with repeats, but the lottery has only 8. The short
    // method's sizes fit a step equal to the system count: 3 numbers in 7 places give 2187
    // positions, and 2, 5, ..., 2186 are 729 of them.
    const std::vector<Case> cases{
        {"6 drawn, full, 7", Lottery(6, noRepeats), WheelMode::FullMethod, 7, 7, None, 7},
        {"6 drawn, full, 12", Lottery(6, noRepeats), WheelMode::FullMethod, 12, 924, None, 924},
        {"6 drawn, full, 13", Lottery(6, noRepeats), WheelMode::FullMethod, 13, 1716, OutOfLimits,
         0},
        {"6 drawn, full, 20", Lottery(6, noRepeats), WheelMode::FullMethod, 20, 38760, OutOfLimits,
         0},
        {"6 drawn, 6 is one too few", Lottery(6, noRepeats), WheelMode::FullMethod, 6, 1,
         OutOfLimits, 0},
        {"3 drawn, short, 10", Lottery(3, noRepeats), WheelMode::ShortMethod, 10, 120, None, 12},
        {"3 with repeats, full, 2", Lottery(3, repeats), WheelMode::FullMethod, 2, 8, None, 8},
        {"3 with repeats, full, 9", Lottery(3, repeats), WheelMode::FullMethod, 9, 729, None, 729},
        {"3 with repeats, full, 10", Lottery(3, repeats), WheelMode::FullMethod, 10, 1000,
         OutOfLimits, 0},
        {"3 with repeats, 1 is too few", Lottery(3, repeats), WheelMode::FullMethod, 1, 1,
         OutOfLimits, 0},
        {"4 with repeats, short, 10", Lottery(4, repeats), WheelMode::ShortMethod, 10, 10000, None,
         1000},
        {"4 with repeats, short, 11", Lottery(4, repeats), WheelMode::ShortMethod, 11, 14641,
         OutOfLimits, 0},
        {"5 drawn, 21 is past 20", Lottery(5, noRepeats), WheelMode::ShortMethod, 21, 20349,
         OutOfLimits, 0},
        {"6 with repeats, full, 3", Lottery(6, repeats), WheelMode::FullMethod, 3, 729, None, 729},
        {"7 with repeats, short, 3", Lottery(7, repeats), WheelMode::ShortMethod, 3, 2187, None,
         729},
        {"more than a 1..8 lottery has", Lottery(3, repeats, 8), WheelMode::FullMethod, 9, 729,
         MoreThanTheLotteryHas, 0},
        {"all of a 1..8 lottery", Lottery(3, repeats, 8), WheelMode::FullMethod, 8, 512, None, 512},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The count has to be right for refused system counts too. Tickets are generated for
        // accepted rows only, so the 0 in a refused row is not compared with anything.
        EXPECT_EQ(FullTicketCount(c.params, c.systemCount), c.fullCount);
        EXPECT_EQ(CheckSystemCount(c.params, c.mode, c.systemCount), c.refusal);
        if (c.refusal == None) {
            EXPECT_EQ(Wheel(c.mode, c.params, c.systemCount).size(), c.tickets);
        }
    }
}

TEST(WheelTicketsTest, CountsStayExactOrSaturateForAnySystemCount) {
    EXPECT_EQ(FullTicketCount(Lottery(7, noRepeats), 99), 14887031544LL);
    EXPECT_EQ(FullTicketCount(Lottery(7, repeats), 20), 1280000000LL);
    // 32767 to the 7th is close to 2 to the 105th, far past 64 bits. The count stops at INT64_MAX,
    // as a wrapped value could look like a small, allowed number of tickets.
    EXPECT_EQ(FullTicketCount(Lottery(7, repeats), 32767), INT64_MAX);
    EXPECT_EQ(FullTicketCount(Lottery(3, noRepeats), -1), 0);
    EXPECT_EQ(CheckSystemCount(Lottery(3, noRepeats), WheelMode::ShortMethod, 0),
              SystemCountRefusal::OutOfLimits);
    EXPECT_EQ(CheckSystemCount(Lottery(7, repeats), WheelMode::ShortMethod, 32767),
              SystemCountRefusal::OutOfLimits);
}

TEST(WheelTicketsTest, FullMethodInLexicographicOrder) {
    const Tickets combinations = Wheel(WheelMode::FullMethod, Lottery(3, noRepeats), 5);
    ASSERT_EQ(combinations.size(), 10u);
    EXPECT_EQ(combinations.front(), (lottery::Ticket{10, 20, 30}));
    EXPECT_EQ(combinations[1], (lottery::Ticket{10, 20, 40}));
    EXPECT_EQ(combinations[3], (lottery::Ticket{10, 30, 40}));
    EXPECT_EQ(combinations.back(), (lottery::Ticket{30, 40, 50}));
    EXPECT_TRUE(std::is_sorted(combinations.begin(), combinations.end()));

    // With repeats the tickets are ordered tuples, so {10, 10, 20} and {20, 10, 10} both appear.
    // Two numbers in three places give 8, with the last place changing fastest.
    const Tickets tuples = Wheel(WheelMode::FullMethod, Lottery(3, repeats), 2);
    EXPECT_EQ(tuples, (Tickets{{10, 10, 10},
                               {10, 10, 20},
                               {10, 20, 10},
                               {10, 20, 20},
                               {20, 10, 10},
                               {20, 10, 20},
                               {20, 20, 10},
                               {20, 20, 20}}));
}

TEST(WheelTicketsTest, ShortMethodKeepsTheSecondAndEveryStepAfter) {
    const LotteryParams params = Lottery(3, noRepeats);
    const Tickets full = Wheel(WheelMode::FullMethod, params, 10);
    const Tickets kept = Wheel(WheelMode::ShortMethod, params, 10);
    ASSERT_EQ(kept.size(), 12u);
    // Position 2 is index 1, hence the 1 +. The full list has 120 tickets, so position 112 is the
    // last one kept and 122 would be past the end.
    for (std::size_t i = 0; i < kept.size(); ++i)
        EXPECT_EQ(kept[i], full[1 + 10 * i]) << "ticket " << i + 1; // positions 2, 12, ..., 112

    // The short wheel of 4 with repeats over 10 ends on position 2 + 999 * 10 of 10,000.
    const Tickets thousand = Wheel(WheelMode::ShortMethod, Lottery(4, repeats), 10);
    ASSERT_EQ(thousand.size(), 1000u);
    EXPECT_EQ(thousand.front(), (lottery::Ticket{10, 10, 10, 20}));
    // Position 9992 is index 9991, whose digits 9, 9, 9, 1 pick the tenth number three times and
    // then the second.
    EXPECT_EQ(thousand.back(), (lottery::Ticket{100, 100, 100, 20}));
}

TEST(WheelTicketsTest, BestBetsDesigns) {
    struct Case {
        std::int16_t drawn;
        int systemCount;
        Tickets first;
    };
    // Tickets are compared in the design's own order, which need not ascend: the last one for 7
    // drawn has 70 before 60 and ends in 90. The loop below expects the same design with and
    // without repeats.
    const std::vector<Case> cases{
        {3, 4, {{10, 20, 30}, {10, 20, 40}, {10, 30, 40}, {20, 30, 40}}},
        {4,
         5,
         {{10, 20, 30, 40},
          {10, 20, 30, 50},
          {10, 20, 40, 50},
          {10, 30, 40, 50},
          {20, 30, 40, 50}}},
        {5,
         10,
         {{10, 20, 40, 60, 90},
          {10, 30, 50, 70, 100},
          {20, 30, 60, 80, 100},
          {40, 50, 70, 80, 90}}},
        {6,
         12,
         {{10, 20, 30, 50, 90, 110},
          {10, 30, 60, 70, 100, 110},
          {20, 40, 60, 80, 90, 120},
          {40, 50, 70, 80, 100, 120}}},
        {7,
         14,
         {{10, 20, 30, 40, 50, 60, 70},
          {80, 90, 100, 110, 120, 130, 140},
          {10, 30, 40, 80, 110, 130, 140},
          {20, 50, 70, 60, 100, 120, 90}}},
    };
    for (const Case& c : cases) {
        for (const std::int16_t duplicates : {noRepeats, repeats}) {
            SCOPED_TRACE(std::to_string(c.drawn) + " drawn, duplicates " +
                         std::to_string(duplicates));
            const LotteryParams params = Lottery(c.drawn, duplicates);
            EXPECT_EQ(lottery::BestBetsSystemCount(params), c.systemCount);
            EXPECT_EQ(Wheel(WheelMode::BestBets, params, c.systemCount), c.first);
        }
    }

    // Four tickets of five numbers have twenty places, so ten numbers played equally often come to
    // two each.
    std::map<int, int> uses;
    for (const lottery::Ticket& ticket : Wheel(WheelMode::BestBets, Lottery(5, noRepeats), 10))
        for (const int number : ticket)
            ++uses[number];
    EXPECT_EQ(uses.size(), 10u);
    for (const auto& [number, times] : uses)
        EXPECT_EQ(times, 2) << number;

    // Fewer numbers than the design plays give no tickets rather than reading past them.
    EXPECT_TRUE(Wheel(WheelMode::BestBets, Lottery(7, noRepeats), 13).empty());
}

TEST(WheelTicketsTest, OneTicketPlaysTheBestRankedInRankingOrder) {
    SystemNumbers numbers;
    numbers.ranked = {9, 5, 17, 40, 1, 2, 3};
    numbers.chosen = {1, 2, 5, 9, 17, 40};
    // The ticket comes from ranked and keeps its order, so 9 leads although chosen starts with 1.
    // A system count of 0 does not stop this mode.
    EXPECT_EQ(GenerateTickets(WheelMode::OneTicket, Lottery(6, noRepeats), numbers, 0),
              (Tickets{{9, 5, 17, 40, 1, 2}}));

    // A lottery of fewer numbers than a drawing repeats the ranking from the top.
    numbers.ranked = {4, 1, 2, 3, 5, 6};
    EXPECT_EQ(GenerateTickets(WheelMode::OneTicket, Lottery(7, repeats, 6), numbers, 0),
              (Tickets{{4, 1, 2, 3, 5, 6, 4}}));
}

TEST(WheelTicketsTest, DialogDefaults) {
    // 7 is the lowest count the full method takes for 6 drawn, as 6 is refused in the table of
    // cases.
    EXPECT_EQ(lottery::DefaultSystemCount(Lottery(6, noRepeats), WheelMode::FullMethod), 7);
    EXPECT_EQ(lottery::DefaultSystemCount(Lottery(6, noRepeats), WheelMode::ShortMethod), 8);
    EXPECT_EQ(lottery::DefaultSystemCount(Lottery(3, repeats), WheelMode::ShortMethod), 2);
}

} // namespace
