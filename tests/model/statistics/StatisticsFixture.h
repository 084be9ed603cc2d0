/*
 * Gives statistics tests a real lottery on file to count over: test rows become dated drawings,
 * are written to a file in the test folder and opened into the shared m_open. One helper has the
 * builder write the drawings before opening; the other opens an empty lottery and appends them one
 * by one. A test calls a helper first and then passes m_engine and m_open to the code under test;
 * TearDown closes the lottery.
 */
#pragma once

#include "engine/EngineDate.h"
#include "model/lottery/DrawingChanges.h"
#include "model/lottery/LotteryLoad.h"
#include "model/lottery/NumberFigures.h"
#include "model/lottery/OpenLottery.h"
#include "tests/model/EngineFixture.h"
#include "tests/support/LotteryBuilder.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace lotterytest {

// Drawings of the given numbers on consecutive days, oldest first.
inline std::vector<testsupport::TestDrawing>
DrawingsOf(const std::vector<std::vector<std::int16_t>>& numbers) {
    // ConsecutiveDrawings supplies one dated drawing per row; only its numbers are replaced below,
    // so row order is date order.
    std::vector<testsupport::TestDrawing> drawings =
        testsupport::ConsecutiveDrawings(static_cast<int>(numbers.size()));
    for (std::size_t i = 0; i < numbers.size(); ++i)
        drawings[i].numbers = numbers[i];
    return drawings;
}

// An open lottery of the given parameters and drawings, closed after the test.
class StatisticsFixture : public EngineFixture {
protected:
    // The lottery is closed first, while the engine it was opened with has not yet been through
    // the base TearDown.
    void TearDown() override {
        lottery::CloseLottery(m_engine, m_open);
        EngineFixture::TearDown();
    }

    // Must stay void, because ASSERT_TRUE returns from the function it stands in. That return ends
    // only this helper, not the calling test.
    void open(std::int16_t low, std::int16_t high, std::int16_t drawn,
              const std::vector<testsupport::TestDrawing>& drawings,
              std::int16_t duplicates = lottery::noRepeats) {
        const std::string name = "STATS" + std::to_string(++m_files);
        const std::string path = testsupport::LotteryBuilder(m_engine, m_dir.file(name))
                                     .params(low, high, drawn, duplicates)
                                     .drawings(drawings)
                                     .build();
        ASSERT_TRUE(lottery::OpenLotteryFile(m_engine, m_open, path).opened());
    }

    // A lottery with an extra pool; drawing i (from 1) is dated day i of January 2000, as
    // DrawingsOf dates it, and holds numbers[i - 1] and extras[i - 1].
    void openWithExtras(std::int16_t low, std::int16_t high, std::int16_t drawn,
                        const lottery::ExtraPool& pool,
                        const std::vector<std::vector<std::int16_t>>& numbers,
                        const std::vector<std::vector<std::int16_t>>& extras) {
        const std::string name = "EXTRAS" + std::to_string(++m_files);
        const std::string path = testsupport::LotteryBuilder(m_engine, m_dir.file(name))
                                     .params(low, high, drawn)
                                     .extraPool(pool)
                                     .build();
        ASSERT_TRUE(lottery::OpenLotteryFile(m_engine, m_open, path).opened());
        // Both lists are indexed by the size of numbers, so extras needs at least as many rows.
        // Each row must fit the record's array, since std::copy checks no bounds.
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            lottery::DrawRecord drawing;
            drawing.date = engine::detail::dayNumber(1, static_cast<int>(i + 1), 2000);
            std::copy(numbers[i].begin(), numbers[i].end(), drawing.numbers.begin());
            std::copy(extras[i].begin(), extras[i].end(), drawing.extras.begin());
            ASSERT_TRUE(lottery::AppendDrawing(m_engine, m_open, drawing));
        }
        // Runs after the last append, so the figures are built with all the drawings on file.
        lottery::BuildNumberFigures(m_engine, m_open);
    }

    lottery::OpenLottery m_open;

private:
    // Counted up before each build, so two lotteries in one test get different names, such as
    // STATS1 and EXTRAS2.
    int m_files = 0;
};

} // namespace lotterytest
