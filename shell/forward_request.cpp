#include "shell/forward_request.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

namespace tarnholt {

namespace {

// A request is one line: the token. Tokens are short; a longer line is not a request of ours.
constexpr qint64 kLongestRequest = 4096;
constexpr int kSendTimeoutMs = 2000;

} // namespace

ForwardRequestListener::ForwardRequestListener(const QString &address, QObject *parent)
    : QObject(parent), m_server(new QLocalServer(this))
{
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(address);
    m_server->listen(address);
    connect(m_server, &QLocalServer::newConnection, this, &ForwardRequestListener::readRequests);
}

bool ForwardRequestListener::isListening() const
{
    return m_server->isListening();
}

void ForwardRequestListener::readRequests()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        const auto readRequest = [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > kLongestRequest)
                    socket->abort();
                return;
            }
            const QByteArray line = socket->readLine(kLongestRequest).trimmed();
            socket->disconnectFromServer();
            emit forwardRequested(QString::fromUtf8(line));
        };
        connect(socket, &QLocalSocket::readyRead, this, readRequest);
        // The whole line may have come with the connection.
        readRequest();
    }
}

QString forwardAddressFor(const QString &lockFilePath)
{
    const QFileInfo lock(lockFilePath);
    return lock.dir().filePath(lock.completeBaseName() + QStringLiteral(".socket"));
}

bool requestForward(const QString &address, const QString &activationToken)
{
    QLocalSocket socket;
    socket.connectToServer(address);
    if (!socket.waitForConnected(kSendTimeoutMs))
        return false;
    QByteArray line = activationToken.toUtf8();
    line.replace('\n', ' ');
    socket.write(line + '\n');
    const bool sent = socket.waitForBytesWritten(kSendTimeoutMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kSendTimeoutMs);
    return sent;
}

} // namespace tarnholt
