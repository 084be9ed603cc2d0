#include "model/wheeling/CoveringDesign.h"

#include "model/wheeling/BitCount.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <random>

namespace lottery {

namespace {

// The search's work is counted in looks at the cover count of one m-set and at one ticket, so
// that where it ends does not depend on the machine or its load: this much after the greedy
// start, and at most this much at one ticket count, about a second and a half here.
constexpr std::int64_t annealingWork = 300'000'000;
constexpr std::int64_t workPerTicketCount = 150'000'000;
constexpr std::int64_t workBetweenReports = 2'000'000;
// The share of the progress the greedy start takes.
constexpr double greedyShare = 0.1;
// A move that leaves c more m-sets uncovered passes with the chance exp(-c / temperature). On
// the known designs a fixed temperature found smaller wheels than a falling one.
constexpr double temperature = 0.5;

PositionMask LowestBit(PositionMask mask) {
    return mask & (~mask + 1);
}

// Calls visit(part) for every subset of `mask` with `size` elements.
template <typename Visit> void ForEachPart(PositionMask mask, int size, Visit&& visit) {
    std::array<PositionMask, 32> bits;
    int count = 0;
    for (PositionMask rest = mask; rest != 0; rest &= rest - 1)
        bits[static_cast<std::size_t>(count++)] = LowestBit(rest);
    if (size < 0 || size > count)
        return;
    if (size == 0) {
        visit(PositionMask{0});
        return;
    }
    // Every choice of `size` of the `count` bits, as the next larger mask of as many bits.
    const std::uint64_t end = std::uint64_t{1} << count;
    for (std::uint64_t choice = (std::uint64_t{1} << size) - 1; choice < end;) {
        PositionMask part = 0;
        for (std::uint64_t rest = choice; rest != 0; rest &= rest - 1)
            part |= bits[static_cast<std::size_t>(std::countr_zero(rest))];
        visit(part);
        const std::uint64_t lowest = choice & (~choice + 1);
        const std::uint64_t carried = choice + lowest;
        choice = carried | (((carried ^ choice) >> 2) / lowest);
    }
}

// One search: the tickets, how many of them cover every m-set, and the m-sets none covers.
class CoverSearch {
public:
    CoverSearch(const GuaranteedWheelRequest& request, const WheelSearchProgressCallback& progress,
                std::size_t maxTickets)
        : m_systemCount(request.systemCount), m_ticketSize(request.ticketSize),
          m_guaranteed(request.guaranteed), m_drawnAmong(request.drawnAmong),
          m_all((PositionMask{1} << request.systemCount) - 1), m_maxTickets(maxTickets),
          m_progress(progress), m_random(seedOf(request)),
          m_coverCount(std::size_t{1} << request.systemCount, 0),
          m_uncoveredAt(std::size_t{1} << request.systemCount, -1) {
        ForEachPart(m_all, m_drawnAmong, [this](PositionMask set) { addUncovered(set); });
        m_allSets = static_cast<double>(m_uncovered.size());
    }

    GuaranteedWheel run() {
        if (!greedyStart())
            return {WheelSearchStatus::Canceled, {}};
        if (!keepIfChecked())
            return {WheelSearchStatus::CheckFailed, {}};
        m_annealingStart = m_work;
        const std::int64_t floor = m_guaranteed == m_drawnAmong
                                       ? FewestTickets(m_systemCount, m_ticketSize, m_guaranteed)
                                       : 1;
        while (static_cast<std::int64_t>(m_best.size()) > std::max<std::int64_t>(floor, 1) &&
               m_work - m_annealingStart < annealingWork) {
            removeLeastNeededTicket();
            const Outcome outcome = anneal();
            if (outcome == Outcome::Canceled)
                return {WheelSearchStatus::Canceled, {}};
            if (outcome == Outcome::Failed || !keepIfChecked())
                break;
        }
        if (m_best.size() > m_maxTickets)
            return {WheelSearchStatus::TooManyTickets, {}};
        return {WheelSearchStatus::Built, listing()};
    }

private:
    enum class Outcome { Found, Failed, Canceled };

