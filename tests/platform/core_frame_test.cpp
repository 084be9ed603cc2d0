/*
 * Runs a main frame, supplied by the shared fixture, through its menus, status bar, toolbar,
 * accelerators, titles and child window placement, and checks the resulting Qt widgets. Helpers
 * look menu entries up by their visible text, and the tests open documents to bring child frames
 * and their menus into play. Command rules are evaluated when a menu opens, at idle or when a
 * shortcut fires, so a test brings about that moment itself before it checks whether an action is
 * enabled. Most rules capture local flags by reference, which lets one registered rule give
 * different answers within a test.
 */
#include "CoreFixture.h"
#include "platform/controls/ComboBox.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

using CoreFrame = coretest::FrameworkTest;

// Texts are taken as Qt stores them, with the "&" of the mnemonic, from left to right, so
// comparing the result checks the order of the menus as well as their presence.
std::vector<std::string> menuTitles(const platform::MainFrame& frame) {
    std::vector<std::string> titles;
    for (const QAction* action : frame.menuBar()->actions())
        titles.push_back(action->text().toStdString());
    return titles;
}

// Both texts must match exactly, including "&", and the first match wins. A caller that expects
// the text to change has to keep the returned pointer, as a second lookup by the old text would
// find nothing.
QAction* item(const platform::MainFrame& frame, const std::string& menu, const std::string& text) {
    for (QAction* top : frame.menuBar()->actions()) {
        // An entry without a submenu is passed over here, because its null menu would be
        // dereferenced below.
        if (top->text().toStdString() != menu || !top->menu())
            continue;
        for (QAction* action : top->menu()->actions()) {
            if (action->text().toStdString() == text)
                return action;
        }
    }
    return nullptr;
}

// Sends the signal Qt gives just before a menu appears, without putting a popup on the screen. An
// unknown title does nothing, and a matching entry must have a menu.
void openMenu(const platform::MainFrame& frame, const std::string& menu) {
    for (QAction* top : frame.menuBar()->actions()) {
        if (top->text().toStdString() == menu)
            emit top->menu()->aboutToShow();
    }
}

TEST_F(CoreFrame, ChildMenuIsShownWhileItsFrameIsActive) {
    EXPECT_EQ(menuTitles(*mainFrame), (std::vector<std::string>{"&File", "&Help"}));
    platform::Document* document = open("one.tst");
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(menuTitles(*mainFrame), (std::vector<std::string>{"&File", "&Drawing", "&Window"}));
    ASSERT_NE(item(*mainFrame, "&Drawing", "&Add new drawing"), nullptr);

    // With the only child frame gone no child is active, so the bar has to fall back to the main
    // frame's own menus.
    mainFrame->activeChildFrame()->close();
    EXPECT_EQ(menuTitles(*mainFrame), (std::vector<std::string>{"&File", "&Help"}));
}

TEST_F(CoreFrame, MenuItemsFollowTheRulesWhenTheMenuOpens) {
    ASSERT_NE(open("one.tst"), nullptr);
    QAction* add = item(*mainFrame, "&Drawing", "&Add new drawing");
    ASSERT_NE(add, nullptr);
    EXPECT_FALSE(add->isEnabled()) << "the template greys it";

    // The rule captures the flag by reference, so changing the flag changes its next answer
    // without registering it again.
    platform::Document* document = mainFrame->activeDocument();
    bool allowed = true;
    document->onCommand(ids::AddDrawing, [] {});
    document->onUpdateCommand(ids::AddDrawing,
                              [&](platform::CommandUi& ui) { ui.enable(allowed); });
    // The first opening has to override the greyed state from the template and the second has to
    // grey the item again, which shows that the rule is asked at each opening and its answer is
    // not kept.
    openMenu(*mainFrame, "&Drawing");
    EXPECT_TRUE(add->isEnabled());
    allowed = false;
    openMenu(*mainFrame, "&Drawing");
    EXPECT_FALSE(add->isEnabled());
}

