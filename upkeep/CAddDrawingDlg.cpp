#include "upkeep/CAddDrawingDlg.h"

#include "engine/TableEngine.h"
#include "model/lottery/DrawingChanges.h"
#include "model/lottery/DrawingChecks.h"
#include "model/lottery/DrawingDate.h"
#include "model/lottery/OpenLottery.h"
#include "platform/controls/DataExchange.h"
#include "platform/seams/MessageBox.h"
#include "resources/Ids.h"
#include "resources/LotteryDialogs.h"

namespace upkeep {

using namespace lottery;

CAddDrawingDlg::CAddDrawingDlg(engine::TableEngine& engine, const OpenLottery& openLottery,
                               const DrawingEntry& entry)
    : platform::Dialog(resources::AddDrawingDialogTemplate(CountedExtras(openLottery.extra))),
      m_date(entry.date), m_numbers(entry.numbers), m_extras(entry.extras), m_engine(engine),
      m_openLottery(openLottery), m_mode(entry.mode) {}

void CAddDrawingDlg::onInitDialog() {
    platform::Dialog::onInitDialog();
    if (m_mode == DrawingEntry::Mode::Edit)
        setCaption("Edit Drawing");
    // Numbers 4 to 7 take part only in lotteries that draw that many.
    for (int i = 3; i < numbersPerRecord; ++i)
        controls().enable(ids::DrawingNumber1 + i, m_openLottery.numbersDrawn > i);
}

void CAddDrawingDlg::doDataExchange(platform::DataExchange& exchange) {
    exchange.text(ids::DrawingDate, m_date, 10);
    // The fields beyond the numbers drawn are disabled: whatever an edited drawing holds there
    // (a merge stores any value) passes through, as nobody could correct it.
    const int counted = CountedNumbers(m_openLottery.numbersDrawn);
    for (int i = 0; i < numbersPerRecord; ++i) {
        std::int16_t& number = m_numbers[static_cast<std::size_t>(i)];
        if (i < counted)
            exchange.integer(ids::DrawingNumber1 + i, number, 0, 99);
        else
            exchange.integer(ids::DrawingNumber1 + i, number);
    }
    for (int i = 0; i < CountedExtras(m_openLottery.extra); ++i)
        exchange.integer(ids::DrawingExtra1 + i, m_extras[static_cast<std::size_t>(i)], 0, 99);
}

void CAddDrawingDlg::onOK() {
    if (!updateData(true))
        return;
    const NumbersCheck check = CheckNumbers(m_openLottery.params(), m_numbers);
    if (check != NumbersCheck::Passed) {
        platform::InputError(NumbersCheckMessage(check, m_openLottery.params()));
        return;
    }
    const ExtrasCheck extrasCheck = CheckExtras(m_openLottery.params(), m_numbers, m_extras);
    if (extrasCheck != ExtrasCheck::Passed) {
        platform::InputError(ExtrasCheckMessage(extrasCheck, m_openLottery.params()));
        controls().focus(ids::DrawingExtra1);
        return;
    }
    engine::EngineDate date = 0;
    if (!ParseDrawingDate(m_date, date)) {
        platform::InputError(badDateMessage);
        controls().focus(ids::DrawingDate);
        return;
    }
    // An edit may keep its own date; only a new drawing must not meet one on file.
    if (m_mode == DrawingEntry::Mode::Add) {
        if (lottery::DateOnFile(m_engine, m_openLottery, date)) {
            platform::InputError("A drawing for this date is\nalready on file in this lottery...");
            return;
        }
    }
    endDialog(Ok);
}

} // namespace upkeep