    static std::uint32_t seedOf(const GuaranteedWheelRequest& request) {
        const auto packed =
            static_cast<std::uint32_t>(request.systemCount << 24 | request.ticketSize << 16 |
                                       request.guaranteed << 8 | request.drawnAmong);
        return packed ^ 0x9E3779B9u;
    }

    std::uint32_t below(std::size_t count) {
        return static_cast<std::uint32_t>(m_random() % count);
    }

    PositionMask randomBit(PositionMask mask) {
        for (std::uint32_t skip = below(static_cast<std::size_t>(CountBits(mask))); skip > 0;
             --skip)
            mask &= mask - 1;
        return LowestBit(mask);
    }

    void addUncovered(PositionMask set) {
        m_uncoveredAt[set] = static_cast<std::int32_t>(m_uncovered.size());
        m_uncovered.push_back(set);
    }

    void dropUncovered(PositionMask set) {
        const auto at = static_cast<std::size_t>(m_uncoveredAt[set]);
        const PositionMask last = m_uncovered.back();
        m_uncovered[at] = last;
        m_uncoveredAt[last] = static_cast<std::int32_t>(at);
        m_uncovered.pop_back();
        m_uncoveredAt[set] = -1;
    }

    void cover(PositionMask set) {
        if (m_coverCount[set]++ == 0)
            dropUncovered(set);
    }

    void uncover(PositionMask set) {
        if (--m_coverCount[set] == 0)
            addUncovered(set);
    }

    // Calls visit(set) for every m-set the ticket covers: those it holds t or more of.
    template <typename Visit> void forEachCovered(PositionMask ticket, Visit&& visit) {
        const PositionMask outside = m_all & ~ticket;
        for (int held = m_guaranteed; held <= std::min(m_ticketSize, m_drawnAmong); ++held) {
            ForEachPart(ticket, held, [&](PositionMask inside) {
                ForEachPart(outside, m_drawnAmong - held,
                            [&](PositionMask rest) { visit(inside | rest); });
            });
        }
    }

    // Exchanging `out` of a ticket for `in` changes only the m-sets holding t of the ticket's
    // numbers: t - 1 of those it keeps, with `out` the sets it loses, with `in` those it gains.
    // The parts of such sets besides `out` and `in` go to m_kept and m_free.
    void exchangeParts(PositionMask ticket, PositionMask out, PositionMask in) {
        m_kept.clear();
        m_free.clear();
        ForEachPart(ticket & ~out, m_guaranteed - 1,
                    [this](PositionMask part) { m_kept.push_back(part); });
        ForEachPart(m_all & ~ticket & ~in, m_drawnAmong - m_guaranteed,
                    [this](PositionMask part) { m_free.push_back(part); });
        m_work += static_cast<std::int64_t>(m_kept.size() * m_free.size());
    }

    // How many more m-sets no ticket covers after the exchange.
    std::int64_t exchangeCost(PositionMask ticket, PositionMask out, PositionMask in) {
        exchangeParts(ticket, out, in);
        std::int64_t cost = 0;
        for (const PositionMask kept : m_kept) {
            for (const PositionMask free : m_free) {
                const PositionMask rest = kept | free;
                cost += (m_coverCount[rest | out] == 1 ? 1 : 0) -
                        (m_coverCount[rest | in] == 0 ? 1 : 0);
            }
        }
        return cost;
    }

    // Applies the exchange whose parts exchangeCost left in m_kept and m_free.
    void exchange(std::size_t index, PositionMask out, PositionMask in) {
        for (const PositionMask kept : m_kept) {
            for (const PositionMask free : m_free) {
                const PositionMask rest = kept | free;
                uncover(rest | out);
                cover(rest | in);
            }
        }
        m_tickets[index] = (m_tickets[index] & ~out) | in;
    }

    // The uncovered m-sets the ticket would cover with `in` besides its numbers.
    std::int64_t newlyCovered(PositionMask ticket, PositionMask in) {
        std::int64_t gained = 0;
        const PositionMask outside = m_all & ~ticket & ~in;
        ForEachPart(ticket, m_guaranteed - 1, [&](PositionMask kept) {
            ForEachPart(outside, m_drawnAmong - m_guaranteed, [&](PositionMask free) {
                gained += m_coverCount[kept | free | in] == 0 ? 1 : 0;
                ++m_work;
            });
        });
        return gained;
    }

