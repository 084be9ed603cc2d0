#include "CoreFixture.h"
#include "platform/documents/OpenRequests.h"
#include "platform/seams/UserFolders.h"
#include "tests/support/TempFolder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using platform::OpenRequestServer;
using Received = std::vector<std::optional<std::string>>;

// Anyone but the user who runs the tests: "nobody".
constexpr uid_t OtherUser = 65534;

bool CanActAsOtherUser() {
    return ::geteuid() == 0;
}

// Sets (or, with nullptr, unsets) an environment variable for one scope.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const char* value) : m_name(name) {
        if (const char* previous = std::getenv(name))
            m_previous = previous;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~EnvironmentVariable() {
        if (m_previous)
            ::setenv(m_name, m_previous->c_str(), 1);
        else
            ::unsetenv(m_name);
    }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_previous;
};

// How a folder was found, or prepared by someone hoping the program takes it.
enum class Prepared { Missing, Private, OpenToOthers, Link, File, OtherUsers };

void Prepare(const std::filesystem::path& path, Prepared how) {
    const auto folder = [](const std::filesystem::path& at, mode_t mode) {
        ASSERT_EQ(::mkdir(at.c_str(), mode), 0) << at;
        ASSERT_EQ(::chmod(at.c_str(), mode), 0);
    };
    switch (how) {
    case Prepared::Missing:
        break;
    case Prepared::Private:
        folder(path, 0700);
        break;
    case Prepared::OpenToOthers:
        folder(path, 0755);
        break;
    case Prepared::Link: {
        // A link to a folder that would pass every other check.
        const std::filesystem::path target = path.string() + "-target";
        folder(target, 0700);
        std::filesystem::create_directory_symlink(target, path);
        break;
    }
    case Prepared::File:
        ASSERT_TRUE(QFile(QString::fromStdString(path.string())).open(QIODevice::WriteOnly));
        break;
    case Prepared::OtherUsers:
        folder(path, 0700);
        ASSERT_EQ(::chown(path.c_str(), OtherUser, OtherUser), 0);
        break;
    }
}

bool IsPrivate(const std::filesystem::path& folder) {
    struct stat status {};
    return ::lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::geteuid() && (status.st_mode & 0777) == 0700;
}

// The runtime folder is $XDG_RUNTIME_DIR or the fallback under the temporary folder only when
// nobody else could have made it or can reach into it.
TEST(UserRuntimeFolder, IsOnlyAFolderOfTheUsersAlone) {
    enum class Expected { Runtime, Fallback, None };
    struct Case {
        const char* name;
        std::optional<Prepared> runtime; // none: XDG_RUNTIME_DIR unset
        const char* runtimeSuffix;
        Prepared fallback;
        Expected expected;
        mode_t mask = 022;
    };
    const Case cases[] = {
        {"runtime folder private", Prepared::Private, "", Prepared::Missing, Expected::Runtime},
        {"with a trailing slash", Prepared::Private, "//", Prepared::Missing, Expected::Runtime},
        {"unset, fallback made", std::nullopt, "", Prepared::Missing, Expected::Fallback},
        {"fallback made under a narrow mask", std::nullopt, "", Prepared::Missing,
         Expected::Fallback, 0277},
        {"unset, fallback found private", std::nullopt, "", Prepared::Private, Expected::Fallback},
        {"fallback open to others", std::nullopt, "", Prepared::OpenToOthers, Expected::None},
        {"fallback a link", std::nullopt, "", Prepared::Link, Expected::None},
        {"fallback a file", std::nullopt, "", Prepared::File, Expected::None},
        {"fallback another user's", std::nullopt, "", Prepared::OtherUsers, Expected::None},
        {"runtime folder open to others", Prepared::OpenToOthers, "", Prepared::Missing,
         Expected::Fallback},
        {"runtime folder a link", Prepared::Link, "", Prepared::Missing, Expected::Fallback},
        {"a link with a trailing slash", Prepared::Link, "/", Prepared::Missing,
         Expected::Fallback},
        {"runtime folder missing", Prepared::Missing, "", Prepared::Missing, Expected::Fallback},
        {"runtime folder another user's", Prepared::OtherUsers, "", Prepared::Missing,
         Expected::Fallback},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if ((c.fallback == Prepared::OtherUsers || c.runtime == Prepared::OtherUsers) &&
            !CanActAsOtherUser())
            continue;
        const testsupport::TempFolder home;
        const std::filesystem::path runtime = home.path() / "runtime";
        const std::filesystem::path temporary = home.path() / "tmp";
        const std::filesystem::path fallback =
            temporary / ("runtime-" + std::to_string(::geteuid()));
        std::filesystem::create_directory(temporary);
        if (c.runtime)
            Prepare(runtime, *c.runtime);
        Prepare(fallback, c.fallback);
        const std::string runtimeValue = runtime.string() + c.runtimeSuffix;
        const EnvironmentVariable runtimeVariable("XDG_RUNTIME_DIR",
                                                  c.runtime ? runtimeValue.c_str() : nullptr);
        const EnvironmentVariable temporaryVariable("TMPDIR", temporary.c_str());

        const mode_t previousMask = ::umask(c.mask);
        const std::filesystem::path found = platform::UserRuntimeFolder();
        ::umask(previousMask);

        switch (c.expected) {
        case Expected::Runtime:
            EXPECT_EQ(found, runtime);
            break;
        case Expected::Fallback:
            EXPECT_EQ(found, fallback);
            EXPECT_TRUE(IsPrivate(fallback));
            break;
        case Expected::None:
            EXPECT_EQ(found, std::filesystem::path());
            break;
        }
    }
}

