#include "site/page_opener.h"

#include "site/site.h"

#include <QDesktopServices>

#include <string>

namespace tarnholt {

QUrl publisherPageUrl(PublisherPage page)
{
    std::string address = "http://";
    address += kSiteHost;
    address += "/tarnholt/ssd.php?page=";
    address += pageKey(page);
    return QUrl::fromEncoded(QByteArray::fromStdString(address), QUrl::StrictMode);
}

void openPublisherPage(PublisherPage page)
{
    openAddress(publisherPageUrl(page));
}

void openAddress(const QUrl &address)
{
    // No browser, or one that fails, is not the user's problem here: nothing is reported.
    QDesktopServices::openUrl(address);
}

} // namespace tarnholt
