#pragma once

#include <QImage>
#include <QString>

namespace tarnholt {

// A picture that a Qt style loads from Qt's own resources, decoded when the program was built
// (see tools/style_pixels.cpp), with the size and date of the file it was decoded from.
struct StylePicture {
    QString file;
    qint64 fileSize;
    qint64 fileSecsSinceEpoch;
    int width;
    int height;
    qsizetype bytesPerLine;
    QImage::Format format;
    const uchar *pixels;
};

// The picture from which the Fusion style draws every group box's frame.
extern const StylePicture kGroupBoxFramePicture;

// The key under which QPixmap keeps a pixmap loaded from `file` in the pixmap cache.
QString pixmapCacheKeyOfFile(const QString &file);

// Puts the group box frame's picture into the pixmap cache as loading its file would, so that
// drawing the first group box decodes no file (which would first look through every image
// format plugin). Does nothing where the file is not the one the pixels were taken from.
// Returns whether it did.
bool primeGroupBoxFramePicture();

} // namespace tarnholt
