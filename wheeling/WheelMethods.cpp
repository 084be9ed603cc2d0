#include "wheeling/WheelMethods.h"

#include "resources/Ids.h"

namespace wheeling {

using lottery::WheelMode;

const std::vector<WheelMethod>& WheelMethods() {
    static const std::vector<WheelMethod> methods{
        {WheelMode::OneTicket, ids::OneTicket, " * One Ticket Wheeling * ", "Wheeling/One Ticket",
         SystemCountSource::NumbersDrawn, "", "One Ticket", "wheel-one", "the One Ticket wheel"},
        {WheelMode::ShortMethod, ids::ShortMethod, " * Short Method Wheeling * ",
         "Wheeling/Short Method", SystemCountSource::Dialog, "Short Method Wheeling",
         "Short Method", "wheel-short", "the Short Method wheel of K system numbers"},
        {WheelMode::FullMethod, ids::FullMethod, " * Full System Wheeling * ",
         "Wheeling/Full System", SystemCountSource::Dialog, "Full Method Wheeling", "Full Method",
         "wheel-full", "the Full System wheel of K system numbers"},
        {WheelMode::BestBets, ids::BestBets, " * Best Bets Wheeling * ", "Wheeling/Best Bets",
         SystemCountSource::Design, "", "Best Bets", "wheel-bestbets", "the Best Bets wheel"},
        {WheelMode::GuaranteedWheel, ids::GuaranteedWheel, " * Guaranteed Wheeling * ",
         "Wheeling/Guaranteed Wheel", SystemCountSource::Search, "", "Guaranteed Wheel",
         "wheel-guaranteed", "a Guaranteed Wheel of K system numbers: T of any M of them"},
    };
    return methods;
}

const WheelMethod* MethodOf(WheelMode mode) {
    for (const WheelMethod& method : WheelMethods())
        if (method.mode == mode)
            return &method;
    return nullptr;
}

const WheelMethod* MethodOfCommand(int command) {
    for (const WheelMethod& method : WheelMethods())
        if (method.command == command)
            return &method;
    return nullptr;
}

const WheelMethod* MethodOfItemData(std::int64_t itemData) {
    for (const WheelMethod& method : WheelMethods())
        if (static_cast<std::int64_t>(method.mode) == itemData)
            return &method;
    return nullptr;
}

} // namespace wheeling
