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
#include <string>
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

// A covering design C(v, k, t) of the literature: the fewest tickets of k known to hold t of
// every t of v numbers.
struct BestKnown {
    int systemCount;
    int ticketSize;
    int guaranteed;
    int tickets;
};

// From memory of the published tables, not copied from them. The sizes reached by the bound the
// search stops at (Schönheim) and the designs of one or two numbers more than a ticket, which
// follow from Turán's graphs, are exact; 29, 38, 71 and 80 are the targets the search is held
// to; the others marked unsure may be off by a ticket or more. Designs whose size is not known
// here are left out rather than guessed.
constexpr BestKnown bestKnown[] = {
    {6, 5, 3, 4},   {7, 5, 3, 5},   {8, 5, 3, 8},    {9, 5, 3, 12},  {10, 5, 3, 17}, {11, 5, 3, 20},
    {12, 5, 3, 29}, {13, 5, 3, 34}, {6, 5, 4, 5},    {7, 5, 4, 9},   {8, 5, 4, 20},  {9, 5, 4, 30},
    {10, 5, 4, 51}, {11, 5, 4, 66}, {12, 5, 4, 113}, {7, 6, 3, 4},   {8, 6, 3, 4},   {9, 6, 3, 7},
    {10, 6, 3, 10}, {11, 6, 3, 11}, {12, 6, 3, 15},  {13, 6, 3, 19}, {16, 6, 3, 38}, {20, 6, 3, 71},
    {7, 6, 4, 5},   {8, 6, 4, 7},   {9, 6, 4, 12},   {12, 6, 4, 41}, {14, 6, 4, 80}, {8, 7, 3, 4},
    {9, 7, 3, 4},   {8, 7, 4, 5},   {9, 7, 4, 6},
};
// Unsure: 8/5/3, 13/5/3, 9/5/4, 10/5/4, 9/6/3, 13/6/3 and 9/6/4.

std::string DesignName(const BestKnown& design) {
    return std::to_string(design.systemCount) + " numbers, " + std::to_string(design.ticketSize) +
           " a ticket, \"" + std::to_string(design.guaranteed) + " if " +
           std::to_string(design.guaranteed) + "\"";
}

// The tickets of each wheel beside the best known, within 5% of it.
[[maybe_unused]] const bool sizeRegistrations = [] {
    for (const BestKnown& design : bestKnown) {
        dkp::bench::RatioBudget(
            "tickets of the wheel of " + DesignName(design), {"best known", 1.05, "tickets"},
            [design](benchmark::State& state) {
                for (auto _ : state) {
                    const lottery::GuaranteedWheel wheel =
                        lottery::BuildGuaranteedWheel({design.systemCount, design.ticketSize,
                                                       design.guaranteed, design.guaranteed},
                                                      {});
                    if (wheel.status != lottery::WheelSearchStatus::Built) {
                        state.SkipWithError("no wheel");
                        break;
                    }
                    dkp::bench::RecordValues(state, static_cast<double>(wheel.tickets.size()),
                                             design.tickets);
                }
            })
            ->Repetitions(1);
    }
    return true;
}();

// The designs the search is held to, each built once within the budget.
[[maybe_unused]] const bool timeRegistrations = [] {
    const BestKnown held[] = {{12, 5, 3, 29}, {16, 6, 3, 38}, {20, 6, 3, 71}, {14, 6, 4, 80}};
    for (const BestKnown& design : held) {
        dkp::bench::Budget(
            "build the wheel of " + DesignName(design), 10000.0,
            [design](benchmark::State& state) {
                for (auto _ : state) {
                    if (lottery::BuildGuaranteedWheel({design.systemCount, design.ticketSize,
                                                       design.guaranteed, design.guaranteed},
                                                      {})
                            .status != lottery::WheelSearchStatus::Built) {
                        state.SkipWithError("no wheel");
                        break;
                    }
                }
            })
            ->Repetitions(1);
    }
    return true;
}();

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
