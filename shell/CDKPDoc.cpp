#include "shell/CDKPDoc.h"

#include "model/lottery/ChangeNotice.h"
#include "model/lottery/DrawingDate.h"
#include "model/lottery/LotteryLoad.h"
#include "model/lottery/NumberFigures.h"
#include "model/lottery/OpenLottery.h"
#include "resources/Ids.h"
#include "statistics/StatisticsCommands.h"
#include "upkeep/DrawingCommands.h"
#include "upkeep/DrawingFileCommands.h"
#include "views/ViewKinds.h"

#include <optional>

namespace shell {

CDKPDoc::CDKPDoc(engine::TableEngine& engine, lottery::OpenLottery& openLottery)
    : m_engine(engine), m_openLottery(openLottery) {
    addCommands();
    addEnablingRules();
}

CDKPDoc::~CDKPDoc() {
    closeLottery();
}

std::unique_ptr<CDKPDoc> CDKPDoc::forLoadedLottery(engine::TableEngine& engine,
                                                   lottery::OpenLottery& loaded) {
    auto document = std::make_unique<CDKPDoc>(engine, loaded);
    document->m_ownsLottery = true;
    return document;
}

bool CDKPDoc::onOpenDocument(const std::string&) {
    // The file was opened and checked once, by the open that loaded the lottery; it is not
    // opened a second time here.
    return m_ownsLottery;
}

void CDKPDoc::onCloseDocument() {
    closeLottery();
    // Destroys this document: nothing may follow.
    platform::Document::onCloseDocument();
}

void CDKPDoc::Recompute(platform::View* sender, const lottery::ChangeNotice& notice) {
    lottery::UpdateNumberFigures(m_engine, m_openLottery, notice);
    // The update hands the views a hint they could change; the caller's notice stays as it is.
    lottery::ChangeNotice hint = notice;
    updateAllViews(sender, 0, &hint);
}

void CDKPDoc::closeLottery() {
    if (!m_ownsLottery)
        return;
    m_ownsLottery = false;
    lottery::CloseLottery(m_engine, m_openLottery);
}

upkeep::LotteryContext CDKPDoc::lotteryContext() const {
    return {m_engine, m_openLottery, lottery::TodayDateText()};
}

void CDKPDoc::runDrawingCommand(upkeep::DrawingCommand command) {
    if (const std::optional<lottery::ChangeNotice> notice = command(lotteryContext()))
        Recompute(nullptr, *notice);
}

void CDKPDoc::addCommands() {
    onCommand(ids::AddDrawing, [this] { runDrawingCommand(&upkeep::OnAddDrawing); });
    onCommand(ids::EditDrawing, [this] { runDrawingCommand(&upkeep::OnEditDrawing); });
    onCommand(ids::DeleteDrawing, [this] { runDrawingCommand(&upkeep::OnDeleteDrawing); });
    onCommand(ids::FileMaintenance, [this] { runDrawingCommand(&upkeep::OnFileMaintenance); });
    onCommand(ids::MergeData, [this] { runDrawingCommand(&upkeep::OnMergeData); });
    onCommand(ids::ImportDrawings, [this] { runDrawingCommand(&upkeep::OnImportDrawings); });
    onCommand(ids::ExportDrawings, [this] { upkeep::OnExportDrawings(lotteryContext()); });
    // The comparison and the statistics read the drawings and change nothing.
    onCommand(ids::CompareDrawings, [this] { statistics::OnCompare(m_engine, m_openLottery); });
    onCommand(ids::HotNumbers, [this] { statistics::OnHotNumbers(m_engine, m_openLottery); });
    onCommand(ids::ColdNumbers, [this] { statistics::OnColdNumbers(m_engine, m_openLottery); });
    onCommand(ids::HighLowAverage, [this] { statistics::OnHighLow(m_engine, m_openLottery); });
    onCommand(ids::Forecast, [this] { statistics::OnForecast(m_engine, m_openLottery); });
    // Every change is in the table the moment it is made; Save must never touch the file.
    onCommand(ids::FileSave, [] {});
}

void CDKPDoc::addEnablingRules() {
    const auto enableWhen = [this](int id, auto condition) {
        onUpdateCommand(id, [this, condition](platform::CommandUi& ui) {
            ui.enable(condition(m_openLottery.drawingCount));
        });
    };
    for (const views::ViewKind& kind : views::ViewKinds())
        enableWhen(kind.command,
                   [&kind](std::int32_t count) { return count >= kind.neededDrawings; });
    const auto hasDrawings = [](std::int32_t count) { return count != 0; };
    enableWhen(ids::FileMaintenance, hasDrawings);
    enableWhen(ids::CompareDrawings, hasDrawings);
    enableWhen(ids::DeleteDrawing, hasDrawings);
    enableWhen(ids::EditDrawing, hasDrawings);
    enableWhen(ids::ExportDrawings, hasDrawings);
    // One lottery at a time.
    enableWhen(ids::FileNew, [](std::int32_t) { return false; });
    enableWhen(ids::FileOpen, [](std::int32_t) { return false; });
    enableWhen(ids::FileClose, [](std::int32_t) { return true; });
}

} // namespace shell
