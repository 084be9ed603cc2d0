#include "upkeep/DrawingCommands.h"

#include "engine/TableEngine.h"
#include "model/exchange/DrawingImport.h"
#include "model/lottery/DrawingChanges.h"
#include "model/lottery/DrawingChecks.h"
#include "model/lottery/DrawingDate.h"
#include "platform/seams/MessageBox.h"
#include "upkeep/CAddDrawingDlg.h"
#include "upkeep/CDrawingLookupDlg.h"
#include "upkeep/CFileMaintDlg.h"
#include "upkeep/CMergeDlg.h"

#include <optional>

namespace upkeep {

using namespace lottery;

namespace {

// Runs the Add dialog on `entry`; true on OK, with the drawing as it is to be stored.
bool EnterDrawing(const LotteryContext& context, const DrawingEntry& entry, DrawRecord& drawing) {
    const OpenLottery& open = context.openLottery;
    CAddDrawingDlg dialog(context.engine, open, entry);
    if (dialog.doModal() != platform::Dialog::Ok)
        return false;
    drawing.numbers = StoredOrder(open.params(), dialog.m_numbers);
    drawing.extras = StoredExtras(open.params(), dialog.m_extras);
    // The dialog only closes with OK on a date that reads.
    return ParseDrawingDate(dialog.m_date, drawing.date);
}

// The drawing of the date typed, read from the table.
bool DrawingOfDate(const LotteryContext& context, const std::string& dateText,
                   DrawRecord& drawing) {
    engine::EngineDate date = 0;
    return ParseDrawingDate(dateText, date) &&
           FindDrawing(context.engine, context.openLottery, date, drawing);
}

// A new drawing's date has its year written as most drawings on file have it, so that it sorts
// among them; an empty lottery keeps today's two-digit default.
std::string NewDrawingDate(const LotteryContext& context) {
    engine::EngineDate today = 0;
    if (LotteryYearForm(context.engine, context.openLottery) != YearForm::FourDigits ||
        !ParseDrawingDate(context.today, today))
        return context.today;
    WrittenDate written;
    engine::TableEngine::DateDecode(today, written.month, written.day, written.year);
    written.yearForm = written.year < 100 ? YearForm::TwoDigits : YearForm::FourDigits;
    engine::EngineDate date = 0;
    engine::TableEngine::DateEncode(written.month, written.day,
                                    StoredYear(written, YearForm::FourDigits), date);
    return StoredDateText(date);
}

} // namespace

std::optional<ChangeNotice> OnAddDrawing(const LotteryContext& context) {
    OpenLottery& open = context.openLottery;
    if (open.drawingCount >= maxDrawings) {
        platform::MessageBox(lotteryFullMessage, platform::MessageIcon::Stop);
        return std::nullopt;
    }
    DrawRecord drawing;
    if (!EnterDrawing(context, {DrawingEntry::Mode::Add, NewDrawingDate(context), {}, {}},
                      drawing))
        return std::nullopt;
    return AppendDrawing(context.engine, open, drawing);
}

std::optional<ChangeNotice> OnEditDrawing(const LotteryContext& context) {
    CEditDrawingDlg dialog(context.engine, context.openLottery);
    dialog.m_date = context.today;
    if (dialog.doModal() != platform::Dialog::Ok || dialog.m_date.empty())
        return std::nullopt;

    DrawRecord previous;
    if (!DrawingOfDate(context, dialog.m_date, previous))
        return std::nullopt;
    DrawRecord drawing;
    if (!EnterDrawing(context,
                      {DrawingEntry::Mode::Edit, dialog.m_date, previous.numbers, previous.extras},
                      drawing))
        return std::nullopt;
    return ReplaceDrawing(context.engine, context.openLottery, previous, drawing);
}

std::optional<ChangeNotice> OnDeleteDrawing(const LotteryContext& context) {
    CDeleteDrawingDlg dialog(context.engine, context.openLottery);
    dialog.m_date = context.today;
    if (dialog.doModal() != platform::Dialog::Ok || dialog.m_date.empty())
        return std::nullopt;

    DrawRecord drawing;
    if (!DrawingOfDate(context, dialog.m_date, drawing))
        return std::nullopt;
    return RemoveDrawing(context.engine, context.openLottery, drawing);
}

std::optional<ChangeNotice> OnMergeData(const LotteryContext& context) {
    const std::int32_t before = context.openLottery.drawingCount;
    CMergeDlg dialog(context.engine, context.openLottery);
    dialog.doModal();
    if (context.openLottery.drawingCount == before)
        return std::nullopt;
    return ChangeNotice(Change::DrawingsMerged);
}

std::optional<ChangeNotice> OnFileMaintenance(const LotteryContext& context) {
    CFileMaintDlg dialog(context.openLottery.drawingCount);
    if (dialog.doModal() != platform::Dialog::Ok || dialog.m_deleteCount <= 0)
        return std::nullopt;
    return RemoveOldestDrawings(context.engine, context.openLottery, dialog.m_deleteCount);
}

} // namespace upkeep
