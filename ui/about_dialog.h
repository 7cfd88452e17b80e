#pragma once

#include <QDialog>

namespace tarnholt {

// The about window: the program, its version and two links to the publisher's site.
class AboutDialog : public QDialog {
    Q_OBJECT

public:
    explicit AboutDialog(QWidget *parent = nullptr);
};

// Shows a new about window modally over parent and returns when it has closed.
void showAbout(QWidget *parent);

} // namespace tarnholt
