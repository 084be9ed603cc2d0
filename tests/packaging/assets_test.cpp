#include "resources/Ids.h"
#include "resources/Toolbar.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

QString readResource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QStringList helpPages() {
    return QDir(":/help").entryList({"*.html"}, QDir::Files, QDir::Name);
}

} // namespace

// What the help viewer shows comes from the compiled-in copy; a page left out of it, or a link
// to a page that is not there, is a dead end for the user.
TEST(HelpPages, CompiledInCopyHoldsEverySourcePage) {
    const QStringList source =
        QDir(DKP_SOURCE_DIR "/resources/help").entryList(QDir::Files, QDir::Name);
    const QStringList compiled = QDir(":/help").entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(source.isEmpty());
    EXPECT_EQ(source, compiled);
    EXPECT_TRUE(compiled.contains("index.html"));
}

TEST(HelpPages, EveryLinkLeadsToAPageAndEveryPageIsReachable) {
    static const QRegularExpression reference(R"re((?:href|src)="([^"]*)")re");
    QSet<QString> linked;
    for (const QString& page : helpPages()) {
        const QString text = readResource(":/help/" + page);
        ASSERT_FALSE(text.isEmpty()) << page.toStdString();
        for (const auto& match : reference.globalMatch(text)) {
            const QString target = match.captured(1);
            SCOPED_TRACE(page.toStdString() + " -> " + target.toStdString());
            EXPECT_FALSE(target.contains(':') || target.startsWith('/'))
                << "links stay inside the help";
            const QString file = target.section('#', 0, 0);
            EXPECT_TRUE(QFile::exists(":/help/" + file));
            const QString anchor = target.section('#', 1);
            if (!anchor.isEmpty()) {
                EXPECT_TRUE(readResource(":/help/" + file).contains("id=\"" + anchor + "\""));
            }
            if (file != page)
                linked.insert(file);
        }
    }
    for (const QString& page : helpPages()) {
        if (page != "index.html") {
            EXPECT_TRUE(linked.contains(page)) << page.toStdString() << " is linked from nowhere";
        }
    }
}

TEST(Artwork, ToolbarStripHasOneImageForEveryButton) {
    const auto toolbar = resources::ToolbarResource(ids::MainFrameResource);
    ASSERT_TRUE(toolbar.has_value());
    const auto buttons = std::count_if(toolbar->entries.begin(), toolbar->entries.end(),
                                       [](int command) { return command != 0; });

    const QImage strip(resources::ToolbarImagePath);
    ASSERT_FALSE(strip.isNull());
    EXPECT_EQ(strip.width(), 16 * buttons);
    EXPECT_EQ(strip.height(), 15);
    EXPECT_TRUE(strip.hasAlphaChannel()) << "buttons sit on the toolbar's own background";

    for (int button = 0; button < buttons; ++button) {
        int opaque = 0;
        for (int y = 0; y < strip.height(); ++y)
            for (int x = 16 * button; x < 16 * (button + 1); ++x)
                opaque += qAlpha(strip.pixel(x, y)) > 0 ? 1 : 0;
        EXPECT_GT(opaque, 40) << "button " << button << " is (nearly) blank";
    }
}

TEST(Artwork, ProgramIconComesInItsSizes) {
    for (const int size : {48, 256}) {
        const QImage icon(QString(":/images/drawkeep-%1.png").arg(size));
        EXPECT_EQ(icon.size(), QSize(size, size)) << size;
    }
    EXPECT_TRUE(readResource(":/images/drawkeep.svg").contains("<svg"));
}
