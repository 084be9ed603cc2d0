#pragma once

#include "platform/controls/Dialog.h"

#include <cstdint>
#include <memory>

namespace engine {
class TableEngine;
}
namespace lottery {
struct OpenLottery;
}

namespace statistics {

class DrawingSumsList;

// "Sums and Spreads" (163): the drawings of a range by their sum and by their odd/even and
// low/high splits, with bars, under the mean sum and the range of the middle 80%.
class CNumberSumsDlg : public platform::Dialog {
public:
    CNumberSumsDlg(engine::TableEngine& engine, const lottery::OpenLottery& openLottery,
                   std::int32_t first, std::int32_t last);
    ~CNumberSumsDlg() override;

protected:
    void onInitDialog() override;

private:
    engine::TableEngine& m_engine;
    const lottery::OpenLottery& m_openLottery;
    std::int32_t m_first;
    std::int32_t m_last;
    std::shared_ptr<DrawingSumsList> m_rows;
};

} // namespace statistics
