// The yardstick for start-up: Qt Widgets with one empty window of the main window's client
// size, ended as soon as it has been painted once.

#include "bench/first_paint.h"
#include "ui/twips.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(tarnholt::TwipsSize(6210, 4335));
    tarnholt::bench::EndAfterFirstPaint(
        [&window](const QWidget *painted) { return painted == &window; });
    window.show();
    return app.exec();
}
