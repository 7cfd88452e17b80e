/*
 * While it lives, the object is Qt's URL handler for the four schemes in kSchemes, so
 * QDesktopServices hands such addresses to open, which only records them; the destructor removes
 * the handlers.
 */
#include "url_catcher.h"

#include <QDesktopServices>

namespace {
const char *const kSchemes[] = {"http", "https", "ftp", "mailto"};
}

UrlCatcher::UrlCatcher()
{
    for (const char *scheme : kSchemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
}

UrlCatcher::~UrlCatcher()
{
    for (const char *scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

QStringList UrlCatcher::addresses() const
{
    QStringList addresses;
    for (const QUrl &url : opened)
        addresses << url.toString();
    return addresses;
}

void UrlCatcher::open(const QUrl &url)
{
    opened.append(url);
}
