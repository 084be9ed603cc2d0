#include "graphics/CGraphvw.h"
#include "platform/controls/ComboBox.h"
#include "platform/documents/Document.h"
#include "platform/documents/StandardPrompts.h"
#include "resources/Ids.h"
#include "tests/shell/ShellFixture.h"

#include <QMdiSubWindow>
#include <string>
#include <vector>

namespace shelltest {
namespace {

graphics::CGraphvw* GraphicsViewOf(platform::Document* document) {
    for (platform::View* view : document->views())
        if (auto* graphics = dynamic_cast<graphics::CGraphvw*>(view))
            return graphics;
    return nullptr;
}

TEST_F(ShellTest, GraphicsOpensOneChartWindowForALotteryWithDrawings) {
    ASSERT_NE(app().openDocumentFile(makeLottery("EMPTY", 0)), nullptr);
    EXPECT_FALSE(enabled(ids::ViewGraphics)) << "nothing to chart";
    app().closeAllDocuments();

    ASSERT_NE(app().openDocumentFile(makeLottery("CHART", 12)), nullptr);
    ASSERT_TRUE(enabled(ids::ViewGraphics));
    EXPECT_TRUE(app().sendCommand(ids::ViewGraphics));
    EXPECT_TRUE(app().sendCommand(ids::ViewGraphics));
    ASSERT_EQ(frame().childFrames().size(), 2u);
    platform::Document* document = frame().activeDocument();
    graphics::CGraphvw* view = GraphicsViewOf(document);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(frame().activeView(), view);
    EXPECT_EQ(frame().activeChildFrame()->windowTitle().toStdString(), "Graphics");
    for (const int id : {ids::SetDrawingRange, ids::ForecastGraph, ids::HotNumbersGraph,
                         ids::ColdNumbersGraph, ids::FrequencyGraph})
        EXPECT_TRUE(enabled(id)) << id;
    EXPECT_FALSE(enabled(ids::ExtraNumbersGraph)) << "a lottery without an extra pool";
    app().closeAllDocuments();

    const std::string twoPools = testsupport::LotteryBuilder(engine(), m_folder.file("POWER"))
                                     .params(1, 49, 6)
                                     .extraPool({1, 1, 26, false})
                                     .drawings(testsupport::ConsecutiveDrawings(12))
                                     .build();
    ASSERT_NE(app().openDocumentFile(twoPools), nullptr);
    ASSERT_TRUE(app().sendCommand(ids::ViewGraphics));
    ASSERT_TRUE(enabled(ids::ExtraNumbersGraph));
    EXPECT_TRUE(app().sendCommand(ids::ExtraNumbersGraph));
    graphics::CGraphvw* extras = GraphicsViewOf(frame().activeDocument());
    ASSERT_NE(extras, nullptr);
    EXPECT_EQ(extras->chartType(), lottery::ChartExtraFrequency);
}

TEST_F(ShellTest, TheToolbarsChartComboBoxDrivesTheActiveChart) {
    ASSERT_NE(app().openDocumentFile(makeLottery("COMBO", 12)), nullptr);
    ASSERT_TRUE(app().sendCommand(ids::ViewGraphics));
    graphics::CGraphvw* view = GraphicsViewOf(frame().activeDocument());
    ASSERT_NE(view, nullptr);
    platform::ComboBox& combo = *frame().chartCombo();

    // The user picks "Forecast", the second line of the sorted list.
    combo.setCurSel(1);
    EXPECT_TRUE(app().sendCommand(ids::ChartCombo, platform::Notification::SelectionChange));
    EXPECT_EQ(view->chartType(), lottery::ChartForecast);

    // The menu switches the chart; the combo box follows at the next idle update.
    EXPECT_TRUE(app().sendCommand(ids::ColdNumbersGraph));
    frame().updateToolbar();
    EXPECT_EQ(combo.text(combo.curSel()), "Cold Numbers");
}

TEST_F(ShellTest, ChartCommandsSayWhatTheyShow) {
    const std::vector<std::pair<int, std::string>> prompts{
        {ids::SetDrawingRange, "Select Range for the graph"},
        {ids::ForecastGraph, "Graphic representation of the forecast numbers"},
        {ids::HotNumbersGraph, "Graphic representation of hot numbers"},
        {ids::ColdNumbersGraph, "Graphic representation of cold numbers"},
        {ids::FrequencyGraph, "Graphic of drawing frequency"},
        {ids::ViewGraphics, "View a graphic representation of the lottery"},
    };
    for (const auto& [id, prompt] : prompts)
        EXPECT_EQ(platform::PromptPart(app().commandPrompt(id)), prompt) << id;
}

} // namespace
} // namespace shelltest
