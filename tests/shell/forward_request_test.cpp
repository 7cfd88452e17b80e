/*
 * Tests the socket file through which a later copy of the program passes a token to the copy
 * already running. init gives each test a fresh temporary folder and derives the address from a
 * lock path in it, expecting the lock's folder with the name tarnholt.socket. Each test starts a
 * ForwardRequestListener there, sends with requestForward, and waits with a QSignalSpy for
 * forwardRequested, whose first argument is the token received.
 */
#include "shell/forward_request.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace tarnholt;

class ForwardRequestTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void requestCarriesTheToken_data();
    void requestCarriesTheToken();
    void socketLeftByAKilledCopyIsTakenOver();
    void nothingListensNothingSent();

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_address;
};

void ForwardRequestTest::init()
{
    // Re-created before every test, so each starts with an empty folder and no socket file left
    // over from the last.
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_address = forwardAddressFor(m_folder->filePath(QStringLiteral("tarnholt.lock")));
    QCOMPARE(m_address, m_folder->filePath(QStringLiteral("tarnholt.socket")));
}

void ForwardRequestTest::requestCarriesTheToken_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("received");

    QTest::newRow("token from the desktop") << "4f2a-tarnholt_9"
                                            << "4f2a-tarnholt_9";
    QTest::newRow("started from a terminal, no token") << ""
                                                       << "";
    // A line break inside the token arrives replaced by a blank.
    QTest::newRow("line break inside") << "ab\ncd"
                                       << "ab cd";
}

void ForwardRequestTest::requestCarriesTheToken()
{
    QFETCH(QString, token);
    QFETCH(QString, received);

    ForwardRequestListener listener(m_address);
    QVERIFY(listener.isListening());
    // Only the user who runs the program may ask.
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // Masking out the owner bits, every group and other bit of the socket file must be clear.
    QCOMPARE(QFile::permissions(m_address) & others, QFile::Permissions());

    QSignalSpy requests(&listener, &ForwardRequestListener::forwardRequested);
    QVERIFY(requestForward(m_address, token));
    // QTRY_COMPARE keeps the event loop running until the signal arrives or its default timeout
    // passes.
    QTRY_COMPARE(requests.count(), 1);
    QCOMPARE(requests.at(0).at(0).toString(), received);

    // Each later copy asks once; a second one is heard as well.
    QVERIFY(requestForward(m_address, token));
    QTRY_COMPARE(requests.count(), 2);
}

void ForwardRequestTest::socketLeftByAKilledCopyIsTakenOver()
{
    // An ordinary file at the address stands in for a leftover socket file; the listener must
    // still start there.
    QFile leftOver(m_address);
    QVERIFY(leftOver.open(QIODevice::WriteOnly));
    leftOver.close();

    ForwardRequestListener listener(m_address);
    QVERIFY(listener.isListening());
    QSignalSpy requests(&listener, &ForwardRequestListener::forwardRequested);
    QVERIFY(requestForward(m_address, QStringLiteral("token")));
    QTRY_COMPARE(requests.count(), 1);
}

void ForwardRequestTest::nothingListensNothingSent()
{
    // Before any listener exists, a request reports failure.
    QVERIFY(!requestForward(m_address, QStringLiteral("token")));
    {
        ForwardRequestListener closed(m_address);
        QVERIFY(closed.isListening());
    }
    // A copy that has ended leaves nobody to ask.
    QVERIFY(!requestForward(m_address, QStringLiteral("token")));
}

QTEST_GUILESS_MAIN(ForwardRequestTest)
#include "forward_request_test.moc"
