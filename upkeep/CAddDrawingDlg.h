#pragma once

#include "model/lottery/LotteryFile.h"
#include "platform/controls/Dialog.h"

#include <array>
#include <cstdint>
#include <string>

namespace engine {
class TableEngine;
}

namespace lottery {
struct OpenLottery;
}

namespace upkeep {

// What the Add dialog opens on: a new drawing, or the drawing an edit changes.
struct DrawingEntry {
    enum class Mode { Add, Edit };
    Mode mode = Mode::Add;
    std::string date;
    std::array<std::int16_t, lottery::numbersPerRecord> numbers{};
    lottery::ExtraNumbers extras{};
};

// "Add new drawing" (104), also the second step of an edit, then captioned "Edit Drawing".
// OK checks, in order, the range of the numbers, repeats (lotteries without them), the extra
// numbers of a lottery with an extra pool, the date and,
// when adding, that no drawing of that date is on file; the first failure shows its message
// and keeps the dialog open.
class CAddDrawingDlg : public platform::Dialog {
public:
    CAddDrawingDlg(engine::TableEngine& engine, const lottery::OpenLottery& openLottery,
                   const DrawingEntry& entry);

    std::string m_date;
    std::array<std::int16_t, lottery::numbersPerRecord> m_numbers{};
    lottery::ExtraNumbers m_extras{};

protected:
    void onInitDialog() override;
    void onOK() override;
    void doDataExchange(platform::DataExchange& exchange) override;

private:
    engine::TableEngine& m_engine;
    const lottery::OpenLottery& m_openLottery;
    DrawingEntry::Mode m_mode;
};

} // namespace upkeep
