#pragma once

#include <QList>
#include <QUrl>

#include <utility>

// Splits the encoded query into its names and percent-decoded values, in order. QUrlQuery is
// no help here: it would leave a '+' as it is.
inline QList<std::pair<QString, QString>> queryPairs(const QUrl &url)
{
    QList<std::pair<QString, QString>> pairs;
    const QByteArray query = url.query(QUrl::FullyEncoded).toLatin1();
    for (const QByteArray &piece : query.split('&')) {
        const qsizetype equals = piece.indexOf('=');
        pairs.append({QString::fromLatin1(piece.left(equals)),
                      QUrl::fromPercentEncoding(piece.mid(equals + 1))});
    }
    return pairs;
}
