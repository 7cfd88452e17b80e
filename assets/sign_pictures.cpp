#include "assets/sign_pictures.h"

#include <algorithm>
#include <string_view>

namespace tarnholt {

namespace {

// In SignId order; each is also the picture's file name under ":/pictures/".
constexpr std::array<std::string_view, kSignCount> kLabels = {
    "stag.jpg", "crane.jpg",  "seal.jpg", "bear.jpg",  "adder.jpg", "bee.jpg",   "otter.jpg",
    "cat.jpg",  "salmon.jpg", "swan.jpg", "goose.jpg", "owl.jpg",   "raven.jpg", "wren.jpg",
};
// An initialiser one short would leave the last entry empty.
static_assert(std::ranges::none_of(kLabels, [](std::string_view label) { return label.empty(); }));
// The picture at twice the size is the label with "@2x" before the ".jpg".
static_assert(std::ranges::all_of(kLabels,
                                  [](std::string_view label) { return label.ends_with(".jpg"); }));

bool inRange(int entry)
{
    return entry >= 1 && entry <= kSignCount;
}

// The icon in every size the resources carry, smallest first.
constexpr std::array kIconSizes{32, 48, 64, 128, 256};

QString iconFile(int size)
{
    return size == 32
               ? QStringLiteral(":/icons/tarnholt-32.png")
               : QStringLiteral(":/icons/hicolor/%1x%1/apps/com.orrelsoft.tarnholt.png").arg(size);
}

QString labelAt(int entry)
{
    const std::string_view label = kLabels[static_cast<std::size_t>(entry - 1)];
    return QString::fromLatin1(label.data(), static_cast<qsizetype>(label.size()));
}

} // namespace

QString SignPictureList::label(int entry) const
{
    return inRange(entry) ? labelAt(entry) : QString();
}

QPixmap SignPictureList::picture(int entry) const
{
    if (!inRange(entry))
        return {};
    QPixmap &picture = m_pictures[static_cast<std::size_t>(entry - 1)];
    if (picture.isNull())
        picture.load(QStringLiteral(":/pictures/") + labelAt(entry), "JPEG");
    return picture;
}

QPixmap SignPictureList::picture(int entry, qreal devicePixelRatio) const
{
    if (!inRange(entry) || devicePixelRatio <= 1)
        return picture(entry);
    QPixmap &picture = m_doublePictures[static_cast<std::size_t>(entry - 1)];
    if (picture.isNull()) {
        picture.load(QStringLiteral(":/pictures/") + labelAt(entry).chopped(4) + "@2x.jpg", "JPEG");
        // Qt takes the ratio from the "@2x" too, but not under QT_HIGHDPI_DISABLE_2X_IMAGE_LOADING.
        picture.setDevicePixelRatio(2);
    }
    return picture;
}

QIcon programIcon()
{
    // The rendered sizes rather than the SVG, so that the icon needs no SVG plugin. Qt reads a
    // file's pixels only when its size is asked for; the larger sizes are the desktop's, from its
    // icon theme.
    QIcon icon;
    for (int size : {32, 48, 64})
        icon.addFile(iconFile(size), QSize(size, size));
    return icon;
}

QPixmap programIconPicture(QSize size, qreal devicePixelRatio)
{
    QIcon icon;
    for (int rendered : kIconSizes)
        icon.addFile(iconFile(rendered), QSize(rendered, rendered));
    return icon.pixmap(size, devicePixelRatio);
}

} // namespace tarnholt
