#pragma once

#include "engine/EngineTypes.h"
#include "model/lottery/DrawingColumns.h"
#include "model/lottery/LotteryFile.h"
#include "platform/controls/LineSource.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace listings {

// The drawings the Drawings view lists, in date order, kept as they are read (a date and the
// numbers that count: 16 bytes a drawing of a six-number lottery, then its extra numbers) and
// formatted with FormatDrawingLine only when a line is asked for.
class DrawingList : public platform::LineSource {
public:
    // No drawings; lines are formatted for a lottery of numbersDrawn numbers up to highNumber,
    // and extraNumbers extras.
    void clear(int numbersDrawn, int highNumber, int extraNumbers = 0);
    // After every drawing listed: for a fill from the file, which is in date order.
    void append(const lottery::DrawRecord& drawing);
    // Lists just the drawings read from the file, without copying them.
    void assign(int numbersDrawn, int highNumber, lottery::DrawingColumns drawings);
    // The index of the drawing of that date; -1 when none is listed.
    int find(engine::EngineDate date) const;
    // Lists the drawing at its date's place and gives its index; -1, and nothing listed, when
    // a drawing of that date is listed already.
    int insert(const lottery::DrawRecord& drawing);
    void remove(int index);
    // The drawing at index takes the numbers of `drawing`, which has its date.
    void replace(int index, const lottery::DrawRecord& drawing);

    int lineCount() const override;
    std::string line(int index) const override;
    // Lines are all as wide for the dates and numbers a lottery allows.
    std::string widestLine() const override;

private:
    std::vector<std::int16_t>::iterator numbersOf(int index);
    // The numbers kept of a drawing, main then extras.
    std::array<std::int16_t, lottery::numbersPerRecord + lottery::maxExtraNumbers>
    kept(const lottery::DrawRecord& drawing) const;

    std::vector<engine::EngineDate> m_dates;
    // m_perDrawing numbers a drawing, one drawing after another.
    std::vector<std::int16_t> m_numbers;
    std::size_t m_perDrawing = static_cast<std::size_t>(lottery::CountedNumbers(0));
    std::size_t m_mainNumbers = m_perDrawing;
    int m_numbersDrawn = 0;
    int m_extraNumbers = 0;
    int m_highNumber = 0;
};

} // namespace listings
