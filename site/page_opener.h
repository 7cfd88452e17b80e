#pragma once

#include <QUrl>

#include <string_view>

namespace tarnholt {

// The pages of the publisher's site that the program opens.
enum class PublisherPage {
    HomePage,
    HelpWebPage,
    DownloadWebPage,
    Donate,
    CoBrand,
    FullyBranded,
    Orrelsoft,
};

// The key that selects the page in the site's query string.
constexpr std::string_view pageKey(PublisherPage page)
{
    switch (page) {
    case PublisherPage::HomePage:
        return "home-page";
    case PublisherPage::HelpWebPage:
        return "help-web-page";
    case PublisherPage::DownloadWebPage:
        return "download-web-page";
    case PublisherPage::Donate:
        return "donate";
    case PublisherPage::CoBrand:
        return "co-brand";
    case PublisherPage::FullyBranded:
        return "fully-branded";
    case PublisherPage::Orrelsoft:
        return "orrelsoft";
    }
    return {};
}

// "http://<host>/tarnholt/ssd.php?page=<key>".
QUrl publisherPageUrl(PublisherPage page);

// Hands the page to the user's browser and returns at once; a failure is ignored.
void openPublisherPage(PublisherPage page);

// Hands any address to the browser the same way.
void openAddress(const QUrl &address);

} // namespace tarnholt
