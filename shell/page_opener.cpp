#include "shell/page_opener.h"

#include "shell/site.h"

#include <QDesktopServices>

#include <string>

namespace tarnholt {

QUrl PublisherPageUrl(std::string_view pageKey)
{
    std::string address = "http://";
    address += kSiteHost;
    address += "/tarnholt/ssd.php?page=";
    address += pageKey;
    return QUrl::fromEncoded(QByteArray::fromStdString(address), QUrl::StrictMode);
}

void OpenPublisherPage(std::string_view pageKey)
{
    OpenAddress(PublisherPageUrl(pageKey));
}

void OpenAddress(const QUrl &address)
{
    // No browser, or one that fails, is not the user's problem here: nothing is reported.
    QDesktopServices::openUrl(address);
}

} // namespace tarnholt
