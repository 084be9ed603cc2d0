#pragma once

#include "model/lottery/OpenLottery.h"

#include <cstdint>

namespace engine {
class TableEngine;
}

namespace lottery {

// Drawings stored into the open lottery in one engine transaction, for a merge or an import:
// ended whole by commit or rollBack, so a batch that fails or is killed leaves the lottery as
// it was. The transaction begins with the first drawing tried, so a batch that never writes
// needs no write access. drawingCount and lastDrawing count each drawing stored, and after the
// end follow what the table holds.
class DrawingBatch {
public:
    enum class Outcome {
        Stored,
        OnFile, // its date is on file already; nothing was written
        Full,   // the lottery holds maxDrawings and the date is not on file
        Failed, // the engine refused it for another reason than its date (shown)
    };

    DrawingBatch(engine::TableEngine& engine, OpenLottery& openLottery);

    // Stores the drawing in the open lottery's record buffer.
    Outcome store();
    // False when the commit failed and none of the batch's drawings is on file (shown).
    bool commit();
    void rollBack();

    // The batch's drawings on file: so far, or after its end as the table has them.
    std::int32_t stored() const { return m_stored; }

private:
    // After the transaction ended the table says how it stands: with all the drawings of the
    // batch or with none. True when none.
    bool countFromTable();

    engine::TableEngine& m_engine;
    OpenLottery& m_openLottery;
    std::int32_t m_startCount;
    int m_startLast;
    std::int32_t m_stored = 0;
    bool m_inTransaction = false;
};

} // namespace lottery
