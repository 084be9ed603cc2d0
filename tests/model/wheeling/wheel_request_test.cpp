/*
 * Pins down which wheel requests are accepted, how few tickets a wheel can have and what is
 * offered by default. CheckWheelRequest judges a request against a lottery and returns one refusal
 * or None, LeastTickets gives a lower bound on the tickets needed, and DefaultWheelRequest makes a
 * request that has to pass the check. The tests share numbers: the two requests refused as
 * TooManyTickets are the ones with the large bounds, 2624 and 1028, in the bound test.
 */
#include "model/wheeling/WheelRequest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using lottery::GuaranteedWheelRequest;
using lottery::LotteryParams;
using lottery::WheelRequestRefusal;

const LotteryParams sixOf49{1, 49, 6, lottery::noRepeats};

TEST(WheelRequestTest, RefusesWhatDialog152MustNotSearchFor) {
    struct Case {
        const char* what;
        LotteryParams params;
        GuaranteedWheelRequest request; // K, ticket size (taken from the lottery), t, m
        WheelRequestRefusal refusal;
    };
    // K has to be above the numbers drawn and at most 20, so 6 of 49 refuses both 6 and 21. The
    // guarantee t lies in 1 to m, and m may not pass the numbers drawn. The rows for 20 and 19
    // numbers with 5 a ticket lie on either side of the ticket limit: 1,028 is over it, 787
    // within.
    const std::vector<Case> cases{
        {"the offered 3 if 3 over 12", sixOf49, {12, 6, 3, 3}, WheelRequestRefusal::None},
        {"beyond the full method's 950 tickets", sixOf49, {20, 6, 3, 3}, WheelRequestRefusal::None},
        {"the ticket size is the lottery's", sixOf49, {12, 3, 3, 6}, WheelRequestRefusal::None},
        {"repeats",
         {1, 20, 4, lottery::repeatsAllowed},
         {8, 4, 2, 2},
         WheelRequestRefusal::NotDefined},
        {"K = numbers drawn", sixOf49, {6, 6, 3, 3}, WheelRequestRefusal::SystemCountOutOfLimits},
        {"K past 20", sixOf49, {21, 6, 3, 3}, WheelRequestRefusal::SystemCountOutOfLimits},
        {"K past the lottery",
         {1, 8, 3, lottery::noRepeats},
         {9, 3, 2, 2},
         WheelRequestRefusal::MoreThanTheLotteryHas},
        {"t above m", sixOf49, {12, 6, 4, 3}, WheelRequestRefusal::GuaranteeOutOfRange},
        {"t of 0", sixOf49, {12, 6, 0, 3}, WheelRequestRefusal::GuaranteeOutOfRange},
        {"m past the numbers drawn",
         sixOf49,
         {12, 6, 3, 7},
         WheelRequestRefusal::GuaranteeOutOfRange},
        {"5 if 5 over 20 needs thousands",
         sixOf49,
         {20, 6, 5, 5},
         WheelRequestRefusal::TooManyTickets},
        // 969 by the counting bound alone, and the search found 1,215.
        {"4 if 4 over 20 with 5 a ticket needs 1028",
         {1, 39, 5, lottery::noRepeats},
         {20, 5, 4, 4},
         WheelRequestRefusal::TooManyTickets},
        {"4 if 4 over 19 with 5 a ticket needs 787",
         {1, 39, 5, lottery::noRepeats},
         {19, 5, 4, 4},
         WheelRequestRefusal::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lottery::CheckWheelRequest(c.params, c.request), c.refusal) << c.what;
}

// Rounding up at every level is what lifts the bound. For 4 if 4 over 20 with 5 a ticket:
// ceil(17/2) = 9, 18/3 * 9 = 54, ceil(19/4 * 54) = 257, and 20/5 * 257 = 1028. In the last case a
// ticket of six cannot hold seven guaranteed numbers, so the answer is 0.
TEST(WheelRequestTest, NoWheelHasFewerTicketsThanTheBound) {
    struct Case {
        GuaranteedWheelRequest request;
        std::int64_t least;
    };
    // "t if t" by the Schönheim bound: 3 if 3 over 12 is ceil(12/6 ceil(11/5 ceil(10/4))) = 14,
    // where the counting bound gives 11 and the best wheel has 15; the plane of seven points
    // meets it. Otherwise by counting: 3 if 6 over 12, 924 sets, 662 on a ticket, and two
    // disjoint tickets do it.
    for (const Case& c : std::vector<Case>{{{20, 6, 5, 5}, 2624},
                                           {{20, 5, 4, 4}, 1028},
                                           {{12, 6, 3, 3}, 14},
                                           {{10, 5, 3, 3}, 14},
                                           {{7, 3, 2, 2}, 7},
                                           {{12, 6, 3, 6}, 2},
                                           {{12, 6, 7, 7}, 0}})
        EXPECT_EQ(lottery::LeastTickets(c.request), c.least)
            << c.request.systemCount << " numbers, " << c.request.guaranteed << " if "
            << c.request.drawnAmong;
}

TEST(WheelRequestTest, TheOfferIsAWheelOfAHandfulOfTickets) {
    struct Case {
        LotteryParams params;
        int systemCount;
        int guaranteed;
    };
    // The expected system count is twice the numbers drawn, cut to what the lottery holds: 7 drawn
    // gives 14 over 0 to 98, but 12 over 1 to 12.
    for (const Case& c : std::vector<Case>{{sixOf49, 12, 3},
                                           {{1, 8, 3, lottery::noRepeats}, 6, 2},
                                           {{1, 12, 7, lottery::noRepeats}, 12, 3},
                                           {{0, 98, 7, lottery::noRepeats}, 14, 3}}) {
        const GuaranteedWheelRequest offered = lottery::DefaultWheelRequest(c.params);
        EXPECT_EQ(offered.systemCount, c.systemCount);
        EXPECT_EQ(offered.guaranteed, c.guaranteed);
        EXPECT_EQ(offered.drawnAmong, c.guaranteed);
        EXPECT_EQ(lottery::CheckWheelRequest(c.params, offered), WheelRequestRefusal::None);
    }
}

} // namespace
