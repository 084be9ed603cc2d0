/*
 * Checks the counting of pairs and triples against a slow count that can be verified by eye. A
 * small lottery of seven drawings is opened once, and NumberGroups is run over several sizes and
 * ranges; each group it returns is recounted by BruteForce from the same rows in memory. The order
 * of the list is tested separately, and a few pairs are then pinned to figures worked out by hand,
 * so that an error shared by both counts would still show.
 */
#include "model/statistics/NumberGroups.h"
#include "tests/model/statistics/StatisticsFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

using lottery::NumberGroup;
using lotterytest::DrawingsOf;

using Drawings = std::vector<std::vector<std::int16_t>>;

// How many of drawings first to last (1-based) hold every number of group, and how many came
// after the last one that does, counted one drawing at a time.
std::pair<std::int32_t, std::int32_t> BruteForce(const Drawings& drawings, int first, int last,
                                                 const std::vector<int>& group) {
    // Membership is tested per group number, so a drawing counts at most once even when it repeats
    // a number: 4 4 1 2 adds one to the pair 1 4.
    std::int32_t together = 0;
    std::int32_t since = 0;
    for (int i = first; i <= last; ++i) {
        const std::vector<std::int16_t>& drawing = drawings[static_cast<std::size_t>(i - 1)];
        const bool all = std::all_of(group.begin(), group.end(), [&](int n) {
            return std::find(drawing.begin(), drawing.end(), n) != drawing.end();
        });
        // A match resets the count, so a group that never came ends with the length of the range.
        // For 1 2 over drawings 1 to 7, the matches are 1, 2, 3 and 6, which leaves 4 together and
        // 1 since.
        since = all ? 0 : since + 1;
        together += all ? 1 : 0;
    }
    return {together, since};
}

class NumberGroupsTest : public lotterytest::StatisticsFixture {};

TEST_F(NumberGroupsTest, PairsAndTriplesCountAsABruteForceCountDoes) {
    // 1 to 9, four drawn, with repeats: 4 4 in drawing 3 makes no pair with itself.
    const Drawings drawings{{1, 2, 3, 4}, {1, 2, 5, 6}, {4, 4, 1, 2}, {7, 8, 9, 1},
                            {2, 3, 4, 9}, {1, 2, 3, 8}, {5, 6, 7, 8}};
    open(1, 9, 4, DrawingsOf(drawings), lottery::repeatsAllowed);
    struct Case {
        int size;
        int first;
        int last;
        std::size_t groups;
    };
    // Groups that never came together are listed too, so the size depends on the nine numbers and
    // not on the range: 9 x 8 / 2 = 36 pairs and 9 x 8 x 7 / 6 = 84 triples.
    for (const Case& c : {Case{2, 1, 7, 36}, Case{3, 1, 7, 84}, Case{2, 3, 6, 36}}) {
        SCOPED_TRACE(std::to_string(c.size) + " over " + std::to_string(c.first) + ".." +
                     std::to_string(c.last));
        const std::vector<NumberGroup> groups =
            lottery::NumberGroups(m_engine, m_open, c.first, c.last, c.size);
        ASSERT_EQ(groups.size(), c.groups);
        for (const NumberGroup& group : groups) {
            // A pair leaves the third place of the array at 0, which must be cut off here, or
            // BruteForce would look for a number 0 and find no match.
            std::vector<int> numbers(group.numbers.begin(), group.numbers.begin() + c.size);
            const auto [together, since] = BruteForce(drawings, c.first, c.last, numbers);
            EXPECT_EQ(group.together, together) << numbers[0] << " " << numbers[1];
            EXPECT_EQ(group.drawingsSince, since) << numbers[0] << " " << numbers[1];
        }
        // Most together first, then the latest together, then number order.
        EXPECT_TRUE(std::is_sorted(groups.begin(), groups.end(),
                                   [](const NumberGroup& x, const NumberGroup& y) {
                                       if (x.together != y.together)
                                           return x.together > y.together;
                                       if (x.drawingsSince != y.drawingsSince)
                                           return x.drawingsSince < y.drawingsSince;
                                       // Arrays compare place by place, so with equal counts 1 9
                                       // comes before 2 3.
                                       return x.numbers < y.numbers;
                                   }));
    }
    // 1 and 2 came together four times, last in drawing 6; 3 and 5 never.
    const std::vector<NumberGroup> pairs = lottery::NumberGroups(m_engine, m_open, 1, 7, 2);
    EXPECT_EQ(pairs.front().numbers, (std::array<int, 3>{1, 2, 0}));
    EXPECT_EQ(pairs.front().together, 4);
    EXPECT_EQ(pairs.front().drawingsSince, 1);
    const auto never = std::find_if(pairs.begin(), pairs.end(), [](const NumberGroup& g) {
        return g.numbers == std::array<int, 3>{3, 5, 0};
    });
    ASSERT_NE(never, pairs.end());
    EXPECT_EQ(never->together, 0);
    // No drawing reset the count, so it spans the whole range of seven.
    EXPECT_EQ(never->drawingsSince, 7);
    // The list is sorted by descending count and holds 3 5 with 0, so its last entry must be 0 as
    // well.
    EXPECT_EQ(pairs.back().together, 0);
}

} // namespace
