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

// The window icon, in every size the resources carry.
QIcon programIcon();

} // namespace tarnholt
