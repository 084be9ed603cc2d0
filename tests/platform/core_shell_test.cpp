/*
 * Exercises the ways in which files and help requests reach a running program: a request over a
 * local socket, a second copy of the program, files dropped on the main window, and the help
 * commands. A request is a short text ended by a zero byte, sent to a socket whose name is derived
 * from the window class name. The receiving side lives in the test's own process, so the tests
 * keep processing events while they wait, always up to a deadline. The last test checks the guard
 * that reports windows left open.
 */
#include "CoreFixture.h"
#include "platform/documents/OpenRequests.h"
#include "tests/support/ScriptedMessageBoxes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLocalSocket>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::OpenRequestServer;

// Quotes inside a path are not escaped. The path is everything between the opening [open(" and the
// closing ")], so a name with quotes in it survives.
TEST(CoreOpenRequest, FormatAndParse) {
    EXPECT_EQ(OpenRequestServer::FormatRequest("/l/PICK6.db"), "[open(\"/l/PICK6.db\")]");
    struct Case {
        const char* request;
        std::optional<std::string> path;
    };
    // An empty path is still a valid request and differs from no result, which stands for a
    // missing bracket, another command or empty text.
    const Case cases[] = {
        {"[open(\"/l/PICK6.db\")]", "/l/PICK6.db"},
        {"[open(\"/l/say \"hi\".db\")]", "/l/say \"hi\".db"},
        {"[open(\"\")]", ""},
        {"[open(\"/l/PICK6.db\")", std::nullopt},
        {"[close(\"/l/PICK6.db\")]", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OpenRequestServer::ParseRequest(c.request), c.path) << c.request;
}

// Nobody else may hand the program a file, and nothing is left behind: not the folder the socket
// is made in, nor the socket once the server is gone.
TEST(CoreOpenRequest, TheSocketIsTheUsersAloneAndGoesWithTheServer) {
    // A runtime folder of its own, which no other test writes to meanwhile.
    const QTemporaryDir runtime;
    // A null result means the variable was not set, which the end of the test needs to know in
    // order to unset it again and not leave it empty.
    const QByteArray previousRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    const std::string className = "DKPSocket";
    const QString socket = OpenRequestServer::SocketName(className);
    // If the socket lay elsewhere, the folder listing below would prove nothing.
    ASSERT_EQ(QFileInfo(socket).absolutePath(), runtime.path());
    {
        // The inner block sets the server's lifetime: its end destroys the server, and the socket
        // must vanish with it.
        OpenRequestServer server([](const std::optional<std::string>&) {});
        ASSERT_TRUE(server.listen(className));
        struct stat status {};
        ASSERT_EQ(stat(QFile::encodeName(socket).constData(), &status), 0);
        EXPECT_TRUE(S_ISSOCK(status.st_mode));
        // The mask keeps just the permission bits, which must be exactly 0700: everything for the
        // owner, nothing for group and others.
        EXPECT_EQ(status.st_mode & 0777u, static_cast<unsigned>(S_IRWXU));
        EXPECT_TRUE(OpenRequestServer::Send(className, std::nullopt));
        // QDir leaves sockets out unless QDir::System is given. With hidden entries listed too, a
        // leftover temporary folder could not go unnoticed.
        EXPECT_EQ(
            QDir(runtime.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList{QFileInfo(socket).fileName()});
    }
    EXPECT_FALSE(QFileInfo::exists(socket));
    // The same call succeeded while the server was listening, so the failure comes from its
    // absence.
    EXPECT_FALSE(OpenRequestServer::Send(className, std::nullopt));
    if (previousRuntime.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", previousRuntime);
}

// Environment variable that makes a run of the test act as the second copy. Its value is the
// window class name and the file to open, separated by a line break.
constexpr const char* SecondCopyRole = "DKP_CORE_SECOND_COPY";

// Run twice: by the test suite as the first copy, and by that first copy, in a process of its
// own, as the second copy.
TEST(CoreSingleCopy, SecondCopyHandsOverItsFileAndEnds) {
    // This branch runs in the child process and returns at the end, so the child never starts a
    // copy of its own.
    if (const QByteArray role = qgetenv(SecondCopyRole); !role.isEmpty()) {
        const QList<QByteArray> parts = role.split('\n');
        ASSERT_EQ(parts.size(), 2);
        coretest::TestApplication copy;
        // True means that a running copy took the file over and this one has to end, without
        // having created a main frame or any other window.
        EXPECT_TRUE(copy.activateRunningCopy(parts[0].toStdString(), parts[1].toStdString()));
        EXPECT_EQ(copy.mainFrame(), nullptr);
        EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
        return;
    }
    QTemporaryDir folder;
    // The process id keeps the name apart from that of another test run at the same time.
    const std::string className = "DKPTest" + std::to_string(getpid());
    coretest::TestApplication running;
    auto frame = std::make_unique<platform::MainFrame>();
    // The name is set before requests are accepted, because it is what the second copy looks for.
    frame->setWindowClassName(className);
    running.setMainFrame(std::move(frame));
    ASSERT_TRUE(running.enableShellOpen());
    // Minimized so that the last check can tell that the request brought the window back.
    running.mainFrame()->showMinimized();

    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A relative name: the running copy has another working folder.
    environment.insert(SecondCopyRole, QString::fromStdString(className) + "\nPICK 6.db");
    second.setProcessEnvironment(environment);
    // Only the second copy knows this folder, so the relative name has to be completed with it for
    // the expected full path to arrive.
    second.setWorkingDirectory(folder.path());
    // Starts this same test program, limited to this one test.
    second.start(
        QCoreApplication::applicationFilePath(),
        {QStringLiteral("--gtest_filter=CoreSingleCopy.SecondCopyHandsOverItsFileAndEnds")});
    ASSERT_TRUE(second.waitForStarted());
    QDeadlineTimer deadline(20000);
    // The running copy can answer only while its events are processed, so a blocking wait would
    // hold up both sides. The process may end before the request is handled or after, hence both
    // conditions.
    while ((second.state() != QProcess::NotRunning || running.opened.empty()) &&
           !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    // The child's own checks count here: a failed expectation makes the test program exit with a
    // nonzero code.
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardOutput().toStdString();
    EXPECT_EQ(running.opened,
              (std::vector<std::string>{folder.path().toStdString() + "/PICK 6.db"}));
    EXPECT_FALSE(running.mainFrame()->isMinimized()) << "the running copy is restored";
}

TEST(CoreSingleCopy, NoRunningCopyMeansThisOneRuns) {
    coretest::TestApplication alone;
    // With nobody listening under the name, the result is false and the caller has to go on as the
    // first copy.
    EXPECT_FALSE(alone.activateRunningCopy("DKPNobody" + std::to_string(getpid()), "x.db"));
}

using CoreShell = coretest::FrameworkTest;

// Writes the bytes on a connection of their own and waits until the program closes it, which it
// does once it has taken a request.
void SendAndWaitForClose(const std::string& className, const QByteArray& bytes) {
    QLocalSocket socket;
    socket.connectToServer(OpenRequestServer::SocketName(className));
    ASSERT_TRUE(socket.waitForConnected(2000));
    socket.write(bytes);
    // The server runs on this same thread, so the connection can close only while the loop below
    // processes events.
    const QDeadlineTimer deadline(5000);
    while (socket.state() != QLocalSocket::UnconnectedState && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(socket.state(), QLocalSocket::UnconnectedState) << "the connection was closed";
}

TEST_F(CoreShell, AFloodOfOpenRequestsOpensOneFile) {
    const std::string className = "DKPFlood" + std::to_string(getpid());
    mainFrame->setWindowClassName(className);
    ASSERT_TRUE(application().enableShellOpen());
    // The zero byte marks the end of a request and lets many of them follow each other on one
    // connection.
    const auto request = [&](const std::string& name) {
        QByteArray bytes =
            QByteArray::fromStdString(OpenRequestServer::FormatRequest(folder() + "/" + name));
        return bytes.append('\0');
    };

    // One connection: the first well-formed request counts, the rest is never read.
    QByteArray flood = QByteArrayLiteral("[close(\"x.tst\")]").append('\0');
    for (int i = 0; i < 2000; ++i)
        flood += request("flood" + std::to_string(i) + ".tst");
    SendAndWaitForClose(className, flood);
    // The leading close request is malformed and skipped, so flood0 is the first to count. The
    // 1999 after it must have no effect.
    EXPECT_EQ(application().opened, std::vector<std::string>{folder() + "/flood0.tst"});

    // Many connections while a dialog is open: only the newest waits for it to close.
    QDialog dialog(mainFrame);
    // Shown without exec(), which would block the test; being modal is enough to make the program
    // hold requests back.
    dialog.setModal(true);
    dialog.show();
    for (int i = 0; i < 40; ++i)
        SendAndWaitForClose(className, request("many" + std::to_string(i) + ".tst"));
    // Every connection was accepted and closed, yet the only file opened is still the one from the
    // flood.
    EXPECT_EQ(application().opened.size(), 1u);
    dialog.close();
    // Longer than a retry takes, so that any other request that waited would be opened too.
    const QDeadlineTimer deadline(1000);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Each waiting request replaced the one before it, so out of 0 to 39 just the last is opened.
    EXPECT_EQ(application().opened,
              (std::vector<std::string>{folder() + "/flood0.tst", folder() + "/many39.tst"}));
}

TEST_F(CoreShell, DroppedFilesGoToOpenDocumentFile) {
    mainFrame->dragAcceptFiles();
    QMimeData data;
    // The web address sits between two local files, which shows that it is skipped without ending
    // the list or changing the order.
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(folder() + "/one.tst")),
                  QUrl(QStringLiteral("https://example.org/two.tst")),
                  QUrl::fromLocalFile(QString::fromStdString(folder() + "/three.tst"))});
    // Qt offers a drop only to a widget that accepted the drag on entry, so acceptance is checked
    // before the drop is sent.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(mainFrame, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(mainFrame, &drop);

    EXPECT_EQ(application().opened,
              (std::vector<std::string>{folder() + "/one.tst", folder() + "/three.tst"}));
    EXPECT_EQ(first->documents().size(), 2u);
}

// Sets up a help of two small pages in the fixture's folder and replaces the opener of addresses
// with one that records them, so no real browser starts.
class CoreHelp : public CoreShell {
protected:
    void SetUp() override {
        // The base comes first because the folder and the application used below belong to it.
        CoreShell::SetUp();
        write("index.html", "<html><head><title>Program Help</title></head><body>"
                            "<h2 id=\"using\">Using help</h2></body></html>");
        write("drawings.html", "<html><head><title>Drawings</title></head><body>"
                               "<h2 id=\"add\">Add new drawing</h2></body></html>");
        application().setHelpFile(folder() + "/index.html");
        // The answer is read at each call, so a test can let the browser fail halfway through.
        application().setUrlOpener([this](const std::string& url) {
            urls.push_back(url);
            return browserAnswers;
        });
    }
    void TearDown() override {
        // The help window is closed before the base tears down, while the main window it belongs
        // to can still be relied on.
        if (QWidget* window = helpWindow())
            window->close();
        CoreShell::TearDown();
    }

    void write(const std::string& name, const char* text) {
        QFile file(QString::fromStdString(folder() + "/" + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // Looks through the visible top-level windows by object name and reports a failure if there is
    // more than one. Returns null when no help is shown.
    static QWidget* helpWindow() {
        QWidget* found = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == QLatin1String("helpWindow") && widget->isVisible()) {
                EXPECT_EQ(found, nullptr) << "every help command reuses the one window";
                found = widget;
            }
        return found;
    }
    // The page shown, relative to the help's folder.
    std::string shownTopic() const {
        QWidget* window = helpWindow();
        if (!window)
            return "no help window";
        const QString url = window->findChild<QTextBrowser*>()->source().toString();
        const QString folderUrl = QUrl::fromLocalFile(QString::fromStdString(folder())).toString();
        return url.mid(folderUrl.size() + 1).toStdString();
    }

    std::vector<std::string> urls;
    bool browserAnswers = true;
};

TEST_F(CoreHelp, EveryHelpCommandOpensTheProgramsOwnWindowEvenWithABrowser) {
    testsupport::ScriptedMessageBoxes boxes;
    struct Case {
        int command;
        const char* topic;
    };
    // No document is open yet, so the general help command leads to the same page as the index.
    for (const Case& c :
         {Case{ids::HelpIndex, "index.html"}, Case{ids::HelpUsing, "index.html#using"},
          Case{ids::Help, "index.html"}}) {
        EXPECT_TRUE(application().sendCommand(c.command));
        EXPECT_EQ(shownTopic(), c.topic) << c.command;
    }
    ASSERT_NE(open("one.tst"), nullptr);
    application().sendCommand(ids::Help);
    EXPECT_EQ(shownTopic(), "drawings.html") << "F1 tells of the active window";
    EXPECT_EQ(helpWindow()->windowTitle(), QStringLiteral("Drawings"));
    EXPECT_EQ(helpWindow()->parentWidget(), mainFrame) << "it closes with the main window";
    EXPECT_TRUE(urls.empty()) << "the desktop's browser is asked only by the button";
    EXPECT_TRUE(boxes.texts().empty());

    // The window from before is still open, so a missing file must be reported in a message box
    // and not pass unnoticed.
    application().setHelpFile(folder() + "/missing.html");
    application().sendCommand(ids::HelpIndex);
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"The help could not be opened."});
}

TEST_F(CoreHelp, TheBrowserButtonOpensThePageShownInTheBrowser) {
    testsupport::ScriptedMessageBoxes boxes;
    application().showHelp("drawings.html#add");
    auto* button = helpWindow()->findChild<QPushButton*>(QStringLiteral("openInBrowser"));
    ASSERT_NE(button, nullptr);
    button->click();
    // The fragment is set separately because fromLocalFile would treat "#add" as part of the file
    // name and encode it.
    QUrl expected = QUrl::fromLocalFile(QString::fromStdString(folder() + "/drawings.html"));
    expected.setFragment(QStringLiteral("add"));
    EXPECT_EQ(urls, std::vector<std::string>{expected.toString().toStdString()});
    EXPECT_TRUE(boxes.texts().empty());

    // From here on the opener reports failure, which must lead to one message and leave the help
    // window open.
    browserAnswers = false;
    button->click();
    EXPECT_EQ(boxes.texts(),
              std::vector<std::string>{"The help could not be opened in a browser."});
    EXPECT_NE(helpWindow(), nullptr) << "the help stays in its own window";
}

TEST_F(CoreHelp, ContextHelpShowsTheTopicOfTheNextCommandInsteadOfRunningIt) {
    ASSERT_NE(open("one.tst"), nullptr);
    // Waiting for the next command shows as an override cursor, which the checks use as the sign
    // that the mode is on or off.
    application().sendCommand(ids::ContextHelp);
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    // The command counts as handled although it only showed a topic.
    EXPECT_TRUE(application().sendCommand(ids::FileClose));
    EXPECT_EQ(shownTopic(), "drawings.html") << "a command without a topic tells of its window";
    EXPECT_EQ(mainFrame->childFrames().size(), 1u) << "the command did not run";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // The mode ends with a single command, so it has to be switched on again for each one.
    application().sendCommand(ids::ContextHelp);
    application().sendCommand(ids::AddDrawing);
    EXPECT_EQ(shownTopic(), "drawings.html#add");

    application().sendCommand(ids::ContextHelp);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(mainFrame, &escape);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The same command that showed a topic earlier must now really close the document.
    application().sendCommand(ids::FileClose);
    EXPECT_TRUE(mainFrame->childFrames().empty()) << "after Escape commands run again";
}

TEST(CoreNoWindowsLeft, FailsWhenATestLeavesAWindowOpen) {
    // The guard is called by hand here and is not registered with the test program, so its report
    // can be caught.
    testsupport::NoWindowsLeft guard;
    QWidget forgotten;
    forgotten.setWindowTitle(QStringLiteral("Forgotten"));
    forgotten.show();
    // Turns the expected failure into a pass and fails if none is reported. The text has to be
    // contained in the message, so the window's title must be named.
    EXPECT_NONFATAL_FAILURE(guard.OnTestEnd(*testing::UnitTest::GetInstance()->current_test_info()),
                            "left top-level windows open: \"Forgotten\"");
    // The guard also hides what it found, so that the tests that follow do not meet the same
    // window.
    EXPECT_FALSE(forgotten.isVisible());
}

} // namespace
