/*
 * Proposes a first wheel request and decides whether a given one is worth a search. The check runs
 * from the lottery's rules through the system count to the guarantee, and last compares a lower
 * bound on the tickets with the limit. Passing it does not prove that a wheel within the limit
 * exists.
 */
#include "model/wheeling/WheelRequest.h"

#include "model/wheeling/WheelTickets.h"

#include <algorithm>

namespace lottery {

// Six counted numbers from 1 to 49 give 12 system numbers, 6 a ticket and "3 if 3".
GuaranteedWheelRequest DefaultWheelRequest(const LotteryParams& params) {
    const int drawn = CountedNumbers(params.numbersDrawn);
    const int guaranteed = std::min(3, drawn - 1);
    const int numbers = params.highNumber - params.lowNumber + 1;
    const int systemCount = std::clamp(std::min(2 * drawn, numbers), drawn, maxSystemCount);
    return {systemCount, drawn, guaranteed, guaranteed};
}

WheelRequestRefusal CheckWheelRequest(const LotteryParams& params,
                                      const GuaranteedWheelRequest& request, int keys) {
    if (params.duplicatesAllowed == repeatsAllowed)
        return WheelRequestRefusal::NotDefined;
    // The request counts only the numbers beside the keys, while CheckSystemCount expects the keys
    // included, so they are added back.
    switch (
        CheckSystemCount(params, WheelMode::GuaranteedWheel, request.systemCount + keys, keys)) {
    case SystemCountRefusal::None:
        break;
    case SystemCountRefusal::OutOfLimits:
        return WheelRequestRefusal::SystemCountOutOfLimits;
    case SystemCountRefusal::MoreThanTheLotteryHas:
        return WheelRequestRefusal::MoreThanTheLotteryHas;
    }
    const GuaranteedWheelRequest asked{request.systemCount,
                                       CountedNumbers(params.numbersDrawn) - keys,
                                       request.guaranteed, request.drawnAmong};
    // This has to come before LeastTickets, whose 0 for an impossible request would pass the
    // ticket limit.
    if (!IsPossibleWheelRequest(asked))
        return WheelRequestRefusal::GuaranteeOutOfRange;
    if (LeastTickets(asked) > maxGuaranteedTickets)
        return WheelRequestRefusal::TooManyTickets;
    return WheelRequestRefusal::None;
}

std::int64_t LeastTickets(const GuaranteedWheelRequest& request) {
    if (!IsPossibleWheelRequest(request))
        return 0;
    // Never below the counting bound, and above it where it matters: 1028 tickets against 969
    // for "4 if 4" over 20 numbers with 5 a ticket.
    if (request.guaranteed == request.drawnAmong)
        return FewestTickets(request.systemCount, request.ticketSize, request.guaranteed);
    const int k = request.ticketSize;
    const int m = request.drawnAmong;
    std::int64_t coveredByOne = 0;
    // A ticket covers an m-set when it holds at least guaranteed of its numbers; each term takes
    // held numbers from the ticket and the rest from outside it. For 9 numbers, 5 a ticket and "2
    // if 3", that is 40 + 10 = 50 of the 84 sets, and rounding up gives 2 tickets.
    for (int held = request.guaranteed; held <= m; ++held)
        coveredByOne += Choose(k, held) * Choose(request.systemCount - k, m - held);
    const std::int64_t sets = Choose(request.systemCount, m);
    return (sets + coveredByOne - 1) / coveredByOne;
}

} // namespace lottery
