#pragma once

#include <functional>

class QWidget;

namespace tarnholt {

// Centres the window on its screen as it is shown the first time, before it appears; later
// showings leave it where it was. alsoOnFirstShow, if given, runs at that moment too.
void centreOnFirstShow(QWidget *window, std::function<void()> alsoOnFirstShow = {});

} // namespace tarnholt
