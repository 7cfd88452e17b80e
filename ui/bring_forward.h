#pragma once

#include <QString>

class QWidget;

namespace tarnholt {

// The window a user of the program looks for: a modal window that waits for an answer, else the
// exit screen, else whichever of the main and the result window is shown. None until start-up
// has shown one.
QWidget *windowToBringForward();

// Brings that window forward, as a later copy asks: restored if minimised, raised, and asked to
// take the focus. On Wayland only the activation token the later copy was started with lets it
// take the focus; where the desktop refuses it, the window is marked for the user's attention.
void bringProgramForward(const QString &activationToken);

} // namespace tarnholt
