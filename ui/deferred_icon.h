#pragma once

#include <QIcon>
#include <QStyle>

namespace tarnholt {

// A standard icon of the style that is looked up only when first drawn or measured. Every menu
// bar asks for its extension button's icon as it is built, and shows it only when its menus do
// not fit: the look-up is then spared at start-up. The icon is the style's own.
QIcon deferredStandardIcon(QStyle *style, QStyle::StandardPixmap which);

} // namespace tarnholt
