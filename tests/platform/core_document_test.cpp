/*
 * Drives documents, templates, frames and views through a shared fixture with two templates and a
 * main frame, and checks who is told what and in which order. Views and documents write to one
 * shared log, so most expectations compare its text after an action. A frame is first created and
 * then given its initial update, and the tests follow these two steps when they add a second view.
 * The last test adds a template of its own whose view is a form with controls, to fix the order of
 * creation, data exchange and first update.
 */
#include "CoreFixture.h"
#include "platform/controls/DataExchange.h"
#include "platform/documents/FormView.h"

#include <gtest/gtest.h>

namespace {

using coretest::Log;
using CoreDocument = coretest::FrameworkTest;

// Carries no data; the log records just whether a hint came with the update.
struct Hint : platform::UpdateHint {};

TEST_F(CoreDocument, UpdateAllViewsReachesEveryViewButTheSender) {
    platform::Document* document = open("one.tst");
    ASSERT_NE(document, nullptr);
    // Creating the frame attaches a second view to the document but sends it no update. That comes
    // from initialUpdateFrame, which logs "B update 0".
    platform::ChildFrame* other = second->createNewFrame(*document);
    ASSERT_NE(other, nullptr);
    second->initialUpdateFrame(*other, *document);
    ASSERT_EQ(document->views().size(), 2u);
    EXPECT_EQ(Log(), (std::vector<std::string>{"A update 0", "B update 0"}))
        << "each initial update reaches its own view only";

    Log().clear();
    Hint hint;
    document->updateAllViews(nullptr, 1, &hint);
    // The first view is the sender here and is passed over, so a hint of 8 reaches B alone, while
    // the null sender above left nobody out.
    document->updateAllViews(document->views()[0], 8);
    EXPECT_EQ(Log(), (std::vector<std::string>{"A update 1 with hint", "B update 1 with hint",
                                               "B update 8 from sender"}));
}

TEST_F(CoreDocument, ClosingTheLastFrameClosesTheDocument) {
    platform::Document* document = open("one.tst");
    ASSERT_NE(document, nullptr);
    platform::ChildFrame* other = second->createNewFrame(*document);
    ASSERT_NE(other, nullptr);
    second->initialUpdateFrame(*other, *document);

    // The document stays open as long as one view is left; closing the last frame then removes it
    // from its template and clears the main frame's title.
    other->close();
    EXPECT_EQ(first->documents().size(), 1u);
    EXPECT_EQ(document->views().size(), 1u);
    document->views()[0]->frame()->close();
    EXPECT_TRUE(first->documents().empty());
    EXPECT_EQ(Log().back(), "close one.tst");
    EXPECT_EQ(mainFrame->activeDocument(), nullptr);
    EXPECT_EQ(mainFrame->windowTitle().toStdString(), "Drawkeep 3.0");
}

TEST_F(CoreDocument, FileCloseClosesEveryFrameOfTheDocument) {
    platform::Document* document = open("one.tst");
    ASSERT_NE(document, nullptr);
    second->initialUpdateFrame(*second->createNewFrame(*document), *document);
    ASSERT_EQ(mainFrame->childFrames().size(), 2u);

    EXPECT_TRUE(application().sendCommand(ids::FileClose));
    EXPECT_TRUE(first->documents().empty());
    EXPECT_TRUE(mainFrame->childFrames().empty());
    // Two frames close but the document must report its closing once.
    EXPECT_EQ(std::count(Log().begin(), Log().end(), "close one.tst"), 1);
}

TEST_F(CoreDocument, AFileAlreadyOpenIsOnlyBroughtToTheFront) {
    platform::Document* document = open("one.tst");
    ASSERT_NE(document, nullptr);
    ASSERT_NE(open("two.tst"), nullptr);
    // The same pointer comes back and the count stays at 2, so no second document was made for the
    // path.
    EXPECT_EQ(open("one.tst"), document);
    EXPECT_EQ(first->documents().size(), 2u);
    EXPECT_EQ(mainFrame->activeDocument(), document);
    EXPECT_EQ(open("one.other"), nullptr) << "no template takes this extension";
}

// A caller that has loaded the file hands its document over; the template's factory is not asked.
TEST_F(CoreDocument, ADocumentHandedToTheTemplateIsTheOneShown) {
    // The file is the one other tests open with success, so the failure can only come from the
    // document handed in. If the template used its own factory, the open would succeed.
    struct Refusing : coretest::TestDocument {
        bool onOpenDocument(const std::string&) override { return false; }
    };
    const std::string path = folder() + "/one.tst";
    EXPECT_EQ(first->openDocumentFile(path, std::make_unique<Refusing>()), nullptr);
    // A refused open must leave neither a document nor an empty frame behind.
    EXPECT_TRUE(first->documents().empty());
    EXPECT_TRUE(mainFrame->childFrames().empty());

    auto made = std::make_unique<coretest::TestDocument>();
    // The plain pointer is taken before the move, since the unique_ptr is null afterwards and
    // there would be nothing to compare with.
    platform::Document* handed = made.get();
    EXPECT_EQ(first->openDocumentFile(path, std::move(made)), handed);
    ASSERT_EQ(first->documents().size(), 1u);
    EXPECT_EQ(mainFrame->activeDocument(), handed);
    EXPECT_EQ(handed->pathName(), path);
}

TEST(CoreDocString, DrawingsTemplateStrings) {
    using platform::DocTemplate;
    // The strings are found by their place between the newlines: the title is first, the filter
    // name fourth, the extension fifth and the file type's name seventh. The empty factories will
    // do because nothing is opened.
    const DocTemplate drawings(3,
                               "Drawings\nLumbra\nLUMBRA Document\nLUMBRA Files "
                               "(*.db)\n.db\nLumbraFileType\nLUMBRA File Type",
                               {}, {}, {});
    EXPECT_EQ(drawings.docString(DocTemplate::DocString::WindowTitle), "Drawings");
    EXPECT_EQ(drawings.docString(DocTemplate::DocString::FilterName), "LUMBRA Files (*.db)");
    EXPECT_EQ(drawings.docString(DocTemplate::DocString::FilterExtension), ".db");
    EXPECT_EQ(drawings.docString(DocTemplate::DocString::RegistryFileTypeName), "LUMBRA File Type");
    // The extension is compared without regard to case and as a whole, so ".DB" matches and ".dbx"
    // does not, although it begins the same.
    EXPECT_TRUE(drawings.matchesFile("/home/me/PICK6.DB"));
    EXPECT_FALSE(drawings.matchesFile("/home/me/PICK6.dbx"));
}

platform::DialogTemplate listPage() {
    platform::DialogTemplate page;
    page.id = 106;
    page.rect = {0, 0, 55, 35};
    page.childWindow = true;
    platform::ControlTemplate list;
    list.kind = platform::ControlKind::ListBox;
    list.id = 118;
    list.rect = {0, 0, 50, 30};
    list.style = platform::Sorted | platform::Notify;
    page.controls.push_back(list);
    return page;
}

// Logs each call the framework makes, so the test can read their order.
class ListForm : public platform::FormView {
public:
    ListForm() : FormView(listPage()) {}
    void doDataExchange(platform::DataExchange& exchange) override {
        exchange.listBoxString(118, m_line);
        Log().push_back("exchange");
    }
    void onUpdate(View*, long hint, platform::UpdateHint*) override {
        Log().push_back("update " + std::to_string(hint));
    }
    // Creation goes on after a return of 0: the exchange and the update follow it in the expected
    // log.
    int onCreate() override {
        Log().push_back("create");
        return 0;
    }

private:
    std::string m_line;
};

TEST_F(CoreDocument, FormViewExchangesBeforeItsFirstUpdate) {
    // The empty third string keeps the later ones in place, with the filter fourth and the
    // extension ".lst" fifth. Without it the template would not match the file.
    platform::DocTemplate* forms =
        application().addDocTemplate(std::make_unique<platform::DocTemplate>(
            5, "Lists\nLumbra\n\nLists (*.lst)\n.lst",
            [] { return std::make_unique<coretest::TestDocument>(); },
            [] { return std::make_unique<platform::ChildFrame>(); },
            [] { return std::make_unique<ListForm>(); }));
    ASSERT_NE(forms->openDocumentFile(folder() + "/one.lst"), nullptr);
    // The exchange runs before the first update, so an update can count on the form's data and
    // controls being tied together.
    EXPECT_EQ(Log(), (std::vector<std::string>{"create", "exchange", "update 0"}));

    auto* form = dynamic_cast<ListForm*>(mainFrame->activeView());
    ASSERT_NE(form, nullptr);
    // The rectangle is in pixels, not in the dialog units of the template: the widget ends up
    // exactly 300 by 200.
    form->moveControl(118, platform::Rect{0, 0, 300, 200}, true);
    EXPECT_EQ(form->controls().widget(118)->size(), QSize(300, 200));
}

} // namespace
