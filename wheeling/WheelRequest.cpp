#include "wheeling/WheelRequest.h"

#include "lottery/WheelTickets.h"

#include <algorithm>

namespace wheeling {

namespace {

// Exact for every n <= 20: each step's product stays below 20 choose 10 times 20.
std::int64_t Choose(int n, int k) {
    if (k < 0 || n < 0 || k > n)
        return 0;
    std::int64_t result = 1;
    for (int i = 1; i <= k; ++i)
        result = result * (n - k + i) / i;
    return result;
}

} // namespace

lottery::GuaranteedWheelRequest DefaultWheelRequest(const lottery::LotteryParams& params) {
    const int drawn = lottery::CountedNumbers(params.numbersDrawn);
    const int guaranteed = std::min(3, drawn - 1);
    const int numbers = params.highNumber - params.lowNumber + 1;
    const int systemCount =
        std::clamp(std::min(2 * drawn, numbers), drawn, lottery::maxSystemCount);
    return {systemCount, drawn, guaranteed, guaranteed};
}

WheelRequestRefusal CheckWheelRequest(const lottery::LotteryParams& params,
                                      const lottery::GuaranteedWheelRequest& request) {
    if (params.duplicatesAllowed == lottery::repeatsAllowed)
        return WheelRequestRefusal::NotDefined;
    switch (lottery::CheckSystemCount(params, lottery::WheelMode::GuaranteedWheel,
                                      request.systemCount)) {
    case lottery::SystemCountRefusal::None:
        break;
    case lottery::SystemCountRefusal::OutOfLimits:
        return WheelRequestRefusal::SystemCountOutOfLimits;
    case lottery::SystemCountRefusal::MoreThanTheLotteryHas:
        return WheelRequestRefusal::MoreThanTheLotteryHas;
    }
    const lottery::GuaranteedWheelRequest asked{request.systemCount,
                                                lottery::CountedNumbers(params.numbersDrawn),
                                                request.guaranteed, request.drawnAmong};
    if (!lottery::IsPossibleWheelRequest(asked))
        return WheelRequestRefusal::GuaranteeOutOfRange;
    if (LeastTickets(asked) > maxGuaranteedTickets)
        return WheelRequestRefusal::TooManyTickets;
    return WheelRequestRefusal::None;
}

std::int64_t LeastTickets(const lottery::GuaranteedWheelRequest& request) {
    if (!lottery::IsPossibleWheelRequest(request))
        return 0;
    const int k = request.ticketSize;
    const int m = request.drawnAmong;
    std::int64_t coveredByOne = 0;
    for (int held = request.guaranteed; held <= m; ++held)
        coveredByOne += Choose(k, held) * Choose(request.systemCount - k, m - held);
    const std::int64_t sets = Choose(request.systemCount, m);
    return (sets + coveredByOne - 1) / coveredByOne;
}

} // namespace wheeling
