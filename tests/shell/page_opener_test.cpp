/*
 * Checks that OpenPublisherPage maps each page key to one fixed web address and opens it anew on
 * every call. A UrlCatcher stands in for the browser and records each URL it is asked to open;
 * each key is opened twice, and both recorded addresses must equal the row's, encoded byte for
 * byte.
 */
#include "shell/page_opener.h"
#include "url_catcher.h"

#include <QtTest>

#include <string_view>

using namespace tarnholt;

class PageOpenerTest : public QObject {
    Q_OBJECT

private slots:
    void eachCallOpensItsOneAddress_data();
    void eachCallOpensItsOneAddress();
};

void PageOpenerTest::eachCallOpensItsOneAddress_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("address");

    const auto row = [](std::string_view key, const char *address) {
        // The key bytes are copied with their explicit length, so the column holds exactly the
        // key's characters.
        QTest::newRow(key.data()) << QByteArray(key.data(), qsizetype(key.size()))
                                  << QByteArray(address);
    };
    row(PageKey::HomePage, "http://www.orrelsoft.com/tarnholt/ssd.php?page=home-page");
    row(PageKey::HelpWebPage, "http://www.orrelsoft.com/tarnholt/ssd.php?page=help-web-page");
    row(PageKey::DownloadWebPage,
        "http://www.orrelsoft.com/tarnholt/ssd.php?page=download-web-page");
    row(PageKey::Donate, "http://www.orrelsoft.com/tarnholt/ssd.php?page=donate");
    row(PageKey::CoBrand, "http://www.orrelsoft.com/tarnholt/ssd.php?page=co-brand");
    row(PageKey::FullyBranded, "http://www.orrelsoft.com/tarnholt/ssd.php?page=fully-branded");
    row(PageKey::Orrelsoft, "http://www.orrelsoft.com/tarnholt/ssd.php?page=orrelsoft");
}

void PageOpenerTest::eachCallOpensItsOneAddress()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, address);

    UrlCatcher browser;
    // Rebuilt from the row's bytes and length, so OpenPublisherPage receives the same key the row
    // was made from.
    const std::string_view pageKey(key.constData(), std::size_t(key.size()));
    OpenPublisherPage(pageKey);
    QCOMPARE(browser.opened.size(), 1);
    OpenPublisherPage(pageKey);
    QCOMPARE(browser.opened.size(), 2);
    // Both calls must have opened the same address, not just two addresses.
    for (const QUrl &opened : std::as_const(browser.opened))
        QCOMPARE(opened.toEncoded(), address);
}

QTEST_MAIN(PageOpenerTest)
#include "page_opener_test.moc"
