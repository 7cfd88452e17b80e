#include "shell/forward_request.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace tarnholt {

namespace {

// A request is one line: the token. Tokens are short; a longer line is not a request of ours.
constexpr qsizetype kLongestRequest = 4096;

// The socket address of a path; none for a path too long for one.
std::optional<sockaddr_un> addressOf(const QString &path)
{
    const QByteArray encoded = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (encoded.isEmpty() || std::size_t(encoded.size()) >= sizeof(address.sun_path))
        return std::nullopt;
    std::memcpy(address.sun_path, encoded.constData(), std::size_t(encoded.size()));
    return address;
}

// Whether the process at the other end of the connection runs as this user: only such a copy
// may ask, or be asked.
bool peerIsThisUser(int socket)
{
    ucred peer{};
    socklen_t size = sizeof(peer);
    return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == ::getuid();
}

} // namespace

// One later copy's connection, read as its line comes in; it goes when the line is read or the
// connection ends.
class ForwardRequestListener::Connection : public QObject {
public:
    Connection(int socket, ForwardRequestListener *listener)
        : QObject(listener), m_socket(socket),
          m_notifier(new QSocketNotifier(socket, QSocketNotifier::Read, this))
    {
        connect(m_notifier, &QSocketNotifier::activated, this, [this, listener] {
            if (const std::optional<QString> token = readLine())
                emit listener->forwardRequested(*token);
        });
    }

    ~Connection() override
    {
        m_notifier->setEnabled(false);
        ::close(m_socket);
    }

private:
    // The token once its line has come (or the connection ended after it); the connection is
    // then done with.
    std::optional<QString> readLine()
    {
        char chunk[512];
        const ssize_t received = ::recv(m_socket, chunk, sizeof(chunk), 0);
        if (received < 0 && (errno == EAGAIN || errno == EINTR))
            return std::nullopt;
        if (received > 0)
            m_line.append(chunk, received);
        const qsizetype end = m_line.indexOf('\n');
        if (end < 0 && received > 0 && m_line.size() <= kLongestRequest)
            return std::nullopt;
        m_notifier->setEnabled(false);
        deleteLater();
        // A connection that ended without a whole line asked for nothing.
        if (end < 0)
            return std::nullopt;
        return QString::fromUtf8(m_line.left(end).trimmed());
    }

    const int m_socket;
    QSocketNotifier *const m_notifier;
    QByteArray m_line;
};

ForwardRequestListener::ForwardRequestListener(const QString &address, QObject *parent)
    : QObject(parent)
{
    const std::optional<sockaddr_un> socketAddress = addressOf(address);
    if (!socketAddress)
        return;
    m_socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_socket < 0)
        return;
    QFile::remove(address);
    const bool listening = ::bind(m_socket, reinterpret_cast<const sockaddr *>(&*socketAddress),
                                  sizeof(*socketAddress)) == 0 &&
                           ::chmod(socketAddress->sun_path, S_IRUSR | S_IWUSR) == 0 &&
                           ::listen(m_socket, 8) == 0;
    if (!listening) {
        ::close(m_socket);
        m_socket = -1;
        return;
    }
    m_address = address;
    m_incoming = new QSocketNotifier(m_socket, QSocketNotifier::Read, this);
    connect(m_incoming, &QSocketNotifier::activated, this, &ForwardRequestListener::acceptRequests);
}

ForwardRequestListener::~ForwardRequestListener()
{
    if (m_socket < 0)
        return;
    // The notifier goes after this, with the other children: it must not watch a closed socket.
    m_incoming->setEnabled(false);
    ::close(m_socket);
    QFile::remove(m_address);
}

bool ForwardRequestListener::isListening() const
{
    return m_socket >= 0;
}

void ForwardRequestListener::acceptRequests()
{
    for (;;) {
        const int connection = ::accept4(m_socket, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (connection < 0)
            return;
        if (!peerIsThisUser(connection)) {
            ::close(connection);
            continue;
        }
        new Connection(connection, this);
    }
}

QString forwardAddressFor(const QString &lockFilePath)
{
    const QFileInfo lock(lockFilePath);
    return lock.dir().filePath(lock.completeBaseName() + QStringLiteral(".socket"));
}

bool requestForward(const QString &address, const QString &activationToken)
{
    const std::optional<sockaddr_un> socketAddress = addressOf(address);
    if (!socketAddress)
        return false;
    // Never blocking: a copy that is too busy to take the connection is not waited for.
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    QByteArray line = activationToken.toUtf8();
    line.replace('\n', ' ');
    line += '\n';
    // A local connection is made at once, or refused; the line fits the socket's buffer.
    bool sent = ::connect(socket, reinterpret_cast<const sockaddr *>(&*socketAddress),
                          sizeof(*socketAddress)) == 0 &&
                peerIsThisUser(socket);
    for (qsizetype done = 0; sent && done < line.size();) {
        const ssize_t written =
            ::send(socket, line.constData() + done, std::size_t(line.size() - done), MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR)
            continue;
        sent = written > 0;
        done += written > 0 ? written : 0;
    }
    ::close(socket);
    return sent;
}

} // namespace tarnholt
