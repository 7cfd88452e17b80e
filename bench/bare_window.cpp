// The yardstick for start-up: Qt Widgets with one empty window of the main window's client
// size, ended as soon as it has been painted once.
//
//   bare_window        the empty window
//   bare_window text   the text floor: the same with one label of ordinary text in the default
//                      font, the least any program that shows text must do

#include "first_paint.h"
#include "ui/twips.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(tarnholt::twipsSize(6210, 4335));
    if (argc == 2 && std::strcmp(argv[1], "text") == 0)
        (new QLabel(QStringLiteral("Please fill in your name and date of birth."), &window))
            ->move(10, 10);
    tarnholt::bench::endAfterFirstPaint(
        [&window](const QWidget *painted) { return painted == &window; });
    window.show();
    return app.exec();
}
