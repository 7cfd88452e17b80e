/*
 * Checks, for each PublisherPage, that openPublisherPage hands exactly one address per call to the
 * UrlCatcher and that publisherPageUrl returns that same address. Each expected address is one
 * shared base followed by a query value for the page.
 */
#include "site/page_opener.h"
#include "url_catcher.h"

#include <QtTest>

using namespace tarnholt;

Q_DECLARE_METATYPE(PublisherPage)

class PageOpenerTest : public QObject {
    Q_OBJECT

private slots:
    void eachCallOpensItsOneAddress_data();
    void eachCallOpensItsOneAddress();
};

void PageOpenerTest::eachCallOpensItsOneAddress_data()
{
    QTest::addColumn<PublisherPage>("page");
    QTest::addColumn<QByteArray>("address");

    // Every row appends the page's own query value to this base, so a wrong value or a wrong base
    // fails the byte comparison.
    const QByteArray site = "http://www.orrelsoft.com/tarnholt/ssd.php?page=";
    QTest::newRow("home page") << PublisherPage::HomePage << site + "home-page";
    QTest::newRow("help") << PublisherPage::HelpWebPage << site + "help-web-page";
    QTest::newRow("download") << PublisherPage::DownloadWebPage << site + "download-web-page";
    QTest::newRow("donate") << PublisherPage::Donate << site + "donate";
    QTest::newRow("co-brand") << PublisherPage::CoBrand << site + "co-brand";
    QTest::newRow("fully branded") << PublisherPage::FullyBranded << site + "fully-branded";
    QTest::newRow("orrelsoft") << PublisherPage::Orrelsoft << site + "orrelsoft";
}

void PageOpenerTest::eachCallOpensItsOneAddress()
{
    QFETCH(PublisherPage, page);
    QFETCH(QByteArray, address);

    UrlCatcher browser;
    openPublisherPage(page);
    QCOMPARE(browser.opened.size(), 1);
    // A second call must open the address again, adding a second entry.
    openPublisherPage(page);
    QCOMPARE(browser.opened.size(), 2);
    for (const QUrl &opened : std::as_const(browser.opened))
        QCOMPARE(opened.toEncoded(), address);
    // The address built without opening anything must equal the one that was opened.
    QCOMPARE(publisherPageUrl(page).toEncoded(), address);
}

QTEST_MAIN(PageOpenerTest)
#include "page_opener_test.moc"
