#include "listings/DrawingList.h"

#include "engine/TableEngine.h"
#include "listings/DrawingLine.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace listings {

void DrawingList::clear(int numbersDrawn, int highNumber) {
    m_dates.clear();
    m_numbers.clear();
    m_numbersDrawn = numbersDrawn;
    m_highNumber = highNumber;
    m_perDrawing = static_cast<std::size_t>(lottery::CountedNumbers(numbersDrawn));
}

void DrawingList::append(const lottery::DrawRecord& drawing) {
    m_dates.push_back(drawing.date);
    m_numbers.insert(m_numbers.end(), drawing.numbers.begin(),
                     drawing.numbers.begin() + static_cast<std::ptrdiff_t>(m_perDrawing));
}

void DrawingList::assign(int numbersDrawn, int highNumber, lottery::DrawingColumns drawings) {
    clear(numbersDrawn, highNumber);
    m_dates = std::move(drawings.dates);
    m_numbers = std::move(drawings.numbers);
}

int DrawingList::find(engine::EngineDate date) const {
    const auto place = std::lower_bound(m_dates.begin(), m_dates.end(), date);
    if (place == m_dates.end() || *place != date)
        return -1;
    return static_cast<int>(place - m_dates.begin());
}

int DrawingList::insert(const lottery::DrawRecord& drawing) {
    const auto place = std::lower_bound(m_dates.begin(), m_dates.end(), drawing.date);
    if (place != m_dates.end() && *place == drawing.date)
        return -1;
    const int index = static_cast<int>(place - m_dates.begin());
    m_dates.insert(place, drawing.date);
    m_numbers.insert(numbersOf(index), drawing.numbers.begin(),
                     drawing.numbers.begin() + static_cast<std::ptrdiff_t>(m_perDrawing));
    return index;
}

void DrawingList::remove(int index) {
    m_dates.erase(m_dates.begin() + index);
    const auto first = numbersOf(index);
    m_numbers.erase(first, first + static_cast<std::ptrdiff_t>(m_perDrawing));
}

void DrawingList::replace(int index, const lottery::DrawRecord& drawing) {
    std::copy_n(drawing.numbers.begin(), m_perDrawing, numbersOf(index));
}

int DrawingList::lineCount() const {
    return static_cast<int>(m_dates.size());
}

std::string DrawingList::line(int index) const {
    const std::size_t drawing = static_cast<std::size_t>(index);
    int month = 0;
    int day = 0;
    int year = 0;
    // A date that does not read shows as 0/00/00; the fill reported it.
    static_cast<void>(engine::TableEngine::DateDecode(m_dates[drawing], month, day, year));
    std::array<std::int16_t, lottery::numbersPerRecord> numbers{};
    std::copy_n(m_numbers.begin() + static_cast<std::ptrdiff_t>(drawing * m_perDrawing),
                m_perDrawing, numbers.begin());
    return FormatDrawingLine(year, month, day, numbers, m_numbersDrawn, m_highNumber);
}

std::string DrawingList::widestLine() const {
    return m_dates.empty() ? std::string() : line(0);
}

std::vector<std::int16_t>::iterator DrawingList::numbersOf(int index) {
    return m_numbers.begin() +
           static_cast<std::ptrdiff_t>(static_cast<std::size_t>(index) * m_perDrawing);
}

} // namespace listings
