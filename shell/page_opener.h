#pragma once

#include <QUrl>

#include <string_view>

namespace tarnholt {

// The pages of the publisher's site, selected by a key in the query string.
namespace PageKey {
inline constexpr std::string_view HomePage = "home-page";
inline constexpr std::string_view HelpWebPage = "help-web-page";
inline constexpr std::string_view DownloadWebPage = "download-web-page";
inline constexpr std::string_view Donate = "donate";
inline constexpr std::string_view CoBrand = "co-brand";
inline constexpr std::string_view FullyBranded = "fully-branded";
inline constexpr std::string_view Orrelsoft = "orrelsoft";
} // namespace PageKey

// "http://<host>/tarnholt/ssd.php?page=<key>", the key appended as it is.
QUrl PublisherPageUrl(std::string_view pageKey);

// Hands the page to the user's browser and returns at once; a failure is ignored.
void OpenPublisherPage(std::string_view pageKey);

// Hands any address to the browser the same way.
void OpenAddress(const QUrl &address);

} // namespace tarnholt
