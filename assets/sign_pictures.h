#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <array>

#include "engine/sign_id.h"

namespace tarnholt {

// The picture list IMGCelticAnimal: entry n (1-based) is the picture of the sign whose SignId
// is n, labelled with its file name ("stag.jpg" ... "wren.jpg"). Entries are found by position
// only. Pictures are decoded on first use, so creating the list costs nothing at start-up; like
// every QPixmap, use it from the user-interface thread only.
class SignPictureList {
public:
    int count() const { return kSignCount; }
    // Empty outside 1..count().
    QString label(int entry) const;
    // Null outside 1..count().
    QPixmap picture(int entry) const;
    // For a screen with more than one pixel to the point, the picture drawn at twice the size
    // (device pixel ratio 2); otherwise picture(entry). Either covers imageSize() on screen.
    QPixmap picture(int entry, qreal devicePixelRatio) const;
    QSize imageSize() const { return {124, 127}; }

private:
    mutable std::array<QPixmap, kSignCount> m_pictures;
    mutable std::array<QPixmap, kSignCount> m_doublePictures;
};

// The window icon, in the sizes a window's frame and task bar show (32, 48 and 64 pixels).
QIcon programIcon();

// The icon as a picture of the given size, for the device pixel ratio of the screen it is
// shown on, drawn from the larger sizes the resources carry where the screen is scaled.
QPixmap programIconPicture(QSize size, qreal devicePixelRatio);

} // namespace tarnholt
