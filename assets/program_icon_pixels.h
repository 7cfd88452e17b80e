#pragma once

#include <QImage>

#include <array>

namespace tarnholt {

// One size of the window icon as decoded pixels, made from its PNG file when the program is
// built (see tools/icon_pixels.cpp).
struct IconPixels {
    int size;
    qsizetype bytesPerLine;
    QImage::Format format;
    const uchar *pixels;

    // Shares the pixels, which live as long as the program.
    QImage image() const { return QImage(pixels, size, size, bytesPerLine, format); }
};

inline constexpr int kProgramIconSizeCount = 5;

// From the smallest size to the largest.
extern const std::array<IconPixels, kProgramIconSizeCount> kProgramIconPixels;

} // namespace tarnholt
