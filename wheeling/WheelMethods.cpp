#include "wheeling/WheelMethods.h"

#include "resources/Ids.h"

namespace wheeling {

using lottery::WheelMode;

const std::vector<WheelMethod>& WheelMethods() {
    static const std::vector<WheelMethod> methods{
        {WheelMode::OneTicket, ids::OneTicket, " * One Ticket Wheeling * ", "Wheeling/One Ticket",
         SystemCountSource::NumbersDrawn, ""},
        {WheelMode::ShortMethod, ids::ShortMethod, " * Short Method Wheeling * ",
         "Wheeling/Short Method", SystemCountSource::Dialog, "Short Method Wheeling"},
        {WheelMode::FullMethod, ids::FullMethod, " * Full System Wheeling * ",
         "Wheeling/Full System", SystemCountSource::Dialog, "Full Method Wheeling"},
        {WheelMode::BestBets, ids::BestBets, " * Best Bets Wheeling * ", "Wheeling/Best Bets",
         SystemCountSource::Design, ""},
        {WheelMode::GuaranteedWheel, ids::GuaranteedWheel, " * Guaranteed Wheeling * ",
         "Wheeling/Guaranteed Wheel", SystemCountSource::Search, ""},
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