TEST_F(CoreFrame, RecentFilesFillTheirMenuItems) {
    // With no recent files yet, opening the menu leaves the placeholder in place under its
    // original text, greyed.
    openMenu(*mainFrame, "&File");
    QAction* firstRecent = item(*mainFrame, "&File", "Recent File");
    ASSERT_NE(firstRecent, nullptr);
    EXPECT_FALSE(firstRecent->isEnabled());

    application().addToRecentFileList("/data/A&B.tst");
    openMenu(*mainFrame, "&File");
    // The label starts with a numbered mnemonic, and an "&" in the path is doubled because Qt
    // would otherwise take it for a mnemonic: "A&B.tst" becomes "A&&B.tst".
    EXPECT_EQ(firstRecent->text().toStdString(), "&1 /data/A&&B.tst");
    EXPECT_TRUE(firstRecent->isEnabled());

    // As long as a path may be: shortened in the middle, to about the width of the menu.
    const QString deep = QStringLiteral("/data") + QStringLiteral("/folder").repeated(570);
    // The path has 5 + 570 * 7 + 10 = 4005 characters. Being added last it takes the first place,
    // so the same action shows it.
    application().addToRecentFileList((deep + QStringLiteral("/PICK6.tst")).toStdString());
    openMenu(*mainFrame, "&File");
    const QString shown = firstRecent->text();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("&1 /data/"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("/PICK6.tst"))) << shown.toStdString();
    // U+2026 is the ellipsis put where the middle was cut; the start and the file name on either
    // side must survive.
    EXPECT_TRUE(shown.contains(QChar(0x2026)));
    EXPECT_LT(shown.size(), 80);
}

TEST_F(CoreFrame, StatusBarShowsPromptOfHighlightedItemThenReady) {
    // Offscreen the keyboard's lock states cannot be read: their panes stay blank.
    ASSERT_TRUE(mainFrame->createStatusBar(
        {platform::StatusPane::Message, platform::StatusPane::CapsLock,
         platform::StatusPane::NumLock, platform::StatusPane::ScrollLock}));
    EXPECT_EQ(mainFrame->messageText(), "Ready");
    ASSERT_NE(open("one.tst"), nullptr);

    QAction* add = item(*mainFrame, "&Drawing", "&Add new drawing");
    ASSERT_NE(add, nullptr);
    // Qt delivers the prompt as a status tip event to the given object, as it does when the
    // pointer rests on the item, so no menu has to be open.
    add->showStatusText(mainFrame);
    EXPECT_EQ(mainFrame->messageText(), "Add drawings to the database");
    // Standard commands keep the framework's prompts.
    item(*mainFrame, "&File", "&Close")->showStatusText(mainFrame);
    EXPECT_EQ(mainFrame->messageText(), "Close the active document");
    // An empty status tip is what Qt sends when the highlight leaves an item; it must bring back
    // the idle text and not blank the pane.
    QStatusTipEvent leave{QString()};
    QApplication::sendEvent(mainFrame, &leave);
    EXPECT_EQ(mainFrame->messageText(), "Ready");

    using platform::StatusPane;
    for (const StatusPane pane :
         {StatusPane::CapsLock, StatusPane::NumLock, StatusPane::ScrollLock})
        EXPECT_EQ(mainFrame->paneText(pane), "");
}

TEST_F(CoreFrame, LockPanesShowTheKeyboardFromTheStart) {
    using platform::StatusPane;
    // Reads the panes afresh at each call, so one lambda serves before and after the change of
    // reader.
    const auto panes = [&] {
        return std::vector<std::string>{mainFrame->paneText(StatusPane::CapsLock),
                                        mainFrame->paneText(StatusPane::NumLock),
                                        mainFrame->paneText(StatusPane::ScrollLock)};
    };
    // The reader is set before the status bar exists, so the very first texts already have to come
    // from it.
    mainFrame->setLockKeyReader([] { return platform::LockKeyStates{true, true, true}; });
    ASSERT_TRUE(mainFrame->createStatusBar(
        {StatusPane::Message, StatusPane::CapsLock, StatusPane::NumLock, StatusPane::ScrollLock}));
    EXPECT_EQ(panes(), (std::vector<std::string>{"CAP", "NUM", "SCRL"})) << "before any key";

    // A state that cannot be read, here the middle one, shows as blank just like a key that is
    // off. No event is processed before the check, so the new reader must count at once.
    mainFrame->setLockKeyReader([] { return platform::LockKeyStates{false, std::nullopt, true}; });
    EXPECT_EQ(panes(), (std::vector<std::string>{"", "", "SCRL"}));
}

