#pragma once

#include "engine/TableEngine.h"
#include "model/lottery/OpenLottery.h"

#include <iosfwd>
#include <string>

namespace cli {

// The engine started and the lottery open for one command, closed again when it ends.
class LotterySession {
public:
    LotterySession();
    ~LotterySession();
    LotterySession(const LotterySession&) = delete;
    LotterySession& operator=(const LotterySession&) = delete;

    // False, with the reason on `err`, when the lottery does not open.
    bool open(const std::string& path, std::ostream& err);

    engine::TableEngine& engine() { return m_engine; }
    lottery::OpenLottery& lottery() { return m_open; }

private:
    engine::TableEngine m_engine;
    lottery::OpenLottery m_open;
    bool m_started;
};

} // namespace cli
