/*
 * Checks how a command travels along a list of targets and how its enabled state is worked out.
 * The plain tests hand short routes to RouteCommand, which runs a handler, and to UpdateCommandUi,
 * which leaves its answer in a CommandUi. Handlers write to locals captured by reference, so what
 * ran, and in which order, can be compared afterwards. The CoreRoute tests let the application
 * build the route itself from the open windows.
 */
#include "CoreFixture.h"
#include "platform/documents/Command.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using platform::CommandRoute;
using platform::CommandTarget;
using platform::CommandUi;

constexpr int Id = 32768;

struct Target : CommandTarget {
    explicit Target(std::string targetName) : name(std::move(targetName)) {}
    std::string name;
};

TEST(CoreCommand, FirstHandlerOnTheRouteRunsAndFirstEntryWins) {
    std::vector<std::string> ran;
    Target view("view"), document("document"), application("application");
    // The view has no entry, so the search passes over it. The document holds two entries for the
    // same command, and the earlier one must end the search before the second entry or the
    // application is reached.
    document.onCommand(Id, [&] { ran.push_back("document first"); });
    document.onCommand(Id, [&] { ran.push_back("document second"); });
    application.onCommand(Id, [&] { ran.push_back("application"); });

    EXPECT_TRUE(platform::RouteCommand({&view, &document, &application}, Id));
    EXPECT_FALSE(platform::RouteCommand({&view, &document, &application}, Id + 1));
    EXPECT_EQ(ran, std::vector<std::string>{"document first"});
}

TEST(CoreCommand, ProgramEntriesComeBeforeTheFrameworksOwn) {
    struct Framework : CommandTarget {
        explicit Framework(std::vector<std::string>& ran) {
            // The entry outlives the constructor and keeps a reference to the vector, so the
            // vector must be declared before the target, as the test below does.
            onFrameworkCommand(Id, [&ran] { ran.push_back("framework"); });
            onFrameworkUpdateCommand(Id, [](CommandUi& ui) { ui.enable(false); });
        }
    };
    std::vector<std::string> ran;
    Framework target(ran);
    CommandUi before(Id);
    platform::UpdateCommandUi({&target}, before);
    EXPECT_FALSE(before.isEnabled());

    // The program's entries are added after the framework's and still win, so precedence follows
    // the kind of entry and not the order of registration.
    target.onCommand(Id, [&] { ran.push_back("program"); });
    target.onUpdateCommand(Id, [](CommandUi& ui) { ui.enable(true); });
    target.execute(Id);
    CommandUi after(Id);
    platform::UpdateCommandUi({&target}, after);
    EXPECT_EQ(ran, std::vector<std::string>{"program"});
    EXPECT_TRUE(after.isEnabled());
}

TEST(CoreCommand, EnablingRules) {
    enum Rule { None, Enable, Disable };
    struct Case {
        const char* name;
        bool viewHandles;
        bool applicationHandles;
        Rule viewRule;
        Rule frameRule;
        bool enabled;
    };
    // Two questions are combined: does any target handle the command, and what does the nearest
    // rule say? In the fifth row the application handles it, the view enables and the frame
    // disables; the view comes first, so the result is enabled.
    const Case cases[] = {
        {"no handler anywhere is disabled", false, false, None, None, false},
        {"no handler beats an enabling rule", false, false, Enable, Enable, false},
        {"handled without a rule is enabled", false, true, None, None, true},
        {"a rule beats the handler's presence", true, false, None, Disable, false},
        {"the first rule on the route decides", false, true, Enable, Disable, true},
        {"the first rule may disable", true, true, Disable, Enable, false},
    };
    for (const Case& c : cases) {
        Target view("view"), frame("frame"), application("application");
        // None adds no entry at all, which differs from a rule that disables. The rule is captured
        // by value because the stored lambda outlives this parameter.
        const auto add = [](Target& target, Rule rule) {
            if (rule != None)
                target.onUpdateCommand(Id, [rule](CommandUi& ui) { ui.enable(rule == Enable); });
        };
        if (c.viewHandles)
            view.onCommand(Id, [] {});
        if (c.applicationHandles)
            application.onCommand(Id, [] {});
        add(view, c.viewRule);
        add(frame, c.frameRule);
        CommandUi ui(Id);
        platform::UpdateCommandUi({&view, &frame, &application}, ui);
        EXPECT_EQ(ui.isEnabled(), c.enabled) << c.name;
    }
}

TEST(CoreCommand, NotificationsAreNotCommands) {
    Target target("combo owner");
    int selections = 0;
    target.onNotification(ids::ChartCombo, platform::Notification::SelectionChange,
                          [&] { ++selections; });
    // Without a notification code the call asks for a plain command, so an entry for the same
    // control's selection change must not answer it.
    EXPECT_FALSE(platform::RouteCommand({&target}, ids::ChartCombo));
    EXPECT_TRUE(platform::RouteCommand({&target}, ids::ChartCombo,
                                       platform::Notification::SelectionChange));
    EXPECT_EQ(selections, 1);
}

TEST(CoreCommand, HandlerMayDestroyItsTarget) {
    auto target = std::make_unique<Target>("document");
    // The handler destroys the target that holds its own entry. Once it returns, execute may not
    // touch the target again and can only report the result.
    target->onCommand(Id, [&target] { target.reset(); });
    CommandTarget* raw = target.get();
    EXPECT_TRUE(raw->execute(Id));
    EXPECT_EQ(target, nullptr);
}

using CoreRoute = coretest::FrameworkTest;

// The active view, its document, the child frame, the main frame, the application.
TEST_F(CoreRoute, CommandVisitsActiveViewDocumentFrameMainFrameApplication) {
    platform::Document* document = open("one.tst");
    ASSERT_NE(document, nullptr);
    platform::View* view = mainFrame->activeView();
    platform::ChildFrame* child = mainFrame->activeChildFrame();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->document(), document);

    const CommandRoute route = application().commandRoute();
    const CommandRoute expected{view, document, child, mainFrame, &application()};
    EXPECT_EQ(route, expected);

    // The application and the main frame both handle the command at first, and the main frame
    // comes earlier on the route. Adding an entry to the document, earlier still, takes over the
    // second call.
    std::vector<std::string> ran;
    application().onCommand(Id, [&] { ran.push_back("application"); });
    mainFrame->onCommand(Id, [&] { ran.push_back("main frame"); });
    EXPECT_TRUE(application().sendCommand(Id));
    document->onCommand(Id, [&] { ran.push_back("document"); });
    EXPECT_TRUE(application().sendCommand(Id));
    EXPECT_EQ(ran, (std::vector<std::string>{"main frame", "document"}));
}

TEST_F(CoreRoute, WithoutDocumentOnlyFrameAndApplicationAreAsked) {
    EXPECT_EQ(application().commandRoute(), (CommandRoute{mainFrame, &application()}));
    // Views handle print themselves; with no view it has no handler and is disabled.
    EXPECT_FALSE(application().queryCommand(ids::FilePrint).isEnabled());
    // Close is disabled while no document is open. The same two queries give the opposite answer
    // after the file is opened, with no entry added by the test.
    EXPECT_FALSE(application().queryCommand(ids::FileClose).isEnabled());
    ASSERT_NE(open("one.tst"), nullptr);
    EXPECT_TRUE(application().queryCommand(ids::FilePrint).isEnabled());
    EXPECT_TRUE(application().queryCommand(ids::FileClose).isEnabled());
}

} // namespace
