#include "ui/style_pictures.h"

#include <QDateTime>
#include <QFileInfo>
#include <QPixmap>
#include <QPixmapCache>

#include <cstring>

namespace tarnholt {

namespace {

// Each byte of the value as it lies in memory, the low hex digit first, as Qt writes it.
template <typename T> QString memoryHex(T value)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    QString text;
    text.reserve(2 * int(sizeof(T)));
    for (unsigned char byte : bytes) {
        text.append(QLatin1Char(kDigits[byte & 0xf]));
        text.append(QLatin1Char(kDigits[byte >> 4]));
    }
    return text;
}

} // namespace

QString pixmapCacheKeyOfFile(const QString &file)
{
    const QFileInfo info(file);
    // The pixel type of a pixmap made from a file is that of every ordinary pixmap, 0.
    constexpr uint kPixmapType = 0;
    return QStringLiteral("qt_pixmap") + info.absoluteFilePath() +
           memoryHex(uint(info.lastModified().toSecsSinceEpoch())) +
           memoryHex(quint64(info.size())) + memoryHex(kPixmapType);
}

bool primeGroupBoxFramePicture()
{
    const StylePicture &picture = kGroupBoxFramePicture;
    if (picture.pixels == nullptr)
        return false;
    const QFileInfo info(picture.file);
    if (!info.exists() || info.size() != picture.fileSize ||
        info.lastModified().toSecsSinceEpoch() != picture.fileSecsSinceEpoch)
        return false;
    const QString key = pixmapCacheKeyOfFile(picture.file);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return true;
    pixmap = QPixmap::fromImage(QImage(picture.pixels, picture.width, picture.height,
                                       picture.bytesPerLine, picture.format));
    return QPixmapCache::insert(key, pixmap);
}

} // namespace tarnholt