TEST_F(CoreFrame, ToolbarFollowsTheRulesAtIdleAndSendsCommands) {
    ASSERT_TRUE(mainFrame->createToolbar(coretest::MainMenu));
    // The second argument is the index of the toolbar entry the combo box takes over. Entry 4 can
    // hold one, while entry 2 belongs to a button and gives a null pointer.
    platform::ComboBox* combo =
        mainFrame->createToolbarComboBox(ids::ChartCombo, 4, 120, 100, true);
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(mainFrame->createToolbarComboBox(ids::WheelCombo, 2, 120, 100, true), nullptr)
        << "entry 2 is a button";
    combo->addString("Frequency");

    // The toolbar also lists separators and actions without text, such as those Qt makes to carry
    // a widget; leaving them out gives the buttons in their visible order.
    const QList<QAction*> actions = mainFrame->toolbar()->actions();
    std::vector<QAction*> buttons;
    for (QAction* action : actions) {
        if (!action->isSeparator() && !action->text().isEmpty())
            buttons.push_back(action);
    }
    // The exact count matters because the buttons are told apart by position below: File New
    // first, then the one that sends AddDrawing.
    ASSERT_EQ(buttons.size(), 2u);

    int added = 0;
    int chartChosen = 0;
    bool chartRuleSawCombo = false;
    application().onCommand(ids::AddDrawing, [&] { ++added; });
    // The rule gets the combo box itself through the CommandUi, so a rule can work on the control
    // and not just enable or grey it.
    application().onUpdateCommand(ids::ChartCombo, [&](platform::CommandUi& ui) {
        chartRuleSawCombo = ui.control() == combo;
    });
    application().onNotification(ids::ChartCombo, platform::Notification::SelectionChange,
                                 [&] { ++chartChosen; });
    // The update is only scheduled here; it runs once the event loop turns, so the events must be
    // processed before the states are checked.
    application().scheduleIdleUpdate();
    QApplication::processEvents();
    EXPECT_FALSE(buttons[0]->isEnabled()) << "nobody handles File New";
    EXPECT_TRUE(buttons[1]->isEnabled());
    EXPECT_TRUE(chartRuleSawCombo);

    buttons[1]->trigger();
    // Qt emits activated only when a user picks an entry, not when code changes the index, so the
    // test emits it by hand for entry 0.
    emit combo->widget()->activated(0);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(chartChosen, 1);
}

TEST_F(CoreFrame, ToolbarRefusesAStripWithTooFewImages) {
    // Replaces just the toolbar description, which now asks for three images; the image strip is
    // still the one the fixture provides.
    struct ShortStrip : coretest::FixtureResources {
        using FixtureResources::FixtureResources;
        std::optional<platform::ToolbarTemplate> toolbar(int id) const override {
            return platform::ToolbarTemplate{id, {ids::FileNew, ids::FileOpen, ids::FileClose}};
        }
    };
    // The strip's path is read from the current resources, so this must come before they are
    // replaced on the next line.
    const ShortStrip resources(application().resources().toolbarImagePath(coretest::MainMenu));
    application().setResources(&resources);
    EXPECT_FALSE(mainFrame->createToolbar(coretest::MainMenu));
}

