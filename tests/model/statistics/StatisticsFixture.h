#pragma once

#include "model/lottery/LotteryLoad.h"
#include "model/lottery/OpenLottery.h"
#include "tests/model/EngineFixture.h"
#include "tests/support/LotteryBuilder.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lotterytest {

// Drawings of the given numbers on consecutive days, oldest first.
inline std::vector<testsupport::TestDrawing>
DrawingsOf(const std::vector<std::vector<std::int16_t>>& numbers) {
    std::vector<testsupport::TestDrawing> drawings =
        testsupport::ConsecutiveDrawings(static_cast<int>(numbers.size()));
    for (std::size_t i = 0; i < numbers.size(); ++i)
        drawings[i].numbers = numbers[i];
    return drawings;
}

// An open lottery of the given parameters and drawings, closed after the test.
class StatisticsFixture : public EngineFixture {
protected:
    void TearDown() override {
        lottery::CloseLottery(m_engine, m_open);
        EngineFixture::TearDown();
    }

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

    lottery::OpenLottery m_open;

private:
    int m_files = 0;
};

} // namespace lotterytest
