#pragma once

#include "listings/CListViewFrame.h"

#include <string>

namespace engine {
class TableEngine;
}
namespace lottery {
struct OpenLottery;
}

namespace listings {

// The Drawings view: every drawing on file as one line, oldest first, the newest selected.
// It walks the open lottery's table through the shared record buffer.
class CDraws : public CListViewFrame {
public:
    CDraws(engine::TableEngine& engine, lottery::OpenLottery& openLottery);

    // Exchanges the selected line with m_lineText, then fills the list.
    void doDataExchange(platform::DataExchange& exchange) override;
    // Rebuilds the list only while the document's update code is raised.
    void onUpdate(platform::View* sender, long hint, platform::UpdateHint* hintObject) override;

protected:
    std::string printHeading() const override;
    std::string printLotteryPath() const override;
    int printTotalLines() const override;
    std::string printLine(int index) override;

private:
    void fill();

    engine::TableEngine& m_engine;
    lottery::OpenLottery& m_openLottery;
};

} // namespace listings