TEST_F(CoreFrame, AcceleratorRunsOnlyAnEnabledCommand) {
    int added = 0;
    bool allowed = false;
    application().onCommand(ids::AddDrawing, [&] { ++added; });
    application().onUpdateCommand(ids::AddDrawing,
                                  [&](platform::CommandUi& ui) { ui.enable(allowed); });
    // The shortcut is looked up among the actions attached to the main frame itself, not in a
    // menu.
    QAction* shortcut = nullptr;
    for (QAction* action : mainFrame->actions()) {
        if (action->shortcut() == QKeySequence(QStringLiteral("Ctrl+D")))
            shortcut = action;
    }
    ASSERT_NE(shortcut, nullptr);
    // No menu opens and no idle pass runs between the two triggers, so the rule must be asked at
    // the trigger itself. If the first one got through, the count would end at 2.
    shortcut->trigger();
    allowed = true;
    shortcut->trigger();
    EXPECT_EQ(added, 1);
}

TEST_F(CoreFrame, TitleNamesTheActiveDocumentAndChildrenKeepTheirOwn) {
    EXPECT_EQ(mainFrame->windowTitle().toStdString(), "Drawkeep 3.0");
    // Turning addDocumentTitle off before the window is created keeps the template's title in the
    // child's caption.
    struct PlainFrame : platform::ChildFrame {
        bool preCreateWindow(CreateOptions& options) override {
            options.addDocumentTitle = false;
            return true;
        }
    };
    // The description is one string with its parts separated by line breaks; the first part,
    // "Drawings", is the title the plain frame is expected to show.
    platform::DocTemplate* plain =
        application().addDocTemplate(std::make_unique<platform::DocTemplate>(
            coretest::ChildMenu, "Drawings\nLumbra\n\nFiles (*.db)\n.db",
            [] { return std::make_unique<coretest::TestDocument>(); },
            [] { return std::make_unique<PlainFrame>(); },
            [] { return std::make_unique<coretest::TestView>("plain"); }));
    platform::Document* document = plain->openDocumentFile(folder() + "/PICK6.db");
    ASSERT_NE(document, nullptr);
    // The main window still names the document, by file name without its folder, even though the
    // child's caption leaves it out.
    EXPECT_EQ(mainFrame->windowTitle().toStdString(), "Drawkeep 3.0 - PICK6.db");
    EXPECT_EQ(mainFrame->activeChildFrame()->windowTitle().toStdString(), "Drawings");

    ASSERT_NE(open("two.tst"), nullptr);
    EXPECT_EQ(mainFrame->activeChildFrame()->windowTitle().toStdString(), "two.tst")
        << "a frame that keeps the document title shows it";
}

TEST_F(CoreFrame, ExitClosesEveryDocumentAndTheMainWindow) {
    ASSERT_NE(open("one.tst"), nullptr);
    application().sendCommand(ids::AppExit);
    EXPECT_FALSE(mainFrame->isVisible());
    // The last log entry must be the closing of the document, so nothing else is logged after it
    // during exit.
    EXPECT_EQ(coretest::Log().back(), "close one.tst");
    EXPECT_TRUE(first->documents().empty());
}

TEST_F(CoreFrame, CascadeKeepsWindowsLargeStepsThemAndLeavesTheActiveOnTop) {
    ASSERT_NE(open("one.tst"), nullptr);
    ASSERT_NE(open("two.tst"), nullptr);
    platform::ChildFrame* active = mainFrame->activeChildFrame();
    application().sendCommand(ids::WindowCascade);

    const std::vector<platform::ChildFrame*> frames = mainFrame->childFrames();
    ASSERT_EQ(frames.size(), 2U);
    // The viewport is measured after the command, so the limits below are those of the space the
    // windows really have.
    const QSize area = frames[0]->mdiArea()->viewport()->size();
    for (const platform::ChildFrame* frame : frames) {
        EXPECT_GE(frame->width(), area.width() / 2);
        EXPECT_GE(frame->height(), area.height() / 2);
        // QRect::right() is x + width - 1, so a window that ends flush with the edge gives one
        // less than the area's width.
        EXPECT_LE(frame->geometry().right(), area.width());
        EXPECT_LE(frame->geometry().bottom(), area.height());
    }
    const QPoint step = frames[1]->pos() - frames[0]->pos();
    EXPECT_GT(step.x(), 0) << "the active window, created last, is stepped down";
    EXPECT_EQ(step.x(), step.y());
    // Cascading restacks the windows, which must not hand the activation to another one.
    EXPECT_EQ(mainFrame->activeChildFrame(), active);
}

