#pragma once

#include "model/statistics/CompareCounts.h"
#include "platform/controls/Dialog.h"

#include <cstdint>

namespace engine {
class TableEngine;
}

namespace statistics {

// "Compare Drawings" (108): counts how many drawings of a range matched the typed numbers 0 to
// 7 times, in any order or position by position. OK checks the numbers and the range, then
// counts, showing the counts as they grow; the dialog stays open for another OK until Cancel.
// In a lottery with an extra pool it also counts the prize tiers ("5 + 1"), with the ticket's
// extra numbers typed unless the extras come from the main numbers.
class CCompareDlg : public platform::Dialog {
public:
    CCompareDlg(engine::TableEngine& engine, const lottery::OpenLottery& openLottery);

    std::int16_t m_firstDrawing = 1;
    std::int16_t m_lastDrawing = 0;
    lottery::TypedNumbers m_numbers{};
    bool m_matchPosition = false;
    lottery::MatchCounts m_hits{};
    lottery::ExtraNumbers m_extras{};

protected:
    void onInitDialog() override;
    void onOK() override;
    void doDataExchange(platform::DataExchange& exchange) override;

private:
    void showHits(const lottery::MatchCounts& hits);
    int typedExtras() const;
    // False, with the message shown, when the typed extras cannot be a ticket's.
    bool checkExtras();
    void showPrizeTiers();

    engine::TableEngine& m_engine;
    const lottery::OpenLottery& m_openLottery;
};

} // namespace statistics
