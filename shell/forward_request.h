#pragma once

#include <QObject>
#include <QString>

class QSocketNotifier;

namespace tarnholt {

// A later copy of the program, refused by the single-instance rule, asks the copy that runs to
// bring its window forward. It hands on the activation token the desktop started it with: on
// Wayland only such a token, from the user's own action, lets a window take the focus.

// The copy that holds the single-instance lock listens at a local socket beside the lock file,
// which only the same user can reach; each end makes sure the other runs as that user. A plain
// Unix socket watched by Qt's event loop: Qt's network module would cost the program more memory
// at start-up than its whole main window.
class ForwardRequestListener : public QObject {
    Q_OBJECT

public:
    // A socket left at the address by a copy that was killed is taken over: only the holder of
    // the lock listens, so nothing else can own it.
    explicit ForwardRequestListener(const QString &address, QObject *parent = nullptr);
    // Stops listening and removes the socket.
    ~ForwardRequestListener() override;

    bool isListening() const;

signals:
    // The token is empty when the later copy was started without one (from a terminal, say).
    void forwardRequested(const QString &activationToken);

private:
    class Connection;

    void acceptRequests();

    int m_socket = -1;
    QString m_address;
    QSocketNotifier *m_incoming = nullptr;
};

// Where the copy that holds the lock at lockFilePath listens.
QString forwardAddressFor(const QString &lockFilePath);

// Sends the request and returns at once, never waiting; false when no copy of this user
// listens at the address.
bool requestForward(const QString &address, const QString &activationToken);

} // namespace tarnholt
