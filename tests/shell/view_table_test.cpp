#include "ShellFixture.h"
#include "platform/documents/ChildFrame.h"
#include "resources/Ids.h"
#include "views/ViewKinds.h"

#include <string>

namespace shelltest {
namespace {

// Each row's command is off below the drawings the row needs and on from there, and it shows
// a window of the row's template holding a view that is of the row's kind and of no other.
TEST_F(ShellTest, EachViewKindOpensFromItsCommandByItsRule) {
    for (const views::ViewKind& kind : views::ViewKinds()) {
        const std::string name = "VIEW" + std::to_string(kind.templateId);
        SCOPED_TRACE(name);
        if (kind.neededDrawings > 0) {
            ASSERT_NE(app().openDocumentFile(makeLottery(name + "FEW", kind.neededDrawings - 1)),
                      nullptr);
            EXPECT_FALSE(enabled(kind.command));
            app().sendCommand(ids::FileClose);
        }
        ASSERT_NE(app().openDocumentFile(makeLottery(name, kind.neededDrawings)), nullptr);
        EXPECT_TRUE(enabled(kind.command));
        EXPECT_TRUE(app().sendCommand(kind.command));
        const platform::ChildFrame* shown = frame().activeChildFrame();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->menuResourceId(), kind.templateId);
        for (const views::ViewKind& other : views::ViewKinds())
            EXPECT_EQ(other.isKind(shown->view()), &other == &kind) << other.templateId;
        app().sendCommand(ids::FileClose);
        ASSERT_FALSE(openLottery().isOpen());
    }
}

} // namespace
} // namespace shelltest
