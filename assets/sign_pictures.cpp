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

bool InRange(int entry)
{
    return entry >= 1 && entry <= kSignCount;
}

QString LabelAt(int entry)
{
    const std::string_view label = kLabels[static_cast<std::size_t>(entry - 1)];
    return QString::fromLatin1(label.data(), static_cast<qsizetype>(label.size()));
}

constexpr int kIconSizes[] = {48, 64, 128, 256};

} // namespace

QString SignPictureList::label(int entry) const
{
    return InRange(entry) ? LabelAt(entry) : QString();
}

QPixmap SignPictureList::picture(int entry) const
{
    if (!InRange(entry))
        return {};
    QPixmap &picture = m_pictures[static_cast<std::size_t>(entry - 1)];
    if (picture.isNull())
        picture.load(QStringLiteral(":/pictures/") + LabelAt(entry), "JPEG");
    return picture;
}

QIcon ProgramIcon()
{
    // The rendered sizes rather than the SVG, so the icon needs no SVG plugin at run time.
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/tarnholt-32.png"), QSize(32, 32));
    for (int size : kIconSizes)
        icon.addFile(
            QStringLiteral(":/icons/hicolor/%1x%1/apps/com.orrelsoft.tarnholt.png").arg(size),
            QSize(size, size));
    return icon;
}

QPixmap ProgramIconPixmap()
{
    return QPixmap(QStringLiteral(":/icons/tarnholt-32.png"), "PNG");
}

} // namespace tarnholt
