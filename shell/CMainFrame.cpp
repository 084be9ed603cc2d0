#include "shell/CMainFrame.h"

#include "engine/EngineErrors.h"
#include "model/pool/PoolTable.h"
#include "platform/controls/ComboBox.h"
#include "platform/documents/ChildFrame.h"
#include "platform/documents/DocTemplate.h"
#include "platform/documents/Document.h"
#include "platform/documents/View.h"
#include "platform/printing/DrawingContext.h"
#include "resources/Ids.h"
#include "shell/CDKPApp.h"
#include "views/ViewKinds.h"
#include "wheeling/WheelMethods.h"

#include <cstdint>
#include <vector>

namespace shell {

namespace {

struct ComboEntry {
    const char* text;
    std::int64_t data;
};

// The views read the item data, never the position: the combo boxes sort their lines.
const std::vector<ComboEntry> chartEntries{
    {"Frequency", 0}, {"Hot Numbers", 1}, {"Cold Numbers", 3}, {"Forecast", 2}};

constexpr int chartComboEntry = 14;
constexpr int wheelComboEntry = 32;
constexpr int comboWidth = 120;
// Room for "Guaranteed Wheel".
constexpr int wheelComboWidth = 160;
constexpr int comboDropDownHeight = 100;

void Fill(platform::ComboBox& combo, const std::vector<ComboEntry>& entries) {
    for (const ComboEntry& entry : entries)
        combo.setItemData(combo.addString(entry.text), entry.data);
    combo.selectString(entries.front().text);
}

// The Wheeling view reads the method's mode as the item data.
std::vector<ComboEntry> WheelEntries() {
    std::vector<ComboEntry> entries;
    for (const wheeling::WheelMethod& method : wheeling::WheelMethods())
        entries.push_back({method.comboText.c_str(), static_cast<std::int64_t>(method.mode)});
    return entries;
}

} // namespace

CMainFrame::CMainFrame(CDKPApp& application) : m_application(application) {
    setWindowClassName("DKP");
    addCommands();
}

int CMainFrame::onCreate() {
    if (!createToolbar(ids::MainFrameResource))
        return -1;
    m_chartCombo = createToolbarComboBox(ids::ChartCombo, chartComboEntry, comboWidth,
                                         comboDropDownHeight, true);
    if (!m_chartCombo)
        return -1;
    m_wheelCombo = createToolbarComboBox(ids::WheelCombo, wheelComboEntry, wheelComboWidth,
                                         comboDropDownHeight, true);
    if (!m_wheelCombo)
        return -1;

    platform::FontDescription comboFont;
    comboFont.height = -13;
    comboFont.weight = 400;
    comboFont.face = "MS Sans Serif";
    comboFont.family = platform::FontFamily::Swiss;
    setToolbarFont(comboFont);

    Fill(*m_chartCombo, chartEntries);
    Fill(*m_wheelCombo, WheelEntries());

    using platform::StatusPane;
    if (!createStatusBar({StatusPane::Message, StatusPane::CapsLock, StatusPane::NumLock,
                          StatusPane::ScrollLock}))
        return -1;
    return 0;
}

void CMainFrame::onDestroy() {
    m_application.abandonOpening();
    engine::EngineCheck(m_application.tableEngine().EngineExit());
}

void CMainFrame::SwitchToView(platform::DocTemplate* docTemplate, const IsViewKind& isViewKind) {
    platform::ChildFrame* active = activeChildFrame();
    platform::Document* document = active ? active->document() : nullptr;
    if (!document || !docTemplate)
        return;
    for (platform::View* view : document->views()) {
        if (isViewKind(view) && view->frame()) {
            view->frame()->activate();
            return;
        }
    }
    if (platform::ChildFrame* frame = docTemplate->createNewFrame(*document))
        docTemplate->initialUpdateFrame(*frame, *document);
}

void CMainFrame::addCommands() {
    for (const views::ViewKind& kind : views::ViewKinds()) {
        onCommand(kind.command, [this, &kind] {
            SwitchToView(m_application.viewTemplate(kind.id), kind.isKind);
        });
        // While a document is active its own rules come first; this decides only without one.
        onUpdateCommand(kind.command, [](platform::CommandUi& ui) { ui.enable(false); });
    }
    onUpdateCommand(ids::FileClose, [](platform::CommandUi& ui) { ui.enable(false); });
    // The Pool Manager handles the transaction commands; they make sense only while it shows
    // one account's transactions.
    for (const int id : {ids::AddTransaction, ids::DeleteTransaction})
        onUpdateCommand(id, [](platform::CommandUi& ui) {
            ui.enable(poolbooks::ThePoolState().listingMode !=
                      poolbooks::PoolListingMode::Accounts);
        });
}

} // namespace shell
