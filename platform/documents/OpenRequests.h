#pragma once

#include <QObject>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

class QSocketNotifier;

namespace platform {

// The hand-over between copies of the program: a per-user local socket named after the main
// window's class name. A request is "[open("path")]" ended by a NUL byte (NUL is the one
// character no path holds); a connection without a request only asks the running copy to come
// to the front. A connection carries one request: the first well-formed one is taken and the
// connection closed, so a flood on one connection is one request.
// A plain Unix-domain socket on the event loop's notifiers: a network library would be loaded
// at every start for this alone.
class OpenRequestServer : public QObject {
public:
    // Called once per connection: with the path of its request, or with none when it ended
    // without one.
    using Receiver = std::function<void(const std::optional<std::string>& path)>;

    // A connection is closed unheard once it has been open `idleLimit` without a request.
    explicit OpenRequestServer(Receiver receiver,
                               std::chrono::milliseconds idleLimit = std::chrono::seconds(5));
    // Closes the connections and removes the socket.
    ~OpenRequestServer() override;

    // Only for the holder of the main copy's lock (MainCopyLock on LockFileName): a socket
    // left at the name is then known to be a crashed copy's, and is replaced.
    bool listen(const std::string& windowClassName);

    // The socket name for a class name, in the user's private runtime folder (UserRuntimeFolder);
    // empty when there is none, and then there is no single-copy rule: no lock, no server, and
    // no request handed to a socket that might be anyone's.
    static QString SocketName(const std::string& windowClassName);
    // The main copy's lock file, next to the socket; empty when the socket name is.
    static std::string LockFileName(const std::string& windowClassName);
    static std::string FormatRequest(const std::string& path);
    // The path of a well-formed request; nothing otherwise.
    static std::optional<std::string> ParseRequest(const std::string& request);
    // Hands the request to a running copy; false when none of the user's answers.
    static bool Send(const std::string& windowClassName, const std::optional<std::string>& path);

private:
    struct Connection;

    void accept();
    void pauseAccepting();
    void read(Connection& connection);
    // The connection's request, once it holds a well-formed one.
    static std::optional<std::string> takeRequest(Connection& connection);
    static void close(Connection& connection);

    Receiver m_receiver;
    std::chrono::milliseconds m_idleLimit;
    int m_descriptor = -1;
    std::string m_path;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace platform
