#pragma once

class QWidget;

namespace tarnholt {

// Makes the native window of a top-level widget that has an icon of its own while the
// application has one too. Qt's xcb plugin converts a window's icon for the X server as the
// native window is made, taking the application's icon when the window has none yet, and
// converts it again when the widget then applies its own. Made while the application has no
// icon, the window's icon is converted once. Elsewhere showing the widget makes its window as
// usual: made early, it would only see more events on the way to the screen.
void createWithOwnIconOnly(QWidget *window);

} // namespace tarnholt
