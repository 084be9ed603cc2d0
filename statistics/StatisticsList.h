#pragma once

#include "model/lottery/OpenLottery.h"
#include "platform/controls/LineSource.h"

#include <array>
#include <cstdint>
#include <string>

namespace statistics {

// The lines of the Statistics view: the figures of every number lowNumber to highNumber as
// they were when taken, formatted when a line is asked for. Line i is the number lowNumber + i,
// which is also the text order of the lines. A lottery with an extra pool has a heading line
// after them and then one line per extra number, in the same form.
class StatisticsList : public platform::LineSource {
public:
    // Takes timesDrawn and drawingsSince of every number of the lottery, extras included.
    void assign(const lottery::OpenLottery& openLottery);
    int mainLineCount() const;

    int lineCount() const override;
    std::string line(int index) const override;
    std::string widestLine() const override;

private:
    struct Figures {
        std::int32_t timesDrawn = 0;
        std::int32_t drawingsSince = 0;
    };
    std::array<Figures, lottery::numberRows> m_figures{};
    std::array<Figures, lottery::numberRows> m_extraFigures{};
    int m_lowNumber = 0;
    int m_highNumber = -1;
    int m_extraLow = 0;
    int m_extraHigh = -1;
};

} // namespace statistics
