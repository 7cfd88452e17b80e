#include "assets/sign_pictures.h"

#include "assets/lazy_icon_engine.h"
#include "assets/program_icon_pixels.h"

#include <QPixmapCache>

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

QString labelAt(int entry)
{
    const std::string_view label = kLabels[static_cast<std::size_t>(entry - 1)];
    return QString::fromLatin1(label.data(), static_cast<qsizetype>(label.size()));
}

// Made once per run, however many windows carry the icon.
QPixmap cachedIconPixmap(const IconPixels &pixels)
{
    const QString key = QStringLiteral("tarnholt-program-icon-%1").arg(pixels.size);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = QPixmap::fromImage(pixels.image());
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

// The window icon makes its pixmaps only when a size is asked for: a platform that draws no
// window icon never makes one, and one that does takes them as it shows the window.
class ProgramIconEngine final : public LazyIconEngine {
public:
    QIconEngine *clone() const override { return new ProgramIconEngine; }
    QString key() const override { return QStringLiteral("tarnholt-program-icon"); }
    bool isNull() override { return false; }

    // Known without making a pixmap.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const IconPixels &pixels : kProgramIconPixels)
            sizes.append(QSize(pixels.size, pixels.size));
        return sizes;
    }

protected:
    QIcon makeIcon() override
    {
        QIcon decoded;
        for (const IconPixels &pixels : kProgramIconPixels)
            decoded.addPixmap(cachedIconPixmap(pixels));
        return decoded;
    }
};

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
    // The rendered sizes rather than the SVG, so the icon needs no SVG plugin at run time, and
    // their pixels as the build decoded them, so no file is decoded at run time either.
    return QIcon(new ProgramIconEngine);
}

} // namespace tarnholt