// A listening socket of someone else's where the program would look for the running copy.
class Listener {
public:
    explicit Listener(const std::string& path) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        m_descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        m_listening = ::bind(m_descriptor, reinterpret_cast<const sockaddr*>(&address),
                             sizeof address) == 0 &&
                      ::listen(m_descriptor, 8) == 0;
    }
    ~Listener() { ::close(m_descriptor); }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    bool listening() const { return m_listening; }
    // The bytes of the first connection, once it ends; none when nobody connected in time.
    std::optional<std::size_t> receive(int waitMilliseconds) const {
        pollfd waiting{m_descriptor, POLLIN, 0};
        if (::poll(&waiting, 1, waitMilliseconds) != 1)
            return std::nullopt;
        const int connection = ::accept(m_descriptor, nullptr, nullptr);
        if (connection < 0)
            return std::nullopt;
        std::size_t received = 0;
        char buffer[256];
        for (ssize_t count; (count = ::recv(connection, buffer, sizeof buffer, 0)) > 0;)
            received += static_cast<std::size_t>(count);
        ::close(connection);
        return received;
    }

private:
    int m_descriptor = -1;
    bool m_listening = false;
};

// With XDG_RUNTIME_DIR unset, a fallback folder someone else prepared under /tmp, with a socket
// waiting in it, gets nothing: the program runs as if it were the only copy.
TEST(CoreSingleCopy, APreparedFallbackFolderIsNeverHandedARequest) {
    for (const Prepared prepared : {Prepared::OpenToOthers, Prepared::Link, Prepared::OtherUsers}) {
        SCOPED_TRACE(static_cast<int>(prepared));
        if (prepared == Prepared::OtherUsers && !CanActAsOtherUser())
            continue;
        const testsupport::TempFolder temporary;
        const std::filesystem::path fallback =
            temporary.path() / ("runtime-" + std::to_string(::geteuid()));
        Prepare(fallback, prepared);
        const std::string className = "DKPPrepared";
        const QString socketName =
            QString::fromStdString(className + "-" + std::to_string(::getuid()));
        const Listener stranger((fallback / socketName.toStdString()).string());
        ASSERT_TRUE(stranger.listening());
        const EnvironmentVariable runtimeVariable("XDG_RUNTIME_DIR", nullptr);
        const EnvironmentVariable temporaryVariable("TMPDIR", temporary.path().c_str());

        coretest::TestApplication copy;
        EXPECT_FALSE(copy.activateRunningCopy(className, "PICK6.db")) << "this copy runs";
        EXPECT_FALSE(OpenRequestServer::Send(className, "PICK6.db"));
        EXPECT_EQ(stranger.receive(0), std::nullopt);
        EXPECT_EQ(
            QDir(QString::fromStdString(fallback.string()))
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList{socketName})
            << "no lock file of ours in it";
    }
}

