#include "platform/documents/OpenRequests.h"

#include "platform/seams/UserFolders.h"

#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr int WaitMilliseconds = 2000;
// A connection that could not be accepted waits in the queue this long for the next try.
constexpr int AcceptPauseMilliseconds = 500;
constexpr int Backlog = 50;
// Far more than any path; a peer sending more without a request is not one of us, and is cut
// off unheard.
constexpr qint64 MaximumRequestBytes = 64 * 1024;

const std::string RequestStart = "[open(\"";
const std::string RequestEnd = "\")]";

// Empty when the user has no private runtime folder.
std::string SocketPath(const std::string& windowClassName) {
    const std::filesystem::path runtime = UserRuntimeFolder();
    if (runtime.empty())
        return {};
    return (runtime / (windowClassName + "-" + std::to_string(getuid()))).string();
}

// The path must fit together with its terminating zero: where sun_path has 108 bytes, as on Linux,
// 107 characters pass and 108 give nullopt.
std::optional<sockaddr_un> Address(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof address.sun_path)
        return std::nullopt;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

const sockaddr* Generic(const sockaddr_un& address) {
    return reinterpret_cast<const sockaddr*>(&address);
}

// Folder and socket are the user's alone, and yet: who is at the other end runs as the user,
// or is neither handed a file nor heard.
bool PeerIsUser(int descriptor) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == ::geteuid();
}

// send may take only part of the bytes, so the loop goes on from what was taken. A send timeout
// set on the socket arrives as an error and gives false.
bool SendAll(int descriptor, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // No SIGPIPE: a copy that ends meanwhile only makes the hand-over fail.
        const ssize_t count =
            ::send(descriptor, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        sent += static_cast<std::size_t>(count);
    }
    return true;
}

// A listening socket at `path` that only the user can reach: bound in a folder of the user's
// own, closed to others, and then moved into place, which also replaces a socket left there.
int ListenAt(const std::string& path) {
    // mkdtemp fills in the X's in place and creates the folder with access for its owner only. The
    // two suffixes add 15 characters to the folder's path, so the longer path needs its own check
    // by Address.
    std::string privateFolder = path.substr(0, path.rfind('/')) + "/.open-XXXXXX";
    if (!::mkdtemp(privateFolder.data()))
        return -1;
    const std::string bound = privateFolder + "/s";
    const std::optional<sockaddr_un> address = Address(bound);
    const int descriptor =
        address ? ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0) : -1;
    // The order matters: the socket is listening and has its mode set before rename gives it the
    // public name, so a client that finds it there can connect. The socket stays bound through the
    // rename. The first step that fails skips the rest.
    const bool listening =
        descriptor >= 0 && ::bind(descriptor, Generic(*address), sizeof *address) == 0 &&
        ::listen(descriptor, Backlog) == 0 && ::chmod(bound.c_str(), S_IRWXU) == 0 &&
        ::rename(bound.c_str(), path.c_str()) == 0;
    if (!listening) {
        ::unlink(bound.c_str());
        if (descriptor >= 0)
            ::close(descriptor);
    }
    ::rmdir(privateFolder.c_str());
    return listening ? descriptor : -1;
}

} // namespace

// Owned by the lambda connected to its notifier, so it is freed when the notifier is deleted. The
// descriptor is -1 once closed, which keeps the destructor from closing a number that may since
// belong to something else.
struct OpenRequestServer::Connection {
    explicit Connection(int socket) : descriptor(socket) {}
    ~Connection() {
        if (descriptor >= 0)
            ::close(descriptor);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    int descriptor;
    QSocketNotifier* notifier = nullptr;
    std::string unread;
    qint64 received = 0;
    bool done = false;
};

OpenRequestServer::OpenRequestServer(Receiver receiver, std::chrono::milliseconds idleLimit)
    : m_receiver(std::move(receiver)), m_idleLimit(idleLimit) {}

OpenRequestServer::~OpenRequestServer() {
    if (m_descriptor < 0)
        return;
    delete m_notifier;
    ::close(m_descriptor);
    ::unlink(m_path.c_str());
}

QString OpenRequestServer::SocketName(const std::string& windowClassName) {
    return QFile::decodeName(SocketPath(windowClassName).c_str());
}

std::string OpenRequestServer::LockFileName(const std::string& windowClassName) {
    const std::string socket = SocketPath(windowClassName);
    return socket.empty() ? socket : socket + ".lock";
}

std::string OpenRequestServer::FormatRequest(const std::string& path) {
    return RequestStart + path + RequestEnd;
}

// The length check, 7 + 3 = 10 characters, keeps start and end from overlapping. Only those fixed
// ends are cut off, so quotes inside a path need no escaping. A request with nothing between them
// yields an empty path, not nullopt.
std::optional<std::string> OpenRequestServer::ParseRequest(const std::string& request) {
    if (request.size() < RequestStart.size() + RequestEnd.size() ||
        request.compare(0, RequestStart.size(), RequestStart) != 0 ||
        request.compare(request.size() - RequestEnd.size(), RequestEnd.size(), RequestEnd) != 0)
        return std::nullopt;
    return request.substr(RequestStart.size(),
                          request.size() - RequestStart.size() - RequestEnd.size());
}

bool OpenRequestServer::listen(const std::string& windowClassName) {
    if (m_descriptor >= 0)
        return false;
    const std::string path = SocketPath(windowClassName);
    if (!Address(path))
        return false;
    m_descriptor = ListenAt(path);
    if (m_descriptor < 0)
        return false;
    m_path = path;
    m_notifier = new QSocketNotifier(m_descriptor, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] { accept(); });
    return true;
}

