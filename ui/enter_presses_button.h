#pragma once

class QAbstractButton;

namespace tarnholt {

// A focused button is pressed by Enter and Return as well as by Space, as on every desktop.
// Qt does this only for a dialog's auto-default buttons; ours are neither default nor
// auto-default, so that Enter keeps no window-wide meaning.
void pressOnEnter(QAbstractButton *button);

} // namespace tarnholt
