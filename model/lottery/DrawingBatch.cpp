#include "model/lottery/DrawingBatch.h"

#include "engine/EngineErrors.h"
#include "engine/TableEngine.h"
#include "model/lottery/LotteryFile.h"

#include <algorithm>

namespace lottery {

using engine::EngineCheck;

DrawingBatch::DrawingBatch(engine::TableEngine& engine, OpenLottery& openLottery)
    : m_engine(engine), m_openLottery(openLottery), m_startCount(openLottery.drawingCount),
      m_startLast(openLottery.lastDrawing) {}

DrawingBatch::Outcome DrawingBatch::store() {
    if (m_openLottery.drawingCount >= maxDrawings) {
        // Moves the current record, which nothing in a batch relies on.
        const bool onFile =
            m_engine.SearchKey(m_openLottery.tableHandle, m_openLottery.recordHandle, 1, 0) ==
            engine::status::Ok;
        return onFile ? Outcome::OnFile : Outcome::Full;
    }
    if (!m_inTransaction) {
        if (EngineCheck(m_engine.TransactionBegin(m_openLottery.tableHandle)) != engine::status::Ok)
            return Outcome::Failed;
        m_inTransaction = true;
    }
    const engine::EngineStatus stored =
        m_engine.RecAppend(m_openLottery.tableHandle, m_openLottery.recordHandle);
    if (stored == engine::status::Ok) {
        m_openLottery.countStoredDrawing();
        ++m_stored;
        return Outcome::Stored;
    }
    if (stored == engine::status::KeyViolation)
        return Outcome::OnFile;
    // A read-only or full disk fails every drawing alike: the caller says so once and stops,
    // rather than skip them all in silence.
    EngineCheck(stored);
    return Outcome::Failed;
}

bool DrawingBatch::countFromTable() {
    std::int32_t records = 0;
    std::int32_t onFile = 0;
    // A failed transaction is rolled back whole: unless the table says otherwise, none.
    if (EngineCheck(m_engine.RecordCount(m_openLottery.tableHandle, records)) == engine::status::Ok)
        onFile = std::clamp(records - 1 - m_startCount, 0, m_stored);
    m_openLottery.drawingCount = m_startCount + onFile;
    m_openLottery.lastDrawing = m_startLast + onFile;
    m_stored = onFile;
    return onFile == 0;
}

bool DrawingBatch::commit() {
    if (!m_inTransaction)
        return true;
    m_inTransaction = false;
    const engine::EngineStatus committed = m_engine.TransactionCommit(m_openLottery.tableHandle);
    if (committed == engine::status::Ok)
        return true;
    // A commit may fail after the file took it: read back before saying nothing was stored.
    if (!countFromTable())
        return true;
    EngineCheck(committed);
    return false;
}

void DrawingBatch::rollBack() {
    if (!m_inTransaction)
        return;
    m_inTransaction = false;
    // Some failures make SQLite roll back by itself, which leaves no transaction to roll back.
    const engine::EngineStatus rolledBack = m_engine.TransactionRollback(m_openLottery.tableHandle);
    if (rolledBack != engine::status::InvalidArgument)
        EngineCheck(rolledBack);
    countFromTable();
}

} // namespace lottery
