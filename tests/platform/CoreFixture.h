#pragma once

#include "platform/documents/Application.h"
#include "platform/documents/ChildFrame.h"
#include "platform/documents/DocTemplate.h"
#include "platform/documents/Document.h"
#include "platform/documents/MainFrame.h"
#include "platform/documents/View.h"
#include "resources/Ids.h"
#include "tests/support/NoWindowsLeft.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// Small resources, documents and views for the framework's own tests.
namespace coretest {

inline constexpr int MainMenu = 2;
inline constexpr int ChildMenu = 3;
inline constexpr int OtherChildMenu = 4;

class FixtureResources : public platform::ResourceSource {
public:
    explicit FixtureResources(std::string imagePath) : m_imagePath(std::move(imagePath)) {}

    std::optional<platform::MenuTemplate> menu(int id) const override {
        if (id == MainMenu)
            return platform::MenuTemplate{
                MainMenu,
                {popup("&File", {item("&New\tCtrl+N", ids::FileNew),
                                 item("&Open...", ids::FileOpen), item("", 0),
                                 item("Recent", ids::FileMru1), item("Recent", ids::FileMru1 + 1),
                                 item("", 0), item("E&xit", ids::AppExit)}),
                 popup("&Help", {item("&About", ids::AppAbout)})}};
        if (id == ChildMenu || id == OtherChildMenu)
            return platform::MenuTemplate{
                id,
                {popup("&File", {item("&Close", ids::FileClose), item("&Print", ids::FilePrint)}),
                 popup("&Drawing", {item("&Add new drawing", ids::AddDrawing, true)}),
                 popup("&Window", {item("&Cascade", ids::WindowCascade)})}};
        return std::nullopt;
    }
    std::vector<platform::Accelerator> accelerators(int id) const override {
        if (id != MainMenu)
            return {};
        return {{"Ctrl+N", ids::FileNew}, {"Ctrl+D", ids::AddDrawing}};
    }
    std::string string(int id) const override {
        if (id == ids::AddDrawing)
            return "Add drawings to the database";
        if (id == ids::ChartCombo)
            return "Select a chart type";
        return {};
    }
    std::optional<platform::ToolbarTemplate> toolbar(int id) const override {
        if (id != MainMenu)
            return std::nullopt;
        return platform::ToolbarTemplate{id, {ids::FileNew, 0, ids::AddDrawing, 0, 0, 0}};
    }
    std::string toolbarImagePath(int) const override { return m_imagePath; }
    std::string commandHelpTopic(int command) const override {
        if (command == ids::AddDrawing)
            return "drawings.html#add";
        return command == ids::HelpUsing ? "index.html#using" : std::string();
    }
    std::string windowHelpTopic(int menuId) const override {
        return menuId == ChildMenu ? "drawings.html" : "index.html";
    }

private:
    static platform::MenuItem item(const std::string& text, int command, bool grayed = false) {
        platform::MenuItem made;
        made.text = text;
        made.command = command;
        made.grayed = grayed;
        return made;
    }
    static platform::MenuItem popup(const std::string& text,
                                    std::vector<platform::MenuItem> items) {
        platform::MenuItem made;
        made.text = text;
        made.popup = std::move(items);
        return made;
    }

    std::string m_imagePath;
};

// What the test documents and views report, in order.
inline std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

class TestDocument : public platform::Document {
public:
    bool onOpenDocument(const std::string&) override { return true; }
    void onCloseDocument() override {
        Log().push_back("close " + title());
        Document::onCloseDocument();
    }
};

class TestView : public platform::View {
public:
    explicit TestView(std::string name) : m_name(std::move(name)) {}
    void onUpdate(View* sender, long hint, platform::UpdateHint* hintObject) override {
        Log().push_back(m_name + " update " + std::to_string(hint) +
                        (sender ? " from sender" : "") + (hintObject ? " with hint" : ""));
    }
    const std::string& name() const { return m_name; }

private:
    std::string m_name;
};

class TestApplication : public platform::Application {
public:
    TestApplication() : Application(s_argc, s_argv, "drawkeep-test", "DKP") {}

    platform::Document* openDocumentFile(const std::string& path) override {
        opened.push_back(path);
        return Application::openDocumentFile(path);
    }

    std::vector<std::string> opened;

private:
    static inline int s_argc = 1;
    static inline char s_name[] = "core-test";
    static inline char* s_argv[] = {s_name, nullptr};
};

// An application with a main frame on the fixture resources and two templates: ".tst" files
// open in views "A" (menu 3); template 4 opens views "B" on an open document.
class FrameworkTest : public testing::Test {
protected:
    void SetUp() override {
        Log().clear();
        ASSERT_TRUE(m_folder.isValid());
        QImage strip(2 * 16, 15, QImage::Format_RGB32);
        strip.fill(Qt::darkBlue);
        const QString image = m_folder.filePath("toolbar.png");
        ASSERT_TRUE(strip.save(image));
        m_resources = std::make_unique<FixtureResources>(image.toStdString());
        m_application = std::make_unique<TestApplication>();
        m_application->setResources(m_resources.get());
        m_application->setTitle("Drawkeep 3.0");
        first = addTemplate(ChildMenu, "Drawings\nLumbra\n\nTest Files (*.tst)\n.tst", "A");
        second = addTemplate(OtherChildMenu, "Statistics\nLumbra\n\n\n", "B");
        auto frame = std::make_unique<platform::MainFrame>();
        mainFrame = frame.get();
        m_application->setMainFrame(std::move(frame));
        ASSERT_TRUE(mainFrame->loadFrame(MainMenu));
        mainFrame->show();
    }

    void TearDown() override {
        m_application.reset();
        Log().clear();
    }

    platform::DocTemplate* addTemplate(int id, const std::string& strings, std::string viewName) {
        return application().addDocTemplate(std::make_unique<platform::DocTemplate>(
            id, strings, [] { return std::make_unique<TestDocument>(); },
            [] { return std::make_unique<platform::ChildFrame>(); },
            [viewName] { return std::make_unique<TestView>(viewName); }));
    }

    platform::Document* open(const std::string& name) {
        return application().openDocumentFile(
            m_folder.filePath(QString::fromStdString(name)).toStdString());
    }

    TestApplication& application() { return *m_application; }
    std::string folder() const { return m_folder.path().toStdString(); }

    platform::MainFrame* mainFrame = nullptr;
    platform::DocTemplate* first = nullptr;
    platform::DocTemplate* second = nullptr;

private:
    QTemporaryDir m_folder;
    std::unique_ptr<FixtureResources> m_resources;
    std::unique_ptr<TestApplication> m_application;
};

} // namespace coretest
