#include "cli/LotterySession.h"

#include "engine/EngineErrors.h"
#include "model/lottery/DrawingChecks.h"
#include "model/lottery/LotteryFile.h"
#include "model/lottery/LotteryLoad.h"
#include "platform/documents/MainCopyLock.h"
#include "platform/documents/OpenRequests.h"

#include <ostream>

namespace cli {

namespace {

// The main window's class, which names the running copy's lock.
constexpr const char* windowClassName = "DKP";

// A lottery locked while a copy of the program runs is, as far as anyone can tell, locked by it.
bool OpenInRunningCopy(const lottery::LotteryOpenResult& result) {
    return result.openStatus == engine::status::TableLocked &&
           platform::MainCopyLock::HeldByRunningCopy(
               platform::OpenRequestServer::LockFileName(windowClassName));
}

} // namespace

// m_engine is declared before m_started and so already exists when this initialiser starts it.
LotterySession::LotterySession()
    : m_started(engine::EngineCheck(m_engine.EngineInit("DKP", 2)) == engine::status::Ok) {}

LotterySession::~LotterySession() {
    // The lottery is closed first, while the engine still runs.
    lottery::CloseLottery(m_engine, m_open);
    if (m_started)
        engine::EngineCheck(m_engine.EngineExit());
}

bool LotterySession::open(const std::string& path, std::ostream& err) {
    if (!m_started)
        return false;
    const lottery::LotteryOpenResult result = lottery::OpenLotteryFile(m_engine, m_open, path);
    if (OpenInRunningCopy(result))
        err << "drawkeep: " << path << ": open in Drawkeep: close it there first.\n";
    else if (!result.opened())
        err << "drawkeep: " << path << ": " << lottery::OneLine(lottery::RefusalText(result))
            << '\n';
    return result.opened();
}

} // namespace cli
