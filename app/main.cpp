#include "ui/frm_main.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    auto *window = new tarnholt::frmMain;
    window->show();
    return app.exec();
}