// A raw connection to the socket at `path`; -1 when none could be made.
int ConnectTo(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

// A server on a runtime folder of the test's own.
class OpenRequestServerTest : public testing::Test {
protected:
    bool listen(std::chrono::milliseconds idleLimit = std::chrono::seconds(5)) {
        server = std::make_unique<OpenRequestServer>(
            [this](const std::optional<std::string>& path) { received.push_back(path); },
            idleLimit);
        return server->listen(className);
    }
    // Runs the event loop until `done` holds or a generous deadline passes.
    template <typename Condition> bool processEventsUntil(Condition done) {
        const QDeadlineTimer deadline(5000);
        while (!done() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return done();
    }
    std::string socketFile() const {
        return QFile::encodeName(OpenRequestServer::SocketName(className)).toStdString();
    }
    const std::string className = "DKPServer";
    const testsupport::TempFolder runtime;
    const EnvironmentVariable runtimeVariable{"XDG_RUNTIME_DIR", runtime.path().c_str()};
    Received received;
    std::unique_ptr<OpenRequestServer> server;
};

// A connection that never completes its request does not hold a descriptor of the main copy's
// for ever, and opens nothing.
TEST_F(OpenRequestServerTest, AConnectionWithoutARequestIsClosedAfterAWhile) {
    ASSERT_TRUE(listen(std::chrono::milliseconds(100)));
    for (const char* sent : {"", "[open(\"/l/PICK6.db"}) {
        SCOPED_TRACE(sent);
        const int client = ConnectTo(socketFile());
        ASSERT_GE(client, 0);
        ASSERT_EQ(::send(client, sent, std::strlen(sent), MSG_NOSIGNAL),
                  static_cast<ssize_t>(std::strlen(sent)));
        char byte = 0;
        EXPECT_TRUE(processEventsUntil([&] { return ::recv(client, &byte, 1, MSG_DONTWAIT) == 0; }))
            << "the main copy closed the connection";
        ::close(client);
    }
    EXPECT_TRUE(received.empty());
}

// Lowers the soft limit of open descriptors to those open now, for one scope.
class DescriptorsUsedUp {
public:
    DescriptorsUsedUp() {
        ::getrlimit(RLIMIT_NOFILE, &m_previous);
        const int lowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        ::close(lowestFree);
        rlimit limit = m_previous;
        limit.rlim_cur = static_cast<rlim_t>(lowestFree);
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
    ~DescriptorsUsedUp() { ::setrlimit(RLIMIT_NOFILE, &m_previous); }
    DescriptorsUsedUp(const DescriptorsUsedUp&) = delete;
    DescriptorsUsedUp& operator=(const DescriptorsUsedUp&) = delete;

private:
    rlimit m_previous{};
};

// At the descriptor limit a waiting connection cannot be accepted; the main copy must not try
// again at every turn of the event loop, and serves the connection once descriptors are back.
TEST_F(OpenRequestServerTest, AtTheDescriptorLimitAcceptingWaitsInsteadOfSpinning) {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers check memory through a pipe of their own, which a process without a free
    // descriptor cannot open: they would report the program's every virtual call as invalid.
    GTEST_SKIP() << "the sanitizers need descriptors of their own";
#endif
    ASSERT_TRUE(listen());
    const QList<QSocketNotifier*> notifiers = server->findChildren<QSocketNotifier*>();
    ASSERT_EQ(notifiers.size(), 1) << "only the listening socket's";
    int attempts = 0;
    QObject::connect(notifiers.front(), &QSocketNotifier::activated, [&] { ++attempts; });
    ASSERT_TRUE(OpenRequestServer::Send(className, "/l/PICK6.db"));

    constexpr int Turns = 200;
    {
        const DescriptorsUsedUp full;
        for (int turn = 0; turn < Turns; ++turn)
            QCoreApplication::processEvents();
    }
    EXPECT_GE(attempts, 1);
    EXPECT_LT(attempts, Turns / 10) << "a failing accept is not retried at every turn";
    EXPECT_TRUE(received.empty());

    EXPECT_TRUE(processEventsUntil([&] { return !received.empty(); }));
    EXPECT_EQ(received, Received{"/l/PICK6.db"});
}

// Starts `task` in a child process whose effective user is another; its file access stays the
// test's, so it reaches the test's private folder, as only a peer the folder let through could.
template <typename Task> pid_t StartAsOtherUser(Task task) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setresuid(0, OtherUser, 0) != 0)
            ::_exit(100);
        ::setfsuid(0);
        ::_exit(task());
    }
    return child;
}

int ExitCode(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Neither side trusts a peer of another user, whatever the folder let through: the main copy
// does not hear it, and a second copy hands it no file.
TEST_F(OpenRequestServerTest, APeerOfAnotherUserIsNeitherHeardNorHandedAFile) {
    if (!CanActAsOtherUser())
        GTEST_SKIP() << "the tests cannot act as another user";
    ASSERT_TRUE(listen());
    // Worked out here: the other user would not take the test's folder for a runtime folder.
    const std::string socketPath = socketFile();
    const pid_t sender = StartAsOtherUser([&] {
        const int client = ConnectTo(socketPath);
        const std::string request = OpenRequestServer::FormatRequest("/l/foreign.db") + '\0';
        return client >= 0 && ::send(client, request.data(), request.size(), MSG_NOSIGNAL) ==
                                  static_cast<ssize_t>(request.size())
                   ? 0
                   : 1;
    });
    ASSERT_EQ(ExitCode(sender), 0) << "the request was sent";
    ASSERT_TRUE(OpenRequestServer::Send(className, "/l/own.db"));
    EXPECT_TRUE(processEventsUntil([&] { return !received.empty(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(received, Received{"/l/own.db"});
    server.reset();

    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t listener = StartAsOtherUser([&] {
        const Listener stranger(socketPath);
        const char listening = stranger.listening() ? 1 : 0;
        ::write(ready[1], &listening, 1);
        const std::optional<std::size_t> bytes = stranger.receive(5000);
        return bytes ? (*bytes == 0 ? 0 : 1) : 2;
    });
    char listening = 0;
    ASSERT_EQ(::read(ready[0], &listening, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    ASSERT_EQ(listening, 1);
    EXPECT_FALSE(OpenRequestServer::Send(className, "/l/own.db"));
    EXPECT_EQ(ExitCode(listener), 0) << "it was connected to, and sent nothing";
}

} // namespace
