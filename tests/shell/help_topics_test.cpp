/*
 * Checks the built-in help against the menus in both directions: windows and commands must lead to
 * an existing page and anchor, and commands named in a page must exist on a menu. Both checks draw
 * on one walk over the menu templates, which gathers window ids, command ids and readable "Menu >
 * Item" names. A last test opens the help window and follows its button that passes a page to the
 * browser.
 */
#include "ShellFixture.h"
#include "platform/documents/Templates.h"
#include "resources/HelpTopics.h"
#include "resources/Ids.h"
#include "resources/Menus.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QUrl>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

// Reads a page from the Qt resources compiled into the program. A page that cannot be opened gives
// an empty string, so callers treat a missing page and an empty one alike.
QString PageText(const QString& page) {
    QFile file(QStringLiteral(":/help/") + page);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// "page.html#anchor" names a page of the help that has an element of that id.
void ExpectTopicExists(const std::string& topic, const std::string& what) {
    const QString text = QString::fromStdString(topic);
    // Splits at the first '#': "wheeling-guarantees.html#check" gives that page and the anchor
    // "check". A topic without '#' has an empty anchor, and then only the page is checked.
    const QString page = text.section(QLatin1Char('#'), 0, 0);
    const QString anchor = text.section(QLatin1Char('#'), 1);
    const QString html = PageText(page);
    EXPECT_FALSE(html.isEmpty()) << what << ": no page " << topic;
    if (!anchor.isEmpty()) {
        // This is a plain text search for id="check", so the pages must write their ids in double
        // quotes and without spaces around the equals sign.
        EXPECT_TRUE(html.contains(QStringLiteral("id=\"%1\"").arg(anchor)))
            << what << ": no anchor " << topic;
    }
}

// Cuts the text at the tab, which drops the shortcut, and then removes the ampersands:
// "&Open\tCtrl+O" becomes "Open".
QString Plain(const std::string& menuText) {
    return QString::fromStdString(menuText)
        .section(QLatin1Char('\t'), 0, 0)
        .remove(QLatin1Char('&'));
}

// Walks the menu tree depth first. The name built for an item uses the popup directly above it and
// not the whole path, so an item two levels down is named after the inner popup.
void Collect(const std::vector<platform::MenuItem>& items, const QString& popup,
             std::vector<int>& commands, std::set<QString>& names) {
    for (const platform::MenuItem& item : items) {
        if (!item.popup.empty())
            Collect(item.popup, Plain(item.text), commands, names);
        // An entry with command 0 has nothing to look up in the help. Its popup, if it has one,
        // was already walked above.
        if (item.command == 0)
            continue;
        // A command that appears on several menus is listed once for each; the set of names drops
        // repeats.
        commands.push_back(item.command);
        names.insert(popup + QStringLiteral(" > ") + Plain(item.text));
    }
}

struct Menus {
    std::vector<int> windows;
    std::vector<int> commands;
    std::set<QString> names;
};

Menus AllMenus() {
    Menus menus;
    // Menu ids are found by trial, from 0 to 99. A menu given an id of 100 or more would escape
    // these tests until the limit is raised.
    for (int id = 0; id < 100; ++id)
        if (const std::optional<platform::MenuTemplate> menu = resources::MenuResource(id)) {
            menus.windows.push_back(id);
            Collect(menu->items, QString(), menus.commands, menus.names);
        }
    return menus;
}

TEST(HelpTopics, EveryWindowAndEveryCommandOfTheMenusHasItsTopic) {
    const Menus menus = AllMenus();
    // Without this floor an empty result would let both loops below pass without checking
    // anything.
    ASSERT_GE(menus.windows.size(), 6u);
    for (const int window : menus.windows) {
        const std::string topic = resources::WindowHelpTopic(window);
        EXPECT_FALSE(topic.empty()) << "menu " << window;
        ExpectTopicExists(topic, "menu " + std::to_string(window));
    }
    for (const int command : menus.commands) {
        const std::string topic = resources::CommandHelpTopic(command);
        EXPECT_FALSE(topic.empty()) << "command " << command;
        ExpectTopicExists(topic, "command " + std::to_string(command));
    }
}

// Pages name commands as "<b>Menu &gt; Item</b>".
TEST(HelpTopics, NoPageNamesACommandThatIsNotThere) {
    const Menus menus = AllMenus();
    // The pattern runs on the raw HTML, hence the escaped "&gt;". The captured words are compared
    // as they stand in the page.
    const QRegularExpression command(QStringLiteral("<b>([^<]*) &gt; ([^<]*)</b>"));
    const QStringList pages = QDir(QStringLiteral(":/help")).entryList({QStringLiteral("*.html")});
    // Guards against resources that were not linked in: with no pages the loop would pass without
    // looking at a thing.
    ASSERT_GE(pages.size(), 10);
    for (const QString& page : pages) {
        const QString html = PageText(page);
        for (const QRegularExpressionMatch& match : command.globalMatch(html)) {
            // Joined with the same " > " that Collect uses; the two must stay alike or no name
            // would match.
            const QString name = match.captured(1) + QStringLiteral(" > ") + match.captured(2);
            EXPECT_TRUE(menus.names.count(name))
                << page.toStdString() << " names " << name.toStdString();
        }
        EXPECT_FALSE(html.contains(QStringLiteral("later version"))) << page.toStdString();
    }
}

using HelpWindow = shelltest::ShellTest;

TEST_F(HelpWindow, ABrowserGetsACopyOfThePageShown) {
    std::vector<std::string> urls;
    // Records the address instead of starting a real browser, and reports success. The list is
    // captured by reference and is read after the click.
    app().setUrlOpener([&](const std::string& url) {
        urls.push_back(url);
        return true;
    });
    app().showHelp("wheeling-guarantees.html#check");
    QWidget* window = nullptr;
    // The window is looked up by object name among the visible top-level widgets, so renaming the
    // object breaks this test.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("helpWindow") && widget->isVisible())
            window = widget;
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->findChild<QTextBrowser*>()->toPlainText().isEmpty());
    window->findChild<QPushButton*>(QStringLiteral("openInBrowser"))->click();
    window->close();

    ASSERT_EQ(urls.size(), 1u);
    const QUrl url(QString::fromStdString(urls.front()));
    EXPECT_TRUE(url.isLocalFile()) << urls.front();
    EXPECT_EQ(url.fragment(), QStringLiteral("check"));
    QFile copy(url.toLocalFile());
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    // A browser cannot read Qt resources, so the page has to exist as a real file with the same
    // text.
    EXPECT_EQ(QString::fromUtf8(copy.readAll()),
              PageText(QStringLiteral("wheeling-guarantees.html")));
    // The style sheet must lie in the same folder as the copied page.
    EXPECT_TRUE(
        QFile::exists(QFileInfo(url.toLocalFile()).dir().filePath(QStringLiteral("style.css"))));
    EXPECT_TRUE(m_messages.texts().empty());
}

} // namespace