bool OpenRequestServer::Send(const std::string& windowClassName,
                             const std::optional<std::string>& path) {
    const std::optional<sockaddr_un> address = Address(SocketPath(windowClassName));
    if (!address)
        return false;
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0)
        return false;
    // Connecting to a copy whose queue is full, and writing, each wait that long at most.
    const timeval wait{WaitMilliseconds / 1000, (WaitMilliseconds % 1000) * 1000};
    ::setsockopt(descriptor, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    bool answered =
        ::connect(descriptor, Generic(*address), sizeof *address) == 0 && PeerIsUser(descriptor);
    if (answered && path)
        answered = SendAll(descriptor, FormatRequest(*path) + '\0');
    // What was sent stays readable by the running copy after the close.
    ::close(descriptor);
    return answered;
}

void OpenRequestServer::accept() {
    while (true) {
        const int descriptor =
            ::accept4(m_descriptor, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (descriptor < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                pauseAccepting();
            return;
        }
        if (!PeerIsUser(descriptor)) {
            ::close(descriptor);
            continue;
        }
        auto connection = std::make_shared<Connection>(descriptor);
        connection->notifier = new QSocketNotifier(descriptor, QSocketNotifier::Read, this);
        // The connection lives as long as its notifier.
        connect(connection->notifier, &QSocketNotifier::activated, this,
                [this, connection] { read(*connection); });
        // Ours sends its request at once; a peer that holds a connection open unheard would keep
        // a descriptor for ever. What did arrive still counts, should the loop have been busy.
        // A child of the notifier, so that it goes with the connection.
        auto* idle = new QTimer(connection->notifier);
        idle->setSingleShot(true);
        connect(idle, &QTimer::timeout, this, [this, connection] {
            read(*connection);
            if (!connection->done)
                close(*connection);
        });
        idle->start(m_idleLimit);
    }
}

void OpenRequestServer::pauseAccepting() {
    // The connection that could not be taken keeps the socket readable: trying again at once
    // would spin, so it waits in the queue until descriptors may be free again.
    m_notifier->setEnabled(false);
    QTimer::singleShot(AcceptPauseMilliseconds, m_notifier,
                       [this] { m_notifier->setEnabled(true); });
}

void OpenRequestServer::read(Connection& connection) {
    if (connection.done)
        return;
    char buffer[4096];
    while (true) {
        const ssize_t count = ::recv(connection.descriptor, buffer, sizeof buffer, 0);
        if (count < 0 && errno == EINTR)
            continue;
        // Nothing more for now: the collected bytes stay in unread, and the next activation goes
        // on from there.
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        if (count <= 0)
            break;
        connection.received += count;
        connection.unread.append(buffer, static_cast<std::size_t>(count));
        if (const std::optional<std::string> path = takeRequest(connection)) {
            // Whatever else the connection carries is never read.
            close(connection);
            m_receiver(path);
            return;
        }
        // The count includes bytes already dropped as malformed, not just those still in unread.
        // takeRequest runs first, so a request completed by the very chunk that passes the limit
        // is still delivered.
        if (connection.received > MaximumRequestBytes) {
            close(connection);
            return;
        }
    }
    // The peer ended (or the connection broke) without a request.
    close(connection);
    m_receiver(std::nullopt);
}

// Malformed pieces are dropped and the search goes on: "x", a zero byte, then a valid request for
// /a with its zero byte gives /a in the same call.
std::optional<std::string> OpenRequestServer::takeRequest(Connection& connection) {
    for (std::size_t end = connection.unread.find('\0'); end != std::string::npos;
         end = connection.unread.find('\0')) {
        std::optional<std::string> path = ParseRequest(connection.unread.substr(0, end));
        connection.unread.erase(0, end + 1);
        if (path)
            return path;
    }
    return std::nullopt;
}

void OpenRequestServer::close(Connection& connection) {
    connection.done = true;
    // Its own signal may be running: the notifier goes once the event loop is back.
    connection.notifier->setEnabled(false);
    connection.notifier->deleteLater();
    ::close(connection.descriptor);
    connection.descriptor = -1;
}

} // namespace platform
