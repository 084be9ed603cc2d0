#include "platform/documents/OpenRequests.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <memory>
#include <unistd.h>

namespace platform {
namespace {

constexpr int WaitMilliseconds = 2000;
// Far more than any path; a peer sending more without a request is not one of us, and is cut
// off unheard.
constexpr qint64 MaximumRequestBytes = 64 * 1024;

const std::string RequestStart = "[open(\"";
const std::string RequestEnd = "\")]";

} // namespace

OpenRequestServer::OpenRequestServer(Receiver receiver)
    : m_receiver(std::move(receiver)), m_server(new QLocalServer(this)) {
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &OpenRequestServer::accept);
}

OpenRequestServer::~OpenRequestServer() = default;

QString OpenRequestServer::SocketName(const std::string& windowClassName) {
    const QString name =
        QStringLiteral("%1-%2").arg(QString::fromStdString(windowClassName)).arg(getuid());
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? name : runtime + QLatin1Char('/') + name;
}

std::string OpenRequestServer::LockFileName(const std::string& windowClassName) {
    const QString socket = SocketName(windowClassName);
    // A bare socket name lives in the temporary folder.
    const QString path =
        QFileInfo(socket).isRelative() ? QDir::tempPath() + QLatin1Char('/') + socket : socket;
    return QFile::encodeName(path + QStringLiteral(".lock")).toStdString();
}

std::string OpenRequestServer::FormatRequest(const std::string& path) {
    return RequestStart + path + RequestEnd;
}

std::optional<std::string> OpenRequestServer::ParseRequest(const std::string& request) {
    if (request.size() < RequestStart.size() + RequestEnd.size() ||
        request.compare(0, RequestStart.size(), RequestStart) != 0 ||
        request.compare(request.size() - RequestEnd.size(), RequestEnd.size(), RequestEnd) != 0)
        return std::nullopt;
    return request.substr(RequestStart.size(),
                          request.size() - RequestStart.size() - RequestEnd.size());
}

bool OpenRequestServer::listen(const std::string& windowClassName) {
    const QString name = SocketName(windowClassName);
    if (m_server->listen(name))
        return true;
    // The lock is ours, so a socket already there is a crashed copy's: nobody answers on it.
    if (m_server->serverError() == QAbstractSocket::AddressInUseError &&
        QLocalServer::removeServer(name))
        return m_server->listen(name);
    return false;
}

bool OpenRequestServer::Send(const std::string& windowClassName,
                             const std::optional<std::string>& path) {
    QLocalSocket socket;
    socket.connectToServer(SocketName(windowClassName));
    if (!socket.waitForConnected(WaitMilliseconds))
        return false;
    if (path) {
        QByteArray request = QByteArray::fromStdString(FormatRequest(*path));
        request.append('\0');
        socket.write(request);
        if (!socket.waitForBytesWritten(WaitMilliseconds))
            return false;
    }
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(WaitMilliseconds);
    return true;
}

struct OpenRequestServer::Connection {
    QByteArray unread;
    qint64 received = 0;
    bool done = false;
};

void OpenRequestServer::accept() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        auto connection = std::make_shared<Connection>();
        connect(socket, &QLocalSocket::readyRead, this,
                [this, socket, connection] { read(*socket, *connection); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket, connection] {
            read(*socket, *connection);
            socket->deleteLater();
            if (!connection->done) {
                connection->done = true;
                m_receiver(std::nullopt);
            }
        });
    }
}

void OpenRequestServer::read(QLocalSocket& socket, Connection& connection) {
    if (connection.done)
        return;
    const QByteArray data = socket.readAll();
    connection.received += data.size();
    connection.unread += data;
    for (qsizetype end = connection.unread.indexOf('\0'); end >= 0;
         end = connection.unread.indexOf('\0')) {
        const std::optional<std::string> path =
            ParseRequest(connection.unread.first(end).toStdString());
        connection.unread.remove(0, end + 1);
        if (path) {
            // Whatever else the connection carries is never read.
            connection.done = true;
            socket.abort();
            m_receiver(path);
            return;
        }
    }
    if (connection.received > MaximumRequestBytes) {
        connection.done = true;
        socket.abort();
    }
}

} // namespace platform
