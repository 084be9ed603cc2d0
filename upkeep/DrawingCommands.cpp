#include "upkeep/DrawingCommands.h"

#include "engine/EngineErrors.h"
#include "engine/TableEngine.h"
#include "lottery/DrawingDate.h"
#include "platform/seams/MessageBox.h"
#include "upkeep/CAddDrawingDlg.h"
#include "upkeep/CFileMaintDlg.h"
#include "upkeep/CMergeDlg.h"
#include "upkeep/DrawingLookupDlg.h"

#include <algorithm>

namespace lottery {

using engine::EngineCheck;

namespace {

void Changed(LotteryContext& context) {
    context.openLottery.updateCode = drawingsChanged;
    if (context.recompute)
        context.recompute();
}

// Makes the drawing of the date typed current and reads it into the record buffer.
bool MakeDrawingCurrent(LotteryContext& context, const std::string& dateText) {
    engine::TableEngine& engine = context.engine;
    const OpenLottery& open = context.openLottery;
    engine::EngineDate date = 0;
    if (!ParseDrawingDate(dateText, date))
        return false;
    EngineCheck(engine.PutDate(open.recordHandle, dateField, date));
    if (EngineCheck(engine.SearchKey(open.tableHandle, open.recordHandle, 1, 0)) !=
        engine::status::Ok)
        return false;
    EngineCheck(engine.RecGet(open.tableHandle, open.recordHandle));
    return true;
}

void RemovedOne(OpenLottery& openLottery) {
    --openLottery.drawingCount;
    openLottery.lastDrawing = std::max(openLottery.lastDrawing - 1, 0);
}

} // namespace

void OnAddDrawing(LotteryContext& context) {
    engine::TableEngine& engine = context.engine;
    OpenLottery& open = context.openLottery;
    const bool edit = open.editMode == editing;
    if (!edit && open.drawingCount >= maxDrawings) {
        platform::MessageBox(lotteryFullMessage, platform::MessageIcon::Stop);
        return;
    }

    CAddDrawingDlg dialog(engine, open);
    dialog.m_date = edit ? open.editDate : context.today;
    if (edit)
        dialog.m_numbers = open.editNumbers;
    if (dialog.doModal() != platform::Dialog::Ok)
        return;

    auto numbers = dialog.m_numbers;
    if (open.duplicatesAllowed == noRepeats) {
        std::sort(numbers.begin(), numbers.begin() + CountedNumbers(open.numbersDrawn));
    }
    // The dialog only closes with OK on a date that reads.
    engine::EngineDate date = 0;
    if (!ParseDrawingDate(dialog.m_date, date))
        return;
    PutDrawing(engine, open.recordHandle, date, numbers);
    if (edit) {
        EngineCheck(engine.RecUpdate(open.tableHandle, open.recordHandle));
    } else if (EngineCheck(engine.RecAppend(open.tableHandle, open.recordHandle)) ==
               engine::status::Ok) {
        ++open.drawingCount;
        ++open.lastDrawing;
    }
    Changed(context);
}

void OnEditDrawing(LotteryContext& context) {
    engine::TableEngine& engine = context.engine;
    OpenLottery& open = context.openLottery;
    CEditDrawingDlg dialog(engine, open);
    dialog.m_date = context.today;
    if (dialog.doModal() != platform::Dialog::Ok || dialog.m_date.empty())
        return;

    // The drawing found stays current until the update replaces it.
    if (!MakeDrawingCurrent(context, dialog.m_date))
        return;
    open.editNumbers = ReadDrawingNumbers(engine, open.recordHandle);

    open.editMode = editing;
    open.updateCode = drawingsChanged;
    open.editDate = dialog.m_date;
    OnAddDrawing(context);
    open.editMode = 0;
    open.editNumbers = {};
    open.editDate.clear();
}

void OnDeleteDrawing(LotteryContext& context) {
    engine::TableEngine& engine = context.engine;
    OpenLottery& open = context.openLottery;
    CDeleteDrawingDlg dialog(engine, open);
    dialog.m_date = context.today;
    if (dialog.doModal() != platform::Dialog::Ok || dialog.m_date.empty())
        return;

    // Without the drawing current, a delete would remove whatever record happened to be.
    if (!MakeDrawingCurrent(context, dialog.m_date))
        return;
    if (EngineCheck(engine.RecDelete(open.tableHandle)) == engine::status::Ok)
        RemovedOne(open);
    Changed(context);
}

void OnMergeData(LotteryContext& context) {
    CMergeDlg dialog(context.engine, context.openLottery);
    dialog.doModal();
    if (context.openLottery.updateCode == drawingsChanged)
        Changed(context);
}

void OnFileMaintenance(LotteryContext& context) {
    engine::TableEngine& engine = context.engine;
    OpenLottery& open = context.openLottery;
    CFileMaintDlg dialog(open.drawingCount);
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
        RemovedOne(open);
    }
    Changed(context);
}

} // namespace lottery
