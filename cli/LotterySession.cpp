#include "cli/LotterySession.h"

#include "engine/EngineErrors.h"
#include "model/lottery/DrawingChecks.h"
#include "model/lottery/LotteryFile.h"
#include "model/lottery/LotteryLoad.h"

#include <ostream>

namespace cli {

LotterySession::LotterySession()
    : m_started(engine::EngineCheck(m_engine.EngineInit("DKP", 2)) == engine::status::Ok) {}

LotterySession::~LotterySession() {
    lottery::CloseLottery(m_engine, m_open);
    if (m_started)
        engine::EngineCheck(m_engine.EngineExit());
}

bool LotterySession::open(const std::string& path, std::ostream& err) {
    if (!m_started)
        return false;
    const lottery::LotteryOpenResult result = lottery::OpenLotteryFile(m_engine, m_open, path);
    if (!result.opened())
        err << "drawkeep: " << path << ": " << lottery::OneLine(lottery::RefusalText(result))
            << '\n';
    return result.opened();
}

} // namespace cli
