#include "bench/BenchLottery.h"
#include "bench/BudgetMain.h"
#include "model/lottery/LotteryFile.h"
#include "model/wheeling/CoveringDesign.h"
#include "model/wheeling/TicketCheck.h"
#include "model/wheeling/WheelGuarantee.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

namespace {

using lottery::TicketNumbers;

// Every ticket of `size` of the system numbers in lexicographic order, as the full method
// lists it.
std::vector<TicketNumbers> FullWheel(const std::vector<std::int16_t>& system, int size) {
    std::vector<TicketNumbers> tickets;
    std::vector<std::size_t> at(static_cast<std::size_t>(size));
    std::iota(at.begin(), at.end(), std::size_t{0});
    const std::size_t count = system.size();
    while (true) {
        TicketNumbers ticket;
        for (const std::size_t position : at)
            ticket.push_back(system[position]);
        tickets.push_back(ticket);
        std::size_t moved = at.size();
        while (moved > 0 && at[moved - 1] == count - at.size() + moved - 1)
            --moved;
        if (moved == 0)
            return tickets;
        ++at[moved - 1];
        for (std::size_t next = moved; next < at.size(); ++next)
            at[next] = at[next - 1] + 1;
    }
}

// Tickets of `size` different numbers of 1..high, the same ones every run.
std::vector<TicketNumbers> SeededTickets(std::size_t count, int size, int high) {
    std::mt19937 random(20);
    std::vector<TicketNumbers> tickets;
    while (tickets.size() < count) {
        TicketNumbers ticket;
        while (static_cast<int>(ticket.size()) < size) {
            const auto number =
                static_cast<std::int16_t>(1 + random() % static_cast<unsigned>(high));
            if (std::find(ticket.begin(), ticket.end(), number) == ticket.end())
                ticket.push_back(number);
        }
        tickets.push_back(ticket);
    }
    return tickets;
}

const std::vector<std::int16_t> twelveSystemNumbers{3, 7, 11, 12, 19, 23, 28, 31, 36, 40, 44, 48};

// The largest full wheel of a six-number lottery: 12 choose 6 = 924 tickets, the most below the
// full method's limit of 950.
void GuaranteeOfTheFullWheelOfTwelve(benchmark::State& state) {
    const std::vector<TicketNumbers> tickets = FullWheel(twelveSystemNumbers, 6);
    const lottery::LotteryParams params{1, 49, 6, lottery::noRepeats};
    for (auto _ : state) {
        const lottery::GuaranteeReport report =
            lottery::WheelGuarantee(twelveSystemNumbers, tickets, params);
        if (report.lines.size() != 6 || report.lines.back().guaranteed != 6) {
            state.SkipWithError("the full wheel does not guarantee 6 if 6");
            break;
        }
    }
}

// The widest wheel the program lists: 1,000 tickets of seven over twenty system numbers.
void GuaranteeOfAThousandTicketsOverTwenty(benchmark::State& state) {
    std::vector<std::int16_t> system(20);
    std::iota(system.begin(), system.end(), std::int16_t{1});
    const std::vector<TicketNumbers> tickets = SeededTickets(1000, 7, 20);
    const lottery::LotteryParams params{1, 49, 7, lottery::noRepeats};
    for (auto _ : state) {
        const lottery::GuaranteeReport report = lottery::WheelGuarantee(system, tickets, params);
        if (report.lines.size() != 7) {
            state.SkipWithError("no guarantee for every m");
            break;
        }
    }
}

void BuildTheTwelveNumberThreeIfThreeWheel(benchmark::State& state) {
    for (auto _ : state) {
        const lottery::GuaranteedWheel wheel = lottery::BuildGuaranteedWheel({12, 6, 3, 3}, {});
        if (wheel.status != lottery::WheelSearchStatus::Built || wheel.tickets.size() > 15) {
            state.SkipWithError("no wheel of at most 15 tickets");
            break;
        }
    }
}

void CheckAThousandTicketsAgainstTheLargestFile(benchmark::State& state) {
    dkp::bench::BenchLottery largest(lottery::maxDrawings);
    if (!largest.opened()) {
        state.SkipWithError("the lottery did not open");
        return;
    }
    const std::vector<TicketNumbers> tickets = SeededTickets(1000, 6, 49);
    for (auto _ : state) {
        const lottery::TicketCheckReport report = lottery::CheckTickets(
            largest.engine(), largest.openLottery(), tickets, 1, lottery::maxDrawings);
        const std::int64_t counted =
            std::accumulate(report.total.begin(), report.total.end(), std::int64_t{0});
        if (counted != std::int64_t{1000} * lottery::maxDrawings) {
            state.SkipWithError("not every ticket was counted against every drawing");
            break;
        }
    }
}

[[maybe_unused]] const auto fullWheelRegistration = dkp::bench::Budget(
    "guarantee of the 924-ticket full wheel of 12 numbers", 200.0, GuaranteeOfTheFullWheelOfTwelve);
[[maybe_unused]] const auto widestRegistration =
    dkp::bench::Budget("guarantee of 1,000 tickets of 7 over 20 numbers", 200.0,
                       GuaranteeOfAThousandTicketsOverTwenty);
[[maybe_unused]] const auto buildRegistration =
    dkp::bench::Budget("build the 12-number, 6-a-ticket \"3 if 3\" wheel", 10000.0,
                       BuildTheTwelveNumberThreeIfThreeWheel) -> Repetitions(3);
[[maybe_unused]] const auto checkRegistration =
    dkp::bench::Budget("check 1,000 tickets against 32,767 drawings", 500.0,
                       CheckAThousandTicketsAgainstTheLargestFile);

} // namespace
