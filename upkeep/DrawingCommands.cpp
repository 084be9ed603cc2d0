#include "upkeep/DrawingCommands.h"

#include "engine/EngineErrors.h"
#include "engine/TableEngine.h"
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

using engine::EngineCheck;

namespace {

void Changed(LotteryContext& context, const ChangeNotice& notice) {
    if (context.recompute)
        context.recompute(notice);
}

void ChangedIfStored(LotteryContext& context, const std::optional<ChangeNotice>& notice) {
    if (notice)
        Changed(context, *notice);
}

// Runs the Add dialog on `entry`; true on OK, with the drawing as it is to be stored.
bool EnterDrawing(LotteryContext& context, const DrawingEntry& entry, DrawRecord& drawing) {
    const OpenLottery& open = context.openLottery;
    CAddDrawingDlg dialog(context.engine, open, entry);
    if (dialog.doModal() != platform::Dialog::Ok)
        return false;
    drawing.numbers = StoredOrder(open.params(), dialog.m_numbers);
    // The dialog only closes with OK on a date that reads.
    return ParseDrawingDate(dialog.m_date, drawing.date);
}

// The drawing of the date typed, read from the table.
bool DrawingOfDate(LotteryContext& context, const std::string& dateText, DrawRecord& drawing) {
    engine::EngineDate date = 0;
    return ParseDrawingDate(dateText, date) &&
           FindDrawing(context.engine, context.openLottery, date, drawing);
}

} // namespace

void OnAddDrawing(LotteryContext& context) {
    OpenLottery& open = context.openLottery;
    if (open.drawingCount >= maxDrawings) {
        platform::MessageBox(lotteryFullMessage, platform::MessageIcon::Stop);
        return;
    }
    DrawRecord drawing;
    if (!EnterDrawing(context, {DrawingEntry::Mode::Add, context.today, {}}, drawing))
        return;
    ChangedIfStored(context, AppendDrawing(context.engine, open, drawing));
}

void OnEditDrawing(LotteryContext& context) {
    CEditDrawingDlg dialog(context.engine, context.openLottery);
    dialog.m_date = context.today;
    if (dialog.doModal() != platform::Dialog::Ok || dialog.m_date.empty())
        return;

    DrawRecord previous;
    if (!DrawingOfDate(context, dialog.m_date, previous))
        return;
    DrawRecord drawing;
    if (!EnterDrawing(context, {DrawingEntry::Mode::Edit, dialog.m_date, previous.numbers},
                      drawing))
        return;
    ChangedIfStored(context,
                    ReplaceDrawing(context.engine, context.openLottery, previous, drawing));
}

void OnDeleteDrawing(LotteryContext& context) {
    CDeleteDrawingDlg dialog(context.engine, context.openLottery);
    dialog.m_date = context.today;
    if (dialog.doModal() != platform::Dialog::Ok || dialog.m_date.empty())
        return;

    DrawRecord drawing;
    if (!DrawingOfDate(context, dialog.m_date, drawing))
        return;
    ChangedIfStored(context, RemoveDrawing(context.engine, context.openLottery, drawing));
}

void OnMergeData(LotteryContext& context) {
    const std::int32_t before = context.openLottery.drawingCount;
    CMergeDlg dialog(context.engine, context.openLottery);
    dialog.doModal();
    if (context.openLottery.drawingCount != before)
        Changed(context, ChangeNotice(Change::DrawingsMerged));
}

void OnFileMaintenance(LotteryContext& context) {
    engine::TableEngine& engine = context.engine;
    OpenLottery& open = context.openLottery;
    const std::int32_t before = open.drawingCount;
    CFileMaintDlg dialog(before);
    if (dialog.doModal() != platform::Dialog::Ok || dialog.m_deleteCount <= 0)
        return;

    // The parameter record first, then the oldest drawing; should that step fail, the
    // parameter record would be the one removed.
    EngineCheck(engine.RecFirst(open.tableHandle));
    if (EngineCheck(engine.RecNext(open.tableHandle)) != engine::status::Ok)
        return;
    for (int i = 0; i < dialog.m_deleteCount; ++i) {
        // A refused delete would be refused again for every drawing after it: one message.
        if (EngineCheck(engine.RecDelete(open.tableHandle)) != engine::status::Ok)
            break;
        open.countRemovedDrawing();
    }
    if (open.drawingCount != before)
        Changed(context, ChangeNotice(Change::OldestRemoved));
}

} // namespace upkeep
