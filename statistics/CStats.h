#pragma once

#include "listframe/CListViewFrame.h"

#include <memory>
#include <string>

namespace lottery {
struct OpenLottery;
}

namespace statistics {

class StatisticsList;

// The Statistics view: one line per number of the lottery, how many drawings on file hold it
// and how many drawings have passed since it was last drawn, the first line selected. Printed
// by number, from the figures as they are at the print.
class CStats : public listframe::CListViewFrame {
public:
    explicit CStats(lottery::OpenLottery& openLottery);

    // Exchanges the selected line with m_lineText, then fills the list.
    void doDataExchange(platform::DataExchange& exchange) override;
    // Fills the list again when the drawings changed (the document has counted the figures
    // anew by then); whatever the update, the first line is selected after it.
    void onUpdate(platform::View* sender, long hint, platform::UpdateHint* hintObject) override;

protected:
    std::string printHeading() const override;
    std::string printLotteryPath() const override;
    int printTotalLines() const override;
    int printBase() const override;
    std::string printLine(int index) override;

private:
    void fill();

    lottery::OpenLottery& m_openLottery;
    // Shared with the list box, which reads it as long as it shows it.
    std::shared_ptr<StatisticsList> m_lines;
};

} // namespace statistics