    // Ticket by ticket: t numbers of an m-set no ticket covers yet, then each time the number
    // that covers the most such sets besides.
    bool greedyStart() {
        while (!m_uncovered.empty()) {
            const PositionMask target = m_uncovered.front();
            PositionMask ticket = 0;
            for (PositionMask rest = target; CountBits(ticket) < m_guaranteed; rest &= rest - 1)
                ticket |= LowestBit(rest);
            while (CountBits(ticket) < m_ticketSize) {
                PositionMask chosen = 0;
                std::int64_t most = -1;
                for (PositionMask rest = m_all & ~ticket; rest != 0; rest &= rest - 1) {
                    const PositionMask in = LowestBit(rest);
                    const std::int64_t gained = newlyCovered(ticket, in);
                    if (gained > most) {
                        most = gained;
                        chosen = in;
                    }
                }
                ticket |= chosen;
            }
            m_tickets.push_back(ticket);
            forEachCovered(ticket, [this](PositionMask set) { cover(set); });
            const double covered = 1.0 - static_cast<double>(m_uncovered.size()) / m_allSets;
            if (!report(greedyShare * covered))
                return false;
        }
        return true;
    }

    // Takes out the ticket that alone covers the fewest m-sets.
    void removeLeastNeededTicket() {
        std::size_t least = 0;
        std::int64_t fewest = -1;
        for (std::size_t index = 0; index < m_tickets.size(); ++index) {
            std::int64_t alone = 0;
            forEachCovered(m_tickets[index], [&](PositionMask set) {
                alone += m_coverCount[set] == 1 ? 1 : 0;
                ++m_work;
            });
            if (fewest < 0 || alone < fewest) {
                fewest = alone;
                least = index;
            }
        }
        forEachCovered(m_tickets[least], [this](PositionMask set) { uncover(set); });
        m_tickets.erase(m_tickets.begin() + static_cast<std::ptrdiff_t>(least));
    }

    // Simulated annealing over the current number of tickets: each move takes an m-set no
    // ticket covers and brings one of the tickets nearest to it a number nearer; a move that
    // uncovers more than it covers passes by chance.
    Outcome anneal() {
        const std::int64_t start = m_work;
        while (!m_uncovered.empty()) {
            if (m_work - start >= workPerTicketCount)
                return Outcome::Failed;
            if (!report(greedyShare + (1.0 - greedyShare) *
                                          static_cast<double>(m_work - m_annealingStart) /
                                          static_cast<double>(annealingWork)))
                return Outcome::Canceled;
            const Exchange chosen = randomExchange(m_uncovered[below(m_uncovered.size())]);
            if (chosen.cost <= 0 || acceptWorse(chosen.cost))
                exchange(chosen.index, chosen.out, chosen.in);
        }
        return Outcome::Found;
    }

    bool acceptWorse(std::int64_t cost) {
        const double chance = std::exp(-static_cast<double>(cost) / temperature);
        return static_cast<double>(m_random()) < chance * 4294967296.0;
    }

    struct Exchange {
        std::size_t index = 0;
        PositionMask out = 0;
        PositionMask in = 0;
        std::int64_t cost = 0;
    };

    // One of the tickets sharing the most numbers with the target, at random, gives one of its
    // other numbers for one of the target's; the exchange that follows brings in the target
    // itself when the ticket held t - 1 of it.
    Exchange randomExchange(PositionMask target) {
        int most = -1;
        m_near.clear();
        for (std::size_t index = 0; index < m_tickets.size(); ++index) {
            const int shared = CountBits(m_tickets[index] & target);
            if (shared > most) {
                most = shared;
                m_near.clear();
            }
            if (shared == most)
                m_near.push_back(index);
        }
        m_work += static_cast<std::int64_t>(m_tickets.size());
        const std::size_t index = m_near[below(m_near.size())];
        const PositionMask ticket = m_tickets[index];
        const PositionMask in = randomBit(target & ~ticket);
        const PositionMask out = randomBit(ticket & ~target);
        return {index, out, in, exchangeCost(ticket, out, in)};
    }

