#pragma once

#include "listframe/CListViewFrame.h"
#include "model/lottery/DrawingColumns.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace engine {
class TableEngine;
}
namespace lottery {
struct ChangeNotice;
struct OpenLottery;
} // namespace lottery

namespace listings {

class DrawingList;

// The Drawings view: every drawing on file as one line, oldest first, the newest selected.
// It reads the open lottery's table through the shared record buffer into a compact list of
// the drawings, from which the list box formats the lines it shows.
class CDraws : public listframe::CListViewFrame {
public:
    CDraws(engine::TableEngine& engine, lottery::OpenLottery& openLottery);

    // Exchanges the selected line with m_lineText, then fills the list.
    void doDataExchange(platform::DataExchange& exchange) override;
    // A drawing added, edited or deleted changes its one line; drawings merged or the oldest
    // removed fill the list again, as does an update without a change notice while the
    // document's update code is raised. The newest drawing is selected after each. Notices that
    // leave the drawings as they were change nothing.
    void onUpdate(platform::View* sender, long hint, platform::UpdateHint* hintObject) override;
    // The drawings the open has just read, for the first fill to list rather than read them
    // again.
    void listOnFirstFill(lottery::DrawingColumns drawings) { m_justRead = std::move(drawings); }

protected:
    std::string printHeading() const override;
    std::string printLotteryPath() const override;
    int printTotalLines() const override;
    std::string printLine(int index) override;

private:
    void fill();
    // False, with the list maybe part changed, when it does not hold the drawing the notice
    // changes as the notice has it.
    bool changeOne(const lottery::ChangeNotice& notice);
    void selectNewest();

    engine::TableEngine& m_engine;
    lottery::OpenLottery& m_openLottery;
    // Shared with the list box, which reads it as long as it shows it.
    std::shared_ptr<DrawingList> m_drawings;
    std::optional<lottery::DrawingColumns> m_justRead;
};

} // namespace listings
