#pragma once

// Shared by the build-time tools that turn pictures into C++ arrays of ready pixels.

#include <QImage>
#include <QString>
#include <QTextStream>

// The pixels as a pixmap keeps them, premultiplied where they have alpha: the pixmap made from
// them is the same as one made from the file, and making it converts nothing.
inline void readyPixels(QImage &image)
{
    if (image.hasAlphaChannel())
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
}

// `alignas(4) const uchar NAME[] = {...};` with the image's bytes, 24 to a line.
inline void writePixelArray(QTextStream &out, const QString &name, const QImage &image)
{
    out << "alignas(4) const uchar " << name << "[] = {";
    const uchar *bytes = image.constBits();
    for (qsizetype b = 0; b < image.sizeInBytes(); ++b)
        out << (b % 24 == 0 ? "\n    " : " ") << int(bytes[b]) << ',';
    out << "\n};\n\n";
}