TEST_F(CoreFrame, NewWindowsOpenSteppedInsideTheArea) {
    // Three windows give two steps to compare, so the last check can tell a constant step from a
    // single offset.
    for (const char* name : {"one.tst", "two.tst", "three.tst"})
        ASSERT_NE(open(name), nullptr);
    const std::vector<platform::ChildFrame*> frames = mainFrame->childFrames();
    ASSERT_EQ(frames.size(), 3U);
    const QSize area = frames[0]->mdiArea()->size();
    for (const platform::ChildFrame* frame : frames) {
        EXPECT_GE(frame->x(), 0);
        EXPECT_LE(frame->geometry().right(), area.width());
        EXPECT_LE(frame->geometry().bottom(), area.height());
    }
    const QPoint step = frames[1]->pos() - frames[0]->pos();
    EXPECT_GT(step.x(), 0);
    EXPECT_EQ(step.x(), step.y());
    EXPECT_EQ(frames[2]->pos() - frames[1]->pos(), step);
}

} // namespace

namespace {

// A view whose contents, known once it is filled, are as wide as it is told.
class WideView : public platform::View {
public:
    explicit WideView(int width) : m_width(width) {}
    // The child belongs to the view's widget, which deletes it. Its width is set as a minimum so
    // that the layout has to report it as needed space.
    void onInitialUpdate() override {
        auto* contents = new QWidget(widget());
        contents->setMinimumWidth(m_width);
        contents->setMinimumHeight(20);
    }

private:
    int m_width;
};

// Tries contents that fit the usual width, contents that need a wider window and contents wider
// than the whole area. With an area of 1000 the usual width is 750, and the contents are 250, 900
// and 2000.
TEST_F(CoreFrame, AChildWindowOpensWideEnoughForItsContentsWithinTheArea) {
    const int area = mainFrame->mdiArea()->width();
    // Three quarters of the area, but at least 480: an area of 800 gives 600, one of 500 gives
    // 480.
    const int usual = std::max(480, area * 3 / 4);
    for (const int contents : {area / 4, area * 9 / 10, area * 2}) {
        // The width is captured by value because the application takes over the template, which
        // may outlive this turn of the loop.
        auto* wide = application().addDocTemplate(std::make_unique<platform::DocTemplate>(
            coretest::OtherChildMenu, "Wide\nLumbra\n\n\n",
            [] { return std::make_unique<coretest::TestDocument>(); },
            [] { return std::make_unique<platform::ChildFrame>(); },
            [contents] { return std::make_unique<WideView>(contents); }));
        platform::Document* document = wide->openDocumentFile("");
        ASSERT_NE(document, nullptr);
        const platform::ChildFrame* frame = mainFrame->activeChildFrame();
        ASSERT_NE(frame, nullptr);
        const int right = frame->x() + frame->width();
        // In a small area the usual width alone may pass the right edge, so the limit is the
        // larger of the two.
        EXPECT_LE(right, std::max(area, frame->x() + usual)) << contents;
        // The room for contents is the area less the frame's offset and its borders. With an area
        // of 1000, offset 0 and borders of 10, contents of 900 fit in 990 and must be shown in
        // full, while 2000 stops the window at the edge.
        if (contents < usual)
            EXPECT_EQ(frame->width(), usual) << contents;
        else if (contents < area - frame->x() - (frame->width() - frame->widget()->width()))
            EXPECT_GE(frame->widget()->width(), contents) << contents;
        else
            EXPECT_EQ(right, area) << contents;
        // Closes the window so that the next width does not open stepped behind this one.
        document->onCloseDocument();
    }
}

} // namespace