    // Keeps the tickets as the best wheel when the exact check confirms their guarantee.
    bool keepIfChecked() {
        const std::vector<GuaranteeLine> lines =
            PositionGuarantee(m_tickets, m_systemCount, m_drawnAmong);
        if (lines.size() != static_cast<std::size_t>(m_drawnAmong) ||
            lines.back().guaranteed < m_guaranteed)
            return false;
        m_best = m_tickets;
        return true;
    }

    bool report(double done) {
        if (m_work < m_nextReport)
            return true;
        m_nextReport = m_work + workBetweenReports;
        m_done = std::clamp(std::max(m_done, done), 0.0, 1.0);
        return !m_progress || m_progress({m_done});
    }

    std::vector<TicketNumbers> listing() const {
        std::vector<TicketNumbers> tickets;
        for (const PositionMask mask : m_best) {
            TicketNumbers ticket;
            for (PositionMask rest = mask; rest != 0; rest &= rest - 1)
                ticket.push_back(static_cast<std::int16_t>(std::countr_zero(rest) + 1));
            tickets.push_back(ticket);
        }
        std::sort(tickets.begin(), tickets.end());
        return tickets;
    }

    const int m_systemCount;
    const int m_ticketSize;
    const int m_guaranteed;
    const int m_drawnAmong;
    const PositionMask m_all;
    const std::size_t m_maxTickets;
    const WheelSearchProgressCallback& m_progress;
    std::mt19937 m_random;
    std::vector<PositionMask> m_tickets;
    // By the mask of an m-set: how many tickets cover it, and where it stands in m_uncovered.
    std::vector<std::uint32_t> m_coverCount;
    std::vector<std::int32_t> m_uncoveredAt;
    std::vector<PositionMask> m_uncovered;
    double m_allSets = 0;
    std::vector<PositionMask> m_best;
    std::vector<std::size_t> m_near;
    std::vector<PositionMask> m_kept;
    std::vector<PositionMask> m_free;
    std::int64_t m_work = 0;
    std::int64_t m_annealingStart = 0;
    std::int64_t m_nextReport = 0;
    double m_done = 0;
};

} // namespace

std::int64_t FewestTickets(int systemCount, int ticketSize, int guaranteed) {
    if (guaranteed < 1 || guaranteed > ticketSize || ticketSize > systemCount)
        return 0;
    std::int64_t bound = 1;
    for (int offset = guaranteed - 1; offset >= 0; --offset) {
        const std::int64_t numbers = systemCount - offset;
        const std::int64_t perTicket = ticketSize - offset;
        bound = (bound * numbers + perTicket - 1) / perTicket;
    }
    return bound;
}

bool IsPossibleWheelRequest(const GuaranteedWheelRequest& request) {
    return 1 <= request.guaranteed && request.guaranteed <= request.drawnAmong &&
           request.drawnAmong <= request.ticketSize && request.ticketSize <= request.systemCount &&
           request.systemCount <= maxSystemCount;
}

GuaranteedWheel BuildGuaranteedWheel(const GuaranteedWheelRequest& request,
                                     const WheelSearchProgressCallback& progress,
                                     std::size_t maxTickets) {
    if (!IsPossibleWheelRequest(request))
        return {WheelSearchStatus::Refused, {}};
    return CoverSearch(request, progress, maxTickets).run();
}

std::vector<TicketNumbers> NumbersAtPositions(const std::vector<TicketNumbers>& positions,
                                              const std::vector<std::int16_t>& systemNumbers) {
    std::vector<TicketNumbers> tickets;
    tickets.reserve(positions.size());
    for (const TicketNumbers& ticketPositions : positions) {
        TicketNumbers ticket;
        for (const std::int16_t position : ticketPositions) {
            if (position >= 1 && static_cast<std::size_t>(position) <= systemNumbers.size())
                ticket.push_back(systemNumbers[static_cast<std::size_t>(position) - 1]);
        }
        tickets.push_back(ticket);
    }
    return tickets;
}

} // namespace lottery
